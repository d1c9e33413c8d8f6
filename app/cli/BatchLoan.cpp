#include "BatchLoan.h"

#include "CentsText.h"
#include "CsvFields.h"
#include "DealText.h"
#include "JsonWriter.h"
#include "LineReader.h"
#include "LoanJson.h"
#include "NumberText.h"
#include "SummaryValues.h"
#include "UsageError.h"
#include "calc/CsvField.h"
#include "calc/LoanFields.h"
#include "calc/LoanTotals.h"

namespace cli {

namespace {

constexpr std::string_view csvHeader =
    "LINE,LOAN_AMOUNT,MONTHS,INTEREST_RATE,MONTHLY_PAYMENT,TOTAL_INTEREST,TOTAL_PAYMENT,"
    "DOWN_PAYMENT,TRADE_IN,SALES_TAX,PAYMENTS,PAYOFF,TOTAL_PAID,TOTAL_INTEREST_PAID,";
constexpr int valueColumns = 13; // between LINE and ERROR, or the deal's
constexpr std::string_view dealHeader =
    "TAXABLE_AMOUNT,SALES_TAX_AMOUNT,OUT_THE_DOOR,CASH_AT_SIGNING,AMOUNT_FINANCED,TOTAL_COST,"
    "APR,FINANCE_CHARGE,DISCLOSED_AMOUNT_FINANCED,TOTAL_OF_PAYMENTS,";
constexpr int dealColumns = 10;

// Whether the batch uses the deal: a column of one of its fields, or one of
// them away from its default beside --batch. A batch without it writes the
// lines it always wrote.
bool usesDeal(const std::vector<std::string>& columns, const LoanOptions& defaults)
{
    for (const std::string& column : columns)
        if (const calc::LoanFieldRow* row = calc::fieldWithOption(column);
            row && calc::isDealField(row->field))
            return true;
    for (const calc::LoanFieldRow& row : calc::loanFields())
        if (calc::isDealField(row.field) &&
            !calc::isDefault(row, defaults.fields.fieldText(row.field)))
            return true;
    return false;
}

// A field after the ones before it, without a joined copy.
void appendField(std::string& out, const std::string& field)
{
    out += ',';
    out += field;
}

// The deal's figures, money in cents; the box's empty when it cannot be
// computed, and its APR when no rate solves it.
void appendDealCsv(std::string& out, const calc::Deal& deal)
{
    for (const calc::Money& amount : {deal.taxableAmount, deal.salesTax, deal.outTheDoor,
                                      deal.cashAtSigning, deal.amountFinanced, deal.totalCost})
        appendField(out, centsField(amount));
    if (!deal.disclosure) {
        out.append(4, ',');
        return;
    }
    const calc::Disclosure& box = *deal.disclosure;
    appendField(out, box.apr ? aprText(*box.apr) : std::string());
    for (const calc::Money& amount : {box.financeCharge, box.amountFinanced, box.totalOfPayments})
        appendField(out, centsField(amount));
}

void appendCsv(std::string& out, const calc::ComputedLoan& loan, const calc::LoanTotals& totals)
{
    const SummaryValues v = summaryValues(loan);
    const auto real = [&out](auto value) {
        out += ',';
        appendShortest(out, value);
    };
    real(v.loanAmount);
    appendField(out, std::to_string(v.months));
    real(v.interestRate);
    real(v.monthlyPayment);
    real(v.totalInterest);
    real(v.totalPayment);
    real(v.downPayment);
    real(v.tradeIn);
    real(v.salesTax);
    appendField(out, std::to_string(totals.end.payments));
    appendField(out, isoMonth(totals.end.payoff));
    appendField(out, centsField(totals.totalPaid));
    appendField(out, centsField(totals.end.totalInterest));
}

} // namespace

BatchLoan::BatchLoan(std::vector<std::string> columns, LoanOptions defaults, bool json)
    : columns_(std::move(columns)), defaults_(std::move(defaults)), json_(json),
      withDeal_(usesDeal(columns_, defaults_))
{}

std::string BatchLoan::header() const
{
    if (json_)
        return {};
    return std::string(csvHeader) + (withDeal_ ? std::string(dealHeader) : "") + "ERROR\n";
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
    const auto& [inputs, amortization] = *computed;
    if (json_) {
        JsonWriter json(out);
        json.beginObject();
        json.key("line");
        json.integer(static_cast<std::int64_t>(number));
        writeLoanMembers(json, *computed,
                         calc::computeLoanFigures(inputs, amortization, calc::FormatSettings{}),
                         false);
        json.endObject();
        out += '\n';
        return {};
    }
    out += std::to_string(number);
    if (withDeal_) {
        const auto figures = calc::computeLoanFigures(inputs, amortization, calc::FormatSettings{});
        appendCsv(out, *computed, figures.totals);
        appendDealCsv(out, figures.deal);
    } else {
        // A CSV line shows no savings: the loan without extras is not walked.
        appendCsv(out, *computed, calc::computeRowTotals(inputs, amortization));
    }
    out += ",\n";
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
    out.append(valueColumns + (withDeal_ ? dealColumns : 0) + 1, ',');
    calc::appendCsvField(out, error);
    out += '\n';
}

} // namespace cli
