// Money as amortize shows it adds up to the cent: the identities between the
// figures of --json, the cases that once broke them, and the deal's values
// that are refused.
#include "AmortizeRun.h"
#include "CaseName.h"

#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <string>

namespace {

using testsupport::amortize;
using testsupport::concat;

// The text of the first object or array after "key": in the document,
// brackets matched (no string of these documents holds one).
std::string memberText(const std::string& json, const std::string& key, std::size_t from = 0)
{
    // Searches for "key": starting at from. A miss records a non-fatal failure and returns an
    // empty string.
    const std::size_t at = json.find('"' + key + "\":", from);
    if (at == std::string::npos) {
        ADD_FAILURE() << "no " << key;
        return {};
    }
    // start points just past the quote, key, quote and colon: for "deal" found at position p,
    // start is p + 7.
    const std::size_t start = at + key.size() + 3;
    // Depth counting needs the value to begin with { or [ right at start. Otherwise depth reaches
    // 0 at once and a single character comes back.
    int depth = 0;
    for (std::size_t i = start; i < json.size(); ++i) {
        if (json[i] == '{' || json[i] == '[')
            ++depth;
        else if (json[i] == '}' || json[i] == ']')
            --depth;
        // Checked after each character, so depth returns to 0 exactly at the bracket that closes
        // the one at start, and the substring includes both brackets.
        if (depth == 0)
            return json.substr(start, i + 1 - start);
    }
    // Unbalanced text ends here with an empty result, which the ASSERT in expectIdentities catches
    // for the members it checks.
    return {};
}

// The value of the first member named key, as written.
std::string valueText(const std::string& object, const std::string& key, std::size_t from = 0)
{
    // The same lookup as memberText but without a failure. A missing key yields an empty string,
    // which cents then reports.
    const std::size_t at = object.find('"' + key + "\":", from);
    if (at == std::string::npos)
        return {};
    const std::size_t start = at + key.size() + 3;
    // The value runs to the next comma or closing brace, so this fits only scalars such as numbers
    // or null. If neither is found, npos makes the length huge and substr takes the rest of the
    // text.
    return object.substr(start, object.find_first_of(",}", start) - start);
}

// "1234.56" in cents; a money value is written with exactly two decimals.
std::int64_t cents(const std::string& text)
{
    // The check is non-fatal, so a value such as "null" still reaches strtoll and produces a
    // figure alongside the failure.
    EXPECT_TRUE(text.size() > 3 && text[text.size() - 3] == '.') << text;
    std::string digits = text;
    // Removing the point turns "1234.56" into "123456", that is 123456 cents. "-0.50" becomes
    // "-050", which is -50.
    digits.erase(digits.size() - 3, 1);
    return std::strtoll(digits.c_str(), nullptr, 10);
}

std::int64_t money(const std::string& object, const std::string& key)
{
    return cents(valueText(object, key));
}

// The thousandths of each value of `key` in the rows, added exactly.
std::int64_t rowsThousandths(const std::string& rows, const std::string& key)
{
    // Row figures are summed in whole thousandths, as integers, so hundreds of rows add up with no
    // floating-point drift.
    std::int64_t sum = 0;
    const std::string member = '"' + key + "\":";
    for (std::size_t at = rows.find(member); at != std::string::npos;
         at = rows.find(member, at + 1)) {
        // Each number is reread with strtod and printed with %.3f to give it exactly three
        // decimals: "50" becomes "50.000", then 50000 once the point is dropped.
        char text[64];
        std::snprintf(text, sizeof text, "%.3f",
                      std::strtod(rows.c_str() + at + member.size(), nullptr));
        std::string digits(text);
        digits.erase(digits.find('.'), 1);
        sum += std::strtoll(digits.c_str(), nullptr, 10);
    }
    return sum;
}

// Thousandths to cents, half a cent up.
std::int64_t centsOfThousandths(std::int64_t mills)
{
    // This is floor division by 10. C++ division truncates toward zero, so one is taken off a
    // negative with a remainder: -15 gives -1 - 1 = -2, rest 5, and the result is -1.
    const std::int64_t down = mills / 10 - (mills % 10 < 0 ? 1 : 0);
    const std::int64_t rest = mills - 10 * down;
    // rest is 0 to 9, and 5 or more rounds up. 248712 gives 24871 with rest 2, so 24871 cents.
    // 1192025 gives rest 5, so 119203 cents.
    return down + (rest >= 5 ? 1 : 0);
}

std::int64_t sumOverYears(const std::string& years, const std::string& key)
{
    std::int64_t sum = 0;
    // Each match is read from its own position, so valueText returns that year's value and not the
    // first one in the array.
    for (std::size_t at = years.find('"' + key + "\":"); at != std::string::npos;
         at = years.find('"' + key + "\":", at + 1))
        sum += cents(valueText(years, key, at));
    return sum;
}

// Every identity between the money figures of one --json document.
void expectIdentities(const std::string& json)
{
    // Each part is cut out first so that keys used in several objects, such as totalInterest,
    // amountFinanced and totalCost, are read from the right one.
    const std::string totals = memberText(json, "totals");
    const std::string deal = memberText(json, "deal");
    const std::string box = memberText(json, "disclosure");
    const std::string years = memberText(json, "years");
    const std::string rows = memberText(json, "rows");
    ASSERT_FALSE(totals.empty() || deal.empty() || box.empty() || rows.empty()) << json;

    // A total must equal the exact sum of the rows rounded once to cents, not the sum of rows that
    // were each rounded.
    EXPECT_EQ(money(totals, "totalPaid"), centsOfThousandths(rowsThousandths(rows, "payment")));
    // The whole financed amount is repaid as principal.
    EXPECT_EQ(money(totals, "totalPrincipal"), money(totals, "amountFinanced"));
    EXPECT_EQ(money(totals, "totalPrincipal"),
              centsOfThousandths(rowsThousandths(rows, "principal")));
    EXPECT_EQ(money(totals, "totalInterest"),
              centsOfThousandths(rowsThousandths(rows, "interest")));
    // The year subtotals are already in cents and must add up to the totals exactly.
    EXPECT_EQ(sumOverYears(years, "payments"), money(totals, "totalPaid"));
    EXPECT_EQ(sumOverYears(years, "principal"), money(totals, "totalPrincipal"));
    EXPECT_EQ(sumOverYears(years, "interest"), money(totals, "totalInterest"));
    const std::string without = memberText(totals, "withoutExtras");
    // The interest saved is the interest of the same loan without extra payments, minus the
    // interest actually paid.
    EXPECT_EQ(money(totals, "interestSaved"),
              money(without, "totalInterest") - money(totals, "totalInterest"));
    // The deal's total cost is the cash at signing plus the trade-in value, less what is still
    // owed on the trade-in, plus all payments.
    EXPECT_EQ(money(deal, "totalCost"), money(deal, "cashAtSigning") + money(deal, "tradeIn") -
                                            money(deal, "tradeInOwed") +
                                            money(totals, "totalPaid"));
    EXPECT_EQ(money(totals, "totalCost"), money(deal, "totalCost"));
    // Box identities: the amount financed plus the finance charge gives the total of payments, and
    // the box's amount financed is the totals' amountFinanced less the loan fee.
    EXPECT_EQ(money(box, "amountFinanced") + money(box, "financeCharge"),
              money(box, "totalOfPayments"));
    EXPECT_EQ(money(box, "amountFinanced"),
              money(totals, "amountFinanced") - money(deal, "loanFee"));
}

struct MoneyCase {
    std::string name;
    std::vector<std::string> arguments;
    // Each text is matched verbatim, member order and decimals included, so reordering JSON
    // members breaks it.
    std::vector<std::string> shown; // texts the --json document holds
};

void PrintTo(const MoneyCase& c, std::ostream* out)
{
    testsupport::printCaseName(c.name, out);
}

class MoneyInJson : public testing::TestWithParam<MoneyCase> {};

TEST_P(MoneyInJson, AddsUpToTheCent)
{
    // --json goes last, so the case arguments never carry it themselves.
    const auto run = amortize(concat(GetParam().arguments, {"--json"}));
    ASSERT_EQ(run.status, 0) << run.err;
    expectIdentities(run.out);
    for (const std::string& text : GetParam().shown)
        EXPECT_NE(run.out.find(text), std::string::npos) << text;
}

// The first cases fix the rounding. A tax of 7.125% on 26,700 is 1,902.375, which must become
// 1,902.38 both where it is shown and where it is financed.
INSTANTIATE_TEST_SUITE_P(
    Cases, MoneyInJson,
    testing::Values(
        // Once 2,061.19 + 16,300.00 against a total of 18,361.18.
        MoneyCase{"boxOfALevelLoan",
                  {"--amount", "16300", "--rate", "4", "--term", "72", "--start", "2027-01-15"},
                  {R"("disclosure":{"apr":4.000,"financeCharge":2061.19,)"
                   R"("amountFinanced":16300.00,"totalOfPayments":18361.19})"}},
        // A tax of 1,902.375 financed to the mill, shown and financed as
        // 1,902.38.
        MoneyCase{
            "taxToTheMill",
            {"--amount", "26700", "--rate", "11", "--term", "36", "--tax", "7.125", "--start",
             "2027-01-15"},
            {R"("amountFinanced":28602.38,"salesTax":1902.38,)", R"("totalPrincipal":28602.38,)"}},
        // Without interest the 52nd payment ends the loan.
        MoneyCase{"interestFree",
                  {"--amount", "138744.32", "--rate", "0", "--term", "52", "--start", "2026-03-19"},
                  {R"("payments":52,"payoff":"2030-07")"}},
        MoneyCase{"everyDealFieldWithExtras",
                  {"--amount",
                   "31999.99",
                   "--rate",
                   "7.35",
                   "--term",
                   "66",
                   "--start",
                   "2027-05-31",
                   "--rebate",
                   "1250.5",
                   "--trade-in",
                   "6000",
                   "--trade-in-owed",
                   "8123.45",
                   "--fees-taxable",
                   "389.99",
                   "--fees",
                   "212.4",
                   "--loan-fee",
                   "695",
                   "--tax",
                   "6.875",
                   "--tax-base",
                   "trade-in",
                   "--extra-monthly",
                   "37.5",
                   "--extra-once",
                   "1500",
                   "--extra-once-date",
                   "2028-02-01"},
                  {}},
        MoneyCase{"taxAndFeesAtSigning",
                  {"--amount", "24850.75",       "--rate",     "3.9",   "--term",         "48",
                   "--start",  "2027-10-01",     "--tax",      "8.875", "--fees-taxable", "499.5",
                   "--fees",   "88.88",          "--loan-fee", "350",   "--upfront",      "--down",
                   "1000",     "--extra-yearly", "999.99"},
                  {}}),
    testsupport::caseName);

// A few dozen random deals through the whole program.
TEST(MoneyInJson, AddsUpOnRandomDeals)
{
    // A fixed seed makes the 40 deals the same on every run, so a failure can be reproduced.
    std::mt19937_64 random(20270601);
    // Draws whole cents between low and high units, inclusive, and prints them with two decimals:
    // 512345 cents becomes "5123.45".
    const auto amount = [&](int low, int high) {
        const int cents = std::uniform_int_distribution<int>(low * 100, high * 100)(random);
        char text[32];
        std::snprintf(text, sizeof text, "%d.%02d", cents / 100, cents % 100);
        return std::string(text);
    };
    const auto integer = [&](int low, int high) {
        return std::to_string(std::uniform_int_distribution<int>(low, high)(random));
    };
    const char* bases[] = {"price", "trade-in", "trade-in-and-rebate"};
    for (int deal = 0; deal < 40; ++deal) {
        // Rate and tax are written as thousandths in exponent form, such as "7350e-3" for 7.35.
        // Start months run from 01 to 09. The tax base cycles by deal % 3, every fourth deal pays
        // extra monthly and every fifth pays upfront.
        std::vector<std::string> arguments = {
            "--amount",        amount(5000, 80000),
            "--rate",          integer(0, 25000) + "e-3",
            "--term",          integer(12, 96),
            "--start",         "2027-0" + integer(1, 9) + "-15",
            "--tax",           integer(0, 9999) + "e-3",
            "--rebate",        amount(0, 2000),
            "--trade-in",      amount(0, 4000),
            "--trade-in-owed", amount(0, 5000),
            "--fees-taxable",  amount(0, 800),
            "--fees",          amount(0, 500),
            "--loan-fee",      amount(0, 900),
            "--tax-base",      bases[deal % 3],
            "--extra-monthly", deal % 4 == 0 ? amount(0, 150) : "0"};
        if (deal % 5 == 0)
            arguments.push_back("--upfront");
        // Puts the deal number on every failure raised in this pass of the loop.
        SCOPED_TRACE(deal);
        const auto run = amortize(concat(arguments, {"--json"}));
        // Some draws are refused because the loan comes to zero. That refusal is the only failure
        // allowed, and the deal is skipped.
        if (run.status != 0) {
            EXPECT_NE(run.err.find("Loan amount resulted to zero"), std::string::npos) << run.err;
            continue;
        }
        expectIdentities(run.out);
    }
}

// Beyond the stated limit cents cannot be exact: no figure is shown with
// wrong ones.
TEST(MoneyInJson, ShowsNoCentsBeyondTheLimit)
{
    // The run still succeeds at 1e15, but the money figures checked below come out as null instead
    // of digits.
    const auto run = amortize({"--amount", "1e15", "--start", "2027-01-15", "--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string totals = memberText(run.out, "totals");
    EXPECT_EQ(valueText(totals, "totalPaid"), "null");
    EXPECT_EQ(valueText(totals, "amountFinanced"), "null");
    EXPECT_EQ(valueText(memberText(run.out, "deal"), "price"), "null");
}

struct RefusalCase {
    std::string name;
    std::vector<std::string> arguments;
    // The test adds the "amortize: " prefix and the line end to message, so message holds neither.
    std::string message; // the line on standard error
};

void PrintTo(const RefusalCase& c, std::ostream* out)
{
    testsupport::printCaseName(c.name, out);
}

class DealRefusal : public testing::TestWithParam<RefusalCase> {};

// Each names the option that made it.
TEST_P(DealRefusal, NamesTheOption)
{
    // Every refusal is tried with each of three outputs and must look the same in all of them.
    // --start is fixed so the date is never what gets refused.
    for (const char* output : {"--json", "--deal", "--summary"}) {
        const auto run = amortize(concat(GetParam().arguments, {"--start", "2027-01-15", output}));
        EXPECT_EQ(run.status, 1) << output;
        // Nothing may reach standard output before the refusal.
        EXPECT_EQ(run.out, "") << output;
        EXPECT_EQ(run.err, "amortize: " + GetParam().message + "\n") << output;
    }
}

// Negative values get the same message as values above the limit.
const std::string outOfRange = "ADVISORY : This amount must be from 0 to 1,000,000,000.";

// The last two cases differ only in the field. A rebate that leaves nothing to finance names
// --rebate, while a down payment that does the same gives the message without an option name.
INSTANTIATE_TEST_SUITE_P(
    Cases, DealRefusal,
    testing::Values(
        RefusalCase{"negativeLoanFee", {"--loan-fee", "-2743.23"}, "--loan-fee: " + outOfRange},
        RefusalCase{"negativeRebate", {"--rebate", "-500"}, "--rebate: " + outOfRange},
        RefusalCase{"negativeOwed", {"--trade-in-owed", "-1"}, "--trade-in-owed: " + outOfRange},
        RefusalCase{
            "negativeTaxableFees", {"--fees-taxable", "-0.01"}, "--fees-taxable: " + outOfRange},
        RefusalCase{"negativeFees", {"--fees", "-20"}, "--fees: " + outOfRange},
        RefusalCase{"hugeLoanFee", {"--loan-fee", "1e15"}, "--loan-fee: " + outOfRange},
        RefusalCase{"justAboveTheLimit", {"--fees", "1000000000.01"}, "--fees: " + outOfRange},
        RefusalCase{"rebateAbovePrice",
                    {"--amount", "20000", "--rebate", "25000"},
                    "--rebate: ADVISORY : Loan amount resulted to zero."},
        RefusalCase{"ownFieldsKeepTheirMessage",
                    {"--amount", "20000", "--down", "25000"},
                    "ADVISORY : Loan amount resulted to zero."}),
    testsupport::caseName);

// The limit is inclusive: 1,000,000,000 is taken, while 1,000,000,000.01 (justAboveTheLimit) is
// refused.
TEST(DealRefusal, TheLimitItselfIsTaken)
{
    const auto run = amortize({"--fees", "1000000000", "--start", "2027-01-15", "--deal"});
    EXPECT_EQ(run.status, 0) << run.err;
}

} // namespace
