/*
 * Tests the loan field table through FakeUi and readLoanInputs: the defaults read back as a
 * default LoanInputs, each reader's order of reading, the exact texts a choice or month field
 * accepts, and faultCause. faultCause gets the inputs, a failure and a function that recomputes
 * it, and names the single field whose removal makes the failure go, or none at all.
 */
#include "calc/LoanFields.h"

#include "CaseName.h"
#include "FakeUi.h"
#include "calc/FaultCause.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using calc::FieldKind;
using calc::LoanField;

const calc::FormatSettings dot;

// Only these kinds are set to "x" when a reading order is found.
bool isTyped(const calc::LoanFieldRow& row)
{
    return row.kind == FieldKind::real || row.kind == FieldKind::integer;
}

TEST(LoanFields, LoanInputsStartAtTheTablesDefaults)
{
    FakeUi ui;
    const auto read = calc::readLoanInputs(ui, dot);
    ASSERT_TRUE(read);
    const calc::LoanInputs standard;
    for (const calc::LoanFieldRow& row : calc::loanFields()) {
        // Dates are left out of the comparison.
        if (row.kind != FieldKind::date) {
            EXPECT_EQ(row.member.value(row, *read), row.member.value(row, standard)) << row.key;
        }
    }
}

// The typed fields a reader reads, in its order: with every one of them bad,
// each reading refuses the first that is still bad.
std::vector<LoanField> readingOrder(unsigned reader)
{
    FakeUi ui;
    for (const calc::LoanFieldRow& row : calc::loanFields())
        if (isTyped(row))
            ui.texts[row.field] = "x";
    std::vector<LoanField> order;
    // Each refusal resets the refused field to "0" and focuses it, so clearing the focus and
    // reading again finds the next bad field. The loop ends on a successful read or on a failure
    // that focuses nothing. Fields the reader never reads stay "x" and never appear.
    while (!calc::readLoanInputs(ui, dot, reader) && ui.focused) {
        order.push_back(*ui.focused);
        ui.focused.reset();
    }
    return order;
}

// Whether the fields come in this order, maybe with others between them.
bool inOrder(const std::vector<LoanField>& read, const std::vector<LoanField>& expected)
{
    auto at = read.begin();
    for (const LoanField field : expected) {
        // The search starts just past the previous match, so the expected fields must appear in
        // this order.
        at = std::find(at, read.end(), field);
        if (at == read.end())
            return false;
        ++at;
    }
    return true;
}

TEST(LoanFields, EachReaderReadsInItsOrder)
{
    using enum LoanField;
    const auto computation = readingOrder(calc::reading::computation);
    EXPECT_TRUE(inOrder(computation, {amount, rate, term, extraMonthly, extraYearly, extraOnce,
                                      down, tradeIn, tax}));
    // The report reader never reads the extra monthly payment, and the affordability reader never
    // reads the amount.
    const auto report = readingOrder(calc::reading::report);
    EXPECT_TRUE(inOrder(report, {amount, rate, term, down, tradeIn, tax}));
    EXPECT_EQ(std::ranges::count(report, extraMonthly), 0);
    const auto affordability = readingOrder(calc::reading::affordability);
    EXPECT_TRUE(inOrder(affordability, {rate, term, down, tradeIn, tax}));
    EXPECT_EQ(std::ranges::count(affordability, amount), 0);
}

TEST(LoanFields, AChoiceOrAMonthReadsOnlyInItsFileForm)
{
    // Each of these texts is refused and focused, although it names a value close to an accepted
    // one.
    for (const auto& [field, text] :
         {std::pair{LoanField::termUnit, "Years"}, std::pair{LoanField::extraMonth, "07"},
          std::pair{LoanField::start, "2027-1-15"}}) {
        FakeUi bad;
        bad.texts[field] = text;
        EXPECT_FALSE(calc::readLoanInputs(bad, dot)) << text;
        EXPECT_EQ(bad.focused, field) << text;
    }
}

struct FaultCase {
    std::string name;
    std::map<LoanField, std::string> texts;
    std::optional<LoanField> cause;
};

void PrintTo(const FaultCase& c, std::ostream* out)
{
    testsupport::printCaseName(c.name, out);
}

class FaultCause : public testing::TestWithParam<FaultCase> {};

TEST_P(FaultCause, IsTheFieldWithoutWhichTheFaultGoes)
{
    FakeUi ui;
    for (const auto& [field, text] : GetParam().texts)
        ui.texts[field] = text;
    const auto inputs = calc::readLoanInputs(ui, dot);
    ASSERT_TRUE(inputs);
    // Turns the inputs into just the computation's failure, if any; faultCause calls it again with
    // varied inputs.
    const auto compute = [](const calc::LoanInputs& in) {
        return calc::failureOf(calc::computeAmortization(in, dot));
    };
    const auto failure = compute(*inputs);
    ASSERT_TRUE(failure);
    EXPECT_EQ(calc::faultCause(*inputs, *failure, compute), GetParam().cause);
}

// Where two fields each fault alone, as with a 1e300 amount and a zero term, no single field is
// named. A 1e12 amount alone does not fault, so there the term is named. An advisory such as the
// down payment and the huge tax on a huge amount both expect no cause.
INSTANTIATE_TEST_SUITE_P(
    LoanFields, FaultCause,
    testing::Values(
        FaultCase{"a zero term", {{LoanField::term, "0"}}, LoanField::term},
        FaultCase{"a huge rate", {{LoanField::rate, "1e300"}}, LoanField::rate},
        FaultCase{
            "an amount too large to round", {{LoanField::amount, "1e300"}}, LoanField::amount},
        FaultCase{"the first of two that each fault",
                  {{LoanField::amount, "1e300"}, {LoanField::term, "0"}},
                  std::nullopt},
        FaultCase{"a zero term after a large amount",
                  {{LoanField::amount, "1e12"}, {LoanField::term, "0"}},
                  LoanField::term},
        FaultCase{"an advisory is no fault", {{LoanField::down, "10000"}}, std::nullopt},
        FaultCase{"a huge tax on a huge amount",
                  {{LoanField::amount, "1e4931"}, {LoanField::tax, "1e4931"}},
                  std::nullopt}),
    testsupport::caseName);

} // namespace
