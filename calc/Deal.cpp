#include "Deal.h"

#include "LoanFormulas.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace calc {

namespace {

// x + y, but x itself when y is 0: a zero fee keeps the sign of a price of
// -0, and with it the sign of a zero tax.
long double plusUnlessZero(long double x, long double y)
{
    return y == 0 ? x : x + y;
}

std::array<long double, 3> charges(const LoanInputs& in)
{
    return {in.feesTaxable, in.fees, in.loanFee};
}

Money centsOfCharges(const LoanInputs& in)
{
    Money sum = Cents{0};
    for (const long double charge : charges(in))
        sum = sum + centsOf(charge);
    return sum;
}

long double uncheckedTax(const LoanInputs& in)
{
    return taxableAmount(in) * (in.tax / 100);
}

} // namespace

long double taxCredit(const LoanInputs& in)
{
    switch (in.taxBase) {
    case TaxBase::tradeIn:
        return in.tradeIn;
    case TaxBase::tradeInAndRebate:
        return in.tradeIn + in.rebate;
    case TaxBase::price:
        break;
    }
    return 0;
}

long double taxableAmount(const LoanInputs& in)
{
    long double vehicle = in.amount;
    // The credit takes the price down to 0 at most: a trade-in worth more
    // than the vehicle makes no negative tax. A price below 0 stays as typed,
    // as the price base taxes it: a credit takes nothing off it.
    if (in.taxBase != TaxBase::price)
        vehicle = std::max(vehicle - taxCredit(in), std::min(vehicle, 0.0L));
    return plusUnlessZero(vehicle, in.feesTaxable);
}

long double salesTax(const LoanInputs& in)
{
    return detail::checked(uncheckedTax(in));
}

long double amountFinanced(const LoanInputs& in)
{
    // With the deal's fields at their defaults every step that is not an
    // exact zero runs in the order the amount financed has always had (the
    // tax, then the price less down payment and trade-in), and x - 0 is x,
    // -0 included: every schedule stays the same to the bit. The trade-in
    // enters as the equity in it, its value less what is owed on it.
    const long double owedOnVehicle =
        in.amount - in.rebate - in.down - (in.tradeIn - in.tradeInOwed);
    const long double tax = uncheckedTax(in);
    const long double charges = sumOfCharges(in);
    // Paid at signing, the tax and fees must still be numbers: a deal whose
    // tax overflows cannot be computed, whoever pays it.
    if (in.payTaxAndFeesUpfront) {
        detail::checked(tax + charges);
        return detail::checked(owedOnVehicle);
    }
    // Only the sum is checked: an infinite tax against an infinite
    // difference is an invalid operation, not an overflow.
    return detail::checked(tax + owedOnVehicle + charges);
}

long double sumOfCharges(const LoanInputs& in)
{
    const auto all = charges(in);
    return std::accumulate(all.begin() + 1, all.end(), all.front());
}

Money cashAtSigning(const LoanInputs& in)
{
    Money cash = centsOf(in.down);
    if (in.payTaxAndFeesUpfront)
        cash = cash + centsOf(salesTax(in)) + centsOfCharges(in);
    return cash;
}

Money totalCost(const LoanInputs& in, Money allPayments)
{
    return cashAtSigning(in) + centsOf(in.tradeIn) - centsOf(in.tradeInOwed) + allPayments;
}

Deal computeDealOfWalks(const LoanInputs& in, const LoanTotals& totals,
                        const ScheduleOutline* withoutExtras)
{
    Deal deal;
    deal.price = centsOf(in.amount);
    deal.rebate = centsOf(in.rebate);
    deal.tradeIn = centsOf(in.tradeIn);
    deal.tradeInOwed = centsOf(in.tradeInOwed);
    deal.taxBase = in.taxBase;
    deal.taxableAmount = centsOf(taxableAmount(in));
    deal.salesTax = totals.salesTax;
    deal.feesTaxable = centsOf(in.feesTaxable);
    deal.fees = centsOf(in.fees);
    deal.loanFee = centsOf(in.loanFee);
    deal.upfront = in.payTaxAndFeesUpfront;
    deal.outTheDoor = deal.price - deal.rebate + deal.salesTax + centsOfCharges(in) - deal.loanFee;
    deal.cashAtSigning = cashAtSigning(in);
    deal.amountFinanced = totals.amountFinanced;
    deal.contractAmountFinanced = deal.amountFinanced - deal.loanFee;
    deal.totalCost = totals.totalCost;
    if (withoutExtras)
        deal.disclosure = disclose(deal.contractAmountFinanced, *withoutExtras);
    return deal;
}

} // namespace calc
