/*
 * Tests the loan file: parsing JSON bytes into a LoanFile or a LoanFileError that carries a line
 * and column, writing a loan back as text at the oldest version that holds its values, reading
 * files from disk, and converting between the texts typed in the fields and the dot-decimal texts
 * the file stores. A parsed loan keeps each LoanField value as optional text, plus an optional
 * note. parse returns a variant, which the helper parsed unwraps, reporting any error as a test
 * failure. Parameterised suites pair input bytes either with a check on the loan or with the
 * expected place and message fragment of a refusal. Columns count characters from 1, and line and
 * column 0 mean the error has no place.
 */
#include "calc/LoanFile.h"

#include "CaseName.h"
#include "FakeUi.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

using calc::LoanField;
using calc::LoanFile;
using calc::LoanFileError;

// A version 1 file with all thirteen value members and an empty note; extraMonth is a JSON number,
// while the other values are quoted texts.
const std::string issueExample =
    R"({"format": "Calvorin loan", "version": 1, "amount": "25000", "rate": "4.5", "term": "60", )"
    R"("termUnit": "months", "start": "2027-01-15", "extraMonthly": "0", "extraYearly": "0", )"
    R"("extraMonth": 1, "extraOnce": "0", "extraOnceDate": "2027-01-15", "down": "2000", )"
    R"("tradeIn": "0", "tax": "7", "note": ""})";

// A loan file with the given members after its format and version.
std::string loanWith(const std::string& members)
{
    // An empty string adds no comma, so loanWith("") is a minimal file of 41 characters that holds
    // no values; otherwise the members follow ", " and the object is closed.
    return R"({"format": "Calvorin loan", "version": 1)" +
           (members.empty() ? std::string() : ", " + members) + "}";
}

// Parses bytes that are expected to be valid. An error is recorded as a non-fatal failure with its
// placed message, and an empty LoanFile is returned so the caller's checks still run and fail
// instead of the test crashing.
LoanFile parsed(std::string_view bytes)
{
    auto result = LoanFile::parse(bytes);
    if (const auto* error = std::get_if<LoanFileError>(&result))
        ADD_FAILURE() << error->message();
    return std::get_if<LoanFile>(&result) ? std::get<LoanFile>(result) : LoanFile{};
}

// Values come back as the text written, including the JSON number extraMonth, which is read as
// "1"; an empty note string gives a note equal to "", not an absent one.
TEST(LoanFile, ReadsTheDocumentedShape)
{
    const LoanFile loan = parsed(issueExample);
    EXPECT_EQ(loan.value(LoanField::amount), "25000");
    EXPECT_EQ(loan.value(LoanField::rate), "4.5");
    EXPECT_EQ(loan.value(LoanField::term), "60");
    EXPECT_EQ(loan.value(LoanField::extraMonthly), "0");
    EXPECT_EQ(loan.value(LoanField::extraYearly), "0");
    EXPECT_EQ(loan.value(LoanField::extraOnce), "0");
    EXPECT_EQ(loan.value(LoanField::down), "2000");
    EXPECT_EQ(loan.value(LoanField::tradeIn), "0");
    EXPECT_EQ(loan.value(LoanField::tax), "7");
    EXPECT_EQ(loan.value(LoanField::termUnit), "months");
    EXPECT_EQ(loan.value(LoanField::extraMonth), "1");
    EXPECT_EQ(loan.value(LoanField::start), "2027-01-15");
    EXPECT_EQ(loan.value(LoanField::extraOnceDate), "2027-01-15");
    EXPECT_EQ(loan.note, "");
}

