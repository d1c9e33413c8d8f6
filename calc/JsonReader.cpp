#include "JsonReader.h"

#include <charconv>

namespace calc::detail {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

void appendUtf8(std::string& out, unsigned codePoint)
{
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

} // namespace

void JsonReader::readObject(std::string_view text, const Visitor& visit)
{
    JsonReader reader(text);
    if (text.substr(0, byteOrderMark.size()) == byteOrderMark)
        reader.pos_ = byteOrderMark.size();
    reader.skipSpace();
    reader.expect('{', "\"{\": the file must hold a JSON object");
    reader.skipSpace();
    if (!reader.take('}')) {
        for (;;) {
            reader.skipSpace();
            if (reader.peek() != '"')
                reader.fail("expected a key in double quotes");
            const std::size_t keyOffset = reader.pos_;
            const std::string key = reader.readString();
            reader.skipSpace();
            reader.expect(':', "\":\" after the key");
            reader.skipSpace();
            visit(key, keyOffset, reader.readValue());
            reader.skipSpace();
            if (reader.take(','))
                continue;
            reader.expect('}', "\",\" or \"}\"");
            break;
        }
    }
    reader.skipSpace();
    if (!reader.atEnd())
        reader.fail("more text after the end of the object");
}

std::pair<std::size_t, std::size_t> JsonReader::place(std::string_view text, std::size_t offset)
{
    std::size_t line = 1;
    std::size_t column = 1;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            ++column;
        }
    }
    return {line, column};
}

void JsonReader::fail(std::string what) const
{
    failAt(pos_, std::move(what));
}

void JsonReader::failAt(std::size_t offset, std::string what) const
{
    if (offset >= text_.size())
        what = "the file ends too early: " + what;
    throw JsonFailure{offset, std::move(what)};
}

bool JsonReader::take(char c)
{
    if (atEnd() || text_[pos_] != c)
        return false;
    ++pos_;
    return true;
}

void JsonReader::expect(char c, std::string_view what)
{
    if (!take(c))
        fail("expected " + std::string(what));
}

void JsonReader::skipSpace()
{
    while (!atEnd() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r'))
        ++pos_;
}

std::string JsonReader::readString()
{
    const std::size_t start = pos_++;
    std::string out;
    for (;;) {
        if (atEnd())
            failAt(start, "a text in quotes that never ends");
        const auto byte = static_cast<unsigned char>(text_[pos_]);
        if (byte == '"') {
            ++pos_;
            return out;
        }
        if (byte == '\\') {
            readEscape(out);
        } else if (byte < 0x20) {
            fail("a control character inside a text (write it as an escape such as \\n)");
        } else if (byte < 0x80) {
            out += static_cast<char>(byte);
            ++pos_;
        } else {
            readUtf8(out);
        }
    }
}

void JsonReader::readEscape(std::string& out)
{
    const std::size_t start = pos_++;
    const char c = peek();
    constexpr std::string_view escapes = "\"\\/bfnrt";
    constexpr std::string_view meanings = "\"\\/\b\f\n\r\t";
    if (const auto at = escapes.find(c); c != '\0' && at != std::string_view::npos) {
        out += meanings[at];
        ++pos_;
        return;
    }
    if (c != 'u')
        failAt(start, "an unknown escape after \"\\\"");
    ++pos_;
    unsigned codePoint = readHex4();
    if (codePoint >= 0xDC00 && codePoint <= 0xDFFF)
        failAt(start, "half of a surrogate pair");
    if (codePoint >= 0xD800 && codePoint <= 0xDBFF) {
        if (!take('\\') || !take('u'))
            failAt(start, "half of a surrogate pair");
        const unsigned low = readHex4();
        if (low < 0xDC00 || low > 0xDFFF)
            failAt(start, "half of a surrogate pair");
        codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (low - 0xDC00);
    }
    if (codePoint == 0)
        failAt(start, "a NUL character inside a text");
    appendUtf8(out, codePoint);
}

unsigned JsonReader::readHex4()
{
    unsigned value = 0;
    const std::string_view digits = text_.substr(pos_, 4);
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    if (digits.size() < 4 || error != std::errc() || end != digits.data() + 4)
        fail("four hexadecimal digits after \"\\u\"");
    pos_ += 4;
    return value;
}

// One multi-byte UTF-8 character, checked: no overlong forms, no
// surrogates, nothing beyond U+10FFFF.
void JsonReader::readUtf8(std::string& out)
{
    const auto lead = static_cast<unsigned char>(text_[pos_]);
    int continuations = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        continuations = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        continuations = 2;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        continuations = 3;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        fail("bytes that are not UTF-8");
    }
    for (int i = 1; i <= continuations; ++i) {
        const std::size_t at = pos_ + static_cast<std::size_t>(i);
        const auto byte = at < text_.size() ? static_cast<unsigned char>(text_[at]) : 0;
        if (byte < low || byte > high)
            fail("bytes that are not UTF-8");
        low = 0x80;
        high = 0xBF;
    }
    const auto length = static_cast<std::size_t>(continuations) + 1;
    out.append(text_.substr(pos_, length));
    pos_ += length;
}

