#pragma once

#include <cmath>
#include <compare>
#include <cstdint>
#include <optional>

namespace calc {

// An amount of money a buyer reads: a whole number of cents. Figures shown
// in cents are computed in it, so that a figure defined from others is
// exactly their sum or difference as shown.
struct Cents {
    std::int64_t count = 0;

    friend constexpr Cents operator+(Cents a, Cents b) { return {a.count + b.count}; }
    friend constexpr Cents operator-(Cents a, Cents b) { return {a.count - b.count}; }
    friend constexpr auto operator<=>(Cents, Cents) = default;
};

// A money figure, empty where its cents cannot be exact: its magnitude
// reaches moneyLimit, beyond which a stored double no longer holds every
// thousandth. Sums and differences are empty when a part is or when they
// reach the limit themselves.
using Money = std::optional<Cents>;

// Whole units of currency: far above any vehicle, and well below 2^41, where
// the doubles of the schedule stop telling thousandths apart.
inline constexpr std::int64_t moneyLimit = 1'000'000'000'000;
inline constexpr std::int64_t millsLimit = moneyLimit * 1000;

Money operator+(Money a, Money b);
Money operator-(Money a, Money b);

// The exact number of thousandths a stored schedule amount holds (a double
// rounded to thousandths). Only for amounts below moneyLimit: there the
// product lies within far less than a half of its integer, and below 2^51,
// where adding 1.5 x 2^52 rounds a double to an integer. Inline and in
// double arithmetic: the totals take three of these a row.
inline std::int64_t millsOf(double stored)
{
    constexpr double shift = 0x1.8p52;
    return static_cast<std::int64_t>((stored * 1000 + shift) - shift);
}

// Thousandths to cents, half a cent up (towards +infinity): the one rounding
// of a sum of stored amounts. Empty at or beyond moneyLimit.
Money centsOfMills(std::int64_t mills);

// A computed or typed amount: to the nearest thousandth, as the schedule
// keeps it, then to cents as above. Empty at or beyond moneyLimit, and for
// what is no number.
Money centsOf(long double amount);

// The cents of a stored schedule amount.
Money centsOfStored(double stored);

// Stored schedule amounts added exactly, in whole thousandths; its cents
// are empty once an amount or the sum leaves the range where that holds.
class MillsSum {
public:
    // The amount `times` over. Without a branch: the totals add three of
    // these a row. An amount out
    // of range, or no number, adds 0 (millsOf holds only in range) and
    // leaves the sum without cents. The sum is wide enough for any number
    // of rows, so its own range is looked at once, at the end.
    void add(double stored, std::int64_t times = 1)
    {
        const bool inRange = std::fabs(stored) < static_cast<double>(moneyLimit);
        inRange_ &= inRange;
        mills_ += Wide{millsOf(inRange ? stored : 0.0)} * times;
    }
    Money cents() const
    {
        // Beyond the limit centsOfMills() has none either; the narrowing
        // needs the sum below it first.
        if (!inRange_ || mills_ <= -millsLimit || mills_ >= millsLimit)
            return std::nullopt;
        return centsOfMills(static_cast<std::int64_t>(mills_));
    }

private:
    __extension__ using Wide = __int128; // GCC's and Clang's, on 64-bit targets
    Wide mills_ = 0;
    bool inRange_ = true;
};

// The amount in units, for what computes with it (the APR's solver).
long double unitsOf(Cents cents);
std::optional<long double> unitsOf(Money money);

} // namespace calc
