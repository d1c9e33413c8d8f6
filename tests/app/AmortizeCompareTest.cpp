// --compare: loan files side by side as text, CSV or JSON; a refused file
// named while the others are still compared.
#include "AmortizeRun.h"
#include "TempFolder.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>

namespace {

using testsupport::amortize;
using testsupport::lines;

// Writes a loan file's JSON text with the given term in months, amount and rate, all as strings,
// plus a fixed start and zero down, trade-in and tax. The values are pasted in unescaped, so only
// plain number text fits.
std::string loanFile(const char* term, const char* amount = "30000", const char* rate = "4.9")
{
    return std::string(R"({"format": "Calvorin loan", "version": 1, "amount": ")") + amount +
           R"(", "rate": ")" + rate + R"(", "term": ")" + term +
           R"(", "termUnit": "months", "start": "2027-01-15", "down": "0", "tradeIn": "0",)"
           R"( "tax": "0"})";
}

// The columns a line takes on a terminal: a character each, whatever bytes
// its UTF-8 takes.
std::size_t columnsOf(const std::string& line)
{
    // UTF-8 continuation bytes have the form 10xxxxxx. Counting every other byte counts each code
    // point once, so "é" (two bytes) and "—" (three bytes) each count as one.
    return static_cast<std::size_t>(std::count_if(line.begin(), line.end(), [](char byte) {
        return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    }));
}

// Every line of the table as wide as the first, the legend's apart: the
// columns are aligned.
void expectAligned(const std::string& text)
{
    const auto all = lines(text);
    for (const std::string& each : all) {
        // Legend lines start with "*" and are exempt from the width check.
        if (!each.starts_with("*")) {
            EXPECT_EQ(columnsOf(each), columnsOf(all.at(0))) << each;
        }
    }
}

// The JSON comparison without its spaces and line ends.
std::string compactJson(const std::string& text)
{
    // Removes every space, including those inside strings such as a file name, so searches in the
    // result should look only for keys and numbers.
    std::string compact = text;
    std::erase(compact, ' ');
    std::erase(compact, '\n');
    return compact;
}

// The same car over 72 and over 60 months: the shorter costs 800.74 less,
// and the longer would break even at 4.093 %.
class Compare : public testing::Test {
protected:
    Compare()
    {
        std::ofstream(longer) << loanFile("72");
        std::ofstream(shorter) << loanFile("60");
    }

    // Returns the first line of text that starts with start. A missing row yields a placeholder
    // naming it, so an expectation fails on a readable value rather than on an out-of-range index.
    std::string line(const std::string& text, const std::string& start)
    {
        for (const std::string& each : lines(text))
            if (each.starts_with(start))
                return each;
        return "(no line " + start + ")";
    }

    // Declared before longer and shorter, whose initializers call folder.file. Members are built
    // in declaration order, so moving folder below them would use it before it is built.
    testsupport::TempFolder folder;
    std::string longer = folder.file("72 months.loan");
    std::string shorter = folder.file("60 months.loan");
};

TEST_F(Compare, TextMarksTheLeastOfEachRowWhereLessIsBetter)
{
    // Text output marks with * the smallest value in each row where less is better.
    const auto run = amortize({"--compare", longer, shorter});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(lines(run.out).at(0).find(longer), std::string::npos);
    EXPECT_NE(lines(run.out).at(0).find(shorter), std::string::npos);
    // 34,686.55 less 33,885.81 is the 800.74 checked below. The star goes to the second, cheaper
    // column.
    EXPECT_NE(line(run.out, "Total cost").find("34,686.55  "), std::string::npos);
    EXPECT_TRUE(line(run.out, "Total cost").ends_with("33,885.81 *"));
    // The longer loan pays less each month.
    EXPECT_NE(line(run.out, "Monthly payment").find(" *"), std::string::npos);
    EXPECT_FALSE(line(run.out, "Monthly payment").ends_with(" *"));
    EXPECT_TRUE(line(run.out, "Costs more than the cheapest by").find("800.74") !=
                std::string::npos);
    EXPECT_TRUE(line(run.out, "Break-even rate").find("4.093%") != std::string::npos);
    // The cheapest loan's own cell reads "cheapest", padded by the two spaces where a star would
    // go.
    EXPECT_TRUE(line(run.out, "Break-even rate").ends_with(" cheapest  "));
    // Both pay nothing at signing: a star shared by all tells nothing.
    EXPECT_EQ(line(run.out, "Cash at signing").find('*'), std::string::npos);
    expectAligned(run.out);
}

