#pragma once

#include <optional>
#include <string_view>

namespace calc {

// What the sales tax is charged on. States differ: most tax the price as
// typed, some the price less the trade-in, a few the price less the trade-in
// and the rebate.
enum class TaxBase { price, tradeIn, tradeInAndRebate };

// The forms files and options use: "price", "trade-in", "trade-in-and-rebate".
std::string_view taxBaseText(TaxBase base);
// Exactly one of those forms, or nothing.
std::optional<TaxBase> taxBaseFromText(std::string_view text);

} // namespace calc
