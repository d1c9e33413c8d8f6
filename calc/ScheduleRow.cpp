/*
 * Maps schedule fields to and from their names, and holds short text inline. A field's position in
 * scheduleFieldNames equals its enum value.
 */
#include "ScheduleRow.h"

#include <algorithm>

namespace calc {

std::string_view fieldName(ScheduleField field)
{
    // The index is unchecked; the field must be one of the six.
    return scheduleFieldNames[static_cast<std::size_t>(field)];
}

// The match is exact and case-sensitive: "BALANCE" gives index 5, and "balance" gives nothing.
std::optional<ScheduleField> fieldByName(std::string_view name)
{
    const auto it = std::find(scheduleFieldNames.begin(), scheduleFieldNames.end(), name);
    if (it == scheduleFieldNames.end())
        return std::nullopt;
    return static_cast<ScheduleField>(it - scheduleFieldNames.begin());
}

DateText::DateText(std::string_view text)
{
    std::size_t size = std::min(text.size(), capacity);
    // Never cut a UTF-8 sequence in two.
    if (size < text.size())
        while (size > 0 && (static_cast<unsigned char>(text[size]) & 0xC0) == 0x80)
            --size;
    std::copy_n(text.begin(), size, chars_.begin());
    // size is at most 10, so it fits in a byte.
    size_ = static_cast<std::uint8_t>(size);
}

double ScheduleRow::real(ScheduleField field) const
{
    switch (field) {
    case ScheduleField::DATE:
        return 0;
    case ScheduleField::PAYMENT:
        return payment;
    case ScheduleField::PRINCIPAL_PAID:
        return principalPaid;
    case ScheduleField::INTEREST_PAID:
        return interestPaid;
    case ScheduleField::TOTAL_INTEREST:
        return totalInterest;
    case ScheduleField::BALANCE:
        return balance;
    }
    // Reached only for a value outside the enum.
    return 0;
}

} // namespace calc
