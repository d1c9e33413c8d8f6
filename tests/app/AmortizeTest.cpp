// Runs the amortize program as a user would and reads what it prints.
#include "CaseName.h"

#include <array>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

Outcome amortize(const std::string& arguments)
{
    // One file per test process: ctest runs the cases in parallel.
    const std::string errFile =
        testing::TempDir() + "amortize_stderr_" + std::to_string(getpid()) + ".txt";
    const std::string command =
        std::string(AMORTIZE_PATH) + " " + arguments + " 2>" + errFile + " </dev/null";
    Outcome run;
    FILE* pipe = popen(command.c_str(), "r");
    std::array<char, 4096> buffer;
    for (std::size_t n; (n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
        run.out.append(buffer.data(), n);
    run.status = WEXITSTATUS(pclose(pipe));
    if (FILE* err = fopen(errFile.c_str(), "r")) {
        for (std::size_t n; (n = fread(buffer.data(), 1, buffer.size(), err)) > 0;)
            run.err.append(buffer.data(), n);
        fclose(err);
    }
    return run;
}

std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> result;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        result.push_back(text.substr(start, end - start));
    return result;
}

TEST(Amortize, PrintsTheScheduleAsCsv)
{
    const Outcome run = amortize("--start 2011-08-15");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto rows = lines(run.out);
    ASSERT_EQ(rows.size(), 46u);
    EXPECT_EQ(rows[0], "DATE,PAYMENT,PRINCIPAL_PAID,INTEREST_PAID,TOTAL_INTEREST,BALANCE");
    EXPECT_EQ(rows[1], "09/2011,248.712,198.712,50,50,9801.288");
    EXPECT_EQ(rows[45], "05/2015,247.459,246.222,1.237,1192.024,0");
}

TEST(Amortize, PrintsTheSummary)
{
    const Outcome run =
        amortize("--start=2011-08-15 --term 4 --years --extra-monthly 100 --summary");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto summary = lines(run.out);
    ASSERT_EQ(summary.size(), 9u);
    EXPECT_EQ(summary[0], "Loan Ammount\t10,000.00");
    EXPECT_EQ(summary[1], "Loan Term\t48 months to pay");
    EXPECT_EQ(summary[3], "Monthly Payment\t334.85");
    EXPECT_EQ(summary[8], "Sales Tax\t0.00%");
}

TEST(Amortize, ExtrasInTheirMonths)
{
    const Outcome run = amortize("--start 2011-08-15 --extra-yearly 500 --extra-month 9 "
                                 "--extra-once 1000 --extra-once-date 2011-10-01");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto rows = lines(run.out);
    EXPECT_TRUE(rows[1].starts_with("09/2011,748.712,")) << rows[1];
    EXPECT_TRUE(rows[2].starts_with("10/2011,1248.712,")) << rows[2];
}

struct Refusal {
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
    const Outcome run = amortize(GetParam().arguments);
    EXPECT_EQ(run.status, GetParam().status);
    EXPECT_TRUE(run.out.empty()) << run.out;
    EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AmortizeRefuses,
    testing::Values(Refusal{"--amount 1,000", 1, "--amount: ADVISORY : Not a valid numeric value."},
                    Refusal{"--term 12.5", 1, "--term: ADVISORY : Not a valid numeric value."},
                    Refusal{"--down 10000", 1, "ADVISORY : Loan amount resulted to zero."},
                    Refusal{"--term 0", 1, "Invalid floating point operation"},
                    Refusal{"--term 2309", 1, "ADVISORY : The payments never pay off the loan."},
                    Refusal{"--start 2011-02-30", 1, "--start: not a date"},
                    Refusal{"--extra-month 13", 1, "--extra-month: not a month"},
                    Refusal{"--frobnicate", 2, "Usage: amortize"},
                    Refusal{"--amount", 2, "needs a value"},
                    Refusal{"--summary=yes", 2, "Usage: amortize"}));

TEST(Amortize, HelpGoesToStdout)
{
    const Outcome run = amortize("--help");
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("--extra-once-date"), std::string::npos);
}

} // namespace
