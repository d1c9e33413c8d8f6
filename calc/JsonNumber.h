#pragma once

#include <cstddef>
#include <string>

namespace calc {

// A double as a JSON number: the shortest text that reads back as the same
// double ("248.712", "1e+16", "-0"). JSON has no infinities or NaN; they
// are written as null.
inline constexpr std::size_t jsonNumberRoom = 32;
char* writeJsonNumber(char* out, double value);
std::string jsonNumber(double value);

// An amount rounded to cents as the "#,0.00" picture rounds it (halves away
// from zero, from 18 significant digits): the double nearest those cents.
double roundToCents(long double amount);

} // namespace calc
