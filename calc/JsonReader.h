#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace calc::detail {

// By hand: QJsonDocument is Qt, which calc does without, and tells no place of a parsed value.

// A value at the top level of a JSON object. Strings hold their decoded
// UTF-8 text, numbers and literals (true, false, null) their text as written;
// arrays and objects are checked and skipped, their text left empty.
struct JsonValue {
    enum class Kind { string, number, literal, container };
    Kind kind = Kind::literal;
    std::string text;
    std::size_t offset = 0; // where the value starts
};

// Why a text is not JSON, and where.
struct JsonFailure {
    std::size_t offset = 0;
    std::string what;
};

// Reads a JSON text (RFC 8259, UTF-8, an optional byte-order mark) whose top
// level is an object, and hands each of its members to the visitor in file
// order. Time is linear in the text and the nesting of skipped values uses
// no recursion, so any input is safe. A string holding "\u0000" is refused.
// Throws JsonFailure; the visitor may throw it too.
class JsonReader {
public:
    using Visitor =
        std::function<void(const std::string& key, std::size_t keyOffset, const JsonValue& value)>;

    static void readObject(std::string_view text, const Visitor& visit);

    // Line and column (both from 1, the column in characters) of an offset.
    static std::pair<std::size_t, std::size_t> place(std::string_view text, std::size_t offset);

private:
    explicit JsonReader(std::string_view text) : text_(text) {}

    [[noreturn]] void fail(std::string what) const;
    [[noreturn]] void failAt(std::size_t offset, std::string what) const;
    bool atEnd() const { return pos_ >= text_.size(); }
    char peek() const { return atEnd() ? '\0' : text_[pos_]; }
    bool take(char c);
    void expect(char c, std::string_view what);
    void skipSpace();
    std::string readString();
    void readEscape(std::string& out);
    unsigned readHex4();
    void readUtf8(std::string& out);
    std::string readNumber();
    std::string readLiteral();
    void readDigits();
    JsonValue readValue();
    void skipContainer();
    void afterElement(std::string& open);

    std::string_view text_;
    std::size_t pos_ = 0;
};

} // namespace calc::detail
