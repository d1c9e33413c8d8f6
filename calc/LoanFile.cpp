#include "LoanFile.h"

#include "InputChecks.h"
#include "JsonReader.h"
#include "NumberReader.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace calc {

namespace {

using detail::JsonFailure;
using detail::JsonReader;
using detail::JsonValue;

constexpr std::string_view formatName = "Calvorin loan";

// The file's keys, in the order a file is written.
enum class Key {
    format,
    version,
    amount,
    rate,
    term,
    termUnit,
    start,
    extraMonthly,
    extraYearly,
    extraMonth,
    extraOnce,
    extraOnceDate,
    down,
    tradeIn,
    tax,
    note,
};
constexpr std::array<std::string_view, static_cast<std::size_t>(Key::note) + 1> keyNames = {
    "format", "version",      "amount",      "rate",       "term",      "termUnit",
    "start",  "extraMonthly", "extraYearly", "extraMonth", "extraOnce", "extraOnceDate",
    "down",   "tradeIn",      "tax",         "note"};

struct NumberKey {
    Key key;
    InputField field;
};
constexpr NumberKey numberKeys[] = {
    {Key::amount, InputField::loanAmount},
    {Key::rate, InputField::interestRate},
    {Key::term, InputField::term},
    {Key::extraMonthly, InputField::extraMonthly},
    {Key::extraYearly, InputField::extraYearly},
    {Key::extraOnce, InputField::extraOnce},
    {Key::down, InputField::downPayment},
    {Key::tradeIn, InputField::tradeIn},
    {Key::tax, InputField::salesTax},
};

const FormatSettings fileFormat{".", ",", "/"};

std::string quoted(std::string_view text)
{
    return "\"" + std::string(text) + "\"";
}

// The top-level members the file gives, by key.
class Members {
public:
    void add(const std::string& name, std::size_t keyOffset, const JsonValue& value)
    {
        for (std::size_t k = 0; k < keyNames.size(); ++k) {
            if (keyNames[k] != name)
                continue;
            if (values_[k])
                throw JsonFailure{keyOffset, quoted(name) + " is given twice"};
            values_[k] = value;
            return;
        }
    }

