#pragma once

#include "DateSerial.h"
#include "ScheduleRow.h"

#include <string_view>

namespace calc {

// The months of a walk one after another, each with its DATE text, stepped
// as integers: the day of the month plays no part in a payment month, so
// dates are not built. The text is written once and only its digits change.
class PaymentMonths {
public:
    // Starts at the month after `start`.
    PaymentMonths(const Date& start, std::string_view separator);

    // False past December 9999.
    bool valid() const { return year_ >= 1 && year_ <= maxYear; }
    int month() const { return month_; }
    // year * 12 + month - 1: months compare by it.
    int index() const { return index_; }
    const DateText& text() const { return text_; }

    void advance()
    {
        ++index_;
        if (month_ < 12) {
            ++month_;
            writeMonth();
            return;
        }
        month_ = 1;
        ++year_;
        writeMonth();
        writeYear();
    }

private:
    void writeMonth()
    {
        static constexpr char digits[] = "010203040506070809101112";
        text_.data()[0] = digits[2 * month_ - 2];
        text_.data()[1] = digits[2 * month_ - 1];
    }
    void writeYear();

    int year_ = 0;
    int month_ = 0;
    int index_ = 0;
    DateText text_;
    std::size_t yearAt_ = 0;   // where the year's digits start in the text
    std::size_t yearKept_ = 0; // how many of them a long separator leaves
};

} // namespace calc
