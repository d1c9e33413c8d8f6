/*
 * Builds the month text template once: two month digits, the separator, then four year digits, of
 * which DateText keeps at most ten characters in all.
 */
#include "PaymentMonths.h"

#include <algorithm>
#include <string>

namespace calc {

PaymentMonths::PaymentMonths(const Date& start, std::string_view separator)
    : text_("00" + std::string(separator) + "0000"), yearAt_(2 + separator.size())
{
    const YearMonth first = monthsAfter(start, 1);
    year_ = first.year;
    month_ = first.month;
    index_ = year_ * 12 + month_ - 1;
    // A five-character separator gives 11 characters cut to 10, so yearAt_ is 7 and yearKept_ is
    // min(3, 4) = 3.
    yearKept_ =
        text_.view().size() > yearAt_ ? std::min<std::size_t>(text_.view().size() - yearAt_, 4) : 0;
    writeMonth();
    writeYear();
}

void PaymentMonths::writeYear()
{
    char digits[4];
    writeDigits(digits, year_, 4);
    std::copy_n(digits, yearKept_, text_.data() + yearAt_);
}

} // namespace calc
