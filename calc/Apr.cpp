#include "Apr.h"

#include "IntegerSearch.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <optional>
#include <span>

namespace calc {

namespace {

using Run = PaymentStream::Run;

// The solver works in x = ln(1 + i), the monthly force of interest: every
// real x is a rate above -100 %, and the worth of the payments, the sum of
// payment_k e^(-kx), falls from +inf to 0 as x grows, and is convex. So
// there is exactly one root, and Newton's method, kept inside the bracket
// found so far, comes to it from anywhere.

// A yearly rate in thousandths of a percent, and back to a force of interest.
template <class Real> Real thousandthsOf(Real x)
{
    return 1200000 * std::expm1(x);
}
// How far a small step from x moves the yearly rate, in thousandths of a
// percent: the slope of thousandthsOf() times the step.
template <class Real> Real thousandthsMoved(Real x, Real step)
{
    return 1200000 * std::exp(x) * step;
}
long double forceOf(long double thousandths)
{
    return std::log1p(thousandths / 1200000);
}

// Beyond these the worth is 0 or +inf in long double.
constexpr long double farthest = 0x1p15L;

// What narrow() allows at x: far below what a thousandth of a percent
// needs, and above the spacing of long doubles, so that halving ends.
long double tolerance(long double x)
{
    return std::max(std::fabs(x) * 0x1p-60L, 0x1p-100L);
}

template <class Real> struct PointOf {
    Real x = 0;
    Real excess = 0; // the worth of the payments at x less the amount
    Real newton = 0; // where Newton's method goes from x
};
using Point = PointOf<long double>;

// excess(low) > 0 > excess(high), or both the root itself.
struct Bracket {
    Point low;
    Point high;

    long double width() const { return high.x - low.x; }
    bool narrow() const { return width() <= std::max(tolerance(low.x), tolerance(high.x)); }
};

// Where the solver leaves the root: a bracket, and its best guess inside.
struct Estimate {
    Bracket bracket;
    long double root = 0;
};

// A run of payments scaled by a power of 2, with the payment's logarithm.
struct ScaledRun {
    long double payment = 0;
    long double logPayment = 0;
    std::int64_t before = 0;
    std::int64_t count = 0;
};

class Solver {
public:
    // The payments and the amount are scaled alike by a power of 2, which
    // leaves the rate as it is: the amount near 1 as long as no payment comes
    // near overflow or the denormals, so that the worth near the root never
    // sinks into the denormals, where long double loses its digits. Payments
    // are doubles, so such a power always exists.
    Solver(std::span<const Run> runs, long double amount)
    {
        int largest = INT_MIN;
        int smallest = INT_MAX;
        for (const Run& run : runs) {
            if (run.payment > 0) {
                largest = std::max(largest, std::ilogb(run.payment));
                smallest = std::min(smallest, std::ilogb(run.payment));
            }
        }
        const int scale = std::clamp(-std::ilogb(amount), -16300 - smallest, 16000 - largest);
        runs_.reserve(runs.size());
        for (const Run& run : runs) {
            const long double payment = std::ldexp(static_cast<long double>(run.payment), scale);
            if (payment > 0)
                runs_.push_back({payment, std::log(payment), run.before, run.count});
        }
        amount_ = std::ldexp(amount, scale);
    }

    // Each run of m payments of p, its first one month after b months, is
    // worth p e^(-bx) (e^-x + ... + e^-mx) = p e^(-bx) (1 - e^-mx) / (e^x - 1),
    // which expm1 keeps exact near x = 0. The large factors go into one
    // exponential with ln p, lest one of them leave the range of long double
    // while the worth is still in it: e^(ln p - bx), and below 0, where e^-mx
    // grows, e^(ln p - (b + m)x) (e^mx - 1) / (e^x - 1). Three exponentials
    // and a logarithm at most for a schedule without extras, however long.
    // Newton's step is taken on the logarithm of the worth, which is convex
    // too but nearly straight where one payment outweighs the others, so that
    // a poor guess costs a step or two, not hundreds. In long double for
    // the answer; in double for a quick first guess (quickPercent()).
    template <class Real> PointOf<Real> at(Real x) const
    {
        const Real growth = std::expm1(x);
        Real worth = 0;
        Real slope = 0;
        for (const ScaledRun& run : runs_) {
            const Real before = static_cast<Real>(run.before);
            const Real m = static_cast<Real>(run.count);
            const Real payment = static_cast<Real>(run.payment);
            const Real logPayment = static_cast<Real>(run.logPayment);
            // Where mx is tiny the slope of the annuity, m e^-mx / (e^x - 1)
            // - annuity e^x / (e^x - 1), loses its digits; its value at 0 is
            // close enough there for a Newton step.
            const bool flat = std::fabs(m * x) < Real(0x1p-20L);
            Real weight = 0;
            Real annuity = 0;
            Real annuitySlope = 0;
            // A single payment, as the last one is, needs no second
            // exponential: e^-x - 1 = -(e^x - 1) / e^x = -1 / (1 + 1 / (e^x - 1)),
            // the last form still -1 where e^x - 1 overflows.
            const bool single = run.count == 1;
            if (x < 0 && !flat) {
                weight = std::exp(logPayment - (before + m) * x);
                // The annuity times e^mx.
                annuity = single ? 1 : std::expm1(m * x) / growth;
                annuitySlope = (m - annuity * (1 + growth)) / growth;
            } else {
                weight = run.before == 0 ? payment : std::exp(logPayment - before * x);
                const Real tail = // e^-mx - 1
                    single ? -1 / (1 + 1 / growth) : std::expm1(-m * x);
                annuity = x == 0 ? m : -tail / growth;
                annuitySlope =
                    flat ? -m * (m + 1) / 2 : (m * (1 + tail) - annuity * (1 + growth)) / growth;
            }
            worth += weight * annuity;
            slope += weight * (annuitySlope - before * annuity);
        }
        const Real amount = static_cast<Real>(amount_);
        const Real excess = worth - amount;
        // Near the root ln(1 + u) = u - u^2/2 to far more digits than a
        // Newton step needs.
        const Real u = excess / amount;
        const Real logRatio = std::fabs(u) < Real(0x1p-20L) ? u - u * u / 2 : std::log1p(u);
        return {x, excess, x - logRatio * (worth / slope)};
    }

