#pragma once

#include "DateSerial.h"
#include "FormatSettings.h"
#include "LoanFileError.h"
#include "LoanInputs.h"
#include "UserInterface.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace calc {

// The inputs of one loan as a loan file (".loan", UTF-8 JSON) keeps them:
//   {"format": "Calvorin loan", "version": 1, "amount": "25000", "rate": "4.5",
//    "term": "60", "termUnit": "months", "start": "2027-01-15",
//    "extraMonthly": "0", "extraYearly": "0", "extraMonth": 1, "extraOnce": "0",
//    "extraOnceDate": "2027-01-15", "down": "2000", "tradeIn": "0", "tax": "7",
//    "note": ""}
// Each member is optional: one the file lacks keeps the reader's default.
struct LoanFile {
    // The nine numbers, indexed by InputField, as typed but with "." as the
    // decimal separator and no grouping.
    std::array<std::optional<std::string>, 9> numbers;
    std::optional<TermUnit> termUnit;
    std::optional<int> extraMonth; // 1 is January
    std::optional<Date> start;
    std::optional<Date> extraOnceDate;
    std::optional<std::string> note; // UTF-8

    static constexpr int version = 1;
    static constexpr std::size_t maxBytes = 1 << 20;

    std::optional<std::string>& number(InputField field)
    {
        return numbers[static_cast<std::size_t>(field)];
    }
    const std::optional<std::string>& number(InputField field) const
    {
        return numbers[static_cast<std::size_t>(field)];
    }

    // Reads a loan file's bytes. Keys it does not know are ignored; a file
    // that is no JSON, no loan, of a newer version, over maxBytes, or that
    // holds a value the calculator would refuse is refused with the place
    // of the fault. Linear in the input.
    static std::variant<LoanFile, LoanFileError> parse(std::string_view bytes);
    // Reads the file at a path: only a regular file of at most maxBytes;
    // a pipe or a device is refused without waiting on it.
    static std::variant<LoanFile, LoanFileError> read(const std::string& path);

    // The file's text: the members that are set, in the order above, one a
    // line. Texts must be valid UTF-8.
    std::string text() const;

    // The nine typed fields as a file keeps them (blanks around a number
    // dropped, the locale's decimal separator turned into "."), or the first
    // field, in the computation's order, that does not read as a number.
    static std::variant<LoanFile, InputField> fromFields(const UserInterface& ui,
                                                         const FormatSettings& settings);
    // A number as the file keeps it, written with the locale's separator.
    static std::string typedNumber(std::string_view stored, const FormatSettings& settings);
};

} // namespace calc