// Round trip through text(): values at the edges of what parse accepts ($-prefixed term, exponent
// and negative amounts, the first and last four-digit dates) and a note with quotes, backslashes,
// control characters and multibyte bytes must come back unchanged, so text() has to escape
// everything that parse unescapes.
TEST(LoanFile, WritesWhatItReadsBack)
{
    LoanFile loan;
    for (const auto& [field, text] : {std::pair{LoanField::amount, "25000"},
                                      {LoanField::rate, "4.5"},
                                      {LoanField::term, "$2D"},
                                      {LoanField::termUnit, "years"},
                                      {LoanField::start, "0001-01-01"},
                                      {LoanField::extraMonthly, "1e3"},
                                      {LoanField::extraYearly, "0"},
                                      {LoanField::extraMonth, "12"},
                                      {LoanField::extraOnce, "-50"},
                                      {LoanField::extraOnceDate, "9999-12-31"},
                                      {LoanField::down, "2000.25"},
                                      {LoanField::tradeIn, "0"},
                                      {LoanField::tax, "7"}})
        loan.value(field) = text;
    loan.note = "Quotes \" and \\ backslashes,\nnew lines,\ttabs, \x01 and \xE2\x82\xAC";
    const std::string text = loan.text();
    const LoanFile again = parsed(text);
    EXPECT_EQ(again.values, loan.values);
    EXPECT_EQ(again.note, loan.note);
    // rfind with position 0 can match only at the start, so this checks that the text opens with
    // the format and then the version, each on its own line indented by four spaces.
    EXPECT_EQ(text.rfind("{\n    \"format\": \"Calvorin loan\",\n    \"version\": 1,\n", 0), 0u);
    EXPECT_NE(text.find("\"start\": \"0001-01-01\""), std::string::npos);
}

// Unset values are left out entirely: with only term set, the text has three members and ends with
// a newline after the closing brace.
TEST(LoanFile, WritesOnlyTheMembersItHas)
{
    LoanFile loan;
    loan.value(LoanField::term) = "12";
    EXPECT_EQ(
        loan.text(),
        "{\n    \"format\": \"Calvorin loan\",\n    \"version\": 1,\n    \"term\": \"12\"\n}\n");
}

// The deal's keys are left out at their defaults, so that a loan that does
// not use them stays a version 1 file, byte for byte, that older copies open.
struct VersionCase {
    std::string name;
    std::vector<std::pair<LoanField, std::string>> values;
    int version;
    // Keys that must not appear anywhere in the text; fields set under these keys must read back
    // as absent.
    std::vector<std::string> keysLeftOut;
};

// Lets gtest show the case by its name instead of dumping its bytes.
void PrintTo(const VersionCase& c, std::ostream* out)
{
    testsupport::printCaseName(c.name, out);
}

class WrittenVersion : public testing::TestWithParam<VersionCase> {};

// amount is set so the file is never without a value. Each case's values are written, the version
// is looked for as a whole member line, and reading back must give each kept value unchanged and
// each left-out one empty.
TEST_P(WrittenVersion, IsTheOldestThatHoldsTheValues)
{
    const VersionCase& c = GetParam();
    LoanFile loan;
    loan.value(LoanField::amount) = "25000";
    for (const auto& [field, text] : c.values)
        loan.value(field) = text;
    const std::string text = loan.text();
    // The trailing ",\n" keeps "version": 1 from matching the start of a longer number.
    EXPECT_NE(text.find("\"version\": " + std::to_string(c.version) + ",\n"), std::string::npos)
        << text;
    for (const std::string& key : c.keysLeftOut)
        EXPECT_EQ(text.find("\"" + key + "\""), std::string::npos) << key << "\n" << text;
    const LoanFile again = parsed(text);
    // A value is compared with what was set unless its key was left out, in which case it must
    // read back absent.
    for (const auto& [field, value] : c.values)
        if (std::ranges::find(c.keysLeftOut, calc::fieldRow(field).key) == c.keysLeftOut.end())
            EXPECT_EQ(again.value(field), value) << calc::fieldRow(field).key;
        else
            EXPECT_FALSE(again.value(field)) << calc::fieldRow(field).key;
}

