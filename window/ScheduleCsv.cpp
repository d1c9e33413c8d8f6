#include "ScheduleCsv.h"

#include "ModalBoxes.h"
#include "TextSave.h"
#include "calc/Messages.h"
#include "calc/ScheduleCsv.h"
#include "translations/CalcTexts.h"

#include <QCoreApplication>
#include <QDir>

namespace window {

std::string ScheduleCsv::text(const calc::ScheduleTable& table,
                              const calc::FormatSettings& settings)
{
    const std::string_view separator = settings.dateSeparator;
    std::string out(calc::scheduleCsvHeading);
    out.reserve(out.size() + table.rows().size() * calc::scheduleCsvLineRoom);
    char line[calc::scheduleCsvLineRoom];
    for (const calc::ScheduleRow& row : table.rows()) {
        const std::string_view written(line, calc::writeScheduleCsvLine(line, row) - line);
        // The date as MM/YYYY, whatever separator the table's dates were
        // written with.
        const std::string_view date = row.date.view();
        const auto at = separator.empty() ? std::string_view::npos : date.find(separator);
        if (at == std::string_view::npos) {
            out += written;
            continue;
        }
        out += date.substr(0, at);
        out += '/';
        out += written.substr(at + separator.size());
    }
    return out;
}

void ScheduleCsv::save(QWidget* parent, const calc::ScheduleTable& table,
                       const calc::FormatSettings& settings, const QString& suggested)
{
    if (table.isEmpty()) {
        ModalBoxes::showMessage(parent, translations::calcText(calc::message::noRecords));
        return;
    }
    const QString path = ModalBoxes::askForFile(
        parent, {ModalBoxes::FileQuestion::Purpose::save,
                 QCoreApplication::translate("window::ScheduleCsv", "Export Schedule as CSV"),
                 suggested, QCoreApplication::translate("window::ScheduleCsv", "CSV files (*.csv)"),
                 QStringLiteral("csv")});
    if (path.isEmpty())
        return;
    if (const auto error = detail::saveTextReplacing(path, text(table, settings)))
        ModalBoxes::showMessage(
            parent,
            QCoreApplication::translate("window::ScheduleCsv", "ADVISORY : Unable to write %1: %2")
                .arg(QDir::toNativeSeparators(path), QString::fromStdString(error->reason)));
}

} // namespace window
