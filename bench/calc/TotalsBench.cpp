#include "Loans.h"
#include "calc/Affordability.h"
#include "calc/Amortization.h"
#include "calc/ComputeAction.h"
#include "calc/LoanTotals.h"

#include <benchmark/benchmark.h>
#include <map>
#include <string>

namespace {

calc::Amortization computed(const calc::LoanInputs& in)
{
    return std::get<calc::Amortization>(calc::computeAmortization(in, {}));
}

// The totals alone, of a schedule already computed.
void totalsOf(benchmark::State& state, const calc::LoanInputs& in)
{
    const calc::Amortization amortization = computed(in);
    for (auto _ : state)
        benchmark::DoNotOptimize(calc::computeLoanTotals(in, amortization, {}));
    state.counters["rows"] = static_cast<double>(amortization.rows.size());
}

void BM_TotalsOfLongestWalk(benchmark::State& state)
{
    totalsOf(state, benchloans::longestWalk());
}
// With an extra payment: the totals walk the loan without it.
void BM_TotalsOfLongestWalkWithAnExtra(benchmark::State& state)
{
    totalsOf(state, benchloans::longestWalkWithAnExtra());
}

// The engine's share of one "Compute Amortization" click with the totals:
// reading the nine fields, the walk, the summary, the totals, the table.
class TypedFields : public calc::UserInterface {
public:
    explicit TypedFields(const calc::LoanInputs& in)
    {
        const auto text = [](long double value) {
            return std::to_string(static_cast<double>(value));
        };
        texts_ = {{calc::InputField::loanAmount, text(in.amount)},
                  {calc::InputField::interestRate, text(in.rate)},
                  {calc::InputField::term, std::to_string(in.term)},
                  {calc::InputField::extraMonthly, text(in.extraMonthly)},
                  {calc::InputField::extraYearly, text(in.extraYearly)},
                  {calc::InputField::extraOnce, text(in.extraOnce)},
                  {calc::InputField::downPayment, text(in.down)},
                  {calc::InputField::tradeIn, text(in.tradeIn)},
                  {calc::InputField::salesTax, text(in.tax)}};
    }
    std::string fieldText(calc::InputField field) const override { return texts_.at(field); }
    void setFieldText(calc::InputField, std::string_view) override {}
    void focusField(calc::InputField) override {}
    void showMessage(std::string_view) override {}

private:
    std::map<calc::InputField, std::string> texts_;
};

calc::LoanChoices choicesOf(const calc::LoanInputs& in)
{
    return {in.termUnit, in.extraMonth, in.start, in.extraOnceDate};
}

void click(benchmark::State& state, const calc::LoanInputs& in, bool withTotals)
{
    TypedFields ui(in);
    calc::ScheduleTable table;
    for (auto _ : state) {
        if (withTotals)
            benchmark::DoNotOptimize(calc::computeLoan(ui, choicesOf(in), {}, table));
        else
            benchmark::DoNotOptimize(calc::runComputation(ui, choicesOf(in), {}, table));
    }
    state.counters["rows"] = table.recordCount();
}

void BM_ClickLongestWalk(benchmark::State& state)
{
    click(state, benchloans::longestWalk(), false);
}
void BM_ClickLongestWalkWithTotals(benchmark::State& state)
{
    click(state, benchloans::longestWalk(), true);
}
void BM_ClickLongestWalkWithAnExtraAndTotals(benchmark::State& state)
{
    click(state, benchloans::longestWalkWithAnExtra(), true);
}
void BM_Click1201RowsWithTotals(benchmark::State& state)
{
    calc::LoanInputs in = benchloans::longLoan();
    in.extraMonthly = 10;
    click(state, in, true);
}

// The highest loan amount for a budget of 450 a month.
void afford(benchmark::State& state, std::int32_t term, long double rate)
{
    calc::LoanInputs in;
    in.term = term;
    in.rate = rate;
    in.tax = 8.25L;
    in.down = 2000;
    in.tradeIn = 1500;
    in.start = in.extraOnceDate = {2026, 12, 11};
    for (auto _ : state)
        benchmark::DoNotOptimize(calc::affordableLoan(450, in, {}));
}

void BM_Afford60Months(benchmark::State& state)
{
    afford(state, 60, 6.9L);
}
void BM_Afford1200Months(benchmark::State& state)
{
    afford(state, 1200, 6.9L);
}
void BM_AffordInterestFree(benchmark::State& state)
{
    afford(state, 36, 0);
}

BENCHMARK(BM_TotalsOfLongestWalk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TotalsOfLongestWalkWithAnExtra)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClickLongestWalk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClickLongestWalkWithTotals)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClickLongestWalkWithAnExtraAndTotals)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Click1201RowsWithTotals)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Afford60Months)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Afford1200Months)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AffordInterestFree)->Unit(benchmark::kMicrosecond);

} // namespace
