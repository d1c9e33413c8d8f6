#include "TaxBase.h"

#include <array>
#include <utility>

namespace calc {

namespace {
constexpr std::array<std::pair<TaxBase, std::string_view>, 3> texts{{
    {TaxBase::price, "price"},
    {TaxBase::tradeIn, "trade-in"},
    {TaxBase::tradeInAndRebate, "trade-in-and-rebate"},
}};
} // namespace

std::string_view taxBaseText(TaxBase base)
{
    for (const auto& [value, text] : texts)
        if (value == base)
            return text;
    return texts.front().second;
}

std::optional<TaxBase> taxBaseFromText(std::string_view text)
{
    for (const auto& [value, form] : texts)
        if (form == text)
            return value;
    return std::nullopt;
}

} // namespace calc
