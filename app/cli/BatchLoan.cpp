#include "BatchLoan.h"

#include "CentsText.h"
#include "CsvFields.h"
#include "JsonWriter.h"
#include "LineReader.h"
#include "LoanJson.h"
#include "NumberText.h"
#include "SummaryValues.h"
#include "UsageError.h"
#include "calc/CsvField.h"
#include "calc/LoanTotals.h"

namespace cli {

namespace {

constexpr std::string_view csvHeader =
    "LINE,LOAN_AMOUNT,MONTHS,INTEREST_RATE,MONTHLY_PAYMENT,TOTAL_INTEREST,TOTAL_PAYMENT,"
    "DOWN_PAYMENT,TRADE_IN,SALES_TAX,PAYMENTS,PAYOFF,TOTAL_PAID,TOTAL_INTEREST_PAID,ERROR\n";
constexpr int valueColumns = 13; // between LINE and ERROR

void appendCsv(std::string& out, const calc::ComputedLoan& loan, const calc::LoanTotals& totals)
{
    const SummaryValues v = summaryValues(loan);
    const auto real = [&out](auto value) {
        out += ',';
        appendShortest(out, value);
    };
    real(v.loanAmount);
    out += ',' + std::to_string(v.months);
    real(v.interestRate);
    real(v.monthlyPayment);
    real(v.totalInterest);
    real(v.totalPayment);
    real(v.downPayment);
    real(v.tradeIn);
    real(v.salesTax);
    out += ',' + std::to_string(totals.end.payments);
    out += ',' + isoMonth(totals.end.payoff);
    out += ',' + centsText(totals.totalPaid);
    out += ',' + centsText(totals.end.totalInterest);
    out += ",\n";
}

} // namespace

BatchLoan::BatchLoan(std::vector<std::string> columns, LoanOptions defaults, bool json)
    : columns_(std::move(columns)), defaults_(std::move(defaults)), json_(json)
{}

std::string BatchLoan::header() const
{
    return json_ ? std::string() : std::string(csvHeader);
}

bool BatchLoan::write(std::uint64_t number, std::string_view text, bool tooLong,
                      std::string& out) const
{
    std::string error;
    if (tooLong) {
        error = "longer than " + std::to_string(LineReader::maxLength) + " bytes";
    } else {
        error = compute(text, number, out);
    }
    if (error.empty())
        return true;
    refuse(number, error, out);
    return false;
}

// Computes the loan of a line and appends its output; returns why it was
// refused instead.
std::string BatchLoan::compute(std::string_view text, std::uint64_t number, std::string& out) const
{
    std::vector<std::string> fields;
    if (!splitCsvLine(text, fields))
        return "a quoted field is not closed where it should be";
    if (fields.size() != columns_.size())
        return std::to_string(fields.size()) + " fields where the header has " +
               std::to_string(columns_.size());
    LoanOptions loan = defaults_;
    try {
        for (std::size_t i = 0; i < fields.size(); ++i)
            if (!fields[i].empty())
                applyLoanOption(columns_[i], fields[i], loan);
    } catch (const ValueError& error) {
        return error.what();
    }
    const auto computed = computeLoan(loan);
    if (!computed)
        return loan.fields.messages().front();
    // Its CSV line shows no savings: the loan without extras is not walked.
    const auto totals = json_ ? calc::computeLoanTotals(computed->inputs, computed->amortization,
                                                        calc::FormatSettings{})
                              : calc::computeRowTotals(computed->inputs, computed->amortization);
    if (json_) {
        JsonWriter json(out);
        json.beginObject();
        json.key("line");
        json.integer(static_cast<std::int64_t>(number));
        writeLoanMembers(json, *computed, totals, false);
        json.endObject();
        out += '\n';
    } else {
        out += std::to_string(number);
        appendCsv(out, *computed, totals);
    }
    return {};
}

void BatchLoan::refuse(std::uint64_t number, std::string_view error, std::string& out) const
{
    if (json_) {
        JsonWriter json(out);
        json.beginObject();
        json.key("line");
        json.integer(static_cast<std::int64_t>(number));
        json.key("error");
        json.string(error);
        json.endObject();
        out += '\n';
        return;
    }
    out += std::to_string(number);
    out.append(valueColumns + 1, ',');
    calc::appendCsvField(out, error);
    out += '\n';
}

} // namespace cli
