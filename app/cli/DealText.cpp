#include "DealText.h"

#include "CentsText.h"
#include "calc/DealLines.h"
#include "calc/NumberFormat.h"

#include <algorithm>
#include <array>
#include <variant>
#include <vector>

namespace cli {

namespace {

const calc::FormatSettings dotted;

// An amount without cents: one too large for them to be exact.
constexpr std::string_view noCents = "\u2014";

std::string amount(long double value)
{
    return calc::formatFloat("#,0.00", value, dotted);
}

// A figure of the deal or the box as text: amounts as the summary shows
// them, the APR as "6.742%".
struct FigureText {
    std::string operator()(const calc::Money& value) const
    {
        return value ? amount(calc::unitsOf(*value)) : std::string(noCents);
    }
    std::string operator()(std::string_view text) const { return std::string(text); }
};

std::string figureText(const calc::BoxColumn& column)
{
    if (!column.figure)
        return column.isRate ? "n/a" : std::string(noCents);
    return column.isRate ? calc::formatFloat("#,0.000", *column.figure, dotted) + "%"
                         : amount(*column.figure);
}

std::string padRight(std::string text, std::size_t width)
{
    text.resize(std::max(width, text.size()), ' ');
    return text;
}

std::string padLeft(const std::string& text, std::size_t width)
{
    return std::string(width > text.size() ? width - text.size() : 0, ' ') + text;
}

// A text broken into lines of at most `width` characters at its blanks.
std::vector<std::string> wrapped(std::string_view text, std::size_t width)
{
    std::vector<std::string> lines;
    std::string line;
    while (!text.empty()) {
        const std::size_t blank = text.find(' ');
        const std::string_view word = text.substr(0, blank);
        text.remove_prefix(blank == std::string_view::npos ? text.size() : blank + 1);
        if (!line.empty() && line.size() + 1 + word.size() > width) {
            lines.push_back(line);
            line.clear();
        }
        line.append(line.empty() ? "" : " ").append(word);
    }
    lines.push_back(line);
    return lines;
}

// The four columns framed side by side: headings and meanings on top, each
// column's lines as many as the longest's, the figures at the bottom.
std::string boxText(const calc::Disclosure& box)
{
    const auto columns = calc::boxColumns(box);
    std::array<std::string, columns.size()> figures;
    std::size_t width = 15;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        figures[i] = figureText(columns[i]);
        width = std::max(width, figures[i].size());
    }
    std::array<std::vector<std::string>, columns.size()> cells;
    std::size_t height = 0;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        cells[i] = wrapped(columns[i].heading, width);
        for (std::string& line : wrapped(columns[i].meaning, width))
            cells[i].push_back(std::move(line));
        height = std::max(height, cells[i].size());
    }
    std::string rule = "+";
    for (std::size_t i = 0; i < columns.size(); ++i)
        rule += std::string(width + 2, '-') + "+";
    rule += '\n';
    std::string text = rule;
    const auto row = [&](auto&& cellText) {
        text += '|';
        for (std::size_t i = 0; i < columns.size(); ++i)
            text += ' ' + cellText(i) + " |";
        text += '\n';
    };
    for (std::size_t line = 0; line < height; ++line)
        row([&](std::size_t i) {
            return padRight(line < cells[i].size() ? cells[i][line] : "", width);
        });
    row([&](std::size_t) { return std::string(width, ' '); });
    row([&](std::size_t i) { return padLeft(figures[i], width); });
    return text + rule;
}

} // namespace

std::string aprText(long double apr)
{
    return thousandthsText(apr);
}

std::string dealText(const calc::Deal& deal)
{
    const auto lines = calc::dealLines(deal);
    std::array<std::string, lines.size()> values;
    std::size_t captionWidth = 0;
    std::size_t valueWidth = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        values[i] = std::visit(FigureText{}, lines[i].value);
        captionWidth = std::max(captionWidth, lines[i].caption.size());
        valueWidth = std::max(valueWidth, values[i].size());
    }
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i)
        text += padRight(std::string(lines[i].caption), captionWidth + 2) +
                padLeft(values[i], valueWidth) + '\n';
    text += '\n';
    if (!deal.disclosure)
        return text +
               "No disclosure box: the loan without its extra payments cannot be computed.\n";
    return text + boxText(*deal.disclosure);
}

} // namespace cli
