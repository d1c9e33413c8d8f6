#pragma once

#include "Amortization.h"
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

// What is paid at signing: the down payment, and the sales tax, the fees and
// the loan fee when they are not financed.
long double cashAtSigning(const LoanInputs& in);
// What the deal costs in all, `allPayments` being the sum of the loan's
// payments: cash at signing, the trade-in's equity (its value less what is
// owed on it) and every payment. As the principal adds up to the amount
// financed, this is also the out-the-door price + the loan fee + all
// interest, to the thousandth; at the deal's defaults it is the down payment
// + trade-in + all payments, added as they always have been.
long double totalCost(const LoanInputs& in, long double allPayments);

// What the vehicle costs and how it is paid for: the figures of a dealer's
// worksheet and the box of the contract. Unrounded long doubles, as the walk
// computes; the inputs are repeated so that the deal reads whole.
struct Deal {
    long double price = 0; // the loan amount as typed
    long double rebate = 0;
    long double tradeIn = 0;
    long double tradeInOwed = 0;
    TaxBase taxBase = TaxBase::price;
    long double taxableAmount = 0;
    long double salesTax = 0;
    long double feesTaxable = 0;
    long double fees = 0;
    long double loanFee = 0;
    bool upfront = false;          // tax, fees and loan fee paid at signing
    long double outTheDoor = 0;    // price - rebate + sales tax + both fees
    long double cashAtSigning = 0; // down payment, + tax and fees when upfront
    long double amountFinanced = 0;
    long double totalCost = 0; // the totals' total cost: see totalCost()
    // Empty when the loan without its extra payments does not compute.
    std::optional<Disclosure> disclosure;
};

// The deal of a computed loan from its totals (computeRowTotals) and the
// outline of its walk without extra payments (outlineWithoutExtras; nullptr
// when that loan does not compute), which its totals share.
Deal computeDealOfWalks(const LoanInputs& inputs, const LoanTotals& totals,
                        const ScheduleOutline* withoutExtras);

} // namespace calc