TEST_F(Compare, TheBreakEvenRowNamesTheCheapestAndSaysNoneWhereNoRateReachesIt)
{
    // 36,000 at 0 % costs more than 60 months at 4.9 %.
    const std::string dear = folder.file("dear.loan");
    std::ofstream(dear) << loanFile("60", "36000", "0");
    const auto run = amortize({"--compare", longer, shorter, dear});
    ASSERT_EQ(run.status, 0) << run.err;
    // Columns follow the file order: longer, shorter, dear. Text writes "none" for dear, whose
    // 36,000 no rate can bring below 33,885.81.
    EXPECT_TRUE(std::regex_search(line(run.out, "Break-even rate"),
                                  std::regex("4\\.093% +cheapest +none  $")))
        << run.out;
    const auto csv = amortize({"--compare", "--csv", longer, shorter, dear});
    // CSV leaves dear's cell empty where the text says "none", hence the trailing comma.
    EXPECT_EQ(line(csv.out, "Break-even rate,"), "Break-even rate,4.093,cheapest,");
}

// A loan at so high a rate that it is paid in one payment of more than
// 10^12: its interest and total cost have no cents.
// The amounts read "—" as amortize's other texts show them, the columns
// aligned by characters, a file's accented name too; CSV leaves them empty.
TEST_F(Compare, AmountsWithoutCentsReadADashInAlignedColumns)
{
    const std::string vast = folder.file("pr\u00e9stamo.loan");
    std::ofstream(vast) << loanFile("1200", "1000000000", "2000000");
    const auto run = amortize({"--compare", vast, shorter});
    ASSERT_EQ(run.status, 0) << run.err;
    for (const char* caption :
         {"Total interest", "Total cost", "Costs more than the cheapest by"}) {
        // The dash is U+2014, three bytes in UTF-8 but one column wide, with two spaces on each
        // side. Such amounts are never written as "none".
        EXPECT_NE(line(run.out, caption).find("  \u2014  "), std::string::npos) << run.out;
        EXPECT_EQ(line(run.out, caption).find("none"), std::string::npos) << run.out;
    }
    expectAligned(run.out);
    const auto csv = amortize({"--compare", "--csv", vast, shorter});
    // The vast loan's cell is empty, while the 60-month loan keeps its figure.
    EXPECT_EQ(line(csv.out, "Total cost,"), "Total cost,,33885.81");
}

TEST_F(Compare, CsvHasARowPerFigureAndAColumnPerFile)
{
    const auto run = amortize({"--compare", "--csv", longer, shorter});
    ASSERT_EQ(run.status, 0) << run.err;
    // The header row is "figure" followed by each file as named on the command line.
    EXPECT_EQ(lines(run.out).at(0), "figure," + longer + "," + shorter);
    EXPECT_EQ(line(run.out, "Total cost,"), "Total cost,34686.55,33885.81");
    // The cheapest loan shows 0.00 here, and the longer one shows the 800.74 difference.
    EXPECT_EQ(line(run.out, "Costs more"), "Costs more than the cheapest by,800.74,0.00");
    EXPECT_EQ(line(run.out, "Break-even rate,"), "Break-even rate,4.093,cheapest");
    EXPECT_EQ(line(run.out, "Term (months),"), "Term (months),72,60");
    // A header and fourteen figure rows.
    EXPECT_EQ(lines(run.out).size(), 15u);
}

TEST_F(Compare, JsonNamesTheCheapestAndTheBreakEvenRates)
{
    const auto run = amortize({"--compare", "--json", longer, shorter});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string compact = compactJson(run.out);
    // cheapest is the zero-based index of the 60-month file. breakEvenRate has one entry per file,
    // in order, with null for the cheapest.
    EXPECT_NE(compact.find("\"cheapest\":1,\"breakEvenRate\":[4.093,null]}"), std::string::npos)
        << run.out;
    // Unlike a single run's document, the comparison holds no schedule rows or years.
    EXPECT_EQ(compact.find("\"rows\""), std::string::npos);
    EXPECT_EQ(compact.find("\"years\""), std::string::npos);
    EXPECT_NE(compact.find("\"file\":"), std::string::npos);
}

