// --batch: many loans at once, each line as a single run would print it.
#include "AmortizeRun.h"
#include "CaseName.h"
#include "TempFolder.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>

namespace {

using testsupport::amortize;
using testsupport::lines;

// A loan as a batch line's columns and as a single run's options.
struct Loan {
    // Printed by PrintTo as the case's name; neither run reads it.
    std::string name;
    // Options are kept in order. singleRun emits them as listed, while batchLine puts each value
    // under its column of allColumns, wherever it stands here. The value of "years" is never used:
    // the single run gets a bare --years and the batch field reads "yes".
    std::vector<std::pair<std::string, std::string>> options; // name without dashes, value
};

// GoogleTest finds this overload by argument-dependent lookup, so a failing case is shown by its
// name rather than as a dump of the struct's bytes.
void PrintTo(const Loan& c, std::ostream* out)
{
    testsupport::printCaseName(c.name, out);
}

// These are the thirteen columns that every BatchLine input has, in the order used by both header
// and batchLine. An option whose name is not listed here would reach the single run but not the
// batch line.
const std::vector<std::string> allColumns = {
    "amount",        "rate",         "term",        "years",      "start",
    "extra-monthly", "extra-yearly", "extra-month", "extra-once", "extra-once-date",
    "down",          "trade-in",     "tax"};

// Builds the single run's arguments as "--name value" for each option. Example: {term 4}, {years},
// {extra-monthly 100} become --term 4 --years --extra-monthly 100.
std::vector<std::string> singleRun(const Loan& loan)
{
    std::vector<std::string> arguments;
    for (const auto& [name, value] : loan.options) {
        arguments.push_back("--" + name);
        // --years takes no value, so none is passed after it.
        if (name != "years")
            arguments.push_back(value);
    }
    return arguments;
}

// One line of a batch with every column; the loan's values where it has
// them, empty fields elsewhere.
std::string batchLine(const Loan& loan)
{
    std::string line;
    // Writes one field per column, with a comma before every field but the first. Example: the
    // "defaults" loan sets only start, the fifth column, which gives four commas, then 2011-08-15,
    // then eight more commas.
    for (std::size_t i = 0; i < allColumns.size(); ++i) {
        if (i)
            line += ',';
        // A column the loan does not set stays an empty field. The years column takes "yes" where
        // the command line takes the bare flag.
        for (const auto& [name, value] : loan.options)
            if (name == allColumns[i])
                line += name == "years" ? "yes" : value;
    }
    return line;
}

// Joins allColumns with commas. Testing line.empty() to skip the first comma works because no
// column name is empty.
std::string header()
{
    std::string line;
    for (const auto& column : allColumns)
        line += (line.empty() ? "" : ",") + column;
    return line;
}

// The number after "key": in a JSON text, as written.
std::string numberText(const std::string& json, const std::string& key, std::size_t from = 0)
{
    // Skips the quoted key and its colon, key.size() + 3 bytes, and keeps the text up to the next
    // comma or closing brace. Example: in {"months":48,...} the value starts 9 bytes after the
    // key's opening quote, giving "48". The key must occur at or after from, and the value must
    // hold no comma or brace, which a number never does.
    const auto at = json.find("\"" + key + "\":", from) + key.size() + 3;
    return json.substr(at, json.find_first_of(",}", at) - at);
}

// Each case runs both as a batch and as a single run. Which branch of the status check it takes
// comes from the single run, so the list need not say which loans are refused. "2022-02-30" is no
// calendar date. "1.5e4" and "0x3C" require both paths to treat these number forms alike.
const std::vector<Loan> loans = {
    {"defaults", {{"start", "2011-08-15"}}},
    {"years and extra monthly",
     {{"term", "4"}, {"years", ""}, {"extra-monthly", "100"}, {"start", "2011-08-15"}}},
    {"every extra",
     {{"amount", "48000"},
      {"rate", "5.9"},
      {"term", "6"},
      {"years", ""},
      {"extra-monthly", "75.25"},
      {"extra-yearly", "900"},
      {"extra-month", "3"},
      {"extra-once", "5000"},
      {"extra-once-date", "2026-06-15"},
      {"start", "2025-01-31"}}},
    {"tax down trade-in",
     {{"amount", "25000"},
      {"rate", "7.25"},
      {"term", "60"},
      {"down", "2000"},
      {"trade-in", "3500"},
      {"tax", "7.5"},
      {"start", "2020-02-29"}}},
    {"1200 months", {{"term", "1200"}, {"start", "2011-08-15"}}},
    {"interest-free", {{"rate", "0"}, {"term", "36"}, {"start", "2024-01-31"}}},
    {"exponent and hex", {{"amount", "1.5e4"}, {"term", "0x3C"}, {"start", "2022-07-04"}}},
    {"refused amount", {{"amount", "lots"}, {"start", "2022-07-04"}}},
    {"refused term", {{"term", "0"}, {"start", "2022-07-04"}}},
    {"refused date", {{"start", "2022-02-30"}}},
    {"never paid off", {{"term", "2309"}, {"start", "2022-07-04"}}},
};

class BatchLine : public testing::TestWithParam<Loan> {};

// The JSON line is the single run's document without years and rows, after
// its line number; the CSV line holds the same numbers.
TEST_P(BatchLine, EqualsASingleRun)
{
    const Loan& loan = GetParam();
    testsupport::TempFolder folder;
    const std::string input = header() + "\n" + batchLine(loan) + "\n";
    // With --json a batch prints one object per loan and no header. Without it, the batch prints a
    // CSV header and then one row per loan.
    const auto jsonBatch = amortize({"--batch", "-", "--json"}, {.input = input});
    const auto csvBatch = amortize({"--batch", "-"}, {.input = input});
    const auto single = amortize(testsupport::concat(singleRun(loan), {"--json"}));
    const auto jsonLines = lines(jsonBatch.out);
    const auto csvLines = lines(csvBatch.out);
    ASSERT_EQ(jsonLines.size(), 1u) << jsonBatch.err;
    ASSERT_EQ(csvLines.size(), 2u) << csvBatch.err;
    // A batch holding a refused loan exits with the same status the single run gives for that
    // loan.
    EXPECT_EQ(jsonBatch.status, single.status);
    EXPECT_EQ(csvBatch.status, single.status);

    if (single.status != 0) {
        // Strips the 10-byte "amortize: " prefix and the final newline, so "amortize: X\n" leaves
        // X.
        const std::string error = single.err.substr(10, single.err.size() - 11); // "amortize: "
        EXPECT_EQ(jsonLines[0], R"({"line":2,"error":")" + error + "\"}");
        // A refused CSV row holds its line number, thirteen empty figures and the error in the
        // ERROR column, which makes fourteen commas in all.
        EXPECT_EQ(csvLines[1], "2,,,,,,,,,,,,,," + error);
        EXPECT_EQ(jsonBatch.err, "amortize: --batch: 1 loan was refused\n");
        return;
    }
    const std::string& document = single.out;
    // The batch object opens with "line":2. It then copies the single document from just after its
    // opening brace up to, but not including, ,"years":, and closes with a brace.
    EXPECT_EQ(jsonLines[0],
              R"({"line":2,)" + document.substr(1, document.find(R"(,"years":)") - 1) + "}");
    std::string expected = "2";
    // Both summary and totals hold a totalInterest. Searching from each object's start picks the
    // right copy: the summary's for these nine figures, and the totals' further down.
    const auto summaryAt = document.find(R"("summary":)");
    for (const char* key : {"loanAmount", "months", "interestRate", "monthlyPayment",
                            "totalInterest", "totalPayment", "downPayment", "tradeIn", "salesTax"})
        expected += "," + numberText(document, key, summaryAt);
    const auto totalsAt = document.find(R"("totals":)");
    expected += "," + numberText(document, "payments", totalsAt);
    // "payoff":" with its opening quote is 10 bytes. The CSV keeps only the first seven characters
    // of the value, a year and month such as 2029-03.
    const auto payoffAt = document.find(R"("payoff":")", totalsAt) + 10;
    expected += "," + document.substr(payoffAt, 7);
    expected += "," + numberText(document, "totalPaid", totalsAt);
    // The trailing comma leaves the ERROR field empty.
    expected += "," + numberText(document, "totalInterest", totalsAt) + ",";
    EXPECT_EQ(csvLines[1], expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, BatchLine, testing::ValuesIn(loans), testsupport::caseName);

TEST(Batch, KeepsTheOrderAndGoesOnAfterARefusal)
{
    std::string input = "term,amount\r\n";
    std::vector<std::string> expectedAmounts;
    // Of the 3000 loans, those with i % 7 == 3 (i = 3, 10, up to 2997) are refused, 429 in all.
    // Terms run from 12 to 111. The header ends with CRLF, odd rows end with CRLF and even rows
    // with LF.
    for (int i = 0; i < 3000; ++i) {
        const bool refused = i % 7 == 3;
        input += std::to_string(12 + i % 100) + "," + (refused ? "x" : std::to_string(1000 + i)) +
                 (i % 2 ? "\r\n" : "\n");
        expectedAmounts.push_back(refused ? "" : std::to_string(1000 + i));
    }
    // The single --start applies to every row, since the input has no start column.
    const auto run = amortize({"--batch", "-", "--start", "2020-01-31"}, {.input = input});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "amortize: --batch: 429 loans were refused\n");
    const auto output = lines(run.out);
    // The output is one header line plus one line per loan, refused loans included, in input
    // order.
    ASSERT_EQ(output.size(), 3001u);
    for (int i = 0; i < 3000; ++i) {
        const std::string& line = output[static_cast<std::size_t>(i) + 1];
        // Row i is input line i + 2, after the header. A refused row's amount field is empty, so
        // its row starts "N,,".
        ASSERT_TRUE(line.starts_with(std::to_string(i + 2) + "," + expectedAmounts[i] + ","))
            << line;
        // Only refused rows end with the amount's error text, and every one of them does.
        EXPECT_EQ(line.ends_with(",--amount: ADVISORY : Not a valid numeric value."),
                  expectedAmounts[i].empty())
            << line;
    }
}

