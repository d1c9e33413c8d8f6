// What the calculator window hands out: the printed report and its
// designer, the workbook and the CSV file.
#include "CalculatorWindow.h"
#include "LoanDocument.h"
#include "ModalBoxes.h"
#include "ScheduleCsv.h"
#include "output/Printing.h"
#include "output/Report.h"
#include "output/ReportDesigner.h"
#include "sponsor/Settings.h"

#include <QDir>
#include <QFileInfo>

namespace window {

void CalculatorWindow::exportWorkbook()
{
    output::WorkbookFigures figures;
    if (totals_)
        figures = {totals_->years, &*deal_};
    figures.heading = sponsor::Settings::process().ReportHeader.toStdString();
    output::exportWorkbook(ui_, scheduleTable_, figures, settings_, dependencies_.exportFolder,
                           dependencies_.openWorkbook);
}

void CalculatorWindow::exportScheduleCsv()
{
    const QFileInfo loan(loan_->filePath());
    const QString suggested =
        loan_->filePath().isEmpty()
            ? QStringLiteral("Schedule.csv")
            : loan.absoluteDir().filePath(loan.completeBaseName() + QStringLiteral(".csv"));
    ScheduleCsv::save(this, scheduleTable_, settings_, suggested);
}

output::ReportContext CalculatorWindow::reportContext()
{
    // Read at each use: CONFIG.INI is read again at every activation.
    return {ui_, scheduleTable_, settings_, sponsor::Settings::process().ReportHeader};
}

void CalculatorWindow::preview(const output::FilledReport& report, QWidget* parent)
{
    if (dependencies_.previewReport)
        dependencies_.previewReport(report, parent);
    else if (const auto why = output::previewReport(report, parent))
        ModalBoxes::showMessage(parent, *why);
}

void CalculatorWindow::showReport()
{
    output::showReport(reportContext(), report_->templateToLoad(dependencies_.templateFile),
                       *report_,
                       [this](const output::FilledReport& report) { preview(report, this); });
}

void CalculatorWindow::designReport()
{
    if (!output::designReport(ui_, report_->templateToLoad(dependencies_.templateFile), *report_))
        return;
    if (!designer_) {
        designer_ =
            std::make_unique<output::ReportDesigner>(*report_, dependencies_.designerSettingsFile);
        // The program ends with its first calculator window, whatever
        // designer is still open.
        designer_->setAttribute(Qt::WA_QuitOnClose, false);
        connect(designer_.get(), &output::ReportDesigner::previewRequested, this,
                &CalculatorWindow::previewDesignedReport);
    }
    designer_->open();
}

void CalculatorWindow::previewDesignedReport()
{
    // Its messages show over the designer, which keeps the focus.
    designer_->preview(reportContext(), [this](const output::FilledReport& report) {
        preview(report, designer_.get());
    });
}

bool CalculatorWindow::closeOwnDesigner()
{
    return !designer_ || !designer_->isVisible() || designer_->close();
}

} // namespace window