TEST_F(Compare, OptionsMayComeBeforeBetweenOrAfterTheFiles)
{
    // --compare may stand anywhere, and "--" ends the options. In every order, the files keep
    // their sequence.
    const std::vector<std::vector<std::string>> orders = {
        {"--compare", "--json", longer, shorter},       {"--compare", longer, shorter, "--json"},
        {longer, "--compare", shorter, "--json"},       {longer, shorter, "--json", "--compare"},
        {"--compare", longer, "--json", "--", shorter},
    };
    for (const std::vector<std::string>& order : orders) {
        const auto run = amortize(order);
        EXPECT_EQ(run.status, 0) << run.err;
        const std::string compact = compactJson(run.out);
        EXPECT_NE(compact.find("\"cheapest\":1,\"breakEvenRate\":[4.093,null]}"), std::string::npos)
            << run.out;
        ASSERT_NE(run.out.find(shorter), std::string::npos) << run.out;
        EXPECT_LT(run.out.find(longer), run.out.find(shorter)) << "the files keep their order";
    }
}

TEST_F(Compare, TwoDashesEndTheOptionsSoAFileMayBeNamedLikeOne)
{
    // A file literally named --json in the working directory, holding a 60-month loan.
    std::ofstream(folder.file("--json")) << loanFile("60");
    // After "--", --json is a file name relative to workingDirectory, not the JSON option. The
    // output therefore stays CSV, and its totals equal the 60-month loan's.
    const auto run = amortize({"--compare", "--csv", longer, "--", "--json"},
                              {.workingDirectory = folder.path()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(lines(run.out).at(0), "figure," + longer + ",--json");
    EXPECT_EQ(line(run.out, "Total cost,"), "Total cost,34686.55,33885.81");
}

TEST_F(Compare, ARefusedFileIsNamedAndTheOthersAreComparedStill)
{
    const std::string broken = folder.file("broken.loan");
    std::ofstream(broken) << "{\"format\": \"Calvorin loan\", \"version\": 1, \"rate\": \"x\"}";
    const std::string missing = folder.file("missing.loan");
    // Two good files surround a malformed one and one that does not exist.
    const auto run = amortize({"--compare", "--csv", longer, broken, missing, shorter});
    EXPECT_EQ(run.status, 1);
    // Each refused file gets one stderr line, in argument order. The status is 1 even though the
    // remaining files are compared.
    EXPECT_EQ(run.err, "amortize: --compare: " + broken +
                           ": line 1, column 51: \"rate\" is not a valid numeric value\n"
                           "amortize: --compare: " +
                           missing + ": No such file or directory\n");
    // Only the readable files become columns, in their given order.
    EXPECT_EQ(lines(run.out).at(0), "figure," + longer + "," + shorter);
}

struct UsageCase {
    std::vector<std::string> arguments;
    std::string message;
};

TEST(CompareUsage, IsRefusedWithItsReason)
{
    std::vector<std::string> tooMany{"--compare"};
    // --compare followed by 1001 file names, one over the limit. None of the files exists, yet
    // only the usage message is expected.
    tooMany.resize(1002, "a.loan");
    // Without --compare, a file operand counts as an extra operand, and --csv alone is refused.
    const UsageCase cases[] = {
        {{"--compare"}, "--compare needs the loan files to compare"},
        {{"--csv", "--amount", "5"}, "--csv needs --compare"},
        {{"--compare", "--batch", "a.csv", "b.loan"},
         "--compare and --batch cannot be used together"},
        {{"a.loan", "b.loan"}, "extra operand 'a.loan'"},
        {tooMany, "--compare takes at most 1000 files"},
    };
    for (const UsageCase& c : cases) {
        const auto run = amortize(c.arguments);
        // Usage errors exit with 2, apart from the 1 of refused input, and add the --help hint.
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, "amortize: " + c.message + "\nTry 'amortize --help'.\n");
    }
}

} // namespace
