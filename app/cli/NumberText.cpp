#include "NumberText.h"

#include "calc/JsonNumber.h"

#include <charconv>
#include <cmath>

namespace cli {

void appendShortest(std::string& out, double value)
{
    char buffer[calc::jsonNumberRoom];
    out.append(buffer, calc::writeJsonNumber(buffer, value));
}

void appendShortest(std::string& out, long double value)
{
    const auto nearest = static_cast<double>(value);
    if (std::isfinite(nearest)) {
        appendShortest(out, nearest);
        return;
    }
    char buffer[64];
    out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

} // namespace cli
