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
    writeMoney(json, "amountFinanced", totals.amountFinanced);
    writeMoney(json, "salesTax", totals.salesTax);
    writeEnd(json, totals.end);
    writeMoney(json, "totalPaid", totals.totalPaid);
    writeMoney(json, "totalPrincipal", totals.totalPrincipal);
    writeMoney(json, "totalInterest", totals.end.totalInterest);
    writeMoney(json, "totalCost", totals.totalCost);
    json.key("withoutExtras");
    if (totals.withoutExtras) {
        json.beginObject();
        writeEnd(json, *totals.withoutExtras);
        writeMoney(json, "totalInterest", totals.withoutExtras->totalInterest);
        json.endObject();
        writeMoney(json, "interestSaved", totals.interestSaved);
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
        writeMoney(json, "payments", year.payments);
        writeMoney(json, "principal", year.principal);
        writeMoney(json, "interest", year.interest);
        writeMoney(json, "balance", year.balance);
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
    json.key("deal");
    json.beginObject();
    writeMoney(json, "price", deal.price);
    writeMoney(json, "rebate", deal.rebate);
    writeMoney(json, "tradeIn", deal.tradeIn);
    writeMoney(json, "tradeInOwed", deal.tradeInOwed);
    detail::text(json, "taxBase", calc::taxBaseText(deal.taxBase));
    writeMoney(json, "taxableAmount", deal.taxableAmount);
    writeMoney(json, "salesTax", deal.salesTax);
    writeMoney(json, "feesTaxable", deal.feesTaxable);
    writeMoney(json, "fees", deal.fees);
    writeMoney(json, "loanFee", deal.loanFee);
    detail::boolean(json, "upfront", deal.upfront);
    writeMoney(json, "outTheDoor", deal.outTheDoor);
    writeMoney(json, "cashAtSigning", deal.cashAtSigning);
    writeMoney(json, "amountFinanced", deal.amountFinanced);
    writeMoney(json, "totalCost", deal.totalCost);
    json.endObject();
}

void writeDisclosure(JsonWriter& json, const std::optional<calc::Disclosure>& box)
{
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
    writeMoney(json, "financeCharge", box->financeCharge);
    writeMoney(json, "amountFinanced", box->amountFinanced);
    writeMoney(json, "totalOfPayments", box->totalOfPayments);
    json.endObject();
}

void writeMoney(JsonWriter& json, std::string_view key, const calc::Money& amount)
{
    json.key(key);
    if (amount)
        json.number(centsText(*amount));
    else
        json.null();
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
