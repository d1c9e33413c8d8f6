#include "DealLines.h"

namespace calc {

std::array<DealLine, 15> dealLines(const Deal& deal)
{
    return {{
        {"Price", deal.price},
        {"Rebate", deal.rebate},
        {"Trade-in value", deal.tradeIn},
        {"Owed on the trade-in", deal.tradeInOwed},
        {"Tax base", taxBaseText(deal.taxBase)},
        {"Taxable amount", deal.taxableAmount},
        {"Sales tax", deal.salesTax},
        {"Taxable fees", deal.feesTaxable},
        {"Other fees", deal.fees},
        {"Loan fee", deal.loanFee},
        {"Tax and fees", deal.upfront ? "paid at signing" : "financed"},
        {"Out-the-door price", deal.outTheDoor},
        {"Cash at signing", deal.cashAtSigning},
        {"Amount financed", deal.amountFinanced},
        {"Total cost", deal.totalCost},
    }};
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
