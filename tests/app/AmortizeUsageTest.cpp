// amortize's command line as a GNU tool's: shortened options, "--", help and
// version, and one line of complaint for wrong usage.
#include "AmortizeRun.h"
#include "CaseName.h"

#include <gtest/gtest.h>

namespace {

using testsupport::amortize;
using testsupport::lines;

// The test wraps complaint in the "amortize: " prefix and the hint line, so complaint holds only
// the first line's text.
struct UsageCase {
    std::string name;
    std::vector<std::string> arguments;
    std::string complaint;
};

void PrintTo(const UsageCase& c, std::ostream* out)
{
    testsupport::printArguments(c.arguments, out);
}

class WrongUsage : public testing::TestWithParam<UsageCase> {};

// Wrong usage must give status 2, nothing on standard output, and exactly these two lines on
// standard error.
TEST_P(WrongUsage, IsOneLineAndAHint)
{
    const auto run = amortize(GetParam().arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "amortize: " + GetParam().complaint + "\nTry 'amortize --help'.\n");
}

// A prefix shared by several options is ambiguous, and the message lists them in the order
// expected here. "--" ends the options, so a later "--amount" counts as an operand, and "-hx"
// still reports x even though -h comes first. The last cases are combinations of options that are
// refused as usage errors.
INSTANTIATE_TEST_SUITE_P(
    Cases, WrongUsage,
    testing::Values(
        UsageCase{"unknown option", {"--frobnicate"}, "unrecognized option '--frobnicate'"},
        UsageCase{"empty option name", {"--amount=5", "--=5"}, "unrecognized option '--=5'"},
        UsageCase{"ambiguous extra",
                  {"--extra", "5"},
                  "option '--extra' is ambiguous; possibilities: '--extra-monthly' "
                  "'--extra-yearly' '--extra-month' '--extra-once' '--extra-once-date'"},
        UsageCase{"ambiguous letter t",
                  {"--t", "5"},
                  "option '--t' is ambiguous; possibilities: '--term' '--trade-in' "
                  "'--tax' '--trade-in-owed' '--tax-base' '--template'"},
        UsageCase{"option without its value", {"--rate"}, "option '--rate' requires an argument"},
        UsageCase{
            "value for summary", {"--summary=no"}, "option '--summary' doesn't allow an argument"},
        UsageCase{"value for years", {"--years=1"}, "option '--years' doesn't allow an argument"},
        UsageCase{"ambiguous year",
                  {"--year"},
                  "option '--year' is ambiguous; possibilities: '--years' '--yearly'"},
        UsageCase{"unknown short option", {"-x"}, "invalid option -- 'x'"},
        UsageCase{"unknown short option after help", {"-hx"}, "invalid option -- 'x'"},
        UsageCase{"operand", {"loan.csv"}, "extra operand 'loan.csv'"},
        UsageCase{"operand after double dash",
                  {"--summary", "--", "--amount"},
                  "extra operand '--amount'"},
        UsageCase{"dash as operand", {"-"}, "extra operand '-'"},
        UsageCase{"template without report", {"--template", "t.rtm"}, "--template needs --report"},
        UsageCase{"paper without report", {"--paper", "A4"}, "--paper needs --report"},
        UsageCase{
            "landscape without report", {"--landscape", "--summary"}, "--landscape needs --report"},
        UsageCase{"summary and report",
                  {"--summary", "--report", "a.pdf"},
                  "--summary and --report cannot be used together"},
        UsageCase{
            "value for upfront", {"--upfront=1"}, "option '--upfront' doesn't allow an argument"},
        UsageCase{
            "deal and json", {"--deal", "--json"}, "--json and --deal cannot be used together"},
        UsageCase{"deal and batch",
                  {"--batch", "-", "--deal"},
                  "--batch and --deal cannot be used together"},
        UsageCase{"deal and workbook on standard output",
                  {"--deal", "--xlsx", "-"},
                  "--xlsx - and --deal both write to standard output"}),
    testsupport::caseName);

// Two spellings of one command that must produce the same output.
struct SameCommand {
    std::string name;
    std::vector<std::string> shortened;
    std::vector<std::string> spelledOut;
};

void PrintTo(const SameCommand& c, std::ostream* out)
{
    testsupport::printArguments(c.shortened, out);
}

class ShortenedOptions : public testing::TestWithParam<SameCommand> {};

TEST_P(ShortenedOptions, MeanTheirFullNames)
{
    const auto shortened = amortize(GetParam().shortened);
    const auto spelledOut = amortize(GetParam().spelledOut);
    // spelledOut is the reference. It is asserted first, so a broken reference stops the case
    // before any comparison.
    ASSERT_EQ(spelledOut.status, 0) << spelledOut.err;
    EXPECT_EQ(shortened.status, 0) << shortened.err;
    // The outputs are compared byte for byte.
    EXPECT_EQ(shortened.out, spelledOut.out);
    EXPECT_EQ(shortened.err, "");
}

// Covers unique prefixes and an exact name beating a longer name it begins (--extra-month against
// --extra-monthly). It also covers a prefix one letter short, and a repeated option where the last
// value wins. The options appear in different orders on the two sides.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShortenedOptions,
    testing::Values(
        SameCommand{"shortened names",
                    {"--am", "12000", "--st=2020-01-31", "--sum"},
                    {"--amount", "12000", "--start", "2020-01-31", "--summary"}},
        // An exact name wins over the longer names it begins.
        SameCommand{"exact name over longer ones",
                    {"--extra-month", "3", "--extra-yearly=500", "--start", "2020-01-31"},
                    {"--extra-yearly", "500", "--extra-month", "3", "--start", "2020-01-31"}},
        SameCommand{"one letter short",
                    {"--extra-monthly", "3", "--start", "2020-01-31"},
                    {"--extra-monthl", "3", "--start", "2020-01-31"}},
        SameCommand{
            "shortened after a longer exact name",
            {"--extra-once", "900", "--extra-once-d", "2020-06-01", "--start", "2020-01-31"},
            {"--extra-once-date", "2020-06-01", "--extra-once", "900", "--start", "2020-01-31"}},
        SameCommand{"shortened among similar names",
                    {"--ter", "4", "--years", "--st", "2020-01-31"},
                    {"--term", "4", "--years", "--start", "2020-01-31"}},
        // A value may begin with a dash; "--" ends the options.
        SameCommand{"value beginning with a dash",
                    {"--rate", "-2", "--start", "2020-01-31", "--"},
                    {"--rate=-2", "--start", "2020-01-31"}},
        // A later value overrides an earlier one.
        SameCommand{"later value overrides",
                    {"--amount", "1", "--amount", "20000", "--start", "2020-01-31"},
                    {"--amount", "20000", "--start", "2020-01-31"}}),
    testsupport::caseName);

