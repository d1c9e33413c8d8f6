// --load: the inputs of a loan file, the defaults where it has none, and the
// options after it over them.
#include "AmortizeRun.h"
#include "CaseName.h"
#include "TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using testsupport::amortize;
using testsupport::concat;

// Sets every key that sameOptions sets, numbers as quoted strings except extraMonth, plus "note"
// and "colour", which the run must accept without complaint.
const std::string everyKey =
    R"({"format": "Calvorin loan", "version": 1, "amount": "25000", "rate": "4.5",)"
    R"( "term": "5", "termUnit": "years", "start": "2027-01-15", "extraMonthly": "50",)"
    R"( "extraYearly": "700", "extraMonth": 3, "extraOnce": "1000",)"
    R"( "extraOnceDate": "2028-06-01", "down": "2000", "tradeIn": "1500", "tax": "7",)"
    R"( "note": "the blue one", "colour": "ignored"})";

// The same loan as everyKey, written as command-line options.
const std::vector<std::string> sameOptions = {"--amount",   "25000",
                                              "--rate",     "4.5",
                                              "--term",     "5",
                                              "--years",    "--start",
                                              "2027-01-15", "--extra-monthly",
                                              "50",         "--extra-yearly",
                                              "700",        "--extra-month",
                                              "3",          "--extra-once",
                                              "1000",       "--extra-once-date",
                                              "2028-06-01", "--down",
                                              "2000",       "--trade-in",
                                              "1500",       "--tax",
                                              "7"};

struct LoadCase {
    std::string name;
    std::string file;
    std::vector<std::string> before; // options before --load
    std::vector<std::string> after;  // and after it
    std::vector<std::string> same;   // options that give the same loan
};

void PrintTo(const LoadCase& c, std::ostream* out)
{
    testsupport::printCaseName(c.name, out);
}

class Load : public testing::TestWithParam<LoadCase> {};

TEST_P(Load, GivesTheLoanOfItsOptions)
{
    const LoadCase& c = GetParam();
    testsupport::TempFolder folder;
    std::ofstream(folder.file("loan.loan")) << c.file;
    // The order matters: options before --load, then the file, then options after it.
    const auto loaded =
        amortize(concat(concat(c.before, {"--load", folder.file("loan.loan")}), c.after));
    // Output must match the direct options byte for byte.
    const auto direct = amortize(c.same);
    ASSERT_EQ(loaded.status, 0) << loaded.err;
    ASSERT_EQ(direct.status, 0) << direct.err;
    EXPECT_EQ(loaded.out, direct.out);
}

// In "missing keys take the defaults", --extra-once-date comes after the file but is left out of
// the direct options; equal output means a one-time date without a one-time amount leaves the loan
// as it was.
INSTANTIATE_TEST_SUITE_P(
    Cases, Load,
    testing::Values(
        LoadCase{"every key", everyKey, {}, {"--json"}, concat(sameOptions, {"--json"})},
        LoadCase{"options after it override it",
                 everyKey,
                 {},
                 {"--rate", "3.9", "--start=2030-02-28", "--summary"},
                 concat(sameOptions, {"--rate", "3.9", "--start", "2030-02-28", "--summary"})},
        // The file sets the whole loan: what came before it is gone.
        LoadCase{"options before it do not count",
                 R"({"format": "Calvorin loan", "version": 1, "start": "2027-01-15"})",
                 {"--amount", "99999", "--years", "--tax", "20"},
                 {"--json"},
                 {"--start", "2027-01-15", "--json"}},
        LoadCase{"missing keys take the defaults",
                 R"({"format": "Calvorin loan", "version": 1, "amount": "12000.5",)"
                 R"( "termUnit": "months", "start": "2026-03-31"})",
                 {},
                 {"--extra-once-date", "2000-01-01", "--yearly"},
                 {"--amount", "12000.5", "--start", "2026-03-31", "--yearly"}}),
    testsupport::caseName);

