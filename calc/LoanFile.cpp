#include "LoanFile.h"

#include "InputChecks.h"
#include "JsonReader.h"
#include "JsonString.h"
#include "LoanFields.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace calc {

namespace {

using detail::JsonFailure;
using detail::JsonReader;
using detail::JsonValue;

constexpr std::string_view formatName = "Calvorin loan";

const FormatSettings fileFormat{".", ",", "/"};

std::string quoted(std::string_view text)
{
    return std::string(1, '"').append(text).append(1, '"');
}

// The top-level members the file gives, by key: "format", "version", the
// fields' keys in the table's order, "note".
class Members {
public:
    Members()
    {
        names_.push_back("format");
        names_.push_back("version");
        for (const LoanFieldRow& row : loanFields())
            names_.push_back(row.key);
        names_.push_back("note");
        values_.resize(names_.size());
    }

    void add(const std::string& name, std::size_t keyOffset, const JsonValue& value)
    {
        const auto found = std::ranges::find(names_, name);
        if (found == names_.end())
            return;
        auto& slot = values_[static_cast<std::size_t>(found - names_.begin())];
        if (slot)
            throw JsonFailure{keyOffset, quoted(name) + " is given twice"};
        slot = value;
    }

    const std::optional<JsonValue>& format() const { return values_[0]; }
    const std::optional<JsonValue>& version() const { return values_[1]; }
    const std::optional<JsonValue>& field(LoanField field) const
    {
        return values_[2 + static_cast<std::size_t>(field)];
    }
    const std::optional<JsonValue>& note() const { return values_.back(); }

private:
    std::vector<std::string_view> names_;
    std::vector<std::optional<JsonValue>> values_;
};

[[noreturn]] void refuse(const JsonValue& value, std::string_view key, std::string_view rule)
{
    throw JsonFailure{value.offset, quoted(key) + " " + std::string(rule)};
}

// A value named in a message: a long one cut, so that the message stays a
// line.
std::string shortened(std::string_view text)
{
    constexpr std::size_t longest = 12;
    return text.size() <= longest ? std::string(text)
                                  : std::string(text.substr(0, longest)) + "...";
}

bool isDigits(std::string_view text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

void checkFormat(const Members& members)
{
    const auto& format = members.format();
    if (!format)
        throw LoanFileError{0, 0, "not a Calvorin loan file: it has no \"format\""};
    if (format->kind != JsonValue::Kind::string || format->text != formatName)
        refuse(*format, "format", "must be \"Calvorin loan\": this is no Calvorin loan file");
    const auto& version = members.version();
    if (!version)
        throw LoanFileError{0, 0, "the loan file has no \"version\""};
    if (version->kind != JsonValue::Kind::number || !isDigits(version->text) ||
        version->text == "0")
        refuse(*version, "version", "must be a whole number from 1");
    // JSON writes no leading zeros, so that numbers compare as their digits
    // do: the longer the later.
    const std::string newest = std::to_string(LoanFile::version);
    const std::string& given = version->text;
    if (given.size() > newest.size() || (given.size() == newest.size() && given > newest))
        refuse(*version, "version",
               shortened(given) + " is newer than this Calvorin reads (" + newest +
                   " at most): the file comes from a newer Calvorin");
}

// "must be \"months\" or \"years\"".
std::string oneOf(const LoanFieldRow& row)
{
    std::string rule = "must be ";
    for (std::size_t i = 0; i < row.values.size(); ++i) {
        if (i > 0)
            rule += i + 1 == row.values.size() ? " or " : ", ";
        rule += quoted(row.values[i]);
    }
    return rule;
}

std::string readNumber(const LoanFieldRow& row, const JsonValue& value)
{
    if (value.kind != JsonValue::Kind::string && value.kind != JsonValue::Kind::number)
        refuse(value, row.key, "must be a number in quotes, such as \"25000\"");
    const std::string_view text = stripControls(value.text);
    if (!isFieldText(row, text, fileFormat))
        refuse(value, row.key, "is not a valid numeric value");
    return std::string(text);
}

// A field's value in the file's text form, or the rule it breaks.
std::string readValue(const LoanFieldRow& row, const JsonValue& value)
{
    const auto is = [&value](JsonValue::Kind kind) { return value.kind == kind; };
    switch (row.kind) {
    case FieldKind::real:
    case FieldKind::integer:
        return readNumber(row, value);
    case FieldKind::month:
        // JSON writes no leading zeros: the text is the month's.
        if (is(JsonValue::Kind::number) && isFieldText(row, value.text, fileFormat))
            return value.text;
        refuse(value, row.key, "must be a whole number from 1 to 12");
    case FieldKind::date:
        if (is(JsonValue::Kind::string) && isFieldText(row, value.text, fileFormat))
            return value.text;
        refuse(value, row.key, "must be a date written YYYY-MM-DD, such as \"2027-01-15\"");
    case FieldKind::choice:
        if (is(JsonValue::Kind::string) && isFieldText(row, value.text, fileFormat))
            return value.text;
        refuse(value, row.key, oneOf(row));
    case FieldKind::flag:
        if (is(JsonValue::Kind::literal) && isFieldText(row, value.text, fileFormat))
            return value.text;
        refuse(value, row.key, "must be true or false");
    }
    refuse(value, row.key, "is not known");
}

std::optional<std::string> readNote(const Members& members)
{
    const auto& value = members.note();
    if (!value)
        return std::nullopt;
    if (value->kind != JsonValue::Kind::string)
        refuse(*value, "note", "must be a text in quotes");
    return value->text;
}

LoanFile readMembers(const Members& members)
{
    checkFormat(members);
    LoanFile loan;
    for (const LoanFieldRow& row : loanFields())
        if (const auto& value = members.field(row.field))
            loan.value(row.field) = readValue(row, *value);
    loan.note = readNote(members);
    return loan;
}

// A value as the file writes it: months and flags bare, the others in
// quotes.
std::string jsonValue(const LoanFieldRow& row, std::string_view text)
{
    if (row.kind == FieldKind::month || row.kind == FieldKind::flag)
        return std::string(text);
    std::string json;
    appendJsonString(json, text);
    return json;
}

LoanFileError tooLarge()
{
    return {0, 0, "the file is larger than 1 MiB; no loan file is that large"};
}

// An open file descriptor, closed when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

LoanFileError systemError()
{
    return {0, 0, std::strerror(errno)};
}

// The one decimal separator of a number, swapped for another.
std::string swapSeparator(std::string_view text, std::string_view from, std::string_view to)
{
    const auto at = from.empty() ? std::string_view::npos : text.find(from);
    if (at == std::string_view::npos)
        return std::string(text);
    std::string out(text.substr(0, at));
    out += to;
    out += text.substr(at + from.size());
    return out;
}

} // namespace

std::variant<LoanFile, LoanFileError> LoanFile::parse(std::string_view bytes)
{
    if (bytes.size() > maxBytes)
        return tooLarge();
    Members members;
    try {
        JsonReader::readObject(
            bytes, [&members](const std::string& key, std::size_t keyOffset,
                              const JsonValue& value) { members.add(key, keyOffset, value); });
        return readMembers(members);
    } catch (const LoanFileError& error) {
        return error;
    } catch (const JsonFailure& failure) {
        const auto [line, column] = JsonReader::place(bytes, failure.offset);
        return LoanFileError{line, column, failure.what};
    }
}

std::variant<LoanFile, LoanFileError> LoanFile::read(const std::string& path)
{
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0)
        return systemError();
    struct stat status {};
    if (::fstat(file.get(), &status) != 0)
        return systemError();
    if (!S_ISREG(status.st_mode))
        return LoanFileError{0, 0, "not a regular file"};
    if (static_cast<std::size_t>(status.st_size) > maxBytes)
        return tooLarge();
    std::string bytes(maxBytes + 1, '\0');
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t got = ::read(file.get(), bytes.data() + filled, bytes.size() - filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return systemError();
        if (got == 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    bytes.resize(filled);
    return parse(bytes);
}

std::string LoanFile::text() const
{
    // The fields written, and the oldest version that holds them all.
    std::vector<const LoanFieldRow*> written;
    int needed = 1;
    for (const LoanFieldRow& row : loanFields()) {
        const auto& text = value(row.field);
        if (text && (row.fileVersion == 1 || !isDefault(row, *text))) {
            written.push_back(&row);
            needed = std::max(needed, row.fileVersion);
        }
    }
    std::string out = "{";
    const auto member = [&out](std::string_view key, std::string_view json) {
        out += out.size() == 1 ? "\n    " : ",\n    ";
        appendJsonString(out, key);
        out += ": ";
        out += json;
    };
    std::string format;
    appendJsonString(format, formatName);
    member("format", format);
    member("version", std::to_string(needed));
    for (const LoanFieldRow* row : written)
        member(row->key, jsonValue(*row, *value(row->field)));
    if (note) {
        std::string json;
        appendJsonString(json, *note);
        member("note", json);
    }
    return out + "\n}\n";
}

std::variant<LoanFile, LoanField> LoanFile::fromFields(const UserInterface& ui,
                                                       const FormatSettings& settings)
{
    LoanFile loan;
    for (const LoanFieldRow& row : loanFields()) {
        const std::string given = ui.fieldText(row.field);
        const bool typed = row.kind == FieldKind::real || row.kind == FieldKind::integer;
        const std::string_view text = typed ? stripControls(given) : std::string_view(given);
        if (!isFieldText(row, text, typed ? settings : fileFormat))
            return row.field;
        loan.value(row.field) = row.kind == FieldKind::real
                                    ? swapSeparator(text, settings.decimalSeparator, ".")
                                    : std::string(text);
    }
    return loan;
}

std::string LoanFile::typedText(LoanField field, std::string_view stored,
                                const FormatSettings& settings)
{
    if (fieldRow(field).kind != FieldKind::real)
        return std::string(stored);
    return swapSeparator(stored, ".", settings.decimalSeparator);
}

} // namespace calc
