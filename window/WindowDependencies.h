#pragma once

#include "RecentFiles.h"
#include "WindowMenus.h"
#include "output/FilledReport.h"
#include "output/ReportActions.h"
#include "output/ReportDesigner.h"
#include "output/SpreadsheetExport.h"
#include "sponsor/CompanyLink.h"
#include "sponsor/WindowConfiguration.h"

#include <QString>
#include <functional>

class QWidget;

namespace window {

// Shows a filled report: the program's is a modal preview over `parent`.
using ReportPreviewer = std::function<void(const output::FilledReport&, QWidget* parent)>;

// What a calculator window reaches outside itself: the user's and the
// program's files, and the desktop's programs. The defaults are the
// program's own; tests put theirs in place. A comparison window takes those
// of the window that opened it.
struct WindowDependencies {
    // The configuration each activation reads.
    QString configFile = sponsor::configFilePath();
    // What opens the company link.
    sponsor::CompanyLink companyLink = sponsor::CompanyLink();
    // Where "Excel Format" keeps its workbooks, and what opens them.
    QString exportFolder = output::defaultExportFolder();
    output::WorkbookOpener openWorkbook = output::openWithDesktop;
    // The template both report buttons load.
    QString templateFile = output::templatePath();
    // What shows a filled report; none: the print preview, whose module is
    // loaded the first time a report is shown.
    ReportPreviewer previewReport;
    // Where the report designer keeps its placement.
    QString designerSettingsFile = output::ReportDesigner::defaultSettingsFile();
    // Where Open Recent keeps its list.
    QString recentFilesSettings = RecentFiles::defaultSettingsFile();
    // Where Help > User Guide looks for the user guide.
    QString manualFolder = WindowMenus::shippedManualFolder();
    // What opens the user guide in the desktop's browser.
    DesktopOpener desktopOpener;
};

} // namespace window
