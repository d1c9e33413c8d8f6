// Schedules of a table of loans, every field in its table text form, against
// files written by an earlier build. Any change of a digit, a date or a row
// count in any of them fails here. CALVORIN_WRITE_GOLDEN=1 rewrites the files
// (only for a change of output that is meant).
#include "CaseName.h"
#include "FieldTexts.h"
#include "calc/Amortization.h"
#include "calc/ScheduleCsv.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace {

using calc::LoanInputs;

// One golden case. name gives both the file name and the test name, change edits the August 2011
// base inputs, and settings shape the field texts.
struct GoldenCase {
    const char* name;
    void (*change)(LoanInputs&);
    calc::FormatSettings settings = {};
};

void PrintTo(const GoldenCase& c, std::ostream* out)
{
    *out << c.name;
}

// These are the base inputs of every case: the loan starts on 15 August 2011 and the one-time
// extra is dated the same day. Every other input keeps its LoanInputs default.
LoanInputs startingAugust2011()
{
    LoanInputs in;
    in.start = {2011, 8, 15};
    in.extraOnceDate = {2011, 8, 15};
    return in;
}

// Long schedules are kept as their size, first and last lines and a hash.
constexpr std::size_t longestKeptWhole = 200'000;

// Sums up a long text as its byte count, its hash in hex, and its first and last lines. This keeps
// a golden file small while a change anywhere in the text still alters the hash, unless the hashes
// collide.
std::string digest(const std::string& text)
{
    std::uint64_t hash = 14695981039346656037ull; // FNV-1a
    for (unsigned char c : text)
        hash = (hash ^ c) * 1099511628211ull;
    // Both ends include their newline. For a\nb\nc\n, find gives 1, so the first line is a\n.
    // rfind starting from index 4 finds the newline at 3, so the last line starts at 4 and is c\n.
    // Starting at size - 2 skips the text's own final newline.
    const auto firstEnd = text.find('\n') + 1;
    const auto lastStart = text.rfind('\n', text.size() - 2) + 1;
    std::ostringstream out;
    out << "bytes " << text.size() << "\nfnv1a64 " << std::hex << hash << '\n'
        << text.substr(0, firstEnd) << text.substr(lastStart);
    return out.str();
}

std::string goldenPath(const GoldenCase& c)
{
    // Each case has its own file, named after the case, so rewriting one case touches only that
    // file.
    return std::string(CALC_GOLDEN_DIR) + "/" + c.name + ".txt";
}

class ScheduleGolden : public testing::TestWithParam<GoldenCase> {};

TEST_P(ScheduleGolden, MatchesTheCommittedSchedule)
{
    const GoldenCase& c = GetParam();
    LoanInputs in = startingAugust2011();
    // change runs on the base inputs before the computation, so each case differs from the base
    // only in what its lambda sets.
    c.change(in);
    auto outcome = calc::computeAmortization(in, c.settings);
    ASSERT_TRUE(std::holds_alternative<calc::Amortization>(outcome))
        << std::get<calc::ComputeFailure>(outcome).message;
    const auto& rows = std::get<calc::Amortization>(outcome).rows;
    const std::string text = testsupport::fieldTexts(rows, c.settings);
    // The CSV is compared with the field texts only when the decimal separator is a dot, because
    // appendScheduleCsv takes no settings.
    if (c.settings.decimalSeparator == ".") {
        std::string csv;
        calc::appendScheduleCsv(csv, rows);
        EXPECT_EQ(csv, std::string(calc::scheduleCsvHeading) + text);
    }
    // Texts over 200,000 bytes are kept as their digest, and shorter ones are kept whole.
    const std::string kept = text.size() > longestKeptWhole ? digest(text) : text;
    // Any value of the variable, even an empty one, rewrites the file and returns before the
    // comparison, so such a run checks nothing.
    if (std::getenv("CALVORIN_WRITE_GOLDEN")) {
        // Binary mode stops newline translation, so the file holds exactly the bytes that are
        // later read back.
        std::ofstream(goldenPath(c), std::ios::binary) << kept;
        return;
    }
    std::ifstream file(goldenPath(c), std::ios::binary);
    // A missing golden file stops the case and names the path that was looked for.
    ASSERT_TRUE(file) << goldenPath(c);
    std::ostringstream golden;
    golden << file.rdbuf();
    EXPECT_EQ(kept, golden.str());
}

