#include "Apr.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <span>

namespace calc {

namespace {

using Run = PaymentStream::Run;

// The solver works in x = ln(1 + i), the monthly force of interest: every
// real x is a rate above -100 %, and the worth of the payments, the sum of
// payment_k e^(-kx), falls steadily from +inf to 0 as x grows. So there is
// exactly one root, and the search for a bracket around it always ends.

// e^-x + e^-2x + ... + e^-mx, where growth is e^x - 1: the textbook
// (1 - e^-mx) / (e^x - 1) loses every digit near x = 0, expm1 none.
long double annuityFactor(long double x, long double growth, std::int64_t m)
{
    if (x == 0)
        return static_cast<long double>(m);
    return -std::expm1(-static_cast<long double>(m) * x) / growth;
}

// A yearly rate in thousandths of a percent, and back to a force of interest.
long double thousandthsOf(long double x)
{
    return 1200000 * std::expm1(x);
}
long double forceOf(long double thousandths)
{
    return std::log1p(thousandths / 1200000);
}

struct Point {
    long double x = 0;
    long double excess = 0; // the worth of the payments at x less the amount
};

// excess(low) > 0 > excess(high), or both the root itself.
struct Bracket {
    Point low;
    Point high;

    long double width() const { return high.x - low.x; }
    // Far below what a thousandth of a percent needs, and far above the
    // spacing of long doubles, so that halving always ends.
    bool narrow() const
    {
        return width() <= std::max(std::fabs(low.x), std::fabs(high.x)) * 0x1p-60L ||
               width() <= 0x1p-100L;
    }
};

class Solver {
public:
    Solver(std::span<const Run> runs, long double amount) : runs_(runs), amount_(amount) {}

    Point at(long double x) const
    {
        const long double growth = std::expm1(x);
        long double worth = 0;
        for (const Run& run : runs_)
            worth += run.payment * std::exp(-static_cast<long double>(run.before) * x) *
                     annuityFactor(x, growth, run.count);
        return {x, worth - amount_};
    }

    // A first guess below the root, by Jensen's inequality: the payments are
    // worth at least their total discounted over their mean time.
    long double start() const
    {
        long double total = 0;
        long double weightedMonths = 0;
        for (const Run& run : runs_) {
            const long double count = static_cast<long double>(run.count);
            total += run.payment * count;
            weightedMonths += run.payment * (count * static_cast<long double>(run.before) +
                                             count * (count + 1) / 2);
        }
        return (std::log(total) - std::log(amount_)) / (weightedMonths / total);
    }

    // Steps away from a guess, doubling the step, until the root is between.
    // Beyond |x| = 2^14 the worth is 0 or +inf, so that takes at most some
    // eighty steps.
    Bracket bracket(long double guess) const
    {
        Point from = at(guess);
        if (from.excess == 0)
            return {from, from};
        const bool rootAbove = from.excess > 0;
        long double step = std::max(std::fabs(guess) / 8, 0x1p-64L);
        for (;;) {
            const Point to = at(rootAbove ? from.x + step : from.x - step);
            if (rootAbove != (to.excess > 0))
                return rootAbove ? Bracket{from, to} : Bracket{to, from};
            from = to;
            step *= 2;
        }
    }

    // Regula falsi with the Illinois halving of the end that stays, and a
    // bisection whenever three steps have not halved the bracket: superlinear
    // on this convex curve, and never more than about 3 x 120 steps.
    Bracket refine(Bracket b) const
    {
        int lastMoved = 0; // -1: the low end, +1: the high end
        long double widthBefore = b.width();
        for (int step = 1; !b.narrow(); ++step) {
            long double x = b.low.x + b.width() * (b.low.excess / (b.low.excess - b.high.excess));
            if (step % 3 == 0) {
                if (b.width() > widthBefore / 2)
                    x = b.low.x + b.width() / 2;
                widthBefore = b.width();
            }
            if (!(x > b.low.x && x < b.high.x))
                x = b.low.x + b.width() / 2;
            const Point p = at(x);
            if (p.excess == 0)
                return {p, p};
            if (p.excess > 0) {
                b.low = p;
                if (lastMoved < 0)
                    b.high.excess /= 2;
                lastMoved = -1;
            } else {
                b.high = p;
                if (lastMoved > 0)
                    b.low.excess /= 2;
                lastMoved = 1;
            }
        }
        return b;
    }

    // The root in thousandths of a percent, rounded as the root itself
    // rounds: where the bracket spans a half thousandth, the sign of the
    // excess there says on which side the root lies. A root on the half
    // itself goes away from zero, as the figures' format rounds.
    std::optional<long double> roundedPercent(const Bracket& b) const
    {
        const long double low = thousandthsOf(b.low.x);
        const long double high = thousandthsOf(b.high.x);
        if (!std::isfinite(high))
            return std::nullopt;
        if (!(high < 0x1p62L))
            return (low + (high - low) / 2) / 1000;
        long double lowest = std::round(low);
        long double highest = std::round(high);
        while (lowest < highest) {
            const long double middle = std::floor(lowest + (highest - lowest) / 2);
            const long double half = middle + 0.5L;
            const long double excess = at(forceOf(half)).excess;
            if (excess > 0 || (excess == 0 && half >= 0))
                lowest = middle + 1;
            else
                highest = middle;
        }
        return lowest / 1000 + 0.0L; // never "-0.000"
    }

private:
    std::span<const Run> runs_;
    long double amount_;
};

} // namespace

void PaymentStream::add(double payment)
{
    total_ += payment;
    if (!(payment >= 0 && payment <= DBL_MAX)) {
        valid_ = false;
    } else if (payment > 0) {
        if (!runs_.empty() && runs_.back().payment == payment &&
            runs_.back().before + runs_.back().count == months_)
            ++runs_.back().count;
        else
            runs_.push_back({payment, months_, 1});
    }
    ++months_;
}

long double PaymentStream::total() const
{
    return total_;
}

std::optional<long double> PaymentStream::annualPercentageRate(long double amount) const
{
    if (!valid_ || runs_.empty() || !(amount > 0 && amount <= LDBL_MAX))
        return std::nullopt;
    const Solver solver(runs_, amount);
    return solver.roundedPercent(solver.refine(solver.bracket(solver.start())));
}

} // namespace calc
