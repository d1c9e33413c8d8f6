/*
 * Tests lastHolding, which takes an exclusive lower and upper bound, a guess and a predicate that
 * holds up to some integer and fails after it. The predicate used here holds exactly for k at most
 * the case's last value, asserts that every probe lies strictly between the bounds, and counts the
 * probes. The table cases cover guesses that are exact, too low, too high or outside the range, as
 * well as ranges near the int64 limits.
 */
#include "calc/IntegerSearch.h"

#include "CaseName.h"

#include <cstdint>
#include <gtest/gtest.h>

namespace {

struct SearchCase {
    const char* name;
    std::int64_t below, guess, above, last;
};

void PrintTo(const SearchCase& c, std::ostream* out)
{
    *out << c.name;
}

class LastHolding : public testing::TestWithParam<SearchCase> {};

// Finds the last integer where the predicate holds, testing only inside the
// range, and few of them.
TEST_P(LastHolding, FindsTheLimitFromAnyGuess)
{
    const SearchCase& c = GetParam();
    int tests = 0;
    const std::int64_t found = calc::lastHolding(c.below, c.guess, c.above, [&](std::int64_t k) {
        EXPECT_GT(k, c.below);
        EXPECT_LT(k, c.above);
        ++tests;
        return k <= c.last;
    });
    EXPECT_EQ(found, c.last);
    // The probe count stays under 130 even for the widest range below.
    EXPECT_LE(tests, 130);
}

// 2^62; in WholeRange the bounds lie 2^63 + 1 apart, which exceeds the int64 maximum.
constexpr std::int64_t wide = std::int64_t{1} << 62;

INSTANTIATE_TEST_SUITE_P(Cases, LastHolding,
                         testing::Values(SearchCase{"GuessIsTheAnswer", 0, 500, 1000, 500},
                                         SearchCase{"GuessBelow", 0, 3, 1 << 20, 777777},
                                         SearchCase{"GuessAbove", 0, 900000, 1 << 20, 12},
                                         SearchCase{"NothingAboveBelowHolds", 0, 40, 100, 0},
                                         SearchCase{"EverythingHolds", 0, 40, 100, 99},
                                         SearchCase{"GuessOutsideTheRange", -10, 5000, 10, 3},
                                         SearchCase{"NegativeRange", -wide, 0, wide, -123456789},
                                         SearchCase{"WholeRange", -wide - 1, 0, wide, wide - 2}),
                         testsupport::caseName);

// The guess equals the lower bound, which holds by definition, so one failing probe above it
// settles the answer.
TEST(LastHolding, AGuessAtWhatHoldsAlreadyCostsOneTest)
{
    int tests = 0;
    const auto found = calc::lastHolding(7, 7, 100, [&](std::int64_t k) {
        ++tests;
        return k <= 7;
    });
    EXPECT_EQ(found, 7);
    EXPECT_EQ(tests, 1);
}

// An exact guess takes two probes: one where it holds and one just above where it fails.
TEST(LastHolding, AGoodGuessCostsTwoTests)
{
    int tests = 0;
    const auto found = calc::lastHolding(0, 4093, 1 << 30, [&](std::int64_t k) {
        ++tests;
        return k <= 4093;
    });
    EXPECT_EQ(found, 4093);
    EXPECT_EQ(tests, 2);
}

} // namespace