TEST(AmortizeHelp, GoesToStandardOutput)
{
    // Each spelling of help runs twice. After an unknown option it must still give status 2.
    // Before options that clash it must print help with status 0, so help comes before the checks
    // between options but not before an unknown option.
    for (const char* option : {"--help", "-h", "--he"}) {
        const auto run = amortize({"--frobnicate=no-matter", option});
        EXPECT_EQ(run.status, 2) << option; // wrong usage is found first
        const auto help = amortize({option, "--summary", "--report", "a.pdf"});
        EXPECT_EQ(help.status, 0) << option;
        EXPECT_EQ(help.err, "") << option;
        EXPECT_TRUE(help.out.starts_with("Usage: amortize [OPTION]...\n")) << option;
        for (const char* documented : {"--extra-once-date", "--version", "--report", "-h, --help"})
            EXPECT_NE(help.out.find(documented), std::string::npos) << documented;
    }
}

// The help's description of an option: its first line up to the next option.
std::string optionHelp(const std::string& help, const std::string& option)
{
    // An entry starts on a line holding two spaces, the name and a blank. It ends before the next
    // line starting with "  --", so descriptions spanning several lines are kept. A missing option
    // returns a marker that none of the checks below can match.
    const std::size_t start = help.find("\n  " + option + " ");
    if (start == std::string::npos)
        return "(no " + option + ")";
    // start + 1 skips the newline. The text ends before the next "\n  --", or runs to the end of
    // the help when there is none.
    return help.substr(start + 1, help.find("\n  --", start + 1) - start - 1);
}

TEST(AmortizeHelp, SaysEachDefaultAndUnitOneWay)
{
    const auto help = amortize({"--help"}).out;
    // Every help line must fit in 80 columns.
    for (const std::string& line : lines(help))
        EXPECT_LE(line.size(), 80u) << line;
    // The list of tax bases must end its line with trade-in-and-rebate, so "(default: price)" is
    // found elsewhere in the entry.
    EXPECT_NE(optionHelp(help, "--tax-base").find("trade-in-and-rebate\n"), std::string::npos)
        << "the default is not read as the last choice's explanation";
    EXPECT_NE(optionHelp(help, "--tax-base").find("(default: price)"), std::string::npos);
    EXPECT_NE(optionHelp(help, "--amount").find("(default: 10000)"), std::string::npos);
    EXPECT_NE(optionHelp(help, "--term").find("months"), std::string::npos);
    EXPECT_NE(optionHelp(help, "--term").find("--years"), std::string::npos);
    // Both date options must show YYYY-MM-DD right after their name.
    for (const std::string option : {"--start", "--extra-once-date"})
        EXPECT_TRUE(optionHelp(help, option).starts_with("  " + option + " YYYY-MM-DD"))
            << optionHelp(help, option);
    EXPECT_EQ(help.find(" DATE"), std::string::npos) << "dates are spelt YYYY-MM-DD";
}

TEST(AmortizeVersion, NamesTheProjectVersion)
{
    const auto run = amortize({"--version"});
    EXPECT_EQ(run.status, 0);
    // PROJECT_VERSION is a string macro joined to the literals at compile time, so the expected
    // line follows the version given to the build.
    EXPECT_EQ(run.out, "amortize (Calvorin) " PROJECT_VERSION "\n");
    EXPECT_EQ(run.err, "");
}

} // namespace
