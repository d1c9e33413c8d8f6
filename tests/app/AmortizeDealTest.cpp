// The deal around the loan as amortize prints it: --deal, the "deal" and
// "disclosure" objects of --json, and the deal's columns of --batch.
#include "AmortizeRun.h"
#include "CaseName.h"

#include <gtest/gtest.h>

namespace {

using testsupport::amortize;
using testsupport::concat;
using testsupport::lines;

// 32,000 with a trade-in of 8,000 that still owes 11,500, taxed 7 % on the
// price, a loan fee of 495, all financed over 45 months at 6 %.
const std::vector<std::string> negativeEquity = {
    "--amount", "32000", "--trade-in", "8000", "--trade-in-owed", "11500",
    "--tax",    "7",     "--loan-fee", "495",  "--start",         "2027-01-15"};

TEST(DealText, ListsTheDealAndFramesTheBox)
{
    // --deal with these inputs prints only the deal list and the disclosure box.
    const auto run = amortize(concat(negativeEquity, {"--deal"}));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // Sales tax is 7 % of 32,000, which is 2,240, giving an out-the-door price of 34,240. Adding
    // the 3,500 the trade-in owes beyond its value and the 495 loan fee gives 38,235. The box
    // leaves the fee out of its 37,740 amount financed: 42,792.71 less 37,740 leaves the 5,052.71
    // finance charge, which puts the rate at 6.711 % rather than 6 %. The total cost is 3,500
    // below the total of payments.
    EXPECT_EQ(run.out,
              "Price                 32,000.00\n"
              "Rebate                     0.00\n"
              "Trade-in value         8,000.00\n"
              "Owed on the trade-in  11,500.00\n"
              "Tax base                  price\n"
              "Taxable amount        32,000.00\n"
              "Sales tax              2,240.00\n"
              "Taxable fees               0.00\n"
              "Other fees                 0.00\n"
              "Loan fee                 495.00\n"
              "Tax and fees           financed\n"
              "Out-the-door price    34,240.00\n"
              "Cash at signing            0.00\n"
              "Amount financed       38,235.00\n"
              "Total cost            39,292.71\n"
              "\n"
              "+-----------------+-----------------+-----------------+-----------------+\n"
              "| ANNUAL          | FINANCE CHARGE  | Amount Financed | Total of        |\n"
              "| PERCENTAGE RATE | The amount the  | The amount of   | Payments        |\n"
              "| The cost of     | credit will     | credit provided | The amount you  |\n"
              "| your credit as  | cost you.       | to you or on    | will have paid  |\n"
              "| a yearly rate.  |                 | your behalf.    | after you have  |\n"
              "|                 |                 |                 | made all        |\n"
              "|                 |                 |                 | payments as     |\n"
              "|                 |                 |                 | scheduled.      |\n"
              "|                 |                 |                 |                 |\n"
              "|          6.711% |        5,052.71 |       37,740.00 |       42,792.71 |\n"
              "+-----------------+-----------------+-----------------+-----------------+\n");
}

// A loan with extra payments whose plain schedule never ends has no box.
TEST(DealText, SaysWhyThereIsNoBox)
{
    const auto run =
        amortize({"--term", "-45", "--extra-monthly", "600", "--start", "2011-08-15", "--deal"});
    // The deal list is still printed. Only the box gives way to a one-line reason at the end.
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("Total cost"), std::string::npos) << run.out;
    EXPECT_TRUE(run.out.ends_with(
        "\nNo disclosure box: the loan without its extra payments cannot be computed.\n"))
        << run.out;
}

struct JsonCase {
    std::string name;
    std::vector<std::string> arguments;
    std::string deal;       // the object "deal" as printed
    std::string disclosure; // and "disclosure"
};

void PrintTo(const JsonCase& c, std::ostream* out)
{
    testsupport::printCaseName(c.name, out);
}

class DealJson : public testing::TestWithParam<JsonCase> {};

// The objects, and the totals' total cost which is the deal's.
TEST_P(DealJson, HoldsTheDealAndTheBox)
{
    const JsonCase& c = GetParam();
    const auto run = amortize(concat(c.arguments, {"--json"}));
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string& out = run.out;
    // The deal and disclosure objects must follow a closing brace, follow each other, and come
    // directly before the years array, matched as exact text.
    EXPECT_NE(
        out.find(R"(},"deal":)" + c.deal + R"(,"disclosure":)" + c.disclosure + R"(,"years":[)"),
        std::string::npos)
        << out.substr(0, 1500);
    // Returns "totalCost": with its value, key included, from the first occurrence at or after
    // from. It returns an empty text when there is none.
    const auto totalCost = [&out](std::size_t from) {
        const auto at = out.find(R"("totalCost":)", from);
        return at == std::string::npos ? std::string()
                                       : out.substr(at, out.find_first_of(",}", at) - at);
    };
    // Compares the first totalCost after "totals" with the first after "deal", so both must report
    // the same figure.
    EXPECT_EQ(totalCost(out.find(R"("totals":)")), totalCost(out.find(R"("deal":)")));
}

