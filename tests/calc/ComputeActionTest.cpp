#include "calc/ComputeAction.h"

#include "FakeUi.h"
#include "calc/Messages.h"

#include <gtest/gtest.h>

namespace {

using calc::InputField;

class ComputeAction : public testing::Test {
protected:
    ComputeAction() { choices.dateStart = choices.dateSpec = {2011, 8, 15}; }

    std::optional<calc::Summary> compute()
    {
        return calc::runComputation(ui, choices, settings, table);
    }

    static std::vector<std::string> values(const calc::Summary& summary)
    {
        std::vector<std::string> result;
        for (const auto& item : summary)
            result.push_back(item.value);
        return result;
    }

    FakeUi ui;
    calc::LoanChoices choices;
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
    ui.texts[InputField::loanAmount] = "12,5e2"; // comma locale below
    ui.texts[InputField::interestRate] = "6,125";
    ui.texts[InputField::term] = "4";
    ui.texts[InputField::extraMonthly] = "100";
    ui.texts[InputField::salesTax] = "\t2,5"; // a pasted tab is stripped once, for good
    settings = {",", ".", "/"};
    choices.termType = calc::TermType::perYear;
    const auto summary = compute();
    ASSERT_TRUE(summary);
    EXPECT_EQ((*summary)[0].value, "1.250,00");
    EXPECT_EQ((*summary)[1].value, "48 months to pay");
    EXPECT_EQ((*summary)[2].value, "6,13%");
    EXPECT_EQ((*summary)[8].value, "2,50%");
}

TEST_F(ComputeAction, ExtraPaymentShowsInTheMonthlyPaymentNotTheTerm)
{
    ui.texts[InputField::extraMonthly] = "100";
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
    const std::vector<std::pair<InputField, std::string>> failures = {
        {InputField::loanAmount, "abc"},    // refused input
        {InputField::downPayment, "10000"}, // amount resulted to zero
        {InputField::term, "0"},            // floating-point fault
        {InputField::term, "-45"},          // never pays off
        {InputField::loanAmount, "1e300"},  // cannot be rounded, inside the walk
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

} // namespace
