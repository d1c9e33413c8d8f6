#include "LoanJson.h"

#include "CentsText.h"
#include "DealText.h"
#include "SummaryValues.h"
#include "calc/LoanFields.h"

#include <algorithm>
#include <initializer_list>

namespace cli {

namespace detail {

// Appends a number of at least `width` digits, zeros in front.
void appendDigits(std::string& out, int value, int width)
{
    const std::string digits = std::to_string(value);
    out.append(static_cast<std::size_t>(std::max(0, width - static_cast<int>(digits.size()))), '0');
    out += digits;
}

void money(JsonWriter& json, std::string_view key, long double value)
{
    json.key(key);
    json.number(centsText(value));
}

void real(JsonWriter& json, std::string_view key, long double value)
{
    json.key(key);
    json.real(value);
}

void real(JsonWriter& json, std::string_view key, double value)
{
    json.key(key);
    json.real(value);
}

void integer(JsonWriter& json, std::string_view key, std::int64_t value)
{
    json.key(key);
    json.integer(value);
}

void text(JsonWriter& json, std::string_view key, std::string_view value)
{
    json.key(key);
    json.string(value);
}

// A field's value as its JSON type: reals with their shortest digits, whole
// numbers bare, dates and choices as texts.
struct InputValue {
    JsonWriter& json;
    void operator()(long double value) const { json.real(value); }
    void operator()(std::int32_t value) const { json.integer(value); }
    void operator()(const calc::Date& date) const { json.string(calc::isoDateText(date)); }
    void operator()(std::string_view choice) const { json.string(choice); }
    void operator()(bool flag) const { json.boolean(flag); }
};

void writeInputs(JsonWriter& json, const calc::LoanInputs& in)
{
    json.key("inputs");
    json.beginObject();
    for (const calc::LoanFieldRow& row : calc::loanFields()) {
        json.key(row.key);
        std::visit(InputValue{json}, row.member.value(row, in));
    }
    json.endObject();
}

void writeSummary(JsonWriter& json, const SummaryValues& values)
{
    json.key("summary");
    json.beginObject();
    real(json, "loanAmount", values.loanAmount);
    integer(json, "months", values.months);
    real(json, "interestRate", values.interestRate);
    real(json, "monthlyPayment", values.monthlyPayment);
    real(json, "totalInterest", values.totalInterest);
    real(json, "totalPayment", values.totalPayment);
    real(json, "downPayment", values.downPayment);
    real(json, "tradeIn", values.tradeIn);
    real(json, "salesTax", values.salesTax);
    json.endObject();
}

void writeEnd(JsonWriter& json, const calc::LoanEnd& end)
{
    integer(json, "payments", end.payments);
    text(json, "payoff", isoMonth(end.payoff));
}

void writeTotals(JsonWriter& json, const calc::LoanTotals& totals)
{
    json.key("totals");
    json.beginObject();
    money(json, "amountFinanced", totals.amountFinanced);
    money(json, "salesTax", totals.salesTax);
    writeEnd(json, totals.end);
    money(json, "totalPaid", totals.totalPaid);
    money(json, "totalPrincipal", totals.totalPrincipal);
    money(json, "totalInterest", totals.end.totalInterest);
    money(json, "totalCost", totals.totalCost);
    json.key("withoutExtras");
    if (totals.withoutExtras) {
        json.beginObject();
        writeEnd(json, *totals.withoutExtras);
        money(json, "totalInterest", totals.withoutExtras->totalInterest);
        json.endObject();
        money(json, "interestSaved", totals.interestSaved);
        integer(json, "monthsSaved", totals.monthsSaved);
    } else {
        // Without a loan to measure them against, there are no savings.
        json.null();
        for (const char* saving : {"interestSaved", "monthsSaved"}) {
            json.key(saving);
            json.null();
        }
    }
    json.endObject();
}

void boolean(JsonWriter& json, std::string_view key, bool value)
{
    json.key(key);
    json.boolean(value);
}

void writeYears(JsonWriter& json, const std::vector<calc::YearTotals>& years)
{
    json.key("years");
    json.beginArray();
    for (const calc::YearTotals& year : years) {
        json.beginObject();
        integer(json, "year", year.year);
        integer(json, "months", year.months);
        money(json, "payments", year.payments);
        money(json, "principal", year.principal);
        money(json, "interest", year.interest);
        money(json, "balance", year.balance);
        json.endObject();
    }
    json.endArray();
}

// "MM/YYYY" as DATE holds it, to "YYYY-MM".
std::string isoOfDateText(std::string_view date)
{
    return std::string(date.substr(3)) + "-" + std::string(date.substr(0, 2));
}

void writeRows(JsonWriter& json, const std::vector<calc::ScheduleRow>& rows)
{
    json.key("rows");
    json.beginArray();
    for (const calc::ScheduleRow& row : rows) {
        json.beginObject();
        text(json, "month", isoOfDateText(row.date.view()));
        real(json, "payment", row.payment);
        real(json, "principal", row.principalPaid);
        real(json, "interest", row.interestPaid);
        real(json, "totalInterest", row.totalInterest);
        real(json, "balance", row.balance);
        json.endObject();
        json.drainIfLong();
    }
    json.endArray();
}

} // namespace detail

void writeDeal(JsonWriter& json, const calc::Deal& deal)
{
    using detail::money;
    json.key("deal");
    json.beginObject();
    money(json, "price", deal.price);
    money(json, "rebate", deal.rebate);
    money(json, "tradeIn", deal.tradeIn);
    money(json, "tradeInOwed", deal.tradeInOwed);
    detail::text(json, "taxBase", calc::taxBaseText(deal.taxBase));
    money(json, "taxableAmount", deal.taxableAmount);
    money(json, "salesTax", deal.salesTax);
    money(json, "feesTaxable", deal.feesTaxable);
    money(json, "fees", deal.fees);
    money(json, "loanFee", deal.loanFee);
    detail::boolean(json, "upfront", deal.upfront);
    money(json, "outTheDoor", deal.outTheDoor);
    money(json, "cashAtSigning", deal.cashAtSigning);
    money(json, "amountFinanced", deal.amountFinanced);
    money(json, "totalCost", deal.totalCost);
    json.endObject();
}

void writeDisclosure(JsonWriter& json, const std::optional<calc::Disclosure>& box)
{
    using detail::money;
    json.key("disclosure");
    if (!box) {
        json.null();
        return;
    }
    json.beginObject();
    json.key("apr");
    if (box->apr)
        json.number(aprText(*box->apr));
    else
        json.null();
    money(json, "financeCharge", box->financeCharge);
    money(json, "amountFinanced", box->amountFinanced);
    money(json, "totalOfPayments", box->totalOfPayments);
    json.endObject();
}

std::string isoMonth(const calc::YearMonth& month)
{
    std::string text;
    detail::appendDigits(text, month.year, 4);
    text += '-';
    detail::appendDigits(text, month.month, 2);
    return text;
}

void writeLoanMembers(JsonWriter& json, const calc::ComputedLoan& loan,
                      const calc::LoanFigures& figures, bool withSchedule)
{
    detail::writeInputs(json, loan.inputs);
    detail::writeSummary(json, summaryValues(loan));
    detail::writeTotals(json, figures.totals);
    writeDeal(json, figures.deal);
    writeDisclosure(json, figures.deal.disclosure);
    if (withSchedule) {
        detail::writeYears(json, figures.totals.years);
        detail::writeRows(json, loan.amortization.rows);
    }
}

} // namespace cli
