/*
 * Exports the schedule as a workbook and opens it. exportWorkbook refuses an empty table.
 * Otherwise it asks saveAsNewFile for a new file in the folder, named from the current time, and a
 * writer loaded from the workbook module fills it. It then moves the table's cursor past its end,
 * and either shows why the save failed or hands the path to the opener. Paths cross between
 * QString and native 8-bit form through QFile::encodeName and decodeName.
 */
#include "SpreadsheetExport.h"

#include "calc/Messages.h"
#include "output/files/SafeFile.h"
#include "output/files/WorkbookModule.h"
#include "shipped/ProgramModule.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QUrl>

namespace output {

namespace {

constexpr const char* workbookSuffix = ".xlsx";
const QString exportFolderName = QStringLiteral("Calvorin");

std::string nativePath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

QString shownPath(const std::string& path)
{
    return QFile::decodeName(path.c_str());
}

// Where a read of every row, one by one, leaves the cursor.
void leaveCursorAtEnd(calc::ScheduleTable& table)
{
    table.last();
    table.next();
}

void show(calc::UserInterface& ui, const QString& text)
{
    ui.showMessage(text.toStdString());
}

// The workbook's writer, from its module; when the module cannot be loaded,
// one that fails with the reason, which the export shows as any failure to
// save.
ContentWriter workbookWriter(const calc::ScheduleTable& table, const WorkbookFigures& figures,
                             const calc::FormatSettings& settings)
{
    // The module is loaded on every export. When its entry point cannot be found, the writer
    // returned fails with that reason, so the user sees it through the same path as any other
    // failure to save.
    std::string error;
    const auto make = shipped::ProgramModule(workbookModuleLibrary)
                          .entryAs<MakeWorkbookWriter>(makeWorkbookWriterSymbol, error);
    if (!make)
        return [error](const FileSink&) -> std::optional<std::string> {
            return "the workbook writer cannot be loaded: " + error;
        };
    ContentWriter writer;
    make(table, figures, settings, writer);
    return writer;
}

} // namespace

namespace detail {
// The time is given to the second; two exports within the same second get different names only
// through saveAsNewFile.
QString workbookStem(const QDateTime& time)
{
    return QStringLiteral("Amortization ") + time.toString(QStringLiteral("yyyy-MM-dd HH-mm-ss"));
}
} // namespace detail

bool openWithDesktop(const QString& path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

QString defaultExportFolder()
{
    // An empty documents location falls back to the home folder.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents.isEmpty() ? QDir::homePath() : documents).filePath(exportFolderName);
}

std::optional<QString> exportWorkbook(calc::UserInterface& ui, calc::ScheduleTable& table,
                                      const WorkbookFigures& figures,
                                      const calc::FormatSettings& settings, const QString& folder,
                                      const WorkbookOpener& open)
{
    // An empty table leaves the cursor where it was.
    if (table.isEmpty()) {
        ui.showMessage(calc::message::noRecords);
        return std::nullopt;
    }
    const auto saved = saveAsNewFile(nativePath(folder),
                                     nativePath(detail::workbookStem(QDateTime::currentDateTime())),
                                     workbookSuffix, workbookWriter(table, figures, settings));
    // The cursor is moved whether or not the save succeeded.
    leaveCursorAtEnd(table);
    if (const auto* error = std::get_if<SaveError>(&saved)) {
        show(ui, QCoreApplication::translate("output::SpreadsheetExport",
                                             "The workbook could not be saved as \"%1\": %2")
                     .arg(shownPath(error->path), QString::fromStdString(error->reason)));
        return std::nullopt;
    }
    const QString path = shownPath(std::get<std::string>(saved));
    // The path is returned even when nothing could open the file, since the workbook was saved.
    if (!open(path))
        show(ui, QCoreApplication::translate(
                     "output::SpreadsheetExport",
                     "No application could open the workbook. It was saved as \"%1\".")
                     .arg(path));
    return path;
}

} // namespace output
