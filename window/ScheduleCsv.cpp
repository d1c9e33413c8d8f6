#include "ScheduleCsv.h"

#include "ModalBoxes.h"
#include "TextSave.h"
#include "calc/Messages.h"

#include <QDir>

namespace window {

std::string ScheduleCsv::text(const calc::ScheduleTable& table,
                              const calc::FormatSettings& settings)
{
    // The reals' text form with "." as the decimal separator.
    const calc::FormatSettings plain;
    const std::string_view separator = settings.dateSeparator;
    std::string out;
    for (int field = 0; field < calc::scheduleFieldCount; ++field) {
        out += field == 0 ? "" : ",";
        out += calc::scheduleFieldNames[static_cast<std::size_t>(field)];
    }
    out += '\n';
    for (int row = 0; row < table.recordCount(); ++row) {
        // MM/YYYY, whatever separator the table's dates were written with.
        const std::string_view date = table.row(row).date.view();
        const auto at = separator.empty() ? std::string_view::npos : date.find(separator);
        out += date.substr(0, at);
        if (at != std::string_view::npos) {
            out += '/';
            out += date.substr(at + separator.size());
        }
        for (int field = 1; field < calc::scheduleFieldCount; ++field) {
            out += ',';
            out += table.fieldText(row, static_cast<calc::ScheduleField>(field), plain);
        }
        out += '\n';
    }
    return out;
}

void ScheduleCsv::save(QWidget* parent, const calc::ScheduleTable& table,
                       const calc::FormatSettings& settings, const QString& suggested)
{
    if (table.isEmpty()) {
        ModalBoxes::showMessage(parent, QString::fromUtf8(calc::message::noRecords));
        return;
    }
    const QString path = ModalBoxes::askForFile(
        parent, {ModalBoxes::FileQuestion::Purpose::save, QStringLiteral("Export Schedule as CSV"),
                 suggested, QStringLiteral("CSV files (*.csv)"), QStringLiteral("csv")});
    if (path.isEmpty())
        return;
    if (const auto error = detail::saveTextReplacing(path, text(table, settings)))
        ModalBoxes::showMessage(parent, QStringLiteral("ADVISORY : Unable to write %1: %2")
                                            .arg(QDir::toNativeSeparators(path),
                                                 QString::fromStdString(error->reason)));
}

} // namespace window