// Defaults: 10,000 at 6 % with no fee, so the APR equals the rate and the finance charge is the
// total of payments less 10,000. Upfront case: the taxable amount is 32,000 + 300 = 32,300, taxed
// at 2,261. Cash at signing is 2,261 + 300 + 200 + 100 = 2,861, and the amount financed is 32,000
// − 1,000 = 31,000. totalCost is 34,695.28 of payments plus those 2,861. Where the loan without
// its extras cannot be computed, disclosure is the literal null.
INSTANTIATE_TEST_SUITE_P(
    Cases, DealJson,
    testing::Values(
        JsonCase{"defaults",
                 {"--start", "2011-08-15"},
                 R"({"price":10000.00,"rebate":0.00,"tradeIn":0.00,"tradeInOwed":0.00,)"
                 R"("taxBase":"price","taxableAmount":10000.00,"salesTax":0.00,)"
                 R"("feesTaxable":0.00,"fees":0.00,"loanFee":0.00,"upfront":false,)"
                 R"("outTheDoor":10000.00,"cashAtSigning":0.00,"amountFinanced":10000.00,)"
                 R"("totalCost":11192.02})",
                 R"({"apr":6.000,"financeCharge":1192.02,"amountFinanced":10000.00,)"
                 R"("totalOfPayments":11192.02})"},
        JsonCase{"negative equity and a loan fee", negativeEquity,
                 R"({"price":32000.00,"rebate":0.00,"tradeIn":8000.00,"tradeInOwed":11500.00,)"
                 R"("taxBase":"price","taxableAmount":32000.00,"salesTax":2240.00,)"
                 R"("feesTaxable":0.00,"fees":0.00,"loanFee":495.00,"upfront":false,)"
                 R"("outTheDoor":34240.00,"cashAtSigning":0.00,"amountFinanced":38235.00,)"
                 R"("totalCost":39292.71})",
                 R"({"apr":6.711,"financeCharge":5052.71,"amountFinanced":37740.00,)"
                 R"("totalOfPayments":42792.71})"},
        // Taxed on the price less the trade-in (none), plus the taxable fees;
        // the tax, both fees and the loan fee paid at signing.
        JsonCase{"upfront tax and fees",
                 {"--amount", "32000", "--rebate", "1000", "--tax", "7", "--tax-base", "trade-in",
                  "--fees-taxable", "300", "--fees", "200", "--loan-fee", "100", "--upfront",
                  "--start", "2027-01-15"},
                 R"({"price":32000.00,"rebate":1000.00,"tradeIn":0.00,"tradeInOwed":0.00,)"
                 R"("taxBase":"trade-in","taxableAmount":32300.00,"salesTax":2261.00,)"
                 R"("feesTaxable":300.00,"fees":200.00,"loanFee":100.00,"upfront":true,)"
                 R"("outTheDoor":33761.00,"cashAtSigning":2861.00,"amountFinanced":31000.00,)"
                 R"("totalCost":37556.28})",
                 R"({"apr":6.176,"financeCharge":3795.28,"amountFinanced":30900.00,)"
                 R"("totalOfPayments":34695.28})"},
        JsonCase{"no box without the extras",
                 {"--term", "-45", "--extra-monthly", "600", "--start", "2011-08-15"},
                 R"({"price":10000.00,"rebate":0.00,"tradeIn":0.00,"tradeInOwed":0.00,)"
                 R"("taxBase":"price","taxableAmount":10000.00,"salesTax":0.00,)"
                 R"("feesTaxable":0.00,"fees":0.00,"loanFee":0.00,"upfront":false,)"
                 R"("outTheDoor":10000.00,"cashAtSigning":0.00,"amountFinanced":10000.00,)"
                 R"("totalCost":10707.01})",
                 "null"}),
    testsupport::caseName);

// Only a batch that uses the deal has its columns: one of its fields as a
// column, or given beside --batch. Each line holds what a single run's
// --json gives.
struct BatchCase {
    std::string name;
    std::string input;
    // Options after "--batch -", applying to every line.
    std::vector<std::string> options;
    std::vector<std::string> single; // the second line's loan as options
};

void PrintTo(const BatchCase& c, std::ostream* out)
{
    testsupport::printCaseName(c.name, out);
}

class DealColumns : public testing::TestWithParam<BatchCase> {};

