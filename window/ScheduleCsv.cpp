#include "ScheduleCsv.h"

#include "ModalBoxes.h"
#include "TextSave.h"
#include "calc/Messages.h"

#include <QDir>

namespace window {

std::string ScheduleCsv::text(const calc::ScheduleTable& table,
                              const calc::FormatSettings& settings)
{
    calc::FormatSettings plain = settings;
    plain.decimalSeparator = ".";
    std::string out;
    for (const std::string_view name : calc::scheduleFieldNames) {
        out += name;
        out += ',';
    }
    out.back() = '\n';
    for (int row = 0; row < table.recordCount(); ++row) {
        std::string date(table.row(row).date.view());
        if (const auto at = date.find(settings.dateSeparator);
            !settings.dateSeparator.empty() && at != std::string::npos)
            date.replace(at, settings.dateSeparator.size(), "/");
        out += date;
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