// Zero in any spelling ("0.00", "-0", "0e5"), "price" for taxBase and "false" for the upfront flag
// count as defaults and are dropped, so the second case stays version 1. Any deal value off its
// default makes the file version 2, but deal keys still at their default are dropped there too, as
// fees "0" is in "negative equity".
INSTANTIATE_TEST_SUITE_P(
    LoanFile, WrittenVersion,
    testing::Values(VersionCase{"no deal", {}, 1, {"rebate", "taxBase", "payTaxAndFeesUpfront"}},
                    VersionCase{"the deal at its defaults",
                                {{LoanField::rebate, "0"},
                                 {LoanField::tradeInOwed, "0.00"},
                                 {LoanField::feesTaxable, "-0"},
                                 {LoanField::fees, "0e5"},
                                 {LoanField::loanFee, "0"},
                                 {LoanField::taxBase, "price"},
                                 {LoanField::payTaxAndFeesUpfront, "false"}},
                                1,
                                {"rebate", "tradeInOwed", "feesTaxable", "fees", "loanFee",
                                 "taxBase", "payTaxAndFeesUpfront"}},
                    VersionCase{"a rebate", {{LoanField::rebate, "1500"}}, 2, {"loanFee"}},
                    VersionCase{"negative equity",
                                {{LoanField::tradeInOwed, "11500.5"}, {LoanField::fees, "0"}},
                                2,
                                {"fees"}},
                    VersionCase{"each tax base and fee",
                                {{LoanField::feesTaxable, "399"},
                                 {LoanField::fees, "185.25"},
                                 {LoanField::loanFee, "495"},
                                 {LoanField::taxBase, "trade-in"}},
                                2,
                                {"rebate", "payTaxAndFeesUpfront"}},
                    VersionCase{
                        "paid at signing", {{LoanField::payTaxAndFeesUpfront, "true"}}, 2, {}}),
    testsupport::caseName);

// Deal fields set to their defaults give the same bytes as a loan that never set them, matching
// WritesOnlyTheMembersItHas.
TEST(LoanFile, WithoutTheDealIsWrittenAsBefore)
{
    LoanFile loan;
    loan.value(LoanField::term) = "12";
    loan.value(LoanField::rebate) = "0";
    loan.value(LoanField::taxBase) = "price";
    EXPECT_EQ(
        loan.text(),
        "{\n    \"format\": \"Calvorin loan\",\n    \"version\": 1,\n    \"term\": \"12\"\n}\n");
}

// Bytes to parse and a check to run on the result; if parsing fails, parsed reports it and the
// check then sees an empty loan.
struct ReadCase {
    std::string name;
    std::string bytes;
    // What the case checks in the loan it reads.
    std::function<void(const LoanFile&)> check;
};

void PrintTo(const ReadCase& c, std::ostream* out)
{
    testsupport::printCaseName(c.name, out);
}

class ReadsLoan : public testing::TestWithParam<ReadCase> {};

// The same bytes are parsed and handed to the case's own check, so each case chooses which fields
// matter.
TEST_P(ReadsLoan, Accepts)
{
    GetParam().check(parsed(GetParam().bytes));
}

// The check factories keep the table short; each lambda copies its expected value because it is
// called after the factory returns.
auto amountIs(std::optional<std::string> expected)
{
    return [expected](const LoanFile& loan) { EXPECT_EQ(loan.value(LoanField::amount), expected); };
}

auto noteIs(std::string expected)
{
    return [expected](const LoanFile& loan) { EXPECT_EQ(loan.note, expected); };
}

// 100000 opening and then 100000 closing brackets form a valid, deeply nested array used as an
// unknown value: skipping it must cope with that depth and still read the member that follows.
const std::string deepButClosed = std::string(100000, '[') + std::string(100000, ']');

