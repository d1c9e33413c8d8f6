#pragma once

#include "calc/FormatSettings.h"
#include "calc/ScheduleTable.h"

#include <QString>
#include <string>

class QWidget;

namespace window {

// "Export Schedule as CSV...": the rows the grid shows, as amortize prints
// them.
class ScheduleCsv {
public:
    // calc's schedule CSV (the line DATE,PAYMENT,PRINCIPAL_PAID,INTEREST_PAID,
    // TOTAL_INTEREST,BALANCE, then a line per row, the reals in the table's
    // text form with "." as the decimal separator) with each date as MM/YYYY.
    // The settings are those the table's dates were written with.
    static std::string text(const calc::ScheduleTable& table, const calc::FormatSettings& settings);

    // Asks for a file, suggesting the given name, and writes it whole or not
    // at all. An empty schedule gets the advisory of the other exports.
    static void save(QWidget* parent, const calc::ScheduleTable& table,
                     const calc::FormatSettings& settings, const QString& suggested);
};

} // namespace window
