#pragma once

#include "Deal.h"

#include <array>
#include <optional>
#include <string_view>
#include <variant>

namespace calc {

// One figure of the deal as the outputs that show it list it.
struct DealLine {
    std::string_view caption;
    // An amount, or a text: the tax base as a loan file writes it, and who
    // pays the tax and fees ("financed" or "paid at signing").
    std::variant<Money, std::string_view> value;
    // What the figure counts, in a sentence, for a reader who asks.
    std::string_view meaning;
};

// The deal's figures in the order a dealer's worksheet has them: the price,
// what the deal adds to it and takes off, then what it comes to.
std::array<DealLine, 15> dealLines(const Deal& deal);

// The same worksheet ending as a contract itemizes its amount financed:
// what the loan lends, less the prepaid finance charge (the loan fee, a
// negative line), is the amount financed of the box. On one page with the box, no caption
// names two figures.
std::array<DealLine, 17> worksheetLines(const Deal& deal);

// One column of the disclosure box as a contract frames it.
struct BoxColumn {
    std::string_view heading; // "ANNUAL PERCENTAGE RATE", "FINANCE CHARGE", ...
    std::string_view meaning; // the sentence under the heading
    // An amount, or the APR in percent; empty for an APR that no rate gives
    // and for an amount without cents.
    std::optional<long double> figure;
    bool isRate = false;
};

// The box's four columns: APR, finance charge, amount financed, total of
// payments.
std::array<BoxColumn, 4> boxColumns(const Disclosure& box);

} // namespace calc
