#pragma once

#include "calc/FormatSettings.h"
#include "calc/ScheduleTable.h"
#include "calc/UserInterface.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

namespace output {

// Hands a saved workbook to the user's spreadsheet application; false when
// nothing could open it.
using WorkbookOpener = std::function<bool(const QString& path)>;

// Opens a file with the desktop's default application for its type.
bool openWithDesktop(const QString& path);

// Where exported workbooks are kept: the user's cache folder, or the
// temporary folder when there is none.
QString defaultExportFolder();

// "Excel Format": saves the schedule as a new workbook in folder, under a
// name made from the time of the export and never replacing a file, then
// opens it. With no rows it shows "ADVISORY : No records to process".
// Otherwise the cursor is left on the last row, at the end of the table.
// A failure to save shows the file's full path and why, and leaves no file;
// a failure to open shows where the workbook was saved. Returns the saved workbook's path.
std::optional<QString> exportWorkbook(calc::UserInterface& ui, calc::ScheduleTable& table,
                                      const calc::FormatSettings& settings, const QString& folder,
                                      const WorkbookOpener& open);

namespace detail {
// "Amortization 2026-12-11 14-35-07": the name of a workbook without its
// extension.
QString workbookStem(const QDateTime& time);
} // namespace detail

} // namespace output
