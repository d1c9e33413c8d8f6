#include "calc/ComputeAction.h"

#include "FakeUi.h"
#include "calc/Messages.h"

#include <gtest/gtest.h>

namespace {

using calc::LoanField;

class ComputeAction : public testing::Test {
protected:
    std::optional<calc::Summary> compute() { return calc::runComputation(ui, settings, table); }

    static std::vector<std::string> values(const calc::Summary& summary)
    {
        std::vector<std::string> result;
        for (const auto& item : summary)
            result.push_back(item.value);
        return result;
    }

    FakeUi ui;
    calc::FormatSettings settings;
    calc::ScheduleTable table;
};

TEST_F(ComputeAction, DefaultsGiveTheNineFigures)
{
    const auto summary = compute();
    ASSERT_TRUE(summary);
    EXPECT_EQ(values(*summary),
              (std::vector<std::string>{"10,000.00", "45 months to pay", "6.00%", "248.71",
                                        "1,192.02", "11,192.02", "0.00", "0.00", "0.00%"}));
    EXPECT_EQ((*summary)[0].caption, "Loan Ammount");
    EXPECT_EQ((*summary)[3].label, "monthlyPaymentValue");
    EXPECT_EQ(table.recordCount(), 45);
    EXPECT_EQ(table.cursor(), 0);
}

TEST_F(ComputeAction, SummaryShowsTheInputsAsTyped)
{
    ui.texts[LoanField::amount] = "12,5e2"; // comma locale below
    ui.texts[LoanField::rate] = "6,125";
    ui.texts[LoanField::term] = "4";
    ui.texts[LoanField::extraMonthly] = "100";
    ui.texts[LoanField::tax] = "\t2,5"; // a pasted tab is stripped once, for good
    settings = {",", ".", "/"};
    ui.texts[LoanField::termUnit] = "years";
    const auto summary = compute();
    ASSERT_TRUE(summary);
    EXPECT_EQ((*summary)[0].value, "1.250,00");
    EXPECT_EQ((*summary)[1].value, "48 months to pay");
    EXPECT_EQ((*summary)[2].value, "6,13%");
    EXPECT_EQ((*summary)[8].value, "2,50%");
}

TEST_F(ComputeAction, ExtraPaymentShowsInTheMonthlyPaymentNotTheTerm)
{
    ui.texts[LoanField::extraMonthly] = "100";
    const auto summary = compute();
    ASSERT_TRUE(summary);
    EXPECT_EQ((*summary)[1].value, "45 months to pay");
    EXPECT_EQ((*summary)[3].value, "348.71");
    EXPECT_EQ(table.recordCount(), 32);
}

TEST_F(ComputeAction, AnyFailureLeavesThePreviousScheduleAlone)
{
    ASSERT_TRUE(compute());
    const auto before = table.rows();
    table.moveTo(7);
    const std::vector<std::pair<LoanField, std::string>> failures = {
        {LoanField::amount, "abc"},   // refused input
        {LoanField::down, "10000"},   // amount resulted to zero
        {LoanField::term, "0"},       // floating-point fault
        {LoanField::term, "-45"},     // never pays off
        {LoanField::amount, "1e300"}, // cannot be rounded, inside the walk
    };
    for (const auto& [field, text] : failures) {
        FakeUi fresh;
        ui = fresh;
        ui.texts[field] = text;
        EXPECT_FALSE(compute()) << text;
        EXPECT_EQ(ui.messages.size(), 1u) << text;
        ASSERT_EQ(table.recordCount(), static_cast<int>(before.size())) << text;
        EXPECT_EQ(table.row(44).payment, before[44].payment);
        EXPECT_EQ(table.cursor(), 7);
    }
}

TEST_F(ComputeAction, ComputeLoanAddsTheTotalsToTheSameResults)
{
    ui.texts[LoanField::extraMonthly] = "100";
    ui.texts[LoanField::tax] = "10";
    const auto summary = compute();
    ASSERT_TRUE(summary);
    const auto rows = table.rows();

    calc::ScheduleTable second;
    const auto results = calc::computeLoan(ui, settings, second);
    ASSERT_TRUE(results);
    EXPECT_EQ(values(results->summary), values(*summary));
    EXPECT_EQ(results->inputs.extraMonthly, 100);
    EXPECT_EQ(results->inputs.tax, 10);
    ASSERT_EQ(second.recordCount(), static_cast<int>(rows.size()));
    EXPECT_EQ(second.row(31).balance, rows[31].balance);
    EXPECT_EQ(second.cursor(), 0);
    EXPECT_EQ(results->totals.end.payments, 32);
    EXPECT_EQ(results->totals.end.payoffText, rows.back().date.view());
    EXPECT_EQ(results->totals.amountFinanced, calc::Cents{1100000});
    ASSERT_TRUE(results->totals.withoutExtras);
    EXPECT_EQ(results->totals.withoutExtras->payments, 45);
    EXPECT_EQ(results->totals.monthsSaved, 13);
    EXPECT_GT(results->totals.interestSaved, calc::Cents{0});
}

// The deal and the totals are one computation: the same total cost, and the
// box of the same loan without extras whose end the totals show.
TEST_F(ComputeAction, ComputeLoanGivesTheDealOfTheTotals)
{
    ui.texts[LoanField::extraOnce] = "1500";
    ui.texts[LoanField::extraOnceDate] = "2012-05-01";
    ui.texts[LoanField::rebate] = "500";
    ui.texts[LoanField::tradeInOwed] = "1200";
    ui.texts[LoanField::loanFee] = "295";
    ui.texts[LoanField::tax] = "6";
    const auto results = calc::computeLoan(ui, settings, table);
    ASSERT_TRUE(results);
    const calc::LoanTotals& totals = results->totals;
    const calc::Deal& deal = results->deal;
    EXPECT_EQ(deal.totalCost, totals.totalCost);
    EXPECT_EQ(deal.amountFinanced, totals.amountFinanced);
    EXPECT_EQ(totals.amountFinanced, calc::Cents{(10000 - 500 + 1200 + 600 + 295) * 100});
    ASSERT_TRUE(deal.disclosure && totals.withoutExtras);
    EXPECT_EQ(deal.disclosure->financeCharge,
              totals.withoutExtras->totalInterest + calc::Cents{29500});
    EXPECT_EQ(deal.disclosure->totalOfPayments,
              deal.disclosure->amountFinanced + deal.disclosure->financeCharge);
    EXPECT_LT(totals.end.payments, totals.withoutExtras->payments);
}

TEST_F(ComputeAction, ComputeLoanFailureShowsItsMessageAndKeepsTheTable)
{
    ASSERT_TRUE(compute());
    ui.texts[LoanField::term] = "0";
    EXPECT_FALSE(calc::computeLoan(ui, settings, table));
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Invalid floating point operation"});
    EXPECT_EQ(table.recordCount(), 45);
}

} // namespace
