#include "OfferComparison.h"

#include "CsvFields.h"
#include "JsonWriter.h"
#include "LoanJson.h"
#include "LoanOptions.h"
#include "TerminalText.h"
#include "UsageError.h"
#include "calc/CsvField.h"
#include "calc/OfferFigures.h"

#include <algorithm>

namespace cli {

namespace {

constexpr std::string_view leastMark = " *";
constexpr std::string_view noMark = "  ";

// The columns a text takes on a terminal: one for each character, however
// many bytes its UTF-8 takes ("\u2014", a file's accented name), so that
// the columns line up.
std::size_t columnsOf(std::string_view text)
{
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char byte) {
        return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    }));
}

std::string paddedLeft(std::string_view text, std::size_t width)
{
    const std::size_t columns = columnsOf(text);
    return std::string(width > columns ? width - columns : 0, ' ') + std::string(text);
}

std::string paddedRight(std::string_view text, std::size_t width)
{
    const std::size_t columns = columnsOf(text);
    return std::string(text) + std::string(width > columns ? width - columns : 0, ' ');
}

// A message about a compared file, naming it after --compare: a loan file's
// own messages name it after the option that reads it.
std::string comparedFileMessage(const std::string& path, std::string message)
{
    constexpr std::string_view loadOption = "--load: ";
    if (message.starts_with(loadOption))
        return message.replace(0, loadOption.size(), "--compare: ");
    return "--compare: " + escapeControls(path) + ": " + message;
}

} // namespace

LoadedOffers loadOffers(std::span<const std::string> paths, const calc::Date& today)
{
    const calc::FormatSettings settings;
    LoadedOffers loaded;
    for (const std::string& path : paths) {
        try {
            LoanOptions loan = loanOfFile(path, today);
            auto computed = computeLoan(loan);
            if (!computed) {
                for (const std::string& message : loan.fields.messages())
                    loaded.refusals.push_back(comparedFileMessage(path, message));
                continue;
            }
            auto figures =
                calc::computeLoanFigures(computed->inputs, computed->amortization, settings);
            const auto offer = calc::offerOf(computed->inputs, computed->amortization,
                                             figures.totals, figures.deal);
            loaded.offers.push_back({path, std::move(*computed), std::move(figures), offer});
        } catch (const ValueError& error) {
            loaded.refusals.push_back(comparedFileMessage(path, error.what()));
        }
    }
    return loaded;
}

std::vector<calc::ComparedOffer> comparedOffers(std::span<const LoadedOffer> offers)
{
    std::vector<calc::ComparedOffer> compared;
    for (const LoadedOffer& loaded : offers)
        compared.push_back(loaded.offer);
    return compared;
}

void writeComparisonText(std::span<const LoadedOffer> offers,
                         const calc::DealComparison& comparison, OutputStream& out)
{
    const auto rows = calc::comparisonRows(comparedOffers(offers), comparison);
    std::size_t captionWidth = 0;
    for (const auto& row : rows)
        captionWidth = std::max(captionWidth, row.caption.size());
    std::vector<std::string> headings;
    std::vector<std::size_t> widths;
    for (std::size_t column = 0; column < offers.size(); ++column) {
        headings.push_back(escapeControls(offers[column].path));
        std::size_t width = columnsOf(headings.back());
        for (const auto& row : rows)
            width = std::max(width, columnsOf(calc::cellText(row, column, {})));
        widths.push_back(width);
    }
    std::string line = paddedRight("", captionWidth);
    for (std::size_t column = 0; column < offers.size(); ++column)
        line += "  " + paddedLeft(headings[column], widths[column]) + std::string(noMark);
    out.write(line + "\n");
    for (const auto& row : rows) {
        line = paddedRight(row.caption, captionWidth);
        for (std::size_t column = 0; column < offers.size(); ++column)
            line += "  " + paddedLeft(calc::cellText(row, column, {}), widths[column]) +
                    std::string(row.isBest(column) ? leastMark : noMark);
        out.write(line + "\n");
    }
    out.write("* the least of its row\n");
}

void writeComparisonCsv(std::span<const LoadedOffer> offers, const calc::DealComparison& comparison,
                        OutputStream& out)
{
    std::string text = "figure";
    for (const LoadedOffer& offer : offers) {
        text += ',';
        calc::appendCsvField(text, offer.path);
    }
    text += '\n';
    for (const auto& row : calc::comparisonRows(comparedOffers(offers), comparison)) {
        text += row.caption;
        for (std::size_t column = 0; column < offers.size(); ++column)
            text += ',' + calc::plainCellText(row, column);
        text += '\n';
        out.write(text);
        text.clear();
    }
    out.write(text);
}

void writeComparisonJson(std::span<const LoadedOffer> offers,
                         const calc::DealComparison& comparison, OutputStream& out)
{
    std::string text;
    JsonWriter json(text, [&out](std::string& written) {
        out.write(written);
        written.clear();
    });
    json.beginObject();
    json.key("deals");
    json.beginArray();
    for (const LoadedOffer& offer : offers) {
        json.beginObject();
        json.key("file");
        json.string(offer.path);
        writeLoanMembers(json, offer.loan, offer.figures, false);
        json.endObject();
    }
    json.endArray();
    json.key("cheapest");
    json.integer(static_cast<std::int64_t>(comparison.cheapest));
    json.key("breakEvenRate");
    json.beginArray();
    for (const auto& rate : comparison.breakEvenRates)
        rate ? json.number(calc::plainFigureText(calc::FigureKind::rate, *rate)) : json.null();
    json.endArray();
    json.endObject();
    text += '\n';
    out.write(text);
}

} // namespace cli
