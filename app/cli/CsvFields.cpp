#include "CsvFields.h"

namespace cli {

namespace detail {

// Reads a quoted field starting after its opening quote; returns the index
// after the closing quote, or npos when the quote is left open.
std::size_t readQuoted(std::string_view line, std::size_t i, std::string& field)
{
    while (i < line.size()) {
        const auto quote = line.find('"', i);
        if (quote == std::string_view::npos)
            return std::string_view::npos;
        field.append(line.substr(i, quote - i));
        if (quote + 1 < line.size() && line[quote + 1] == '"') {
            field += '"';
            i = quote + 2;
        } else {
            return quote + 1;
        }
    }
    return std::string_view::npos;
}

} // namespace detail

bool splitCsvLine(std::string_view line, std::vector<std::string>& fields)
{
    fields.clear();
    std::size_t i = 0;
    for (;;) {
        std::string& field = fields.emplace_back();
        if (i < line.size() && line[i] == '"') {
            i = detail::readQuoted(line, i + 1, field);
            if (i == std::string_view::npos || (i < line.size() && line[i] != ','))
                return false;
        } else {
            const auto comma = line.find(',', i);
            const auto end = comma == std::string_view::npos ? line.size() : comma;
            field.assign(line.substr(i, end - i));
            i = end;
        }
        if (i >= line.size())
            return true;
        ++i; // the comma
    }
}

void appendCsvField(std::string& out, std::string_view text)
{
    if (text.find_first_of(",\"\n\r") == std::string_view::npos) {
        out += text;
        return;
    }
    out += '"';
    for (const char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

} // namespace cli