    // A first guess below the root, by Jensen's inequality: the payments are
    // worth at least their total discounted over their mean time.
    long double start() const
    {
        long double total = 0;
        long double weightedMonths = 0;
        for (const ScaledRun& run : runs_) {
            const long double count = static_cast<long double>(run.count);
            total += run.payment * count;
            weightedMonths += run.payment * (count * static_cast<long double>(run.before) +
                                             count * (count + 1) / 2);
        }
        return std::clamp((std::log(total) - std::log(amount_)) / (weightedMonths / total),
                          -farthest, farthest);
    }

    // The rounded root by way of a guess worked out in double precision,
    // whose Newton steps cost a fraction of long double's: the two looks at
    // the halves of the guess's thousandth settle the rounding exactly, as
    // roundedPercent() would. Empty where they do not (a guess a thousandth
    // off, or no number), for the long double solver to take over.
    std::optional<long double> quickPercent(long double guess) const
    {
        double x = static_cast<double>(guess);
        for (int step = 0; step < 8; ++step) {
            const PointOf<double> p = at(x);
            if (!std::isfinite(p.newton))
                return std::nullopt;
            const double move = p.newton - x;
            x = p.newton;
            if (std::fabs(thousandthsMoved(x, move)) < 1e-6)
                break;
        }
        const double thousandths = std::round(thousandthsOf(x));
        if (!(std::fabs(thousandths) < 0x1p52))
            return std::nullopt;
        const auto k = static_cast<std::int64_t>(thousandths);
        if (roundsAbove(static_cast<long double>(k) - 0.5L) &&
            !roundsAbove(static_cast<long double>(k) + 0.5L))
            return static_cast<long double>(k) / 1000 + 0.0L; // never "-0.000"
        return std::nullopt;
    }

    // The short way for the usual stream: from a guess below the root,
    // Newton's steps on the convex logarithm of the worth stay below it and
    // close in on it, each evaluated point a lower end of the bracket. Once a
    // step moves the rate by less than a thousandth, the error of its end is
    // of the order of the square of that step: a guess that roundedPercent()
    // settles with one look where it rounds as the last point does, the whole
    // range above that point its upper end. Empty, for solve() to take over,
    // where the steps leave that path or take long.
    std::optional<Estimate> newtonFromBelow(long double guess) const
    {
        for (int step = 0; step < 8; ++step) {
            const Point p = at(guess);
            if (!(p.excess > 0) || !(p.newton >= p.x) || !(p.newton < farthest))
                return std::nullopt;
            if (thousandthsMoved(p.x, p.newton - p.x) < 1)
                return Estimate{{p, Point{farthest, -amount_, farthest}}, p.newton};
            guess = p.newton;
        }
        return std::nullopt;
    }

