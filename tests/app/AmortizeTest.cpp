// Runs the amortize program as a user would and reads what it prints.
#include "AmortizeRun.h"
#include "CaseName.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

using testsupport::lines;

// The arguments of a command line written with blanks between them.
std::vector<std::string> words(const std::string& commandLine)
{
    // Splits on whitespace only, so no argument can hold a blank and quotes are not interpreted.
    // "--start=2011-08-15" stays one word.
    std::istringstream in(commandLine);
    std::vector<std::string> result;
    for (std::string word; in >> word;)
        result.push_back(word);
    return result;
}

// Hides testsupport::amortize within this file, so cases can be written as one command-line
// string.
testsupport::ProcessResult amortize(const std::string& commandLine)
{
    return testsupport::amortize(words(commandLine));
}

TEST(Amortize, PrintsTheScheduleAsCsv)
{
    // Only the start date is given, so everything else is a default. The output is a header and 45
    // rows, and the first payment falls in 09/2011, the month after the start.
    const auto run = amortize("--start 2011-08-15");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto rows = lines(run.out);
    ASSERT_EQ(rows.size(), 46u);
    EXPECT_EQ(rows[0], "DATE,PAYMENT,PRINCIPAL_PAID,INTEREST_PAID,TOTAL_INTEREST,BALANCE");
    // CSV figures keep up to three decimals and drop trailing zeros, as the interest of "50"
    // shows.
    EXPECT_EQ(rows[1], "09/2011,248.712,198.712,50,50,9801.288");
    EXPECT_EQ(rows[45], "05/2015,248.696,247.459,1.237,1192.024,0");
}

TEST(Amortize, PrintsTheSummary)
{
    // With --years, a term of 4 means 48 months, as the second summary line confirms.
    const auto run = amortize("--start=2011-08-15 --term 4 --years --extra-monthly 100 --summary");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto summary = lines(run.out);
    ASSERT_EQ(summary.size(), 9u);
    // Each summary line is a label, a tab and a value, compared verbatim.
    EXPECT_EQ(summary[0], "Loan Ammount\t10,000.00");
    EXPECT_EQ(summary[1], "Loan Term\t48 months to pay");
    EXPECT_EQ(summary[3], "Monthly Payment\t334.85");
    EXPECT_EQ(summary[8], "Sales Tax\t0.00%");
}

TEST(Amortize, ExtrasInTheirMonths)
{
    // The yearly extra lands in month 9 and the one-time extra in the month of its date: 248.712 +
    // 500 in 09/2011 and 248.712 + 1000 in 10/2011.
    const auto run = amortize("--start 2011-08-15 --extra-yearly 500 --extra-month 9 "
                              "--extra-once 1000 --extra-once-date 2011-10-01");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto rows = lines(run.out);
    EXPECT_TRUE(rows[1].starts_with("09/2011,748.712,")) << rows[1];
    EXPECT_TRUE(rows[2].starts_with("10/2011,1248.712,")) << rows[2];
}

// status is 1 for refused values and 2 for wrong usage. message is matched as a substring of
// standard error.
struct Refusal {
    std::string name;
    std::string arguments;
    int status;
    std::string message;
};

void PrintTo(const Refusal& c, std::ostream* out)
{
    testsupport::printCaseName(c.arguments, out);
}

class AmortizeRefuses : public testing::TestWithParam<Refusal> {};

TEST_P(AmortizeRefuses, SaysWhyOnStderr)
{
    const auto run = amortize(GetParam().arguments);
    EXPECT_EQ(run.status, GetParam().status);
    // No part of a schedule may be printed before the refusal.
    EXPECT_TRUE(run.out.empty()) << run.out;
    EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
}

// The floating-point messages differ by cause. A term of 0 or an amount of 1e300 gives an invalid
// operation, while a rate of 1e300 gives an overflow.
INSTANTIATE_TEST_SUITE_P(
    Cases, AmortizeRefuses,
    testing::Values(
        Refusal{"grouped amount", "--amount 1,000", 1,
                "--amount: ADVISORY : Not a valid numeric value."},
        Refusal{"decimal term", "--term 12.5", 1, "--term: ADVISORY : Not a valid numeric value."},
        Refusal{"down payment of the whole amount", "--down 10000", 1,
                "ADVISORY : Loan amount resulted to zero."},
        Refusal{"zero term", "--term 0", 1, "--term: Invalid floating point operation"},
        Refusal{"huge rate", "--rate 1e300", 1, "--rate: Floating point overflow"},
        Refusal{"huge amount", "--amount 1e300", 1, "--amount: Invalid floating point operation"},
        Refusal{"never paid off", "--term 2309", 1,
                "ADVISORY : The payments never pay off the loan."},
        Refusal{"no such day", "--start 2011-02-30", 1, "--start: not a date"},
        Refusal{"no such month", "--extra-month 13", 1, "--extra-month: not a month"},
        Refusal{"letters for the rebate", "--rebate abc", 1,
                "--rebate: ADVISORY : Not a valid numeric value."},
        Refusal{"unknown tax base", "--tax-base income", 1,
                "--tax-base: not price, trade-in or trade-in-and-rebate: income"},
        Refusal{"rebate of the whole amount", "--rebate 10000", 1,
                "--rebate: ADVISORY : Loan amount resulted to zero."},
        Refusal{"unknown option", "--frobnicate", 2, "unrecognized option '--frobnicate'"},
        Refusal{"option without its value", "--amount", 2,
                "option '--amount' requires an argument"},
        Refusal{"value for a switch", "--summary=yes", 2,
                "option '--summary' doesn't allow an argument"}),
    testsupport::caseName);

TEST(Amortize, HelpGoesToStdout)
{
    // Help exits with 0 and writes to standard output, not to standard error.
    const auto run = amortize("--help");
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("--extra-once-date"), std::string::npos);
}

} // namespace
