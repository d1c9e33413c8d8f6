#pragma once

#include "ScheduleWorkbook.h"

namespace output {

// The workbook writer as the window reaches it: a module of its own,
// libcalvorin-workbook.so, loaded the first time a workbook is written.
inline constexpr char workbookModuleLibrary[] = "libcalvorin-workbook.so";

// Its entry point: puts scheduleWorkbookWriter(table, figures, settings) in
// writer.
using MakeWorkbookWriter = void (*)(const calc::ScheduleTable& table,
                                    const WorkbookFigures& figures,
                                    const calc::FormatSettings& settings, ContentWriter& writer);
inline constexpr char makeWorkbookWriterSymbol[] = "calvorinMakeWorkbookWriter";

} // namespace output
