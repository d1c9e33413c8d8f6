#include "LoanFields.h"

#include "InputChecks.h"
#include "Messages.h"
#include "NumberReader.h"

#include <algorithm>
#include <cstdio>
#include <type_traits>

namespace calc {

namespace {

constexpr std::string_view termUnits[] = {"months", "years"};
constexpr std::string_view termUnitItems[] = {"per Month", "per Year"};
constexpr std::string_view monthItems[] = {"Jan", "Feb", "Mar",  "Apr", "May", "Jun",
                                           "Jul", "Aug", "Sept", "Oct", "Nov", "Dec"};
// In TaxBase's order.
constexpr std::string_view taxBases[] = {"price", "trade-in", "trade-in-and-rebate"};
constexpr std::string_view taxBaseItems[] = {"Price", "Less Trade-in", "Less Trade-in and Rebate"};

std::optional<std::int32_t> monthNumber(std::string_view text)
{
    for (std::int32_t month = 1; month <= 12; ++month)
        if (text == std::to_string(month))
            return month;
    return std::nullopt;
}

std::optional<std::size_t> choiceIndex(const LoanFieldRow& row, std::string_view text)
{
    const auto found = std::ranges::find(row.values, text);
    if (found == row.values.end())
        return std::nullopt;
    return static_cast<std::size_t>(found - row.values.begin());
}

// A text into a member of each type; false, the member untouched, when it is
// no value of the field.
bool readText(const LoanFieldRow&, std::string_view text, const FormatSettings& settings,
              long double& value)
{
    return tryStrToFloat(text, settings, value);
}

bool readText(const LoanFieldRow& row, std::string_view text, const FormatSettings&,
              std::int32_t& value)
{
    if (row.kind == FieldKind::integer)
        return tryStrToInt(text, value);
    const auto month = monthNumber(text);
    if (month)
        value = *month;
    return month.has_value();
}

bool readText(const LoanFieldRow&, std::string_view text, const FormatSettings&, Date& value)
{
    const auto date = readIsoDate(text);
    if (date)
        value = *date;
    return date.has_value();
}

bool readText(const LoanFieldRow&, std::string_view text, const FormatSettings&, bool& value)
{
    if (text != "true" && text != "false")
        return false;
    value = text == "true";
    return true;
}

template <class Choice>
requires std::is_enum_v<Choice>
bool readText(const LoanFieldRow& row, std::string_view text, const FormatSettings&, Choice& value)
{
    const auto index = choiceIndex(row, text);
    if (index)
        value = static_cast<Choice>(*index);
    return index.has_value();
}

template <class Value> FieldValue valueOf(const LoanFieldRow& row, const Value& value)
{
    if constexpr (std::is_enum_v<Value>)
        return row.values[static_cast<std::size_t>(value)];
    else
        return value;
}

template <auto member>
constexpr FieldMember memberOf = {
    [](const LoanFieldRow& row, std::string_view text, const FormatSettings& settings,
       LoanInputs& inputs) { return readText(row, text, settings, inputs.*member); },
    [](const LoanFieldRow& row, const LoanInputs& inputs) { return valueOf(row, inputs.*member); },
};

using reading::affordability;
using reading::computation;
using reading::report;

// Adding a field: its LoanField, a row here, its member of LoanInputs and its
// use in the calculation, and its control in the window's layout. The loan
// file, amortize's options, --batch columns, --help and JSON, and the
// window's binding take it from the row. The rows' order is every reader's:
// the loan's own fields as they have always been read, then the deal's.
constexpr LoanFieldRow table[] = {
    {.field = LoanField::amount,
     .key = "amount",
     .kind = FieldKind::real,
     .defaultText = "10000",
     .member = memberOf<&LoanInputs::amount>,
     .option = {"amount", "X", "loan amount"},
     .control = "loanAmountEdit",
     .caption = "Loan Amount",
     .readers = computation | report},
    {.field = LoanField::rate,
     .key = "rate",
     .kind = FieldKind::real,
     .defaultText = "6",
     .member = memberOf<&LoanInputs::rate>,
     .option = {"rate", "X", "yearly interest in percent"},
     .control = "interestRateEdit",
     .caption = "Interest Rate",
     .readers = computation | report | affordability},
    {.field = LoanField::term,
     .key = "term",
     .kind = FieldKind::integer,
     .defaultText = "45",
     .member = memberOf<&LoanInputs::term>,
     .option = {"term", "N", "term in months, in years with --years"},
     .control = "termEdit",
     .caption = "Term",
     .readers = computation | report | affordability},
    {.field = LoanField::termUnit,
     .key = "termUnit",
     .kind = FieldKind::choice,
     .defaultText = "months",
     .member = memberOf<&LoanInputs::termUnit>,
     .option = {"years", "", "the term is in years (otherwise months)"},
     .control = "termUnitList",
     .caption = "Term",
     .values = termUnits,
     .items = termUnitItems,
     .readers = computation | report | affordability},
    {.field = LoanField::start,
     .key = "start",
     .kind = FieldKind::date,
     .defaultText = "",
     .member = memberOf<&LoanInputs::start>,
     .option = {"start", "YYYY-MM-DD", "start date; the first payment is a month later"},
     .control = "startDatePicker",
     .caption = "Start Date",
     .readers = computation | affordability},
    {.field = LoanField::extraMonthly,
     .key = "extraMonthly",
     .kind = FieldKind::real,
     .defaultText = "0",
     .member = memberOf<&LoanInputs::extraMonthly>,
     .option = {"extra-monthly", "X", "added to every payment"},
     .control = "extraMonthlyEdit",
     .caption = "Montly Payment"},
    {.field = LoanField::extraYearly,
     .key = "extraYearly",
     .kind = FieldKind::real,
     .defaultText = "0",
     .member = memberOf<&LoanInputs::extraYearly>,
     .option = {"extra-yearly", "X", "added to the payment in the month of --extra-month"},
     .control = "extraYearlyEdit",
     .caption = "Specified Month"},
    {.field = LoanField::extraMonth,
     .key = "extraMonth",
     .kind = FieldKind::month,
     .defaultText = "1",
     .member = memberOf<&LoanInputs::extraMonth>,
     .option = {"extra-month", "1-12", "month of the yearly extra payment"},
     .control = "extraMonthList",
     .caption = "Specified Month",
     .items = monthItems},
    {.field = LoanField::extraOnce,
     .key = "extraOnce",
     .kind = FieldKind::real,
     .defaultText = "0",
     .member = memberOf<&LoanInputs::extraOnce>,
     .option = {"extra-once", "X", "added to the payment in the month of --extra-once-date"},
     .control = "extraOnceEdit",
     .caption = "Specified Date"},
    {.field = LoanField::extraOnceDate,
     .key = "extraOnceDate",
     .kind = FieldKind::date,
     .defaultText = "",
     .member = memberOf<&LoanInputs::extraOnceDate>,
     .option = {"extra-once-date", "YYYY-MM-DD", "month of the one-time extra payment"},
     .control = "extraOnceDatePicker",
     .caption = "Specified Date"},
    {.field = LoanField::down,
     .key = "down",
     .kind = FieldKind::real,
     .defaultText = "0",
     .member = memberOf<&LoanInputs::down>,
     .option = {"down", "X", "down payment"},
     .control = "downPaymentEdit",
     .caption = "Down Payment",
     .readers = computation | report | affordability},
    {.field = LoanField::tradeIn,
     .key = "tradeIn",
     .kind = FieldKind::real,
     .defaultText = "0",
     .member = memberOf<&LoanInputs::tradeIn>,
     .option = {"trade-in", "X", "trade-in value"},
     .control = "tradeInEdit",
     .caption = "Trade-in Value",
     .readers = computation | report | affordability},
    {.field = LoanField::tax,
     .key = "tax",
     .kind = FieldKind::real,
     .defaultText = "0",
     .member = memberOf<&LoanInputs::tax>,
     .option = {"tax", "X", "sales tax in percent of the price (see --tax-base)"},
     .control = "salesTaxEdit",
     .caption = "Sales Tax (%)",
     .readers = computation | report | affordability},
    // The deal's fields: "What can I afford?" budgets the whole deal, the
    // report's header shows none of them. A loan file leaves them out at
    // their defaults, so that the loans that do not use them open in copies
    // of Calvorin older than them.
    {.field = LoanField::rebate,
     .key = "rebate",
     .kind = FieldKind::real,
     .defaultText = "0",
     .member = memberOf<&LoanInputs::rebate>,
     .option = {"rebate", "X", "cash incentive taken off the price"},
     .control = "rebateEdit",
     .caption = "Rebate",
     .readers = computation | affordability,
     .amountCeiling = dealAmountCeiling,
     .fileVersion = 2},
    {.field = LoanField::tradeInOwed,
     .key = "tradeInOwed",
     .kind = FieldKind::real,
     .defaultText = "0",
     .member = memberOf<&LoanInputs::tradeInOwed>,
     .option = {"trade-in-owed", "X", "still owed on the trade-in, added to the amount\nfinanced"},
     .control = "tradeInOwedEdit",
     .caption = "Trade-in Owed",
     .readers = computation | affordability,
     .amountCeiling = dealAmountCeiling,
     .fileVersion = 2},
    {.field = LoanField::feesTaxable,
     .key = "feesTaxable",
     .kind = FieldKind::real,
     .defaultText = "0",
     .member = memberOf<&LoanInputs::feesTaxable>,
     .option = {"fees-taxable", "X", "documentation and other fees the sales tax applies to"},
     .control = "taxableFeesEdit",
     .caption = "Taxable Fees",
     .readers = computation | affordability,
     .amountCeiling = dealAmountCeiling,
     .fileVersion = 2},
    {.field = LoanField::fees,
     .key = "fees",
     .kind = FieldKind::real,
     .defaultText = "0",
     .member = memberOf<&LoanInputs::fees>,
     .option = {"fees", "X", "title, registration and other untaxed fees"},
     .control = "otherFeesEdit",
     .caption = "Other Fees",
     .readers = computation | affordability,
     .amountCeiling = dealAmountCeiling,
     .fileVersion = 2},
    {.field = LoanField::loanFee,
     .key = "loanFee",
     .kind = FieldKind::real,
     .defaultText = "0",
     .member = memberOf<&LoanInputs::loanFee>,
     .option = {"loan-fee", "X", "the lender's fee, a prepaid finance charge"},
     .control = "loanFeeEdit",
     .caption = "Loan Fee",
     .readers = computation | affordability,
     .amountCeiling = dealAmountCeiling,
     .fileVersion = 2},
    {.field = LoanField::taxBase,
     .key = "taxBase",
     .kind = FieldKind::choice,
     .defaultText = "price",
     .member = memberOf<&LoanInputs::taxBase>,
     .option = {"tax-base", "BASE",
                "what the sales tax is charged on: price, trade-in (the\n"
                "price less the trade-in) or trade-in-and-rebate"},
     .control = "taxBaseList",
     .caption = "Tax Base",
     .values = taxBases,
     .items = taxBaseItems,
     .readers = computation | affordability,
     .fileVersion = 2},
    {.field = LoanField::payTaxAndFeesUpfront,
     .key = "payTaxAndFeesUpfront",
     .kind = FieldKind::flag,
     .defaultText = "false",
     .member = memberOf<&LoanInputs::payTaxAndFeesUpfront>,
     .option = {"upfront", "",
                "pay the sales tax, fees and loan fee at signing\n"
                "(otherwise they are financed)"},
     .control = "upfrontCheckBox",
     .caption = "Tax and Fees",
     .readers = computation | affordability,
     .fileVersion = 2},
};

constexpr bool eachFieldInItsPlace()
{
    for (std::size_t i = 0; i < std::size(table); ++i)
        if (static_cast<std::size_t>(table[i].field) != i)
            return false;
    return std::size(table) == loanFieldCount;
}
static_assert(eachFieldInItsPlace(), "one row per LoanField, in the enumeration's order");

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

std::span<const LoanFieldRow> loanFields()
{
    return table;
}

const LoanFieldRow& fieldRow(LoanField field)
{
    return table[static_cast<std::size_t>(field)];
}

const LoanFieldRow* fieldWithOption(std::string_view name)
{
    const auto found =
        std::ranges::find(table, name, [](const auto& row) { return row.option.name; });
    return found == std::end(table) ? nullptr : &*found;
}

std::string defaultText(const LoanFieldRow& row, const Date& today)
{
    return row.kind == FieldKind::date ? isoDateText(today) : std::string(row.defaultText);
}

bool isFieldText(const LoanFieldRow& row, std::string_view text, const FormatSettings& settings)
{
    LoanInputs scratch;
    return row.member.store(row, text, settings, scratch);
}

bool isDefault(const LoanFieldRow& row, std::string_view text)
{
    if (row.kind != FieldKind::real && row.kind != FieldKind::integer)
        return text == row.defaultText;
    const FormatSettings file;
    LoanInputs given;
    LoanInputs standard;
    return row.member.store(row, text, file, given) &&
           row.member.store(row, row.defaultText, file, standard) &&
           row.member.value(row, given) == row.member.value(row, standard);
}

bool withinBounds(const LoanFieldRow& row, const LoanInputs& inputs)
{
    if (!row.amountCeiling)
        return true;
    const long double value = std::get<long double>(row.member.value(row, inputs));
    return value >= 0 && value <= *row.amountCeiling;
}

std::string_view switchText(const LoanFieldRow& row, bool on)
{
    if (row.kind == FieldKind::flag)
        return on ? "true" : "false";
    return on ? row.values.back() : row.values.front();
}

std::string isoDateText(const Date& date)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

std::optional<Date> readIsoDate(std::string_view text)
{
    if (text.size() != 10)
        return std::nullopt;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (i == 4 || i == 7 ? text[i] != '-' : !isDigit(text[i]))
            return std::nullopt;
    const auto number = [text](std::size_t at, std::size_t digits) {
        int value = 0;
        for (std::size_t i = at; i < at + digits; ++i)
            value = value * 10 + (text[i] - '0');
        return value;
    };
    const Date date{number(0, 4), number(5, 2), number(8, 2)};
    if (!isValidDate(date))
        return std::nullopt;
    return date;
}

std::optional<LoanInputs> readLoanInputs(UserInterface& ui, const FormatSettings& settings,
                                         unsigned reader)
{
    LoanInputs inputs;
    for (const LoanFieldRow& row : table) {
        if (!(row.readers & reader))
            continue;
        const bool read = checkInput(ui, row.field, [&](std::string_view text) {
            return row.member.store(row, text, settings, inputs);
        });
        if (!read)
            return std::nullopt;
        if (!withinBounds(row, inputs)) {
            refuseFieldValue(ui, row.field, message::dealAmountOutOfRange);
            return std::nullopt;
        }
    }
    return inputs;
}

} // namespace calc
