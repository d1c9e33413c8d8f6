#include "DealSheet.h"

#include "CellNumber.h"
#include "calc/DealLines.h"
#include "calc/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <variant>
#include <vector>

namespace output {

namespace {

constexpr const char* sheetName = "Deal";
constexpr const char* moneyFormat = "#,0.00";
constexpr const char* rateFormat = "0.000%";
constexpr std::string_view dealHeading = "DEAL";
constexpr std::string_view boxHeading = "DISCLOSURE";
constexpr std::string_view noBox =
    "No disclosure box: the loan without its extra payments cannot be computed.";
constexpr std::string_view noRate = "n/a";
// An amount whose cents cannot be exact.
constexpr std::string_view noCents = "\u2014";
// Room beside the text, and for the headings' bold type.
constexpr double padding = 2;

// A figure's cell: an amount in cents, a rate, or a text.
struct DealCell {
    std::variant<double, std::string> value;
    bool isRate = false;

    std::size_t width() const
    {
        if (const auto* text = std::get_if<std::string>(&value))
            return text->size();
        const double number = std::get<double>(value);
        return static_cast<std::size_t>(isRate ? moneyTextWidth(number * 100) + 1
                                               : moneyTextWidth(number));
    }
};

// A number beyond the range of a cell's double is shown as text.
DealCell numberCell(long double number, const char* picture, double cellValue, bool isRate)
{
    if (!std::isfinite(cellValue))
        return {calc::formatFloat(picture, number, {}) + (isRate ? "%" : ""), isRate};
    return {cellValue, isRate};
}

DealCell amountCell(long double amount)
{
    return numberCell(amount, "#,0.00", centsCellNumber(amount), false);
}

struct LineCell {
    DealCell operator()(const calc::Money& amount) const
    {
        if (!amount)
            return {std::string(noCents)};
        return {*centsCellNumber(amount)};
    }
    DealCell operator()(std::string_view text) const { return {std::string(text)}; }
};

DealCell boxCell(const calc::BoxColumn& column)
{
    if (!column.figure)
        return {std::string(column.isRate ? noRate : noCents)};
    if (column.isRate)
        return numberCell(*column.figure, "0.000", static_cast<double>(*column.figure / 100), true);
    return amountCell(*column.figure);
}

} // namespace

DealSheet::DealSheet(lxw_workbook* workbook)
    : SheetWriter(workbook, sheetName), heading_(addHeadingFormat()),
      money_(addNumberFormat(moneyFormat)), rate_(addNumberFormat(rateFormat))
{}

void DealSheet::write(const calc::Deal& deal)
{
    // A caption, its figure and, in the box, what the figure means.
    struct Row {
        std::string_view caption;
        DealCell cell;
        std::string_view meaning;
    };
    std::vector<Row> dealRows;
    for (const calc::DealLine& line : calc::dealLines(deal))
        dealRows.push_back({line.caption, std::visit(LineCell{}, line.value), {}});
    std::vector<Row> boxRows;
    if (deal.disclosure)
        for (const calc::BoxColumn& column : calc::boxColumns(*deal.disclosure))
            boxRows.push_back({column.heading, boxCell(column), column.meaning});

    std::size_t widths[3] = {boxHeading.size(), 0, 0};
    for (const auto* rows : {&dealRows, &boxRows})
        for (const Row& row : *rows) {
            widths[0] = std::max(widths[0], row.caption.size());
            widths[1] = std::max(widths[1], row.cell.width());
            widths[2] = std::max(widths[2], row.meaning.size());
        }
    for (lxw_col_t column = 0; column < 3 && !failed(); ++column)
        keep(worksheet_set_column(sheet_, column, column,
                                  static_cast<double>(widths[column]) + padding, nullptr));

    const auto writeRows = [this](lxw_row_t first, const std::vector<Row>& rows) {
        for (lxw_row_t at = first; const Row& row : rows) {
            writeText(at, 0, row.caption);
            if (const auto* number = std::get_if<double>(&row.cell.value)) {
                if (!failed())
                    keep(worksheet_write_number(sheet_, at, 1, *number,
                                                row.cell.isRate ? rate_ : money_));
            } else {
                writeText(at, 1, std::get<std::string>(row.cell.value));
            }
            if (!row.meaning.empty())
                writeText(at, 2, row.meaning);
            ++at;
        }
    };
    writeText(0, 0, dealHeading, heading_);
    writeRows(1, dealRows);
    // The box after a blank row.
    const auto boxStart = static_cast<lxw_row_t>(dealRows.size() + 2);
    if (!deal.disclosure) {
        writeText(boxStart, 0, noBox);
        return;
    }
    writeText(boxStart, 0, boxHeading, heading_);
    writeRows(boxStart + 1, boxRows);
}

void DealSheet::writeText(lxw_row_t row, lxw_col_t column, std::string_view text,
                          lxw_format* format)
{
    if (!failed())
        keep(worksheet_write_string(sheet_, row, column, std::string(text).c_str(), format));
}

} // namespace output
