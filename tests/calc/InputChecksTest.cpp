/*
 * Tests the input checks against a FakeUi whose field texts each test sets beforehand. Every check
 * either accepts, leaving no message and the text as typed, or refuses. A refusal shows exactly
 * one message, resets the field's text to "0" and moves the focus to that field. The term is read
 * by three checks with different rules, so each table case states all three verdicts for the same
 * text. readLoanInputs stops at its first refusal, which shows that fields are read in a fixed
 * order.
 */
#include "calc/InputChecks.h"

#include "CaseName.h"
#include "FakeUi.h"
#include "calc/LoanFields.h"
#include "calc/Messages.h"

#include <gtest/gtest.h>

namespace {

using calc::LoanField;

// Default format settings shared by every check here; under them "1,000" is refused as a number.
const calc::FormatSettings dot;

TEST(checkFloatInput, StripsControlCharactersAtBothEnds)
{
    FakeUi ui;
    ui.texts[LoanField::amount] = "\t 12.5\r\n";
    long double value = 0;
    EXPECT_TRUE(calc::checkFloatInput(ui, LoanField::amount, dot, value));
    EXPECT_EQ(value, 12.5L);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(ui.texts[LoanField::amount], "\t 12.5\r\n") << "the text is left as typed";
}

TEST(checkFloatInput, RefusalShowsTheAdvisoryResetsAndFocuses)
{
    // Each of these is refused: a thousands separator, nothing at all, letters, and a tab inside
    // the number, since stripping removes control characters only at the two ends.
    for (const char* bad : {"1,000", "", "abc", "1\t2"}) {
        FakeUi ui;
        ui.texts[LoanField::rate] = bad;
        // Starts at 7 so that the test can show a refused read leaves the output untouched.
        long double value = 7;
        EXPECT_FALSE(calc::checkFloatInput(ui, LoanField::rate, dot, value)) << bad;
        EXPECT_EQ(value, 7);
        ASSERT_EQ(ui.messages, std::vector<std::string>{std::string(calc::message::notNumeric)});
        EXPECT_EQ(ui.texts[LoanField::rate], "0");
        EXPECT_EQ(ui.focused, LoanField::rate);
    }
}

// One typed term text with the verdict of each of the three term checks on it.
struct TermCase {
    std::string name;
    std::string text;
    bool computeAccepts; // checkIntInput, after stripping
    bool exitAccepts;    // checkTermOnExit, as typed
    bool comboAccepts;   // checkTermOnListChange, as typed
};

void PrintTo(const TermCase& c, std::ostream* out)
{
    testsupport::printCaseName(c.text, out);
}

class TermChecks : public testing::TestWithParam<TermCase> {};

TEST_P(TermChecks, EachCheckReadsTheTermItsOwnWay)
{
    const TermCase& c = GetParam();
    // An accepted text leaves no message and the typed text; a refused one leaves exactly the
    // given message, the text "0" and the focus on the term.
    const auto expectOutcome = [&](FakeUi& ui, bool accepted, std::string_view message) {
        if (accepted) {
            EXPECT_TRUE(ui.messages.empty()) << c.text;
            EXPECT_EQ(ui.texts[LoanField::term], c.text);
        } else {
            EXPECT_EQ(ui.messages, std::vector<std::string>{std::string(message)}) << c.text;
            EXPECT_EQ(ui.texts[LoanField::term], "0");
            EXPECT_EQ(ui.focused, LoanField::term);
        }
    };
    {
        FakeUi ui;
        ui.texts[LoanField::term] = c.text;
        std::int32_t term = 0;
        EXPECT_EQ(calc::checkIntInput(ui, LoanField::term, term), c.computeAccepts);
        expectOutcome(ui, c.computeAccepts, calc::message::notNumeric);
    }
    {
        FakeUi ui;
        ui.texts[LoanField::term] = c.text;
        calc::checkTermOnExit(ui);
        expectOutcome(ui, c.exitAccepts, calc::message::termNotNumeric);
    }
    {
        FakeUi ui;
        ui.texts[LoanField::term] = c.text;
        calc::checkTermOnListChange(ui, dot);
        expectOutcome(ui, c.comboAccepts, calc::message::termNotNumeric);
    }
}

// The checks disagree: " 12 " passes the stripped integer read and the list change but not the
// exit check, "12.5" passes only the list change, and "$2D" passes all but the list change.
INSTANTIATE_TEST_SUITE_P(Cases, TermChecks,
                         testing::Values(TermCase{"plain", "45", true, true, true},
                                         TermCase{"blanks around", " 12 ", true, false, true},
                                         TermCase{"decimal", "12.5", false, false, true},
                                         TermCase{"hexadecimal", "$2D", true, true, false},
                                         TermCase{"empty", "", false, false, false}),
                         testsupport::caseName);

// Tax and the extra monthly payment are both bad, but the extra payment is read first, so it alone
// is reported and reset while the tax keeps its "x".
TEST(ReadLoanInputs, ReportsOnlyTheFirstBadFieldInComputationOrder)
{
    FakeUi ui;
    ui.texts[LoanField::tax] = "x";
    ui.texts[LoanField::extraMonthly] = "y";
    EXPECT_FALSE(calc::readLoanInputs(ui, dot));
    EXPECT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.focused, LoanField::extraMonthly);
    EXPECT_EQ(ui.texts[LoanField::extraMonthly], "0");
    EXPECT_EQ(ui.texts[LoanField::tax], "x");
}

// The amount keeps the FakeUi default of 10000, and a term of 4 in years reads as 48 months.
TEST(ReadLoanInputs, ReadsEveryField)
{
    FakeUi ui;
    ui.texts[LoanField::term] = "4";
    ui.texts[LoanField::tax] = "7.5";
    ui.texts[LoanField::termUnit] = "years";
    const auto inputs = calc::readLoanInputs(ui, dot);
    ASSERT_TRUE(inputs);
    EXPECT_EQ(inputs->amount, 10000);
    EXPECT_EQ(inputs->tax, 7.5L);
    EXPECT_EQ(inputs->months(), 48);
}

} // namespace
