#include "Amortization.h"

#include "Deal.h"
#include "FloatError.h"
#include "LoanFormulas.h"
#include "Messages.h"
#include "PaymentMonths.h"
#include "Rounding.h"

#include <climits>
#include <optional>

namespace calc {

namespace {

// Thrown inside the walk for an advisory; caught below like a FloatError.
struct Advisory {
    std::string_view message;
};

using detail::checked;

// The index of the term's last month, or INT_MIN beyond the months a walk
// can reach.
int lastMonthOfTerm(int firstIndex, std::int64_t months)
{
    constexpr std::int64_t reachable = 12 * 10000;
    return months > 0 && months <= reachable ? firstIndex + static_cast<int>(months) - 1 : INT_MIN;
}

class Walk {
public:
    Walk(const LoanInputs& in, const FormatSettings& settings, long double rate,
         long double payment)
        : in_(in), months_(in.start, settings.dateSeparator), rate_(rate), basePayment_(payment),
          yearlyMonth_(in.extraMonth),
          oneTimeIndex_(in.extraOnceDate.year * 12 + in.extraOnceDate.month - 1),
          awaitedIndex_(in.extraOnce > 0 ? oneTimeIndex_ : INT_MIN),
          interestFreeEnd_(rate == 0 ? lastMonthOfTerm(months_.index(), in.months()) : INT_MIN)
    {}

    // Hands each row to the sink until the loan is paid off or the sink
    // returns false; returns the interest of the rows.
    template <class Sink> long double run(long double financed, Sink&& sink)
    {
        owed_ = financed;
        for (;;) {
            if (!months_.valid())
                throw Advisory{message::pastYear9999};
            const long double owedBefore = owed_;
            if (!sink(nextRow()) || !(owed_ > 0))
                return totalInterest_;
            guardProgress(owedBefore);
            months_.advance();
        }
    }

    std::size_t expectedRows() const
    {
        const std::int64_t months = in_.months();
        return months > 0 && months < 200000 ? static_cast<std::size_t>(months) + 1 : 0;
    }

private:
    long double paymentOfMonth() const
    {
        long double payment = basePayment_ + in_.extraMonthly;
        if (months_.month() == yearlyMonth_)
            payment += in_.extraYearly;
        if (months_.index() == oneTimeIndex_)
            payment += in_.extraOnce;
        return checked(payment);
    }

    ScheduleRow nextRow()
    {
        const long double payment = paymentOfMonth();
        const bool capped = owed_ < payment || months_.index() == interestFreeEnd_;
        const long double owedBefore = owed_;
        const long double interestBefore = totalInterest_;
        ScheduleRow row = rowPaying(payment, capped);
        // A row that leaves an amount owed that rounds to 0.000 is the last:
        // the next would pay nothing. It is rare, so it is looked at once the
        // row is made, off the walk's chain of dependent steps, and the row
        // made again as the last. A row that pays nothing leaves the loan to
        // the refusal of a loan never paid off, as it always has.
        if (!capped && row.balance == 0 && row.payment > 0) {
            owed_ = owedBefore;
            totalInterest_ = interestBefore;
            row = rowPaying(payment, true);
        }
        return row;
    }

    // This month's row paying `payment`, or when capped what is owed.
    ScheduleRow rowPaying(long double payment, bool capped)
    {
        ScheduleRow row;
        row.payment = roundToThousandths(capped ? owed_ : payment);
        row.date = months_.text();
        row.interestPaid = roundToThousandths(checked(owed_ * rate_));
        // The last payment settles what is owed and that month's interest,
        // so the principal column adds up to the amount financed. The
        // amount owed is rounded first, as every stored amount is.
        if (capped)
            row.payment = roundToThousandths(static_cast<long double>(row.payment) +
                                             static_cast<long double>(row.interestPaid));
        totalInterest_ += row.interestPaid;
        row.totalInterest = narrow(totalInterest_);
        row.principalPaid = narrow(static_cast<long double>(row.payment) -
                                   static_cast<long double>(row.interestPaid));
        owed_ = capped ? 0 : checked(owed_ - row.principalPaid);
        row.balance = roundToThousandths(owed_);
        return row;
    }

    // A month that leaves the amount owed where it was, or raises it, counts
    // towards the refusal; twelve in a row mean the loan is never paid off.
    // Until the month of a one-time payment they do not count, since that
    // payment may still end the loan.
    void guardProgress(long double owedBefore)
    {
        if (owed_ < owedBefore) {
            monthsWithoutProgress_ = 0;
            return;
        }
        if (months_.index() <= awaitedIndex_)
            return;
        if (++monthsWithoutProgress_ >= 12)
            throw Advisory{message::neverPaysOff};
    }

