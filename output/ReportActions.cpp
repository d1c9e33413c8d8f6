/*
 * Carries out "Show Report" and "Design Report". It refuses an empty schedule or a missing
 * template, loads the template into the Report, fills nine header labels from the window's inputs
 * and the schedule's first and last rows, then hands the filled report to a preview callback. Each
 * step runs only when the previous one succeeded, and a failing step tells the window why and
 * makes the function return false.
 */
#include "ReportActions.h"

#include "Report.h"
#include "ReportMessages.h"
#include "calc/LoanFields.h"
#include "calc/Messages.h"
#include "calc/NumberFormat.h"
#include "shipped/ShippedFiles.h"

#include <QFile>
#include <QFileInfo>

namespace output {

namespace {

void setLabel(ReportLayout& layout, const char* name, std::string_view picture, long double value,
              const calc::FormatSettings& settings)
{
    // Only a label of that name is set. A missing name, or a component of another kind under it,
    // is left as it is.
    ReportComponent* label = layout.find(QLatin1String(name));
    if (label && label->kind == ComponentKind::label)
        label->text = QString::fromStdString(calc::formatFloat(picture, value, settings));
}

// The placeholder a sponsor's heading replaces: wherever the template's
// designer left it, and only there.
void setHeading(ReportLayout& layout, const QString& heading)
{
    // An empty heading leaves the "[HEADER]" placeholder as the template has it.
    if (heading.isEmpty())
        return;
    for (ReportBand& band : layout.bands)
        for (ReportComponent& component : band.components)
            if (component.kind == ComponentKind::label && component.text == u"[HEADER]")
                component.text = heading;
}

bool templateExists(calc::UserInterface& ui, const QString& path)
{
    if (QFileInfo::exists(path))
        return true;
    ui.showMessage(message::translated(message::templateMissing).toStdString());
    return false;
}

bool loadInto(calc::UserInterface& ui, const QString& path, Report& report)
{
    const auto error = report.loadTemplate(path);
    // The translated lead text is followed directly by the error's own message.
    if (error)
        ui.showMessage(
            (message::translated(message::templateUnreadable) + error->message()).toStdString());
    return !error;
}

} // namespace

QString templatePath()
{
    return QFile::decodeName(
        (shipped::ShippedFiles::running().dataFolder() / "Amortization.rtm").c_str());
}

bool showReport(const ReportContext& context, const QString& templatePath, Report& report,
                const ShowPreview& preview)
{
    if (context.table.isEmpty()) {
        context.ui.showMessage(calc::message::noRecords);
        return false;
    }
    // The checks short-circuit: a missing file shows only the missing-template message, and a
    // failed load keeps the old layout and shows nothing.
    return templateExists(context.ui, templatePath) && loadInto(context.ui, templatePath, report) &&
           previewLayout(context, report.layout(), preview);
}

bool previewLayout(const ReportContext& context, const ReportLayout& layout,
                   const ShowPreview& preview)
{
    // Checked here too, because the designer's preview calls this directly without going through
    // showReport.
    if (context.table.isEmpty()) {
        context.ui.showMessage(calc::message::noRecords);
        return false;
    }
    auto filled = fillHeaderLabels(context, layout);
    // A refused input ends the action without a preview.
    if (!filled)
        return false;
    // The table goes in by address, so it must outlive the preview call.
    preview(FilledReport{std::move(*filled), &context.table, context.settings});
    return true;
}

bool designReport(calc::UserInterface& ui, const QString& templatePath, Report& report)
{
    return templateExists(ui, templatePath) && loadInto(ui, templatePath, report);
}

std::optional<ReportLayout> fillHeaderLabels(const ReportContext& context, ReportLayout layout)
{
    namespace picture = calc::picture;
    // Read as they stand now, which may differ from the last computation's.
    const auto in = calc::readLoanInputs(context.ui, context.settings, calc::reading::report);
    if (!in)
        return std::nullopt;
    const std::int64_t months = in->months();
    const auto& settings = context.settings;
    auto& table = context.table;
    // first and last move the table's current row, and the table is left on its last row
    // afterwards. The monthly payment comes from the first row and the total interest from the
    // last.
    table.first();
    setLabel(layout, "pplblMonthPay", picture::money, table.current().payment, settings);
    table.last();
    const long double totalInterest = table.current().totalInterest;
    setLabel(layout, "pplblAutoLoanAmt", picture::money, in->amount, settings);
    setLabel(layout, "pplblLoanTerm", picture::months, months, settings);
    setLabel(layout, "pplblInterestRate", picture::percent, in->rate, settings);
    setLabel(layout, "pplblTotInterest", picture::money, totalInterest, settings);
    // The total paid is that interest plus the loan amount, e.g. 1,500 of interest on 20,000 gives
    // 21,500.
    setLabel(layout, "pplblTotPay", picture::money, totalInterest + in->amount, settings);
    setLabel(layout, "pplblDownPay", picture::money, in->down, settings);
    setLabel(layout, "pplblTradeIn", picture::money, in->tradeIn, settings);
    setLabel(layout, "pplblSlsTax", picture::money, in->tax, settings);
    setHeading(layout, context.heading);
    return layout;
}

} // namespace output
