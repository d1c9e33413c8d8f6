#include "JsonWriter.h"

#include "NumberText.h"

#include <charconv>

namespace cli {

void JsonWriter::beforeValue()
{
    if (!first_)
        out_ += ',';
    first_ = false;
}

void JsonWriter::beginObject()
{
    beforeValue();
    out_ += '{';
    first_ = true;
}

void JsonWriter::endObject()
{
    out_ += '}';
    first_ = false;
}

void JsonWriter::beginArray()
{
    beforeValue();
    out_ += '[';
    first_ = true;
}

void JsonWriter::endArray()
{
    out_ += ']';
    first_ = false;
}

void JsonWriter::key(std::string_view name)
{
    string(name);
    out_ += ':';
    first_ = true;
}

void JsonWriter::string(std::string_view text)
{
    beforeValue();
    constexpr char hex[] = "0123456789abcdef";
    out_ += '"';
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out_ += '\\';
            out_ += c;
        } else if (byte < 0x20 || byte == 0x7F) {
            out_ += "\\u00";
            out_ += hex[byte >> 4];
            out_ += hex[byte & 0xF];
        } else {
            out_ += c;
        }
    }
    out_ += '"';
}

void JsonWriter::number(std::string_view digits)
{
    beforeValue();
    out_ += digits;
}

void JsonWriter::integer(std::int64_t value)
{
    char buffer[24];
    number({buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr});
}

void JsonWriter::real(double value)
{
    beforeValue();
    appendShortest(out_, value);
}

void JsonWriter::real(long double value)
{
    beforeValue();
    appendShortest(out_, value);
}

void JsonWriter::null()
{
    number("null");
}

} // namespace cli
