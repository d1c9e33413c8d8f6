// --json, --yearly and --afford read back by independent readers: Python's
// json module checks the document against the CSV rows of the same loan.
#include "AmortizeRun.h"
#include "CaseName.h"
#include "TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

using testsupport::amortize;

struct Loan {
    std::string name;
    // Loan options without any output option; each test adds its own.
    std::vector<std::string> arguments;
};

void PrintTo(const Loan& c, std::ostream* out)
{
    testsupport::printCaseName(c.name, out);
}

void writeFile(const std::string& path, const std::string& text)
{
    // Binary mode, so the command's output reaches the checker byte for byte.
    std::ofstream(path, std::ios::binary) << text;
}

// Takes the vector by value and returns the copy with the option appended, so the parameter stays
// intact for the other runs.
std::vector<std::string> with(std::vector<std::string> arguments, const std::string& option)
{
    arguments.push_back(option);
    return arguments;
}

class JsonDocument : public testing::TestWithParam<Loan> {};

TEST_P(JsonDocument, HoldsTheNumbersOfTheCsv)
{
    const auto& arguments = GetParam().arguments;
    // The same loan is run three times, as JSON, as the default CSV schedule and as yearly CSV, so
    // the checker can compare them.
    const auto json = amortize(with(arguments, "--json"));
    const auto csv = amortize(arguments);
    const auto yearly = amortize(with(arguments, "--yearly"));
    ASSERT_EQ(json.status, 0) << json.err;
    ASSERT_EQ(csv.status, 0) << csv.err;
    ASSERT_EQ(yearly.status, 0) << yearly.err;
    // The yearly CSV must start with this exact header.
    EXPECT_TRUE(yearly.out.starts_with("YEAR,PAYMENTS,PRINCIPAL_PAID,INTEREST_PAID,BALANCE\n"));

    testsupport::TempFolder folder;
    writeFile(folder.file("loan.json"), json.out);
    writeFile(folder.file("loan.csv"), csv.out);
    writeFile(folder.file("yearly.csv"), yearly.out);
    // PYTHON3 and CHECK_JSON_SCRIPT name the interpreter and the checker script; the checker gets
    // the three files and exits 0 only when the JSON matches both CSVs. Its output is shown on
    // failure.
    const auto check =
        testsupport::runProcess({{PYTHON3, CHECK_JSON_SCRIPT, folder.file("loan.json"),
                                  folder.file("loan.csv"), folder.file("yearly.csv")}});
    EXPECT_EQ(check.status, 0) << check.out << check.err;
}

// The cases cover the edges: starts on a leap day and at a month's end, a zero rate, a negative
// one-time payment, a 1200-month term, a loan ending in December 9999 and a negative term that
// only the extra payment ends.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonDocument,
    testing::Values(
        Loan{"defaults", {"--start", "2011-08-15"}},
        Loan{"years and extra monthly",
             {"--term", "4", "--years", "--extra-monthly", "100", "--start", "2011-08-15"}},
        Loan{"every extra",
             {"--amount", "48000", "--rate", "5.9", "--term", "6", "--years", "--extra-monthly",
              "75.25", "--extra-yearly", "900", "--extra-month", "3", "--extra-once", "5000",
              "--extra-once-date", "2026-06-15", "--start", "2025-01-31"}},
        Loan{"tax down trade-in",
             {"--amount", "25000", "--rate", "7.25", "--term", "5", "--years", "--down", "2000",
              "--trade-in", "3500", "--tax", "7.5", "--start", "2020-02-29"}},
        Loan{"1200 months", {"--term", "1200", "--start", "2011-08-15"}},
        Loan{"interest-free", {"--rate", "0", "--term", "36", "--start", "2024-01-31"}},
        Loan{"large amount",
             {"--amount", "1234567.891", "--rate", "3.9", "--term", "72", "--start", "2030-10-15"}},
        Loan{"negative one-time payment",
             {"--term", "60", "--start", "2020-01-15", "--extra-once", "-2000", "--extra-once-date",
              "2021-02-01"}},
        Loan{"ends in December 9999", {"--term", "24", "--start", "9997-12-31"}},
        Loan{"never ends without its extras",
             {"--term", "-45", "--extra-monthly", "600", "--start", "2011-08-15"}}),
    testsupport::caseName);

// A negative term gives a negative level payment: only the extra payment
// pays the loan off, so nothing was saved against a loan that never ends.
TEST(JsonDocument, HasNoSavingsWhenTheLoanWithoutExtrasNeverEnds)
{
    const auto run =
        amortize({"--term", "-45", "--extra-monthly", "600", "--start", "2011-08-15", "--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    // The three savings fields are null and close the summary object.
    EXPECT_NE(run.out.find(R"("withoutExtras":null,"interestSaved":null,"monthsSaved":null})"),
              std::string::npos)
        << run.out.substr(0, 600);
}

TEST(JsonDocument, KeepsTheInputsAsRead)
{
    // Inputs in unusual forms: "1.5e4", "0x10", "--tax=7.25" and " 100.5 " with spaces. The
    // document must show the parsed numbers 15000, 16, 7.25 and 100.5, and 16 years becomes 192
    // months.
    const auto run = amortize({"--amount", "1.5e4", "--rate", "0.1", "--term", "0x10", "--years",
                               "--start", "2020-02-29", "--extra-month", "12", "--extra-once-date",
                               "2021-03-01", "--tax=7.25", "--down", " 100.5 ", "--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.out.starts_with(
        R"({"inputs":{"amount":15000,"rate":0.1,"term":16,"termUnit":"years",)"
        R"("start":"2020-02-29","extraMonthly":0,"extraYearly":0,"extraMonth":12,"extraOnce":0,)"
        R"("extraOnceDate":"2021-03-01","down":100.5,"tradeIn":0,"tax":7.25,"rebate":0,)"
        R"("tradeInOwed":0,"feesTaxable":0,"fees":0,"loanFee":0,"taxBase":"price",)"
        R"("payTaxAndFeesUpfront":false},)"
        R"("summary":{"loanAmount":15000,"months":192,"interestRate":0.1,)"))
        << run.out.substr(0, 400);
}

} // namespace
