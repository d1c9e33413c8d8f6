#include "Loans.h"
#include "calc/Affordability.h"
#include "calc/Amortization.h"
#include "calc/ComputeAction.h"
#include "calc/Deal.h"
#include "calc/LoanTotals.h"

#include <benchmark/benchmark.h>
#include <map>
#include <string>

namespace {

calc::Amortization computed(const calc::LoanInputs& in)
{
    return std::get<calc::Amortization>(calc::computeAmortization(in, {}));
}

// The totals as a click computed them before it had the deal: what the
// extras save against the loan without them, walked again only when the loan
// has extras.
calc::LoanTotals totalsWithoutDeal(const calc::LoanInputs& in, const calc::Amortization& walk)
{
    if (!calc::hasExtraPayments(in)) {
        calc::ScheduleOutline itself;
        itself.payments = static_cast<std::int64_t>(walk.rows.size());
        itself.lastDate = walk.rows.back().date;
        for (const calc::ScheduleRow& row : walk.rows)
            itself.interest.add(row.interestPaid);
        return calc::computeLoanTotalsOfWalks(in, walk, &itself);
    }
    const auto outline = calc::outlineWithoutExtras(in, walk, {});
    return calc::computeLoanTotalsOfWalks(in, walk, outline ? &*outline : nullptr);
}

// The totals alone, of a schedule already computed.
void totalsOf(benchmark::State& state, const calc::LoanInputs& in)
{
    const calc::Amortization amortization = computed(in);
    for (auto _ : state)
        benchmark::DoNotOptimize(totalsWithoutDeal(in, amortization));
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
        texts_ = {
            {calc::LoanField::amount, text(in.amount)},
            {calc::LoanField::rate, text(in.rate)},
            {calc::LoanField::term, std::to_string(in.term)},
            {calc::LoanField::extraMonthly, text(in.extraMonthly)},
            {calc::LoanField::extraYearly, text(in.extraYearly)},
            {calc::LoanField::extraOnce, text(in.extraOnce)},
            {calc::LoanField::down, text(in.down)},
            {calc::LoanField::tradeIn, text(in.tradeIn)},
            {calc::LoanField::tax, text(in.tax)},
            {calc::LoanField::termUnit, in.termUnit == calc::TermUnit::years ? "years" : "months"},
            {calc::LoanField::start, calc::isoDateText(in.start)},
            {calc::LoanField::extraMonth, std::to_string(in.extraMonth)},
            {calc::LoanField::extraOnceDate, calc::isoDateText(in.extraOnceDate)}};
        // The deal's fields at their defaults.
        for (const calc::LoanFieldRow& row : calc::loanFields())
            texts_.try_emplace(row.field, calc::defaultText(row, in.start));
    }
    std::string fieldText(calc::LoanField field) const override { return texts_.at(field); }
    void setFieldText(calc::LoanField, std::string_view) override {}
    void focusField(calc::LoanField) override {}
    void showMessage(std::string_view) override {}

private:
    std::map<calc::LoanField, std::string> texts_;
};

// computeLoan as it was before the deal: the summary and the totals.
std::optional<calc::LoanTotals> computeLoanWithoutDeal(calc::UserInterface& ui,
                                                       calc::ScheduleTable& table)
{
    auto computed = calc::readAndCompute(ui, {});
    if (!computed)
        return std::nullopt;
    benchmark::DoNotOptimize(makeSummary(computed->inputs, computed->amortization, {}));
    calc::LoanTotals totals = totalsWithoutDeal(computed->inputs, computed->amortization);
    table.replaceRows(std::move(computed->amortization.rows));
    return totals;
}

enum class Click { summary, totals, totalsAndDeal };

void click(benchmark::State& state, const calc::LoanInputs& in, Click what)
{
    TypedFields ui(in);
    calc::ScheduleTable table;
    for (auto _ : state) {
        switch (what) {
        case Click::summary:
            benchmark::DoNotOptimize(calc::runComputation(ui, {}, table));
            break;
        case Click::totals:
            benchmark::DoNotOptimize(computeLoanWithoutDeal(ui, table));
            break;
        case Click::totalsAndDeal:
            benchmark::DoNotOptimize(calc::computeLoan(ui, {}, table));
            break;
        }
    }
    state.counters["rows"] = table.recordCount();
}

void BM_ClickLongestWalk(benchmark::State& state)
{
    click(state, benchloans::longestWalk(), Click::summary);
}
void BM_ClickLongestWalkWithTotals(benchmark::State& state)
{
    click(state, benchloans::longestWalk(), Click::totals);
}
void BM_ClickLongestWalkWithTotalsAndDeal(benchmark::State& state)
{
    click(state, benchloans::longestWalk(), Click::totalsAndDeal);
}
void BM_ClickLongestWalkWithAnExtraAndTotals(benchmark::State& state)
{
    click(state, benchloans::longestWalkWithAnExtra(), Click::totals);
}
void BM_Click1201RowsWithTotals(benchmark::State& state)
{
    calc::LoanInputs in = benchloans::longLoan();
    in.extraMonthly = 10;
    click(state, in, Click::totals);
}
// The longest walk that pays off at interest, without and with the deal and
// its APR: the deal may add at most a tenth.
void BM_Click2185RowsWithTotals(benchmark::State& state)
{
    click(state, benchloans::longestThatPaysOff(), Click::totals);
}
void BM_Click2185RowsWithTotalsAndDeal(benchmark::State& state)
{
    click(state, benchloans::longestThatPaysOff(), Click::totalsAndDeal);
}

// With a one-time extra payment the totals walk the loan without it, and so
// does the deal, for its box.
calc::LoanInputs longestThatPaysOffWithAnExtra()
{
    calc::LoanInputs in = benchloans::longestThatPaysOff();
    in.extraOnce = 100;
    in.extraOnceDate = {2012, 6, 1};
    return in;
}
void BM_Click2185RowsWithAnExtraAndTotals(benchmark::State& state)
{
    click(state, longestThatPaysOffWithAnExtra(), Click::totals);
}
void BM_Click2185RowsWithAnExtraTotalsAndDeal(benchmark::State& state)
{
    click(state, longestThatPaysOffWithAnExtra(), Click::totalsAndDeal);
}

// The deal and its box alone, of a schedule whose totals are computed: the
// outline of its payments and the APR.
void BM_DealOf2185Rows(benchmark::State& state)
{
    const calc::LoanInputs in = benchloans::longestThatPaysOff();
    const calc::Amortization amortization = computed(in);
    const calc::LoanTotals totals = calc::computeRowTotals(in, amortization);
    for (auto _ : state) {
        const calc::ScheduleOutline outline = calc::outlineOf(amortization);
        benchmark::DoNotOptimize(calc::computeDealOfWalks(in, totals, &outline));
    }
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
BENCHMARK(BM_ClickLongestWalkWithTotalsAndDeal)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClickLongestWalkWithAnExtraAndTotals)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Click1201RowsWithTotals)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Click2185RowsWithTotals)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Click2185RowsWithTotalsAndDeal)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Click2185RowsWithAnExtraAndTotals)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Click2185RowsWithAnExtraTotalsAndDeal)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DealOf2185Rows)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Afford60Months)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Afford1200Months)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AffordInterestFree)->Unit(benchmark::kMicrosecond);

} // namespace