TEST(Load, GivesTheDefaultsOfABatch)
{
    testsupport::TempFolder folder;
    std::ofstream(folder.file("loan.loan")) << everyKey;
    // Two batch rows: an empty years value keeps the file's "years" term unit, while "no" gives
    // "months", as the two searches below expect.
    const std::string input = "amount,years\n30000,\n30000,no\n";
    const auto loaded =
        amortize({"--load", folder.file("loan.loan"), "--batch", "-", "--json"}, {.input = input});
    // The same batch run with the options in place of the file must give identical JSON.
    const auto direct = amortize(concat(sameOptions, {"--batch", "-", "--json"}), {.input = input});
    ASSERT_EQ(loaded.status, 0) << loaded.err;
    EXPECT_EQ(loaded.out, direct.out);
    EXPECT_NE(loaded.out.find(R"("amount":30000,"rate":4.5,"term":5,"termUnit":"years")"),
              std::string::npos)
        << loaded.out;
    EXPECT_NE(loaded.out.find(R"("amount":30000,"rate":4.5,"term":5,"termUnit":"months")"),
              std::string::npos)
        << loaded.out;
}

struct BadFile {
    std::string name;
    std::string content;
    // Expected text after "amortize: --load: <path>: ".
    std::string error;
};

void PrintTo(const BadFile& c, std::ostream* out)
{
    testsupport::printCaseName(c.name, out);
}

class LoadRefuses : public testing::TestWithParam<BadFile> {};

TEST_P(LoadRefuses, NamesTheFileAndThePlace)
{
    testsupport::TempFolder folder;
    const std::string path = folder.file("loan.loan");
    std::ofstream(path) << GetParam().content;
    // Even with --summary, nothing may reach standard output when the file is refused.
    const auto run = amortize({"--load", path, "--summary"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "amortize: --load: " + path + ": " + GetParam().error + "\n");
}

// Columns count within the one-line file. The computation fault has no line or column, only the
// key. Content that is not JSON at all is refused at column 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoadRefuses,
    testing::Values(
        BadFile{"refused value", R"({"format": "Calvorin loan", "version": 1, "amount": "abc"})",
                "line 1, column 53: \"amount\" is not a valid numeric value"},
        BadFile{"cut short", R"({"format": "Calvorin loan", "amount": "1)",
                "line 1, column 39: a text in quotes that never ends"},
        BadFile{"newer", R"({"format": "Calvorin loan", "version": 3})",
                "line 1, column 40: \"version\" 3 is newer than this Calvorin reads (2 at most): "
                "the file comes from a newer Calvorin"},
        BadFile{"a value the computation faults on",
                R"({"format": "Calvorin loan", "version": 1, "term": "0"})",
                "\"term\": Invalid floating point operation"},
        BadFile{"no JSON", "\x1b[2J",
                "line 1, column 1: expected \"{\": the file must hold a JSON object"}),
    testsupport::caseName);

TEST(LoadRefuses, ShowsAnEscapeSequenceInTheNameEscaped)
{
    testsupport::TempFolder folder;
    // The file does not exist; the escape byte in its name must appear as the text \x1B in the
    // message, not as the raw byte.
    const auto run = amortize({"--load", folder.file("\x1b[2J.loan")});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
              "amortize: --load: " + folder.path() + "/\\x1B[2J.loan: No such file or directory\n");
}

TEST(LoadRefuses, WhatIsNoFileWithoutWaitingOnIt)
{
    testsupport::TempFolder folder;
    const std::string fifo = folder.file("pipe.loan");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    // Opening a FIFO for reading blocks until a writer appears, so the command must refuse it
    // without opening it, or this run would hang.
    const auto run = amortize({"--load", fifo});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "amortize: --load: " + fifo + ": not a regular file\n");
    // A missing file gets the system's reason instead of "not a regular file".
    const auto missing = amortize({"--load", folder.file("none.loan")});
    EXPECT_EQ(missing.err,
              "amortize: --load: " + folder.file("none.loan") + ": No such file or directory\n");
}

} // namespace
