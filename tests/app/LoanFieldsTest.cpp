// Every field of the table of loan fields goes through a loan file, its
// option, its --batch column and --help, and comes back as it went: a new row
// of the table reaches all of them.
#include "calc/LoanFields.h"

#include "TempFolder.h"
#include "calc/LoanFile.h"
#include "calc/LoanTotals.h"
#include "cli/AmortizeOptions.h"
#include "cli/BatchLoan.h"
#include "cli/HelpText.h"
#include "cli/JsonWriter.h"
#include "cli/LoanJson.h"
#include "cli/LoanOptions.h"

#include <fstream>
#include <gtest/gtest.h>

namespace calc {

// A failure names the field by its key; gtest looks for PrintTo beside the
// type it prints, in calc.
void PrintTo(LoanField field, std::ostream* out)
{
    *out << fieldRow(field).key;
}

} // namespace calc

namespace {

using calc::FieldKind;
using calc::LoanField;
using calc::LoanFieldRow;

const calc::Date today{2026, 12, 11};

// A value of the field other than its default, in the file's text form.
std::string sample(const LoanFieldRow& row)
{
    switch (row.kind) {
    case FieldKind::real:
        return "1234.5";
    case FieldKind::integer:
    case FieldKind::month:
        return "7";
    case FieldKind::date:
        return "2031-05-17";
    case FieldKind::choice:
        return std::string(row.values.back());
    case FieldKind::flag:
        return "true";
    }
    return {};
}

// The member amortize's JSON gives the field with that value.
std::string jsonMember(const LoanFieldRow& row)
{
    const bool quoted = row.kind == FieldKind::date || row.kind == FieldKind::choice;
    const std::string value = quoted ? "\"" + sample(row) + "\"" : sample(row);
    return "\"" + std::string(row.key) + "\":" + value;
}

// The loan's inputs as amortize's JSON gives them, or why it was refused.
std::string inputsJson(cli::LoanOptions loan)
{
    const auto computed = cli::computeLoan(loan);
    if (!computed)
        return "refused: " + loan.fields.messages().front();
    std::string text;
    cli::JsonWriter json(text);
    json.beginObject();
    cli::writeLoanMembers(
        json, *computed,
        calc::LoanFigures{calc::computeRowTotals(computed->inputs, computed->amortization), {}},
        false);
    json.endObject();
    return text;
}

class EveryField : public testing::TestWithParam<LoanField> {
protected:
    const LoanFieldRow& row = calc::fieldRow(GetParam());
};

TEST_P(EveryField, GoesThroughItsOption)
{
    std::vector<std::string> arguments{"--" + std::string(row.option.name)};
    if (!row.option.isSwitch())
        arguments.push_back(sample(row));
    const cli::AmortizeOptions options = cli::parseAmortizeOptions(arguments, today);
    EXPECT_EQ(options.loan.fields.fieldText(row.field), sample(row));
    EXPECT_NE(inputsJson(options.loan).find(jsonMember(row)), std::string::npos)
        << inputsJson(options.loan);
}

TEST_P(EveryField, GoesThroughALoanFile)
{
    calc::LoanFile written;
    written.value(row.field) = sample(row);
    const auto read = calc::LoanFile::parse(written.text());
    ASSERT_TRUE(std::holds_alternative<calc::LoanFile>(read)) << written.text();
    EXPECT_EQ(std::get<calc::LoanFile>(read).values, written.values);

    const testsupport::TempFolder folder;
    std::ofstream(folder.file("field.loan")) << written.text();
    const cli::LoanOptions loan = cli::loanOfFile(folder.file("field.loan"), today);
    EXPECT_EQ(loan.fields.fieldText(row.field), sample(row));
    EXPECT_NE(inputsJson(loan).find(jsonMember(row)), std::string::npos) << inputsJson(loan);
}

TEST_P(EveryField, GoesThroughItsBatchColumn)
{
    const cli::BatchLoan batch({std::string(row.option.name)}, cli::defaultLoan(today), true);
    std::string out;
    ASSERT_TRUE(batch.write(2, row.option.isSwitch() ? "YES" : sample(row), false, out)) << out;
    EXPECT_NE(out.find(jsonMember(row)), std::string::npos) << out;
}

TEST_P(EveryField, IsInTheHelp)
{
    EXPECT_NE(cli::helpText().find("\n  --" + std::string(row.option.name) + " "),
              std::string::npos);
}

std::vector<LoanField> everyField()
{
    std::vector<LoanField> fields;
    for (const LoanFieldRow& row : calc::loanFields())
        fields.push_back(row.field);
    return fields;
}

INSTANTIATE_TEST_SUITE_P(LoanFields, EveryField, testing::ValuesIn(everyField()),
                         [](const testing::TestParamInfo<LoanField>& info) {
                             return std::string(calc::fieldRow(info.param).key);
                         });

} // namespace
