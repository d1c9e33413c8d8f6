#pragma once

#include "DateSerial.h"
#include "FormatSettings.h"
#include "LoanField.h"
#include "LoanInputs.h"
#include "UserInterface.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace calc {

// What a field holds: it says how the field's text reads, how a loan file
// writes it and which control the window shows it in.
enum class FieldKind {
    real,    // typed; "." as the decimal separator, or the locale's in the window
    integer, // typed; a 32-bit integer
    month,   // "1" (January) to "12", a list of month names in the window
    date,    // "YYYY-MM-DD", a date picker in the window
    choice,  // one of the row's values, a list in the window
    flag,    // "true" or "false", a check box in the window
};

// The readers of the fields. Each reads the fields it needs in the table's
// order and stops at the first refusal, so that the user sees one message
// and the focus lands on the first bad field.
namespace reading {
inline constexpr unsigned computation = 1;   // "Compute Amortization", amortize
inline constexpr unsigned report = 2;        // the printed report's header
inline constexpr unsigned affordability = 4; // the window's "What can I afford?"
} // namespace reading

struct LoanFieldRow;

// A field's value in the inputs: a real, a whole number (the term, a
// month), a date, a choice's value in the file's text form, or a flag.
using FieldValue = std::variant<long double, std::int32_t, Date, std::string_view, bool>;

// The field's member of LoanInputs: stores a text into it (false when the
// text is no value of the field) and gives its value.
struct FieldMember {
    bool (*store)(const LoanFieldRow& row, std::string_view text, const FormatSettings& settings,
                  LoanInputs& inputs);
    FieldValue (*value)(const LoanFieldRow& row, const LoanInputs& inputs);
};

// The field's option of amortize, which is also its column of --batch.
struct LoanOption {
    std::string_view name;  // without the dashes
    std::string_view value; // what --help calls its value; none for a switch
    std::string_view help;  // what --help says of it, before the default

    // A switch takes no value on the command line: it sets the field's last
    // value ("years", "true"). In a --batch column it takes yes or no.
    bool isSwitch() const { return value.empty(); }
};

// One field of a loan, as every part of the program knows it.
struct LoanFieldRow {
    LoanField field;
    std::string_view key; // its name in code and in a loan file
    FieldKind kind;
    // In the file's text form; empty for a date, whose default is today.
    std::string_view defaultText;
    FieldMember member;
    LoanOption option;
    std::string_view control;                      // the window's object name of its control
    std::string_view caption;                      // the label the window shows beside it
    std::span<const std::string_view> values = {}; // a choice's, in the file's text form
    std::span<const std::string_view> items = {};  // the window's list of them, or of months
    unsigned readers = reading::computation;
    // The highest value of an amount that has no negative meaning: a value
    // below 0 or above it is refused, naming the field. None for the loan's
    // own fields, whose values the computation judges.
    std::optional<long double> amountCeiling = std::nullopt;
    // The first version of the loan file that holds the field. A field of a
    // later version than 1 is left out of a file while it holds its
    // default, so that the files of loans that do not use it stay as they
    // were, and open in the copies of Calvorin that came before it.
    int fileVersion = 1;
};

// The table, one row per LoanField in its order: the order in which a loan
// file, --help and amortize's JSON list the fields, and every reader reads
// them.
std::span<const LoanFieldRow> loanFields();
const LoanFieldRow& fieldRow(LoanField field);
// The field whose option (or --batch column) has this name, if any.
const LoanFieldRow* fieldWithOption(std::string_view name);

// The default in the file's text form, today for a date.
std::string defaultText(const LoanFieldRow& row, const Date& today);
// Whether a text, in the file's text form, is a value of the field. A real
// reads with the settings' decimal separator.
bool isFieldText(const LoanFieldRow& row, std::string_view text, const FormatSettings& settings);
// Whether a value of the field, in the file's text form, is its default
// (numbers by their value).
bool isDefault(const LoanFieldRow& row, std::string_view text);
// The text of a switch set on or off.
std::string_view switchText(const LoanFieldRow& row, bool on);

// The deal's amounts stop far above any vehicle, where their cents are still
// exact in every sum they take part in.
inline constexpr long double dealAmountCeiling = 1e9L;

// Whether the field's value in the inputs lies within its bounds.
bool withinBounds(const LoanFieldRow& row, const LoanInputs& inputs);

// "YYYY-MM-DD", as loan files, amortize and the window's fields give dates.
std::string isoDateText(const Date& date);
std::optional<Date> readIsoDate(std::string_view text);

// Reads the fields a reader reads from the user interface, in the table's
// order, stopping at the first refusal (which has shown its message and
// focused the field). Fields it does not read keep LoanInputs' defaults.
std::optional<LoanInputs> readLoanInputs(UserInterface& ui, const FormatSettings& settings,
                                         unsigned reader = reading::computation);

} // namespace calc
