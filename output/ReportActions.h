#pragma once

#include "FilledReport.h"
#include "calc/FormatSettings.h"
#include "calc/ScheduleTable.h"
#include "calc/UserInterface.h"

#include <functional>
#include <optional>

namespace output {

class Report;

// What "Show Report" reads of the calculator window.
struct ReportContext {
    calc::UserInterface& ui;
    calc::ScheduleTable& table;
    calc::FormatSettings settings;
    // The sponsor's heading for labels that hold "[HEADER]"; empty keeps it.
    QString heading = {};
};

// Shows a filled report; the window's is a modal preview.
using ShowPreview = std::function<void(const FilledReport&)>;

// The shipped "Amortization.rtm": beside the program in a build folder or a
// portable copy, with the program's data when installed.
QString templatePath();

// "Show Report": refuses an empty schedule or a missing template, loads the
// template into the report, fills its header labels from the inputs as they
// stand and shows it. True when it was shown.
bool showReport(const ReportContext& context, const QString& templatePath, Report& report,
                const ShowPreview& preview);

// Fills and shows a layout as it stands, as the designer's preview does.
bool previewLayout(const ReportContext& context, const ReportLayout& layout,
                   const ShowPreview& preview);

// "Design Report": loads the template into the report. True when the
// designer should now be shown.
bool designReport(calc::UserInterface& ui, const QString& templatePath, Report& report);

// The layout with its nine value labels set from the inputs (read in the
// report's order, stopping at the first refusal) and from the first and last
// rows, which must exist. A label the layout lacks is skipped. A label that
// reads "[HEADER]" shows the context's heading, when there is one.
std::optional<ReportLayout> fillHeaderLabels(const ReportContext& context, ReportLayout layout);

} // namespace output
