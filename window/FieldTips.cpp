#include "FieldTips.h"

#include "Controls.h"
#include "calc/LoanFields.h"

#include <QWidget>
#include <iterator>

namespace window {

using calc::LoanField;

namespace {

// Each sentence says what the computation does with the field, so that it
// stays true only as long as the computation does: change both together.
struct FieldTip {
    LoanField field;
    const char* text;
};
constexpr FieldTip fieldTips[] = {
    {LoanField::amount,
     QT_TRANSLATE_NOOP("window::FieldTips",
                       "The vehicle's price: the amount financed is this price less the rebate, "
                       "the down payment and the trade-in, plus what is still owed on the "
                       "trade-in and, unless paid at signing, the sales tax and the fees.")},
    {LoanField::rate,
     QT_TRANSLATE_NOOP("window::FieldTips",
                       "The yearly interest rate in percent (6 for 6%): each month's interest is "
                       "what is still owed times a twelfth of it.")},
    {LoanField::term,
     QT_TRANSLATE_NOOP("window::FieldTips",
                       "How long the loan runs, in months or in years as the list beside it says: "
                       "the level monthly payment repays the amount financed in that many "
                       "months.")},
    {LoanField::termUnit,
     QT_TRANSLATE_NOOP("window::FieldTips",
                       "Whether the term counts months or years: a term of 4 \"per Year\" is 48 "
                       "monthly payments.")},
    {LoanField::start,
     QT_TRANSLATE_NOOP("window::FieldTips",
                       "The day the loan starts: the first payment falls one month later, and "
                       "another every month after it.")},
    {LoanField::extraMonthly,
     QT_TRANSLATE_NOOP("window::FieldTips",
                       "An extra amount added to every monthly payment, which pays the loan off "
                       "sooner and saves interest.")},
    {LoanField::extraYearly,
     QT_TRANSLATE_NOOP("window::FieldTips",
                       "An extra amount paid once a year: it is added to the payment that falls "
                       "in the month chosen beside it, every year of the loan.")},
    {LoanField::extraMonth,
     QT_TRANSLATE_NOOP("window::FieldTips",
                       "The month of the year whose payment takes the yearly extra amount.")},
    {LoanField::extraOnce,
     QT_TRANSLATE_NOOP("window::FieldTips",
                       "A one-time extra amount, added to the single payment that falls in the "
                       "month and year of the date beside it.")},
    {LoanField::extraOnceDate,
     QT_TRANSLATE_NOOP("window::FieldTips",
                       "When the one-time extra amount is paid: only the month and year count, "
                       "and a month with no payment of the loan adds nothing.")},
    {LoanField::down,
     QT_TRANSLATE_NOOP("window::FieldTips",
                       "Cash paid towards the vehicle at signing, taken off the amount "
                       "financed.")},
    {LoanField::tradeIn,
     QT_TRANSLATE_NOOP("window::FieldTips",
                       "What the dealer pays for the vehicle you trade in, taken off the amount "
                       "financed (and off the taxed amount when \"Tax Base\" says so).")},
    {LoanField::tax,
     QT_TRANSLATE_NOOP("window::FieldTips",
                       "The sales tax rate in percent, charged on the price (less what \"Tax "
                       "Base\" on the Deal page takes off) plus the taxable fees, and financed "
                       "unless paid at signing.")},
    {LoanField::rebate,
     QT_TRANSLATE_NOOP("window::FieldTips",
                       "A cash incentive from the maker or the dealer, taken off the price and so "
                       "off the amount financed.")},
    {LoanField::tradeInOwed,
     QT_TRANSLATE_NOOP("window::FieldTips",
                       "What is still owed on the loan of the vehicle you trade in: it is paid "
                       "off with the new loan, so it is added to the amount financed.")},
    {LoanField::feesTaxable,
     QT_TRANSLATE_NOOP("window::FieldTips",
                       "Documentation and other fees that the sales tax is charged on, added to "
                       "the taxed amount; financed unless paid at signing.")},
    {LoanField::fees,
     QT_TRANSLATE_NOOP("window::FieldTips",
                       "Title, registration and other fees that bear no sales tax; financed "
                       "unless paid at signing.")},
    {LoanField::loanFee,
     QT_TRANSLATE_NOOP("window::FieldTips",
                       "The lender's fee for making the loan, financed unless paid at signing; "
                       "the contract's box counts it in the finance charge and the APR.")},
    {LoanField::taxBase,
     QT_TRANSLATE_NOOP("window::FieldTips",
                       "What the sales tax is charged on: the whole price, the price less the "
                       "trade-in, or the price less the trade-in and the rebate (the taxable "
                       "fees are added to each).")},
    {LoanField::payTaxAndFeesUpfront,
     QT_TRANSLATE_NOOP("window::FieldTips",
                       "Checked, the sales tax, the fees and the loan fee are paid in cash at "
                       "signing; unchecked, they are added to the amount financed.")},
};

constexpr bool eachFieldInItsPlace()
{
    for (std::size_t i = 0; i < std::size(fieldTips); ++i)
        if (static_cast<std::size_t>(fieldTips[i].field) != i)
            return false;
    return std::size(fieldTips) == calc::loanFieldCount;
}
static_assert(eachFieldInItsPlace(), "one sentence per LoanField, in the enumeration's order");

} // namespace

QString FieldTips::tip(LoanField field)
{
    return tr(fieldTips[static_cast<std::size_t>(field)].text);
}

void FieldTips::apply(QWidget& control, calc::LoanField field)
{
    const QString text = tip(field);
    control.setToolTip(wrappedTip(text));
    if (control.accessibleDescription().isEmpty())
        control.setAccessibleDescription(text);
}

} // namespace window
