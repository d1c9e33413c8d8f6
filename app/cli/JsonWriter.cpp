#include "JsonWriter.h"

#include "NumberText.h"
#include "calc/JsonString.h"

#include <charconv>

namespace cli {

void JsonWriter::beforeValue()
{
    if (!first_)
        out_ += ',';
    first_ = false;
}

void JsonWriter::drainIfLong()
{
    constexpr std::size_t longText = 1 << 16;
    if (drain_ && out_.size() >= longText)
        drain_(out_);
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
    calc::appendJsonString(out_, text);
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

void JsonWriter::boolean(bool value)
{
    number(value ? "true" : "false");
}

void JsonWriter::null()
{
    number("null");
}

} // namespace cli