// Unknown keys are skipped whatever their type; members may come in any order; a JSON number for
// amount is kept as its literal text; blanks around a quoted number are trimmed; a leading
// byte-order mark and CR LF line ends are accepted; deal keys are read from version 1 files too.
INSTANTIATE_TEST_SUITE_P(
    LoanFile, ReadsLoan,
    testing::Values(
        ReadCase{"missing keys keep the default", loanWith(""),
                 [](const LoanFile& loan) {
                     // With only format and version present, the loop checks that each value, and
                     // then the note, stays absent.
                     for (const auto& value : loan.values)
                         EXPECT_FALSE(value);
                     EXPECT_FALSE(loan.note);
                 }},
        ReadCase{
            "unknown keys of every kind",
            loanWith(
                R"("colour": "red", "x": [1, {"a": [true, null]}], "y": {}, "amount": "5", "z": -1.5e3)"),
            amountIs("5")},
        ReadCase{"unknown key nested 100000 deep",
                 loanWith(R"("deep": )" + deepButClosed + R"(, "amount": "6")"), amountIs("6")},
        ReadCase{"members in any order",
                 R"({"amount": "7", "version": 1, "format": "Calvorin loan"})", amountIs("7")},
        ReadCase{"a number written as a JSON number", loanWith(R"("amount": 2.5e4)"),
                 amountIs("2.5e4")},
        ReadCase{"blanks around a number dropped", loanWith(R"("amount": " 12.5\t")"),
                 amountIs("12.5")},
        ReadCase{"byte-order mark and CR LF lines",
                 "\xEF\xBB\xBF{\r\n\"format\": \"Calvorin loan\",\r\n\"version\": "
                 "1,\r\n\"amount\": \"8\"\r\n}\r\n",
                 amountIs("8")},
        ReadCase{"years", loanWith(R"("termUnit": "years")"),
                 [](const LoanFile& loan) { EXPECT_EQ(loan.value(LoanField::termUnit), "years"); }},
        ReadCase{"December and a leap day", loanWith(R"("extraMonth": 12, "start": "2028-02-29")"),
                 [](const LoanFile& loan) {
                     EXPECT_EQ(loan.value(LoanField::extraMonth), "12");
                     EXPECT_EQ(loan.value(LoanField::start), "2028-02-29");
                 }},
        ReadCase{"escapes in the note",
                 loanWith(R"("note": "a\"b\\c\/d\b\f\n\r\t\u00e9\ud83d\ude97")"),
                 noteIs("a\"b\\c/d\b\f\n\r\t\xC3\xA9\xF0\x9F\x9A\x97")},
        ReadCase{"UTF-8 in the note",
                 loanWith("\"note\": \"Gr\xC3\xBC\xC3\x9F\x65 \xE2\x82\xAC \xF4\x8F\xBF\xBF\""),
                 noteIs("Gr\xC3\xBC\xC3\x9F\x65 \xE2\x82\xAC \xF4\x8F\xBF\xBF")},
        ReadCase{"version 2 with the deal",
                 R"({"format": "Calvorin loan", "version": 2, "rebate": "500", )"
                 R"("taxBase": "trade-in-and-rebate", "payTaxAndFeesUpfront": true})",
                 [](const LoanFile& loan) {
                     EXPECT_EQ(loan.value(LoanField::rebate), "500");
                     EXPECT_EQ(loan.value(LoanField::taxBase), "trade-in-and-rebate");
                     EXPECT_EQ(loan.value(LoanField::payTaxAndFeesUpfront), "true");
                 }},
        ReadCase{"the deal's keys in a version 1 file", loanWith(R"("loanFee": "295")"),
                 [](const LoanFile& loan) { EXPECT_EQ(loan.value(LoanField::loanFee), "295"); }},
        ReadCase{"hexadecimal term", loanWith(R"("term": "$2D")"),
                 [](const LoanFile& loan) { EXPECT_EQ(loan.value(LoanField::term), "$2D"); }}),
    testsupport::caseName);

// line and column give the expected place, counted from 1, or 0 and 0 when the error has no place.
struct RefusedCase {
    std::string name;
    std::string bytes;
    std::size_t line;
    std::size_t column;
    std::string what; // a part of the message
};

void PrintTo(const RefusedCase& c, std::ostream* out)
{
    testsupport::printCaseName(c.name, out);
}

class RefusesLoan : public testing::TestWithParam<RefusedCase> {};

// Only the variant check is fatal: line, column and fragment are each checked, so one case reports
// all its mismatches, with the full message streamed alongside.
TEST_P(RefusesLoan, NamesThePlace)
{
    const RefusedCase& c = GetParam();
    const auto result = LoanFile::parse(c.bytes);
    ASSERT_TRUE(std::holds_alternative<LoanFileError>(result));
    const LoanFileError& error = std::get<LoanFileError>(result);
    EXPECT_EQ(error.line, c.line) << error.what;
    EXPECT_EQ(error.column, c.column) << error.what;
    EXPECT_NE(error.what.find(c.what), std::string::npos) << error.what;
}

// Cases append to head, so their columns start at 43. In "a trailing comma", "amount" spans 43 to
// 50, the colon is 51, a blank 52, "1" with its quotes 53 to 55 and the comma 56, so the refused
// brace sits at 57.
const std::string head = R"({"format": "Calvorin loan", "version": 1, )"; // 42 characters