TEST(Batch, TakesTheCommandLineForMissingColumns)
{
    // The first row's empty start field falls back to --start 2025-06-30. The rate of 3 comes from
    // --rate for both rows, since the input has no rate column.
    const std::string input = "amount,start\n12000,\n12000,2030-01-15\n";
    const auto run =
        amortize({"--batch", "-", "--rate", "3", "--start", "2025-06-30"}, {.input = input});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto output = lines(run.out);
    ASSERT_EQ(output.size(), 3u);
    // 45 is the default term in months, and 3 is the command line's rate.
    EXPECT_TRUE(output[1].starts_with("2,12000,45,3,")) << output[1];
    // Each payoff lies 45 months after its start: June 2025 to March 2029, and January 2030 to
    // October 2033.
    EXPECT_NE(output[1].find(",2029-03,"), std::string::npos) << output[1];
    EXPECT_NE(output[2].find(",2033-10,"), std::string::npos) << output[2];
}

TEST(Batch, ReadsQuotedFieldsAndSkipsBlankLines)
{
    // The input lines are: 1, a header after the UTF-8 byte order mark, with quoted names; 2,
    // empty; 3, years given as yes with a term of 5; 4, only spaces; 5, years 0 with a term of 60;
    // 6, a quote that is never closed.
    const std::string input = "\xEF\xBB\xBF\"amount\",years,\"term\"\n\n\"25000\",yes,\"5\"\n  \n"
                              "\"25000\",0,60\n\"25000,5\n";
    const auto run = amortize({"--batch", "-", "--start", "2020-01-31"}, {.input = input});
    EXPECT_EQ(run.status, 1);
    const auto output = lines(run.out);
    ASSERT_EQ(output.size(), 4u) << run.out;
    EXPECT_EQ(output[1].substr(0, output[1].find(",", 15)),
              output[2].substr(0, output[2].find(",", 15)).replace(0, 1, "3"));
    EXPECT_TRUE(output[1].starts_with("3,25000,60,6,")) << output[1];
    EXPECT_EQ(output[3], "6,,,,,,,,,,,,,,a quoted field is not closed where it should be");
}