// Comma as the decimal separator, with a dot between month and year; the third value is the date
// separator, as in the payment month walk.
const calc::FormatSettings commaLocale{",", ".", "."};
const calc::FormatSettings wideSeparator{",", " ", "\xE2\x80\x93"}; // an en dash

INSTANTIATE_TEST_SUITE_P(
    Cases, ScheduleGolden,
    testing::Values(GoldenCase{"Defaults", [](LoanInputs&) {}},
                    GoldenCase{"TwelveHundredMonths", [](LoanInputs& in) { in.term = 1200; }},
                    GoldenCase{"LongestThatPaysOff", [](LoanInputs& in) { in.term = 2308; }},
                    GoldenCase{"FiveYears",
                               [](LoanInputs& in) {
                                   in.term = 5;
                                   in.termUnit = calc::TermUnit::years;
                               }},
                    GoldenCase{"EveryExtra",
                               [](LoanInputs& in) {
                                   in.amount = 23456.78L;
                                   in.rate = 7.25L;
                                   in.term = 72;
                                   in.extraMonthly = 35.5L;
                                   in.extraYearly = 1000;
                                   in.extraMonth = 4;
                                   in.extraOnce = 2500;
                                   in.extraOnceDate = {2013, 2, 28};
                               }},
                    GoldenCase{"TaxDownTradeIn",
                               [](LoanInputs& in) {
                                   in.amount = 31999.99L;
                                   in.rate = 4.9L;
                                   in.term = 60;
                                   in.tax = 8.25L;
                                   in.down = 2000;
                                   in.tradeIn = 1500.5L;
                               }},
                    GoldenCase{"InterestFree",
                               [](LoanInputs& in) {
                                   in.rate = 0;
                                   in.term = 37;
                               }},
                    GoldenCase{"RateTooSmallToCount", [](LoanInputs& in) { in.rate = 1e-30L; }},
                    GoldenCase{"NegativeRate", [](LoanInputs& in) { in.rate = -3; }},
                    GoldenCase{"HighRate",
                               [](LoanInputs& in) {
                                   in.rate = 250;
                                   in.term = 24;
                               }},
                    GoldenCase{"LargeAmount",
                               [](LoanInputs& in) {
                                   in.amount = 1234567890123.45L;
                                   in.rate = 11.9L;
                                   in.term = 360;
                               }},
                    GoldenCase{"SmallAmount",
                               [](LoanInputs& in) {
                                   in.amount = 12;
                                   in.term = 60;
                               }},
                    GoldenCase{"StartsAtMonthEnd",
                               [](LoanInputs& in) {
                                   // Starts on 31 January, so the first payment month is a short
                                   // February. The one-time extra is dated on the leap day of
                                   // 2024.
                                   in.start = {2023, 1, 31};
                                   in.extraOnceDate = {2024, 2, 29};
                                   in.extraOnce = 777.777L;
                                   in.term = 30;
                               }},
                    GoldenCase{"EndsInDecember9999",
                               [](LoanInputs& in) {
                                   in.start = {9995, 12, 1};
                               }},
                    GoldenCase{"LongestWalk",
                               [](LoanInputs& in) {
                                   // The longest walk of the cases: a term of 95,676 months, no
                                   // interest, and an amount equal to the term.
                                   in.amount = 95676;
                                   in.rate = 0;
                                   in.term = 95676;
                                   in.start = {2026, 12, 11};
                               }},
                    GoldenCase{"CommaLocale",
                               [](LoanInputs& in) {
                                   in.amount = 15000.5L;
                                   in.extraMonthly = 12.345L;
                               },
                               commaLocale},
                    GoldenCase{"WideDateSeparator", [](LoanInputs& in) { in.term = 14; },
                               wideSeparator}),
    testsupport::caseName);

} // namespace