INSTANTIATE_TEST_SUITE_P(
    Damaged, RefusesLoan,
    testing::Values(
        RefusedCase{"empty", "", 1, 1, "ends too early"},
        RefusedCase{"an array", "[]", 1, 1, "must hold a JSON object"},
        RefusedCase{"cut after a comma", head, 1, 43, "ends too early"},
        RefusedCase{"cut inside a text", head + R"("amount": "250)", 1, 53, "never ends"},
        RefusedCase{"cut inside an unknown array", head + R"("x": [1, [2)", 1, 54,
                    "ends too early"},
        RefusedCase{"a trailing comma", head + R"("amount": "1",})", 1, 57, "key in double quotes"},
        RefusedCase{"a comma missing", "{\n\"format\": \"Calvorin loan\"\n\"version\": 1}", 3, 1,
                    "\",\" or \"}\""},
        RefusedCase{"text after the object", loanWith("") + " {}", 1, 43, "after the end"},
        RefusedCase{"single quotes", "{'format': 1}", 1, 2, "key in double quotes"},
        RefusedCase{"a bare word", head + R"("amount": yes})", 1, 53, "expected a value"},
        RefusedCase{"a leading zero", head + R"("x": 01})", 1, 49, "\",\" or \"}\""},
        RefusedCase{"a lone minus", head + R"("x": -})", 1, 49, "a digit"},
        RefusedCase{"a raw line break in a text", head + "\"note\": \"a\nb\"}", 1, 53,
                    "control character"},
        RefusedCase{"an unknown escape", head + R"("note": "\x"})", 1, 52, "unknown escape"},
        RefusedCase{"a short \\u escape", head + R"("note": "\u12"})", 1, 54, "hexadecimal"},
        RefusedCase{"a lone low surrogate", head + R"("note": "\udc00"})", 1, 52, "surrogate"},
        RefusedCase{"a high surrogate alone", head + R"("note": "\ud800x"})", 1, 52, "surrogate"},
        RefusedCase{"an escaped NUL", head + R"("note": "a\u0000"})", 1, 53, "NUL"},
        RefusedCase{"a NUL byte between members", head + std::string("\0", 1) + "}", 1, 43,
                    "key in double quotes"},
        RefusedCase{"a NUL byte in a text", head + "\"note\": \"a" + std::string("\0", 1) + "\"}",
                    1, 53, "control character"},
        RefusedCase{"Latin-1 in the note", head + "\"note\": \"caf\xE9\"}", 1, 55, "not UTF-8"},
        RefusedCase{"an overlong slash", head + "\"note\": \"\xC0\xAF\"}", 1, 52, "not UTF-8"},
        RefusedCase{"an encoded surrogate", head + "\"note\": \"\xED\xA0\x80\"}", 1, 52,
                    "not UTF-8"},
        RefusedCase{"beyond U+10FFFF", head + "\"note\": \"\xF4\x90\x80\x80\"}", 1, 52,
                    "not UTF-8"},
        RefusedCase{"a sequence cut short", head + "\"note\": \"\xE2\x82\"}", 1, 52, "not UTF-8"},
        RefusedCase{"the place counts characters",
                    head + "\"note\": \"\xC3\xA9\xC3\xA9\", \"amount\": 1,}", 1, 69,
                    "key in double quotes"},
        RefusedCase{"nesting 100000 deep, never closed",
                    head + "\"x\": " + std::string(100000, '['), 1, 100048, "ends too early"}),
    testsupport::caseName);

// A missing format or version has no place, so line and column are 0. A wrong format points at its
// value, column 12, and a bad version at its value, column 40. A version too long to hold is shown
// by its first twelve digits and "...", and a repeated key points at its second appearance, column
// 58.
INSTANTIATE_TEST_SUITE_P(
    NoLoan, RefusesLoan,
    testing::Values(
        RefusedCase{"no format", R"({"version": 1, "amount": "1"})", 0, 0, "no \"format\""},
        RefusedCase{"a report template", R"({"format": "Calvorin report template", "version": 1})",
                    1, 12, "no Calvorin loan file"},
        RefusedCase{"no version", R"({"format": "Calvorin loan"})", 0, 0, "no \"version\""},
        RefusedCase{"version 3", R"({"format": "Calvorin loan", "version": 3})", 1, 40,
                    "3 is newer than this Calvorin reads (2 at most)"},
        RefusedCase{"version 10", R"({"format": "Calvorin loan", "version": 10})", 1, 40,
                    "newer Calvorin"},
        RefusedCase{"a huge version",
                    R"({"format": "Calvorin loan", "version": 123456789012345678901234567890})", 1,
                    40, "123456789012... is newer"},
        RefusedCase{"version 0", R"({"format": "Calvorin loan", "version": 0})", 1, 40,
                    "whole number"},
        RefusedCase{"version 1.5", R"({"format": "Calvorin loan", "version": 1.5})", 1, 40,
                    "whole number"},
        RefusedCase{"version in quotes", R"({"format": "Calvorin loan", "version": "1"})", 1, 40,
                    "whole number"},
        RefusedCase{"a key twice", head + R"("amount": "1", "amount": "2"})", 1, 58,
                    "\"amount\" is given twice"}),
    testsupport::caseName);

