#include "DealLines.h"

#include <algorithm>

namespace calc {

namespace {

constexpr std::string_view whatIsLent =
    "What the loan lends: the price less the rebate, the down payment and the trade-in, plus what "
    "is owed on the trade-in and the tax and fees not paid at signing.";

// The worksheet up to what the deal comes to.
std::array<DealLine, 13> dealFigures(const Deal& deal)
{
    return {{
        {"Price", deal.price, "The vehicle's price, as typed in \"Loan Amount\"."},
        {"Rebate", deal.rebate,
         "The cash incentive of the maker or the dealer, taken off the price."},
        {"Trade-in value", deal.tradeIn, "What the dealer pays for the vehicle you trade in."},
        {"Owed on the trade-in", deal.tradeInOwed,
         "What is still owed on the trade-in's own loan, paid off with this one."},
        {"Tax base", taxBaseText(deal.taxBase), "What the sales tax is charged on."},
        {"Taxable amount", deal.taxableAmount,
         "The price less what the tax base takes off, plus the taxable fees."},
        {"Sales tax", deal.salesTax, "The taxable amount times the sales tax rate."},
        {"Taxable fees", deal.feesTaxable, "Documentation and other fees that bear sales tax."},
        {"Other fees", deal.fees, "Title, registration and other fees without sales tax."},
        {"Loan fee", deal.loanFee,
         "The lender's fee for making the loan: a finance charge paid in advance."},
        {"Tax and fees", deal.upfront ? "paid at signing" : "financed",
         "Whether the sales tax, the fees and the loan fee are borrowed or paid at signing."},
        {"Out-the-door price", deal.outTheDoor,
         "The price less the rebate, plus the sales tax and the fees."},
        {"Cash at signing", deal.cashAtSigning,
         "The down payment, with the tax and fees when they are paid at signing."},
    }};
}

DealLine totalCost(const Deal& deal)
{
    return {"Total cost", deal.totalCost,
            "Cash at signing, the trade-in's equity and all the payments."};
}

template <std::size_t first, std::size_t last>
std::array<DealLine, first + last> joined(const std::array<DealLine, first>& head,
                                          const std::array<DealLine, last>& tail)
{
    std::array<DealLine, first + last> lines;
    std::copy(tail.begin(), tail.end(), std::copy(head.begin(), head.end(), lines.begin()));
    return lines;
}

} // namespace

std::array<DealLine, 15> dealLines(const Deal& deal)
{
    return joined(dealFigures(deal),
                  std::array<DealLine, 2>{
                      {{"Amount financed", deal.amountFinanced, whatIsLent}, totalCost(deal)}});
}

std::array<DealLine, 17> worksheetLines(const Deal& deal)
{
    return joined(
        dealFigures(deal),
        std::array<DealLine, 4>{{
            totalCost(deal),
            {"Amount borrowed", deal.amountFinanced, whatIsLent},
            // Negative, as the itemization takes it off.
            {"Prepaid finance charge", Money{Cents{0}} - deal.loanFee,
             "The loan fee, which the contract counts as a finance charge paid in advance rather "
             "than as credit given: taken off the amount borrowed."},
            {"Amount financed", deal.contractAmountFinanced,
             "The amount borrowed less the prepaid finance charge: the amount financed the "
             "contract's box states."},
        }});
}

std::array<BoxColumn, 4> boxColumns(const Disclosure& box)
{
    return {{
        {"ANNUAL PERCENTAGE RATE", "The cost of your credit as a yearly rate.", box.apr, true},
        {"FINANCE CHARGE", "The amount the credit will cost you.", unitsOf(box.financeCharge)},
        {"Amount Financed", "The amount of credit provided to you or on your behalf.",
         unitsOf(box.amountFinanced)},
        {"Total of Payments",
         "The amount you will have paid after you have made all payments as scheduled.",
         unitsOf(box.totalOfPayments)},
    }};
}

} // namespace calc