    const std::optional<JsonValue>& operator[](Key key) const
    {
        return values_[static_cast<std::size_t>(key)];
    }

private:
    std::array<std::optional<JsonValue>, keyNames.size()> values_;
};

[[noreturn]] void refuse(const JsonValue& value, Key key, std::string_view rule)
{
    throw JsonFailure{value.offset,
                      quoted(keyNames[static_cast<std::size_t>(key)]) + " " + std::string(rule)};
}

// Whether a stripped text reads as the field's number: the term as an
// integer, every other field as a real.
bool readsAsNumber(InputField field, std::string_view text, const FormatSettings& settings)
{
    long double real = 0;
    std::int32_t integer = 0;
    return field == InputField::term ? tryStrToInt(text, integer)
                                     : tryStrToFloat(text, settings, real);
}

bool isDigits(std::string_view text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

void checkFormat(const Members& members)
{
    const auto& format = members[Key::format];
    if (!format)
        throw LoanFileError{0, 0, "not a Calvorin loan file: it has no \"format\""};
    if (format->kind != JsonValue::Kind::string || format->text != formatName)
        refuse(*format, Key::format, "must be \"Calvorin loan\": this is no Calvorin loan file");
    const auto& version = members[Key::version];
    if (!version)
        throw LoanFileError{0, 0, "the loan file has no \"version\""};
    if (version->kind != JsonValue::Kind::number || !isDigits(version->text) ||
        version->text == "0")
        refuse(*version, Key::version, "must be a whole number from 1");
    // JSON writes no leading zeros, so any other number is a later version.
    if (version->text != std::to_string(LoanFile::version))
        refuse(*version, Key::version,
               "is newer than this Calvorin reads (" + std::to_string(LoanFile::version) +
                   "): the file comes from a newer Calvorin");
}

std::optional<std::string> readNumber(const Members& members, Key key, InputField field)
{
    const auto& value = members[key];
    if (!value)
        return std::nullopt;
    if (value->kind != JsonValue::Kind::string && value->kind != JsonValue::Kind::number)
        refuse(*value, key, "must be a number in quotes, such as \"25000\"");
    const std::string_view text = stripControls(value->text);
    if (!readsAsNumber(field, text, fileFormat))
        refuse(*value, key, "is not a valid numeric value");
    return std::string(text);
}

std::optional<Date> readDate(const Members& members, Key key)
{
    const auto& value = members[key];
    if (!value)
        return std::nullopt;
    const std::string_view text = value->text;
    const bool shaped = value->kind == JsonValue::Kind::string && text.size() == 10 &&
                        text[4] == '-' && text[7] == '-' && isDigits(text.substr(0, 4)) &&
                        isDigits(text.substr(5, 2)) && isDigits(text.substr(8, 2));
    if (shaped) {
        const Date date{std::stoi(std::string(text.substr(0, 4))),
                        std::stoi(std::string(text.substr(5, 2))),
                        std::stoi(std::string(text.substr(8, 2)))};
        if (isValidDate(date))
            return date;
    }
    refuse(*value, key, "must be a date written YYYY-MM-DD, such as \"2027-01-15\"");
}

std::optional<TermUnit> readTermUnit(const Members& members)
{
    const auto& value = members[Key::termUnit];
    if (!value)
        return std::nullopt;
    if (value->kind == JsonValue::Kind::string && value->text == "months")
        return TermUnit::months;
    if (value->kind == JsonValue::Kind::string && value->text == "years")
        return TermUnit::years;
    refuse(*value, Key::termUnit, "must be \"months\" or \"years\"");
}

std::optional<int> readExtraMonth(const Members& members)
{
    const auto& value = members[Key::extraMonth];
    if (!value)
        return std::nullopt;
    if (value->kind == JsonValue::Kind::number && isDigits(value->text) &&
        value->text.size() <= 2) {
        const int month = std::stoi(value->text);
        if (month >= 1 && month <= 12)
            return month;
    }
    refuse(*value, Key::extraMonth, "must be a whole number from 1 to 12");
}

std::optional<std::string> readNote(const Members& members)
{
    const auto& value = members[Key::note];
    if (!value)
        return std::nullopt;
    if (value->kind != JsonValue::Kind::string)
        refuse(*value, Key::note, "must be a text in quotes");
    return value->text;
}

LoanFile readMembers(const Members& members)
{
    checkFormat(members);
    LoanFile loan;
    for (const NumberKey& number : numberKeys)
        loan.number(number.field) = readNumber(members, number.key, number.field);
    loan.termUnit = readTermUnit(members);
    loan.extraMonth = readExtraMonth(members);
    loan.start = readDate(members, Key::start);
    loan.extraOnceDate = readDate(members, Key::extraOnceDate);
    loan.note = readNote(members);
    return loan;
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

std::string jsonText(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escape[7];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned char>(c));
            out += escape;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string dateText(const Date& date)
{
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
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
    std::array<std::optional<std::string>, keyNames.size()> values;
    const auto set = [&values](Key key, std::string json) {
        values[static_cast<std::size_t>(key)] = std::move(json);
    };
    set(Key::format, jsonText(formatName));
    set(Key::version, std::to_string(version));
    for (const NumberKey& n : numberKeys)
        if (number(n.field))
            set(n.key, jsonText(*number(n.field)));
    if (termUnit)
        set(Key::termUnit, jsonText(*termUnit == TermUnit::years ? "years" : "months"));
    if (extraMonth)
        set(Key::extraMonth, std::to_string(*extraMonth));
    if (start)
        set(Key::start, jsonText(dateText(*start)));
    if (extraOnceDate)
        set(Key::extraOnceDate, jsonText(dateText(*extraOnceDate)));
    if (note)
        set(Key::note, jsonText(*note));
    std::string out = "{";
    for (std::size_t k = 0; k < keyNames.size(); ++k) {
        if (!values[k])
            continue;
        out += out.size() == 1 ? "\n    " : ",\n    ";
        out += jsonText(keyNames[k]) + ": " + *values[k];
    }
    return out + "\n}\n";
}

std::variant<LoanFile, InputField> LoanFile::fromFields(const UserInterface& ui,
                                                        const FormatSettings& settings)
{
    LoanFile loan;
    for (const NumberKey& n : numberKeys) {
        const std::string typed = ui.fieldText(n.field);
        const std::string_view text = stripControls(typed);
        if (!readsAsNumber(n.field, text, settings))
            return n.field;
        loan.number(n.field) = n.field == InputField::term
                                   ? std::string(text)
                                   : swapSeparator(text, settings.decimalSeparator, ".");
    }
    return loan;
}

std::string LoanFile::typedNumber(std::string_view stored, const FormatSettings& settings)
{
    return swapSeparator(stored, ".", settings.decimalSeparator);
}

} // namespace calc