void JsonReader::readDigits()
{
    if (!isDigit(peek()))
        fail("a digit");
    while (isDigit(peek()))
        ++pos_;
}

std::string JsonReader::readNumber()
{
    const std::size_t start = pos_;
    take('-');
    if (!take('0'))
        readDigits();
    if (take('.'))
        readDigits();
    if (peek() == 'e' || peek() == 'E') {
        ++pos_;
        if (!take('+'))
            take('-');
        readDigits();
    }
    return std::string(text_.substr(start, pos_ - start));
}

std::string JsonReader::readLiteral()
{
    const std::size_t start = pos_;
    while (peek() >= 'a' && peek() <= 'z')
        ++pos_;
    const std::string_view word = text_.substr(start, pos_ - start);
    if (word != "true" && word != "false" && word != "null")
        failAt(start, "expected a value");
    return std::string(word);
}

JsonValue JsonReader::readValue()
{
    JsonValue value;
    value.offset = pos_;
    const char c = peek();
    if (c == '"') {
        value.kind = JsonValue::Kind::string;
        value.text = readString();
    } else if (c == '-' || isDigit(c)) {
        value.kind = JsonValue::Kind::number;
        value.text = readNumber();
    } else if (c == '{' || c == '[') {
        value.kind = JsonValue::Kind::container;
        skipContainer();
    } else {
        value.kind = JsonValue::Kind::literal;
        value.text = readLiteral();
    }
    return value;
}

// Arrays and objects nest without recursion: the brackets still open are
// kept in a string, innermost last.
void JsonReader::skipContainer()
{
    std::string open(1, text_[pos_++]);
    bool mayClose = true;
    while (!open.empty()) {
        skipSpace();
        if (mayClose && take(open.back() == '{' ? '}' : ']')) {
            open.pop_back();
        } else {
            if (open.back() == '{') {
                if (peek() != '"')
                    fail("expected a key in double quotes");
                readString();
                skipSpace();
                expect(':', "\":\" after the key");
                skipSpace();
            }
            if (peek() == '{' || peek() == '[') {
                open += text_[pos_++];
                mayClose = true;
                continue;
            }
            readValue();
        }
        mayClose = false;
        afterElement(open);
    }
}

// After an element: a comma leads to the next one, a closing bracket ends
// the container, and perhaps the ones around it.
void JsonReader::afterElement(std::string& open)
{
    while (!open.empty()) {
        skipSpace();
        if (take(','))
            return;
        const char close = open.back() == '{' ? '}' : ']';
        if (!take(close))
            fail(std::string("expected \",\" or \"") + close + "\"");
        open.pop_back();
    }
}

} // namespace calc::detail