    // Newton's method on the logarithm of the worth, from the guess. Until
    // the root is bracketed a step goes twice as far as Newton says, and at
    // least twice as far as the step before, so that a poor guess costs few
    // steps. Then a step that would leave the bracket, or that is not half
    // the one two steps before, gives way to halving it, as in the rtsafe of
    // Numerical Recipes. It ends when the bracket is narrow, or once a Newton
    // step settles the rate to far less than a thousandth.
    std::optional<Estimate> solve(long double guess) const
    {
        Point p = at(guess);
        std::optional<Point> low;
        std::optional<Point> high;
        long double reach = std::max(std::fabs(guess) / 64, 0x1p-64L);
        // Some eighty steps at most: the reach doubles, and beyond 2^15 the
        // worth is 0 or +inf. A worth that is no number would be a fault of
        // this code; it gives no rate rather than no end.
        for (int step = 0; !(low && high); ++step) {
            if (std::isnan(p.excess) || step == 200)
                return std::nullopt;
            if (p.excess == 0)
                return Estimate{{p, p}, p.x};
            (p.excess > 0 ? low : high) = p;
            if (!(low && high))
                p = at(outward(p, low ? 1 : -1, reach));
        }
        Bracket b{*low, *high};
        long double lastStep = b.width();
        long double stepBefore = b.width();
        // Far more steps than the halving alone needs: the bracket then
        // stays what it is, and roundedPercent() settles the rest.
        for (int step = 0; step < 1000 && !b.narrow(); ++step) {
            const long double newton = p.newton;
            const bool inside = newton > b.low.x && newton < b.high.x;
            // Where Newton's step moves the rate by less than a thousandth of
            // a thousandth, its end is all that roundedPercent() needs: its
            // looks at the half thousandths settle the rounding exactly.
            if (inside && std::fabs(thousandthsMoved(p.x, newton - p.x)) < 1e-3L)
                return Estimate{b, newton};
            long double next =
                inside && std::fabs(newton - p.x) <= std::fabs(stepBefore) / 2 ? newton : middle(b);
            // Newton's method has come to the root from one side: a point
            // just past it closes the bracket.
            if (inside && std::fabs(newton - p.x) <= tolerance(p.x) / 2)
                next = newton + (p.excess > 0 ? 1 : -1) * tolerance(newton) / 2;
            stepBefore = lastStep;
            lastStep = next - p.x;
            p = at(next);
            if (std::isnan(p.excess))
                return std::nullopt;
            if (p.excess == 0)
                return Estimate{{p, p}, p.x};
            (p.excess > 0 ? b.low : b.high) = p;
        }
        return Estimate{b, middle(b)};
    }

    // The root in thousandths of a percent, rounded as the root itself
    // rounds: the sign of the excess at a half thousandth says on which side
    // the root lies. The estimate's own thousandth is looked at first, so
    // that two looks at its halves mostly settle it.
    std::optional<long double> roundedPercent(const Estimate& e) const
    {
        const long double root = thousandthsOf(e.root);
        if (!std::isfinite(root))
            return std::nullopt;
        if (!(root < 0x1p62L))
            return root / 1000;
        // The bracket may still reach far beyond the root, where Newton's
        // method ended it; the root itself is far below 2^62.
        const auto lowest = static_cast<std::int64_t>(std::round(thousandthsOf(e.bracket.low.x)));
        const auto highest = static_cast<std::int64_t>(
            std::round(std::min(thousandthsOf(e.bracket.high.x), 0x1p62L)));
        if (highest <= lowest)
            return static_cast<long double>(lowest) / 1000 + 0.0L;
        const std::int64_t rounded = lastHolding(
            lowest, static_cast<std::int64_t>(std::round(root)), highest + 1,
            [&](std::int64_t k) { return roundsAbove(static_cast<long double>(k) - 0.5L); });
        return static_cast<long double>(rounded) / 1000 + 0.0L; // never "-0.000"
    }

private:
    // Whether the root, in thousandths of a percent, rounds above a half
    // thousandth: lies above it, or on it when it is above 0 (the figures'
    // format rounds halves away from zero).
    bool roundsAbove(long double half) const
    {
        const long double excess = at(forceOf(half)).excess;
        return excess > 0 || (excess == 0 && half >= 0);
    }

    static long double middle(const Bracket& b) { return b.low.x + b.width() / 2; }

    // The next point away from p, towards the root in `direction`.
    static long double outward(const Point& p, int direction, long double& reach)
    {
        const long double told = 2 * (p.newton - p.x) * direction;
        const long double next = p.x + direction * (told > reach ? told : reach);
        reach *= 2;
        return std::clamp(next, -farthest, farthest);
    }

    std::vector<ScaledRun> runs_;
    long double amount_ = 0;
};

} // namespace

Money PaymentStream::total() const
{
    MillsSum sum;
    for (const Run& run : runs_)
        sum.add(run.payment, run.count);
    return sum.cents();
}

std::optional<long double> PaymentStream::annualPercentageRate(long double amount) const
{
    const auto fine = [](const Run& run) { return run.payment >= 0 && run.payment <= DBL_MAX; };
    const auto paying = [](const Run& run) { return run.payment > 0; };
    if (!std::all_of(runs_.begin(), runs_.end(), fine) ||
        !std::any_of(runs_.begin(), runs_.end(), paying) || !(amount > 0 && amount <= LDBL_MAX))
        return std::nullopt;
    const Solver solver(runs_, amount);
    const long double start = solver.start();
    if (const auto quick = solver.quickPercent(start))
        return quick;
    auto estimate = solver.newtonFromBelow(start);
    if (!estimate)
        estimate = solver.solve(start);
    return estimate ? solver.roundedPercent(*estimate) : std::nullopt;
}

} // namespace calc