    const LoanInputs& in_;
    PaymentMonths months_;
    const long double rate_;
    const long double basePayment_;
    const int yearlyMonth_;
    const int oneTimeIndex_;
    const int awaitedIndex_; // the month of a positive one-time payment
    // The last month of the term of a loan without interest, which pays what
    // is owed: its payments are the term's, however their rounding falls.
    const int interestFreeEnd_;
    long double owed_ = 0;
    long double totalInterest_ = 0;
    int monthsWithoutProgress_ = 0;
};

// Works out the levels of the loan into `levels`, then walks it. Returns the
// failure that stopped it, if any.
template <class Sink>
std::optional<ComputeFailure> walkLoan(const LoanInputs& inputs, const FormatSettings& settings,
                                       Amortization& levels, Sink&& sink)
{
    try {
        levels.financedAmount = amountFinanced(inputs);
        if (!(levels.financedAmount > 0))
            return ComputeFailure{std::string(message::amountZero)};
        levels.monthlyRate = detail::monthlyRate(inputs);
        levels.basePayment =
            detail::basePayment(levels.financedAmount, levels.monthlyRate, inputs.months());
        const long double walkRate =
            detail::interestFree(levels.monthlyRate) ? 0 : levels.monthlyRate;
        Walk walk(inputs, settings, walkRate, levels.basePayment);
        sink.start(walk.expectedRows());
        levels.totalInterest = walk.run(levels.financedAmount, sink);
        return std::nullopt;
    } catch (const FloatError& error) {
        return ComputeFailure{error.what()};
    } catch (const Advisory& advisory) {
        return ComputeFailure{std::string(advisory.message)};
    }
}

// Sinks: what a walk keeps of its rows, and what it gives back at the end.
struct KeepRows {
    std::vector<ScheduleRow> rows;
    void start(std::size_t expected) { rows.reserve(expected); }
    bool operator()(const ScheduleRow& row)
    {
        rows.push_back(row);
        return true;
    }
    Amortization take(Amortization levels)
    {
        levels.rows = std::move(rows);
        return levels;
    }
};

struct KeepOutline {
    ScheduleOutline outline;
    void start(std::size_t) {}
    bool operator()(const ScheduleRow& row)
    {
        ++outline.payments;
        outline.lastDate = row.date;
        outline.addSums(row);
        return true;
    }
    ScheduleOutline take(const Amortization&) { return outline; }
};

struct KeepFirstRow {
    ScheduleRow row;
    void start(std::size_t) {}
    bool operator()(const ScheduleRow& first)
    {
        row = first;
        return false;
    }
    ScheduleRow take(const Amortization&) { return row; }
};

template <class Sink>
auto computeWith(const LoanInputs& inputs, const FormatSettings& settings, Sink sink)
    -> std::variant<decltype(sink.take(Amortization{})), ComputeFailure>
{
    Amortization levels;
    if (auto failure = walkLoan(inputs, settings, levels, sink))
        return *std::move(failure);
    return sink.take(std::move(levels));
}

} // namespace

std::variant<Amortization, ComputeFailure> computeAmortization(const LoanInputs& inputs,
                                                               const FormatSettings& settings)
{
    return computeWith(inputs, settings, KeepRows{});
}

std::variant<ScheduleOutline, ComputeFailure> computeOutline(const LoanInputs& inputs,
                                                             const FormatSettings& settings)
{
    return computeWith(inputs, settings, KeepOutline{});
}

std::variant<ScheduleRow, ComputeFailure> computeFirstRow(const LoanInputs& inputs,
                                                          const FormatSettings& settings)
{
    return computeWith(inputs, settings, KeepFirstRow{});
}

ScheduleOutline outlineOf(const Amortization& amortization)
{
    // The last row's date once, not a copy of every row's on the way.
    ScheduleOutline outline;
    for (const ScheduleRow& row : amortization.rows)
        outline.addSums(row);
    outline.payments = static_cast<std::int64_t>(amortization.rows.size());
    if (!amortization.rows.empty())
        outline.lastDate = amortization.rows.back().date;
    return outline;
}

std::optional<ScheduleOutline> outlineWithoutExtras(const LoanInputs& inputs,
                                                    const Amortization& amortization,
                                                    const FormatSettings& settings)
{
    if (!hasExtraPayments(inputs))
        return outlineOf(amortization);
    auto outcome = computeOutline(withoutExtraPayments(inputs), settings);
    if (auto* outline = std::get_if<ScheduleOutline>(&outcome))
        return std::move(*outline);
    return std::nullopt;
}

} // namespace calc
