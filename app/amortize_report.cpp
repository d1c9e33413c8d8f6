// amortize-report: amortize with the printed report and the workbook, which
// need Qt. amortize runs it in its place when they are asked for.
#include "WorkbookWriter.h"
#include "cli/Amortize.h"
#include "cli/StandardDescriptors.h"
#include "cli/TerminalText.h"
#include "cli/UsageError.h"
#include "output/PageChoice.h"
#include "output/Report.h"
#include "output/ReportActions.h"
#include "output/ReportPdf.h"

#include <QGuiApplication>

namespace {

// Qt's remarks ("XDG_RUNTIME_DIR not set", font warnings) are no business of
// a command-line user; what goes wrong is reported by the program itself.
void dropQtMessages(QtMsgType, const QMessageLogContext&, const QString&) {}

// The paper and orientation the options ask for; throws for a paper it does
// not know.
output::PageChoice pageChoice(const cli::AmortizeOptions& options)
{
    output::PageChoice choice;
    if (options.paper) {
        choice.paper = output::paperNamed(QString::fromUtf8(*options.paper));
        if (!choice.paper)
            throw cli::ValueError("--paper: not a paper (" +
                                  output::paperNames().join(", ").toStdString() +
                                  "): " + cli::escapeShortened(*options.paper));
    }
    if (options.landscape)
        choice.orientation = output::PageOrientation::landscape;
    return choice;
}

// Renders the report as "Show Report" fills it, into a PDF, without a display.
std::vector<std::string> writeReport(cli::AmortizeOptions& options, calc::ScheduleTable& table)
{
    output::PageChoice page;
    try {
        page = pageChoice(options);
    } catch (const cli::ValueError& error) {
        return {error.what()};
    }
    const QString templatePath = options.templatePath
                                     ? QString::fromLocal8Bit(*options.templatePath)
                                     : output::templatePath();
    options.loan.fields.setTopic(options.templatePath ? "--template" : "--report");
    output::Report report;
    std::optional<QString> error;
    const bool shown =
        output::showReport({options.loan.fields, table, calc::FormatSettings{}}, templatePath,
                           report, [&](const output::FilledReport& filled) {
                               error = output::writeReportPdf(filled, *options.reportPath, page);
                           });
    std::vector<std::string> errors = options.loan.fields.messages();
    // Every refusal has said why through the fields.
    if (shown && error)
        errors.push_back(cli::outputFailure("--report", *options.reportPath, error->toStdString()));
    return errors;
}

} // namespace

int main(int argc, char** argv)
{
    // Before Qt opens descriptors of its own, which would take the number
    // of a closed standard output and receive what is meant for it.
    cli::holdStandardDescriptors();
    qInstallMessageHandler(dropQtMessages);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt reads options of its own ("-platform", "-style"...) from the
    // arguments it is given; amortize's are no business of it.
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    return cli::runAmortize(argc, argv, {writeWorkbook, writeReport});
}
