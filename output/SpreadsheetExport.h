#pragma once

#include "calc/FormatSettings.h"
#include "calc/ScheduleTable.h"
#include "calc/UserInterface.h"
#include "output/files/ScheduleWorkbook.h"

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

// Where exported workbooks are kept: "Calvorin" in the user's documents
// folder (XDG_DOCUMENTS_DIR, else ~/Documents), or in the home folder when
// there is no such place.
QString defaultExportFolder();

// "Excel Format": saves the schedule, with the by-year table and the deal of
// the computation that made it on the next sheets, as a new workbook in folder
// (made when missing), under a name made from the time of the export and
// never replacing a file ("... (2).xlsx" when the name is taken), then opens
// it. With no rows it shows "ADVISORY : No records to process". Otherwise the
// cursor is left on the last row, at the end of the table. A failure to save
// shows the file's full path and why, and leaves no file; a failure to open
// shows where the workbook was saved. Returns the saved workbook's path.
std::optional<QString> exportWorkbook(calc::UserInterface& ui, calc::ScheduleTable& table,
                                      const WorkbookFigures& figures,
                                      const calc::FormatSettings& settings, const QString& folder,
                                      const WorkbookOpener& open);

namespace detail {
// "Amortization 2026-12-11 14-35-07": the name of a workbook without its
// extension.
QString workbookStem(const QDateTime& time);
} // namespace detail

} // namespace output