// A line end inside a quoted field belongs to the field (RFC 4180): the
// loan is refused for its value, and the lines after it keep their numbers.
TEST(Batch, AQuotedFieldMayHoldALineBreak)
{
    const std::string input =
        "amount,\"term\"\n25000,\"6\n0\"\n\"18000\",48\n\"1\r\n2\",12\n20000,\"36\"\r\n";
    const auto run = amortize({"--batch", "-", "--start", "2020-01-31"}, {.input = input});
    EXPECT_EQ(run.status, 1);
    const auto output = lines(run.out);
    ASSERT_EQ(output.size(), 5u) << run.out;
    EXPECT_EQ(output[1], "2,,,,,,,,,,,,,,--term: ADVISORY : Not a valid numeric value.");
    EXPECT_TRUE(output[2].starts_with("4,18000,48,")) << output[2];
    EXPECT_EQ(output[3], "5,,,,,,,,,,,,,,--amount: ADVISORY : Not a valid numeric value.");
    EXPECT_TRUE(output[4].starts_with("7,20000,36,")) << output[4];
    EXPECT_EQ(run.err, "amortize: --batch: 2 loans were refused\n");

    const auto header = amortize({"--batch", "-"}, {.input = "\"amo\nunt\",term\n"});
    // A line break inside a column name is written as \x0A in the error, so the message stays on
    // one line.
    EXPECT_EQ(header.err, "amortize: --batch: -: line 1: unknown column 'amo\\x0Aunt'\n");
}