// Value errors point at the value's first character: column 53 for amount is its opening quote
// after head. Numbers are quoted, use a dot and no grouping; term is a whole number within 32 bits
// (2147483648 is one past the largest signed 32-bit value); extraMonth is a JSON integer from 1 to
// 12; dates are real YYYY-MM-DD days from year 1; the upfront flag is a JSON boolean.
INSTANTIATE_TEST_SUITE_P(
    RefusedValue, RefusesLoan,
    testing::Values(
        RefusedCase{"letters", head + R"("amount": "abc"})", 1, 53,
                    "\"amount\" is not a valid numeric value"},
        RefusedCase{"grouping", head + R"("amount": "25,000"})", 1, 53,
                    "not a valid numeric value"},
        RefusedCase{"a comma as decimal separator", head + R"("rate": "4,5"})", 1, 51,
                    "\"rate\" is not a valid"},
        RefusedCase{"empty", head + R"("tax": ""})", 1, 50, "\"tax\" is not a valid"},
        RefusedCase{"a decimal term", head + R"("term": "12.5"})", 1, 51,
                    "\"term\" is not a valid"},
        RefusedCase{"a term beyond 32 bits", head + R"("term": "2147483648"})", 1, 51,
                    "\"term\" is not a valid"},
        RefusedCase{"an amount beyond range", head + R"("down": "1e5000"})", 1, 51,
                    "\"down\" is not a valid"},
        RefusedCase{"true as an amount", head + R"("tradeIn": true})", 1, 54, "number in quotes"},
        RefusedCase{"an array as an amount", head + R"("extraOnce": [1]})", 1, 56,
                    "number in quotes"},
        RefusedCase{"weeks", head + R"("termUnit": "weeks"})", 1, 55, "\"months\" or \"years\""},
        RefusedCase{"month 13", head + R"("extraMonth": 13})", 1, 57, "from 1 to 12"},
        RefusedCase{"month 0", head + R"("extraMonth": 0})", 1, 57, "from 1 to 12"},
        RefusedCase{"month 1.0", head + R"("extraMonth": 1.0})", 1, 57, "from 1 to 12"},
        RefusedCase{"month in quotes", head + R"("extraMonth": "3"})", 1, 57, "from 1 to 12"},
        RefusedCase{"30 February", head + R"("start": "2027-02-30"})", 1, 52, "YYYY-MM-DD"},
        RefusedCase{"a short year", head + R"("start": "27-01-15"})", 1, 52, "YYYY-MM-DD"},
        RefusedCase{"year 0", head + R"("extraOnceDate": "0000-01-01"})", 1, 60, "YYYY-MM-DD"},
        RefusedCase{"a date and time", head + R"("start": "2027-01-15T00:00"})", 1, 52,
                    "YYYY-MM-DD"},
        RefusedCase{"a number as the note", head + R"("note": 5})", 1, 51, "text in quotes"},
        RefusedCase{"a rebate of letters", head + R"("rebate": "some"})", 1, 53,
                    "\"rebate\" is not a valid numeric value"},
        RefusedCase{"a tax base no state has", head + R"("taxBase": "income"})", 1, 54,
                    "\"taxBase\" must be"},
        RefusedCase{"upfront in quotes", head + R"("payTaxAndFeesUpfront": "true"})", 1, 67,
                    "true or false"}),
    testsupport::caseName);