// The number after "key": in a JSON text, as written.
std::string numberText(const std::string& json, const std::string& key, std::size_t from)
{
    // from is required here because amountFinanced occurs in both the deal and the disclosure
    // objects.
    const auto at = json.find("\"" + key + "\":", from) + key.size() + 3;
    return json.substr(at, json.find_first_of(",}", at) - at);
}

TEST_P(DealColumns, FollowTheLoansColumns)
{
    const BatchCase& c = GetParam();
    const auto batch = amortize(concat({"--batch", "-"}, c.options), {.input = c.input});
    ASSERT_EQ(batch.status, 0) << batch.err;
    const auto out = lines(batch.out);
    ASSERT_EQ(out.size(), 2u) << batch.out;
    // The ten deal columns sit between TOTAL_INTEREST_PAID and ERROR.
    EXPECT_TRUE(out[0].ends_with(
        ",TOTAL_INTEREST_PAID,TAXABLE_AMOUNT,SALES_TAX_AMOUNT,OUT_THE_DOOR,CASH_AT_SIGNING,"
        "AMOUNT_FINANCED,TOTAL_COST,APR,FINANCE_CHARGE,DISCLOSED_AMOUNT_FINANCED,"
        "TOTAL_OF_PAYMENTS,ERROR"))
        << out[0];

    // The single run gets the second line's loan as options, so its --json deal values are what
    // the batch row must end with.
    const auto single = amortize(concat(c.single, {"--json"}));
    ASSERT_EQ(single.status, 0) << single.err;
    const std::string& json = single.out;
    std::string expected;
    const auto dealAt = json.find(R"("deal":)");
    for (const char* key : {"taxableAmount", "salesTax", "outTheDoor", "cashAtSigning",
                            "amountFinanced", "totalCost"})
        expected += "," + numberText(json, key, dealAt);
    // Starting from "disclosure": finds the box's amountFinanced rather than the deal's.
    const auto boxAt = json.find(R"("disclosure":)");
    for (const char* key : {"apr", "financeCharge", "amountFinanced", "totalOfPayments"})
        expected += "," + numberText(json, key, boxAt);
    // The row must end with the ten values as written in the JSON, then an empty ERROR field.
    EXPECT_TRUE(out[1].ends_with(expected + ",")) << out[1] << "\n" << expected;
}

// The first case brings the deal in through the rebate, tax-base and upfront columns; its "yes" is
// the --upfront flag. The second brings it in only through --loan-fee beside --batch.
INSTANTIATE_TEST_SUITE_P(
    Cases, DealColumns,
    testing::Values(BatchCase{"a column of the deal",
                              "amount,rebate,tax-base,upfront\n20000,500,trade-in-and-rebate,yes\n",
                              {"--trade-in", "2000", "--tax", "6", "--start", "2027-01-15"},
                              {"--amount", "20000", "--rebate", "500", "--tax-base",
                               "trade-in-and-rebate", "--upfront", "--trade-in", "2000", "--tax",
                               "6", "--start", "2027-01-15"}},
                    BatchCase{"the deal beside --batch",
                              "amount\n20000\n",
                              {"--loan-fee", "300", "--start", "2027-01-15"},
                              {"--amount", "20000", "--loan-fee", "300", "--start", "2027-01-15"}}),
    testsupport::caseName);

TEST(DealColumns, ARefusedLineLeavesThemEmpty)
{
    // The fees column brings in the deal columns even though the line is refused.
    const auto batch =
        amortize({"--batch", "-", "--start", "2027-01-15"}, {.input = "amount,fees\nlots,100\n"});
    const auto out = lines(batch.out);
    ASSERT_EQ(out.size(), 2u) << batch.out;
    // The 24 commas separate LINE, 23 empty figures (13 for the loan and 10 for the deal) and
    // ERROR.
    EXPECT_EQ(out[1],
              "2" + std::string(24, ',') + "--amount: ADVISORY : Not a valid numeric value.");
}

TEST(DealColumns, AreLeftOutAtTheDealsDefaults)
{
    // --loan-fee 0 is the deal's default, so it does not count as using the deal, and the header
    // ends at ERROR with no deal columns.
    const auto batch = amortize({"--batch", "-", "--loan-fee", "0", "--start", "2027-01-15"},
                                {.input = "amount\n20000\n"});
    ASSERT_EQ(batch.status, 0) << batch.err;
    EXPECT_TRUE(batch.out.starts_with("LINE,LOAN_AMOUNT,MONTHS,INTEREST_RATE,MONTHLY_PAYMENT,"
                                      "TOTAL_INTEREST,TOTAL_PAYMENT,DOWN_PAYMENT,TRADE_IN,"
                                      "SALES_TAX,PAYMENTS,PAYOFF,TOTAL_PAID,TOTAL_INTEREST_PAID,"
                                      "ERROR\n"))
        << batch.out;
}

} // namespace