TEST(Batch, RefusesALineTooLongAndReadsOn)
{
    // Both long lines exceed the 65536-byte limit. The last one has no line end, so the limit also
    // holds at end of input.
    const std::string input = "amount\n" + std::string(100000, '1') + "\n5000\n" +
                              std::string(70000, '2'); // the last line has no end
    const auto run = amortize({"--batch", "-", "--start", "2020-01-31"}, {.input = input});
    EXPECT_EQ(run.status, 1);
    const auto output = lines(run.out);
    // The output is a header plus one row per data line. The 5000 loan between the two refusals is
    // still computed.
    ASSERT_EQ(output.size(), 4u);
    EXPECT_EQ(output[1], "2,,,,,,,,,,,,,,longer than 65536 bytes");
    EXPECT_TRUE(output[2].starts_with("3,5000,")) << output[2];
    EXPECT_EQ(output[3], "4,,,,,,,,,,,,,,longer than 65536 bytes");
}

// A batch input that the run refuses as a whole, because of its header or an unclosed quote.
struct BadInput {
    std::string name;
    std::string input;
    std::string error;
};

// Shows the case by its input text.
void PrintTo(const BadInput& c, std::ostream* out)
{
    testsupport::printCaseName(c.input, out);
}

class BatchRefuses : public testing::TestWithParam<BadInput> {};

TEST_P(BatchRefuses, TheWholeInputWithItsReason)
{
    // The input goes to standard input, which the errors name as "-".
    const auto run = amortize({"--batch", "-"}, {.input = GetParam().input});
    EXPECT_EQ(run.status, 1);
    // When the whole input is refused there is no output at all, not even the CSV header.
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "amortize: --batch: -: " + GetParam().error + "\n");
}

// Column names are option names without dashes. Names that are not loan fields, dashed names,
// empty names and repeated names are all refused. A control character in a name is written back as
// \x1B rather than sent raw to the terminal.
INSTANTIATE_TEST_SUITE_P(
    Cases, BatchRefuses,
    testing::Values(
        BadInput{"an option as a column", "amount,summary\n1,2\n",
                 "line 1: unknown column 'summary'"},
        BadInput{"an option with its dashes", "amount,--rate\n", "line 1: unknown column '--rate'"},
        BadInput{"an empty column", "amount,\n", "line 1: unknown column ''"},
        BadInput{"a column twice", "rate,term,rate\n", "line 1: column 'rate' given twice"},
        BadInput{"a quote never closed", "\"amount\n",
                 "line 1: a quoted field is not closed where it should be"},
        BadInput{"an escape sequence", "amount\x1b[2J\n",
                 "line 1: unknown column 'amount\\x1B[2J'"}),
    testsupport::caseName);