TEST(LoanFile, RefusesAFileOverOneMebibyte)
{
    std::string big = loanWith(R"("note": ")" + std::string(LoanFile::maxBytes, 'x') + "\"");
    const auto result = LoanFile::parse(big);
    ASSERT_TRUE(std::holds_alternative<LoanFileError>(result));
    EXPECT_EQ(std::get<LoanFileError>(result).line, 0u);
    EXPECT_NE(std::get<LoanFileError>(result).what.find("larger than 1 MiB"), std::string::npos);
}

TEST(LoanFile, ReadsANoteOfNearlyOneMebibyte)
{
    // The 100 bytes to spare cover the surrounding text: 40 for format and version, 2 for ", ", 9
    // for the note key and its opening quote, and 2 for the closing quote and brace, 53 in all, so
    // the file stays just under maxBytes and must parse.
    const std::string note(LoanFile::maxBytes - 100, 'x');
    EXPECT_EQ(parsed(loanWith(R"("note": ")" + note + "\"")).note, note);
}

// message() puts "line L, column C: " in front only when there is a place; a 0, 0 place gives the
// bare text.
TEST(LoanFile, ErrorMessageNamesThePlace)
{
    EXPECT_EQ((LoanFileError{3, 7, "oops"}).message(), "line 3, column 7: oops");
    EXPECT_EQ((LoanFileError{0, 0, "oops"}).message(), "oops");
}

// Files on disk, in a folder of the test's own.
class LoanFileOnDisk : public testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the six X's in this writable array with a unique suffix and creates the
        // folder, returning null on failure, in which case the assertion ends SetUp.
        char name[] = "/tmp/loanfile-XXXXXX";
        ASSERT_TRUE(mkdtemp(name));
        folder = name;
    }
    // Removes the folder and everything written into it, including the fifo and the device node.
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Writes the bytes unchanged in binary mode and returns the path; the stream is a temporary,
    // so it is flushed and closed before the statement ends.
    std::string write(const std::string& name, const std::string& bytes) const
    {
        const auto path = folder / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

    // Returns the error's full message, or "read" if the file was accepted, so that refusals
    // compare as plain strings.
    static std::string refusal(const std::string& path)
    {
        const auto result = LoanFile::read(path);
        return std::holds_alternative<LoanFileError>(result)
                   ? std::get<LoanFileError>(result).message()
                   : "read";
    }

    std::filesystem::path folder;
};

TEST_F(LoanFileOnDisk, ReadsARegularFile)
{
    const auto result = LoanFile::read(write("car.loan", issueExample));
    ASSERT_TRUE(std::holds_alternative<LoanFile>(result));
    EXPECT_EQ(std::get<LoanFile>(result).value(LoanField::tax), "7");
}

TEST_F(LoanFileOnDisk, RefusesWhatIsNoRegularFileWithoutWaiting)
{
    const auto fifo = folder / "pipe.loan";
    // Opening a FIFO for reading blocks until a writer opens it, so read has to check the file
    // type before opening; the 5-second bound catches a hang. A character device and the folder
    // itself must be refused in the same way.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const auto device = folder / "zero.loan";
    // makedev combines major and minor numbers for mknod; the test needs only that the node is a
    // character device.
    ASSERT_EQ(mknod(device.c_str(), S_IFCHR | 0600, makedev(1, 5)), 0);
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(refusal(fifo), "not a regular file");
    EXPECT_EQ(refusal(device), "not a regular file");
    EXPECT_EQ(refusal(folder.string()), "not a regular file");
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
}

TEST_F(LoanFileOnDisk, RefusesAMissingOrLargeFile)
{
    // A missing file is reported with the system's error text and no place.
    EXPECT_EQ(refusal((folder / "none.loan").string()), "No such file or directory");
    // One byte over maxBytes is refused by size, before any parsing.
    const std::string large = write("large.loan", std::string(LoanFile::maxBytes + 1, ' '));
    EXPECT_NE(refusal(large).find("larger than 1 MiB"), std::string::npos);
}

TEST_F(LoanFileOnDisk, ReportsTheFaultOfADamagedFile)
{
    // The first 27 characters end right after the first comma, so the parser wants a key at column
    // 28, and the message joins the place, the cause and what was expected.
    EXPECT_EQ(refusal(write("cut.loan", issueExample.substr(0, 27))),
              "line 1, column 28: the file ends too early: expected a key in double quotes");
}

