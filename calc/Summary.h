#pragma once

#include "Amortization.h"
#include "FormatSettings.h"
#include "LoanInputs.h"

#include <array>
#include <string>
#include <string_view>

namespace calc {

// One figure of the summary: its value label, the caption beside it and the
// formatted value.
struct SummaryItem {
    std::string_view label;
    std::string_view caption;
    std::string value;
};

using Summary = std::array<SummaryItem, 9>;

// The nine figures in display order, from the values the computation read
// and the rows it produced (which must not be empty).
Summary makeSummary(const LoanInputs& inputs, const Amortization& amortization,
                    const FormatSettings& settings);

} // namespace calc
