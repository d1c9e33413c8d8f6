#include "CalcTexts.h"

#include "calc/NumberFormat.h"

#include <QCoreApplication>
#include <string>

namespace translations {

namespace {

constexpr const char* context = "calc";

// calc's texts as it writes them, for lupdate to collect: calc keeps its own
// copies, and a test checks that each of those is translated.
[[maybe_unused]] constexpr const char* calcTexts[] = {
    // The advisories.
    QT_TRANSLATE_NOOP("calc", "ADVISORY : Not a valid numeric value."),
    QT_TRANSLATE_NOOP("calc", "ADVISORY : Unable to convert term to numeric."),
    QT_TRANSLATE_NOOP("calc", "ADVISORY : Loan amount resulted to zero."),
    QT_TRANSLATE_NOOP("calc", "ADVISORY : This amount must be from 0 to 1,000,000,000."),
    QT_TRANSLATE_NOOP("calc", "ADVISORY : The payments never pay off the loan."),
    QT_TRANSLATE_NOOP("calc", "ADVISORY : The schedule would run past December 9999."),
    QT_TRANSLATE_NOOP("calc", "ADVISORY : The monthly budget must be more than zero."),
    QT_TRANSLATE_NOOP("calc",
                      "ADVISORY : No loan amount has a monthly payment within this budget."),
    QT_TRANSLATE_NOOP(
        "calc",
        "ADVISORY : This budget reaches beyond the largest loan amount that can be computed."),
    QT_TRANSLATE_NOOP("calc", "ADVISORY : No records to process"),
    // The floating-point faults.
    QT_TRANSLATE_NOOP("calc", "Invalid floating point operation"),
    QT_TRANSLATE_NOOP("calc", "Floating point overflow"),
    QT_TRANSLATE_NOOP("calc", "Floating point division by zero"),
    // The fields' captions.
    QT_TRANSLATE_NOOP("calc", "Loan Amount"),
    QT_TRANSLATE_NOOP("calc", "Interest Rate"),
    QT_TRANSLATE_NOOP("calc", "Term"),
    QT_TRANSLATE_NOOP("calc", "Start Date"),
    QT_TRANSLATE_NOOP("calc", "Montly Payment"),
    QT_TRANSLATE_NOOP("calc", "Specified Month"),
    QT_TRANSLATE_NOOP("calc", "Specified Date"),
    QT_TRANSLATE_NOOP("calc", "Down Payment"),
    QT_TRANSLATE_NOOP("calc", "Trade-in Value"),
    QT_TRANSLATE_NOOP("calc", "Sales Tax (%)"),
    QT_TRANSLATE_NOOP("calc", "Rebate"),
    QT_TRANSLATE_NOOP("calc", "Trade-in Owed"),
    QT_TRANSLATE_NOOP("calc", "Taxable Fees"),
    QT_TRANSLATE_NOOP("calc", "Other Fees"),
    QT_TRANSLATE_NOOP("calc", "Loan Fee"),
    QT_TRANSLATE_NOOP("calc", "Tax Base"),
    QT_TRANSLATE_NOOP("calc", "Tax and Fees"),
    // The fields' lists.
    QT_TRANSLATE_NOOP("calc", "per Month"),
    QT_TRANSLATE_NOOP("calc", "per Year"),
    QT_TRANSLATE_NOOP("calc", "Jan"),
    QT_TRANSLATE_NOOP("calc", "Feb"),
    QT_TRANSLATE_NOOP("calc", "Mar"),
    QT_TRANSLATE_NOOP("calc", "Apr"),
    QT_TRANSLATE_NOOP("calc", "May"),
    QT_TRANSLATE_NOOP("calc", "Jun"),
    QT_TRANSLATE_NOOP("calc", "Jul"),
    QT_TRANSLATE_NOOP("calc", "Aug"),
    QT_TRANSLATE_NOOP("calc", "Sept"),
    QT_TRANSLATE_NOOP("calc", "Oct"),
    QT_TRANSLATE_NOOP("calc", "Nov"),
    QT_TRANSLATE_NOOP("calc", "Dec"),
    QT_TRANSLATE_NOOP("calc", "Price"),
    QT_TRANSLATE_NOOP("calc", "Less Trade-in"),
    QT_TRANSLATE_NOOP("calc", "Less Trade-in and Rebate"),
    // The words of the term's picture.
    QT_TRANSLATE_NOOP("calc", " months to pay"),
};

} // namespace

QString calcText(std::string_view text)
{
    const std::string source(text);
    return QCoreApplication::translate(context, source.c_str());
}

QString calcValue(std::string_view value)
{
    // The words follow the digits' placeholders and the grouping.
    const std::string_view picture = calc::picture::months;
    const std::string_view words = picture.substr(picture.find_first_not_of("#,0"));
    if (!value.ends_with(words))
        return QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
    const std::string_view number = value.substr(0, value.size() - words.size());
    return QString::fromUtf8(number.data(), static_cast<qsizetype>(number.size())) +
           calcText(words);
}

} // namespace translations
