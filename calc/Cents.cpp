#include "Cents.h"

#include "Rounding.h"

#include <cmath>

namespace calc {

namespace {

Money checkedCents(std::int64_t count)
{
    if (count <= -moneyLimit * 100 || count >= moneyLimit * 100)
        return std::nullopt;
    return Cents{count};
}

// floor(a / b) for b > 0, where C++ division truncates towards 0.
std::int64_t floorDivide(std::int64_t a, std::int64_t b)
{
    const std::int64_t quotient = a / b;
    return quotient * b > a ? quotient - 1 : quotient;
}

} // namespace

Money operator+(Money a, Money b)
{
    if (!a || !b)
        return std::nullopt;
    return checkedCents(a->count + b->count);
}

Money operator-(Money a, Money b)
{
    if (!a || !b)
        return std::nullopt;
    return checkedCents(a->count - b->count);
}

Money centsOfMills(std::int64_t mills)
{
    if (mills <= -millsLimit || mills >= millsLimit)
        return std::nullopt;
    return checkedCents(floorDivide(mills + 5, 10));
}

Money centsOf(long double amount)
{
    const long double mills = roundHalfToEven(amount * 1000);
    if (!(std::fabs(mills) < static_cast<long double>(millsLimit)))
        return std::nullopt;
    // Through a double, exact below the limit: a long double goes to an
    // integer only by way of a change of the x87 rounding mode.
    return centsOfMills(static_cast<std::int64_t>(static_cast<double>(mills)));
}

Money centsOfStored(double stored)
{
    if (!(std::fabs(stored) < static_cast<double>(moneyLimit)))
        return std::nullopt;
    return centsOfMills(millsOf(stored));
}

long double unitsOf(Cents cents)
{
    // A quotient of two exact integers rounds once.
    return static_cast<long double>(cents.count) / 100;
}

std::optional<long double> unitsOf(Money money)
{
    if (!money)
        return std::nullopt;
    return unitsOf(*money);
}

} // namespace calc
