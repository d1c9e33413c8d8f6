#pragma once

#include "Amortization.h"
#include "Cents.h"
#include "Disclosure.h"
#include "LoanInputs.h"
#include "LoanTotals.h"
#include "TaxBase.h"

#include <optional>

namespace calc {

// What the tax base takes off the price: nothing, the trade-in, or the
// trade-in and the rebate.
long double taxCredit(const LoanInputs& in);
// What the sales tax is charged on: the loan amount (the vehicle's price)
// less what the tax base takes off, plus the taxable fees.
long double taxableAmount(const LoanInputs& in);
// The taxable amount x sales tax / 100. Throws FloatError on overflow.
long double salesTax(const LoanInputs& in);
// What the loan lends: the price less the rebate, the down payment and the
// trade-in, plus what is owed on the trade-in, plus the sales tax, the fees
// and the loan fee unless they are paid at signing. Throws FloatError when it
// overflows or is no number.
long double amountFinanced(const LoanInputs& in);

// The taxable fees, the other fees and the loan fee, added in that order:
// what the deal charges besides the vehicle and its tax.
long double sumOfCharges(const LoanInputs& in);

// What is paid at signing: the down payment, and the sales tax, the fees and
// the loan fee when they are not financed; each in cents, then added.
Money cashAtSigning(const LoanInputs& in);
// What the deal costs in all, `allPayments` being the cents of the sum of
// the loan's payments: cash at signing, the trade-in's equity (its value
// less what is owed on it) and every payment.
Money totalCost(const LoanInputs& in, Money allPayments);

// What the vehicle costs and how it is paid for: the figures of a dealer's
// worksheet and the box of the contract, in cents; the inputs are repeated
// so that the deal reads whole.
struct Deal {
    Money price; // the loan amount as typed
    Money rebate;
    Money tradeIn;
    Money tradeInOwed;
    TaxBase taxBase = TaxBase::price;
    Money taxableAmount;
    Money salesTax;
    Money feesTaxable;
    Money fees;
    Money loanFee;
    bool upfront = false; // tax, fees and loan fee paid at signing
    Money outTheDoor;     // price - rebate + sales tax + both fees
    Money cashAtSigning;  // down payment, + tax and fees when upfront
    Money amountFinanced; // what the loan lends: the totals' amount financed
    // What the contract calls the amount financed: what the loan lends less
    // the loan fee, a prepaid finance charge whether financed or paid at
    // signing. The box states it, and the worksheet ends on it.
    Money contractAmountFinanced;
    Money totalCost; // the totals' total cost: see totalCost()
    // Empty when the loan without its extra payments does not compute.
    std::optional<Disclosure> disclosure;
};

// The deal of a computed loan from its totals (computeRowTotals) and the
// outline of its walk without extra payments (outlineWithoutExtras; nullptr
// when that loan does not compute), which its totals share.
Deal computeDealOfWalks(const LoanInputs& inputs, const LoanTotals& totals,
                        const ScheduleOutline* withoutExtras);

} // namespace calc