TEST(Batch, WithNoLoansPrintsTheHeader)
{
    // Three inputs with no data rows: empty input, a header alone, and a header followed by blank
    // lines.
    for (const char* input : {"", "amount,rate\n", "amount\n\n\n"}) {
        const auto run = amortize({"--batch", "-"}, {.input = input});
        EXPECT_EQ(run.status, 0) << run.err;
        // The CSV header is printed even with no loans. Its fifteen columns are the loan's alone,
        // since no deal option is used.
        EXPECT_EQ(run.out, "LINE,LOAN_AMOUNT,MONTHS,INTEREST_RATE,MONTHLY_PAYMENT,TOTAL_INTEREST,"
                           "TOTAL_PAYMENT,DOWN_PAYMENT,TRADE_IN,SALES_TAX,PAYMENTS,PAYOFF,"
                           "TOTAL_PAID,TOTAL_INTEREST_PAID,ERROR\n");
        // JSON has no header line, so nothing at all is printed.
        EXPECT_EQ(amortize({"--batch", "-", "--json"}, {.input = input}).out, "");
    }
}

TEST(Batch, ReadsAFileAndNamesOneItCannotRead)
{
    testsupport::TempFolder folder;
    // The temporary ofstream is flushed and closed at the end of this statement, before amortize
    // reads the file.
    std::ofstream(folder.file("loans.csv")) << "amount\n5000\n";
    const auto run = amortize({"--batch", folder.file("loans.csv"), "--json"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.out.starts_with(R"({"line":2,"inputs":{"amount":5000,)")) << run.out;

    // An unreadable path ends the run with status 1, and the error gives the path followed by the
    // system's error text.
    const auto missing = amortize({"--batch", folder.file("none.csv")});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err,
              "amortize: --batch: " + folder.file("none.csv") + ": No such file or directory\n");
    const auto folderItself = amortize({"--batch", folder.path()});
    EXPECT_EQ(folderItself.status, 1);
    EXPECT_EQ(folderItself.err, "amortize: --batch: " + folder.path() + ": Is a directory\n");
}

// The loans stream through: ten times as many need no more memory.
TEST(Batch, MemoryDoesNotGrowWithTheNumberOfLoans)
{
    // Builds a header and count loans of 24 months each, with amounts from 5000 upward.
    const auto input = [](int count) {
        std::string text = "amount,term,start\n";
        for (int i = 0; i < count; ++i)
            text += std::to_string(5000 + i) + ",24,2020-01-31\n";
        return text;
    };
    // Under AddressSanitizer freed memory waits in a quarantine that grows
    // with the number of allocations; without it the figures are the real
    // ones there too.
    const char* sanitizer = std::getenv("ASAN_OPTIONS");
    // Appends to any options the caller set. Without them, the value starts with a colon and holds
    // only quarantine_size_mb=0.
    const std::vector<std::string> environment = {
        "ASAN_OPTIONS=" + std::string(sanitizer ? sanitizer : "") + ":quarantine_size_mb=0"};
    const auto few =
        amortize({"--batch", "-", "--json"}, {.input = input(3000), .environment = environment});
    const auto many =
        amortize({"--batch", "-", "--json"}, {.input = input(30000), .environment = environment});
    ASSERT_EQ(many.status, 0) << many.err;
    // JSON prints one line per loan and no header.
    EXPECT_EQ(lines(many.out).size(), 30000u);
    // Holding the output, or the input, would add their size: over 20 MB.
    const auto outputKilobytes = static_cast<long>(many.out.size() / 1024);
    EXPECT_LT(many.peakKilobytes - few.peakKilobytes, outputKilobytes / 3)
        << few.peakKilobytes << " kB for 3,000 loans, " << many.peakKilobytes << " kB for 30,000";
}

} // namespace