// typed holds the text in each field of the fake UI; expected is either the stored values to check
// or the field that fromFields should refuse.
struct FieldsCase {
    std::string name;
    calc::FormatSettings settings;
    std::map<LoanField, std::string> typed;
    std::variant<std::map<LoanField, std::string>, LoanField> expected;
};

void PrintTo(const FieldsCase& c, std::ostream* out)
{
    testsupport::printCaseName(c.name, out);
}

class FromFields : public testing::TestWithParam<FieldsCase> {};

TEST_P(FromFields, KeepsTheTypedNumbersWithADot)
{
    const FieldsCase& c = GetParam();
    FakeUi ui;
    for (const auto& [field, text] : c.typed)
        ui.texts[field] = text;
    // fromFields reads each field's text from the UI and returns either the LoanFile, with numbers
    // stored using a dot, or the field it refused.
    const auto result = LoanFile::fromFields(ui, c.settings);
    if (const auto* refused = std::get_if<LoanField>(&c.expected)) {
        ASSERT_TRUE(std::holds_alternative<LoanField>(result));
        EXPECT_EQ(std::get<LoanField>(result), *refused);
        return;
    }
    ASSERT_TRUE(std::holds_alternative<LoanFile>(result));
    const LoanFile& loan = std::get<LoanFile>(result);
    for (const auto& [field, text] : std::get<0>(c.expected))
        EXPECT_EQ(loan.value(field), text) << calc::fieldRow(field).key;
    // A successful read must not have shown the user any message.
    EXPECT_TRUE(ui.messages.empty());
}

// The first member is the decimal separator of typed text, as the cases below show; under dot,
// typed numbers are stored as typed.
const calc::FormatSettings dot{".", ",", "/"};
const calc::FormatSettings comma{",", ".", "."};
const calc::FormatSettings arabic{"\xD9\xAB", "\xD9\xAC", "/"};

// With nothing typed, the loan holds these three values. "4,5" is stored as "4.5" and the blanks
// around " 2000,25 " are dropped; a separator may span two bytes; a dot typed under the comma
// setting is refused rather than read as a decimal point; with two bad fields, the refusal names
// term and not tradeIn.
INSTANTIATE_TEST_SUITE_P(
    LoanFile, FromFields,
    testing::Values(FieldsCase{"defaults",
                               dot,
                               {},
                               std::map<LoanField, std::string>{{LoanField::amount, "10000"},
                                                                {LoanField::term, "45"},
                                                                {LoanField::tax, "0"}}},
                    FieldsCase{"decimal comma",
                               comma,
                               {{LoanField::rate, "4,5"}, {LoanField::down, " 2000,25 "}},
                               std::map<LoanField, std::string>{{LoanField::rate, "4.5"},
                                                                {LoanField::down, "2000.25"}}},
                    FieldsCase{"two-byte separator",
                               arabic,
                               {{LoanField::tax, "7\xD9\xAB"
                                                 "5"}},
                               std::map<LoanField, std::string>{{LoanField::tax, "7.5"}}},
                    FieldsCase{"hexadecimal term kept",
                               dot,
                               {{LoanField::term, "$2D"}},
                               std::map<LoanField, std::string>{{LoanField::term, "$2D"}}},
                    FieldsCase{"a dot under a decimal comma",
                               comma,
                               {{LoanField::rate, "4.5"}},
                               LoanField::rate},
                    FieldsCase{"the first of two bad fields",
                               dot,
                               {{LoanField::tradeIn, "x"}, {LoanField::term, "1.5"}},
                               LoanField::term}),
    testsupport::caseName);

// typedText goes the other way for display: the stored dot becomes the setting's decimal
// separator, while an exponent form and the whole-number extraMonth pass through unchanged.
TEST(LoanFile, TypedTextUsesTheLocalesSeparator)
{
    EXPECT_EQ(LoanFile::typedText(LoanField::down, "2000.25", comma), "2000,25");
    EXPECT_EQ(LoanFile::typedText(LoanField::tax, "7.5", arabic), "7\xD9\xAB"
                                                                  "5");
    EXPECT_EQ(LoanFile::typedText(LoanField::amount, "1e3", comma), "1e3");
    EXPECT_EQ(LoanFile::typedText(LoanField::extraMonth, "12", comma), "12");
}

} // namespace
