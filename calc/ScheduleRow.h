#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace calc {

// The six fields of the schedule table, in table order.
enum class ScheduleField { DATE, PAYMENT, PRINCIPAL_PAID, INTEREST_PAID, TOTAL_INTEREST, BALANCE };

inline constexpr int scheduleFieldCount = 6;
inline constexpr std::array<std::string_view, scheduleFieldCount> scheduleFieldNames = {
    "DATE", "PAYMENT", "PRINCIPAL_PAID", "INTEREST_PAID", "TOTAL_INTEREST", "BALANCE"};

std::string_view fieldName(ScheduleField field);
std::optional<ScheduleField> fieldByName(std::string_view name);

// A text field of at most ten characters, held inline so that a row stays
// small and needs no allocation. Longer texts are cut at a character
// boundary.
class DateText {
public:
    static constexpr std::size_t capacity = 10;

    DateText() = default;
    explicit DateText(std::string_view text);

    std::string_view view() const { return {chars_.data(), size_}; }
    // The characters in place, to change some without changing the size.
    char* data() { return chars_.data(); }

private:
    std::array<char, capacity> chars_{};
    std::uint8_t size_ = 0;
};

// One monthly payment.
struct ScheduleRow {
    DateText date;
    double payment = 0;
    double principalPaid = 0;
    double interestPaid = 0;
    double totalInterest = 0;
    double balance = 0;

    // One of the five real fields; DATE has no real value and gives 0.
    double real(ScheduleField field) const;
};

static_assert(sizeof(ScheduleRow) <= 64, "a schedule row must stay within 64 bytes");

} // namespace calc
