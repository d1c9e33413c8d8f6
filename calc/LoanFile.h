#pragma once

#include "DateSerial.h"
#include "FormatSettings.h"
#include "LoanField.h"
#include "LoanFileError.h"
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
// one member per row of the table of loan fields (LoanFields.h), under its
// key. Each member is optional: one the file lacks keeps the reader's default.
struct LoanFile {
    // Each field's value in the file's text form: a number as typed but with
    // "." as the decimal separator and no grouping.
    std::array<std::optional<std::string>, loanFieldCount> values;
    std::optional<std::string> note; // UTF-8

    // The newest version read: 2, whose deal fields (rebate, fees...)
    // version 1 lacks. A file is written as the oldest version that holds
    // what it keeps, so that a loan without a deal opens in older copies.
    static constexpr int version = 2;
    static constexpr std::size_t maxBytes = 1 << 20;

    std::optional<std::string>& value(LoanField field)
    {
        return values[static_cast<std::size_t>(field)];
    }
    const std::optional<std::string>& value(LoanField field) const
    {
        return values[static_cast<std::size_t>(field)];
    }

    // Reads a loan file's bytes. Keys it does not know are ignored; a file
    // that is no JSON, no loan, of a newer version, over maxBytes, or that
    // holds a value the calculator would refuse is refused with the place
    // of the fault. Linear in the input.
    static std::variant<LoanFile, LoanFileError> parse(std::string_view bytes);
    // Reads the file at a path: only a regular file of at most maxBytes;
    // a pipe or a device is refused without waiting on it.
    static std::variant<LoanFile, LoanFileError> read(const std::string& path);

    // The file's text: the values that are set, in the table's order, one a
    // line, but not those of a version after 1 at their default; "version"
    // is the highest version of a field written. Texts must be valid UTF-8.
    std::string text() const;

    // Every field as a file keeps it, read from a user interface (a typed
    // number without the blanks around it, the locale's decimal separator
    // turned into "."), or the first field, in the table's order, whose text
    // is no value of it.
    static std::variant<LoanFile, LoanField> fromFields(const UserInterface& ui,
                                                        const FormatSettings& settings);
    // What a user interface shows of a stored value: a real with the
    // locale's decimal separator.
    static std::string typedText(LoanField field, std::string_view stored,
                                 const FormatSettings& settings);
};

} // namespace calc
