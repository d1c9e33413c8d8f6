#pragma once

#include <algorithm>
#include <cstdint>

namespace calc {

// The highest integer in [below, above) at which `holds`, a predicate that
// holds up to some integer and not beyond; `below` is taken to hold and
// `above` not to, untested. From a guess near the answer: gallops to bracket
// it, then halves the bracket, so that a good guess costs a few tests and a
// poor one a few dozen; a guess at `below` costs no test of its own.
template <class Holds>
std::int64_t lastHolding(std::int64_t below, std::int64_t guess, std::int64_t above, Holds holds)
{
    std::int64_t yes = below;
    std::int64_t no = above;
    guess = std::clamp(guess, below, above - 1);
    std::int64_t step = 1;
    if (guess == below || holds(guess)) {
        yes = guess;
        while (step < above - yes && holds(yes + step)) {
            yes += step;
            step *= 2;
        }
        no = std::min(above, yes + step);
    } else {
        no = guess;
        while (no - step > below && !holds(no - step)) {
            no -= step;
            step *= 2;
        }
        yes = std::max(below, no - step);
    }
    while (no - yes > 1) {
        const std::int64_t middle = yes + (no - yes) / 2;
        (holds(middle) ? yes : no) = middle;
    }
    return yes;
}

} // namespace calc
