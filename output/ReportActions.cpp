#include "ReportActions.h"

#include "Report.h"
#include "ReportMessages.h"
#include "calc/InputChecks.h"
#include "calc/Messages.h"
#include "calc/NumberFormat.h"
#include "shipped/ShippedFiles.h"

#include <QFile>
#include <QFileInfo>

namespace output {

namespace detail {

// The values the header shows, read from the inputs in the report's order.
struct HeaderInputs {
    long double loanAmount = 0;
    long double interestRate = 0;
    std::int32_t term = 0;
    long double downPayment = 0;
    long double tradeIn = 0;
    long double salesTax = 0;
};

std::optional<HeaderInputs> readHeaderInputs(const ReportContext& context)
{
    using calc::InputField;
    auto& ui = context.ui;
    const auto& settings = context.settings;
    HeaderInputs in;
    if (calc::checkFloatInput(ui, InputField::loanAmount, settings, in.loanAmount) &&
        calc::checkFloatInput(ui, InputField::interestRate, settings, in.interestRate) &&
        calc::checkIntInput(ui, InputField::term, in.term) &&
        calc::checkFloatInput(ui, InputField::downPayment, settings, in.downPayment) &&
        calc::checkFloatInput(ui, InputField::tradeIn, settings, in.tradeIn) &&
        calc::checkFloatInput(ui, InputField::salesTax, settings, in.salesTax))
        return in;
    return std::nullopt;
}

void setLabel(ReportLayout& layout, const char* name, std::string_view picture, long double value,
              const calc::FormatSettings& settings)
{
    ReportComponent* label = layout.find(QLatin1String(name));
    if (label && label->kind == ComponentKind::label)
        label->text = QString::fromStdString(calc::formatFloat(picture, value, settings));
}

bool templateExists(calc::UserInterface& ui, const QString& path)
{
    if (QFileInfo::exists(path))
        return true;
    ui.showMessage(message::templateMissing);
    return false;
}

bool loadInto(calc::UserInterface& ui, const QString& path, Report& report)
{
    const auto error = report.loadTemplate(path);
    if (error)
        ui.showMessage(std::string(message::templateUnreadable) + error->message().toStdString());
    return !error;
}

} // namespace detail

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
    return detail::templateExists(context.ui, templatePath) &&
           detail::loadInto(context.ui, templatePath, report) &&
           previewLayout(context, report.layout(), preview);
}

bool previewLayout(const ReportContext& context, const ReportLayout& layout,
                   const ShowPreview& preview)
{
    if (context.table.isEmpty()) {
        context.ui.showMessage(calc::message::noRecords);
        return false;
    }
    auto filled = fillHeaderLabels(context, layout);
    if (!filled)
        return false;
    preview(FilledReport{std::move(*filled), &context.table, context.settings});
    return true;
}

bool designReport(calc::UserInterface& ui, const QString& templatePath, Report& report)
{
    return detail::templateExists(ui, templatePath) && detail::loadInto(ui, templatePath, report);
}

std::optional<ReportLayout> fillHeaderLabels(const ReportContext& context, ReportLayout layout)
{
    namespace picture = calc::picture;
    const auto in = detail::readHeaderInputs(context);
    if (!in)
        return std::nullopt;
    const std::int64_t months = context.termType == calc::TermType::perYear
                                    ? static_cast<std::int64_t>(in->term) * 12
                                    : in->term;
    const auto& settings = context.settings;
    auto& table = context.table;
    table.first();
    detail::setLabel(layout, "pplblMonthPay", picture::money, table.current().payment, settings);
    table.last();
    const long double totalInterest = table.current().totalInterest;
    detail::setLabel(layout, "pplblAutoLoanAmt", picture::money, in->loanAmount, settings);
    detail::setLabel(layout, "pplblLoanTerm", picture::months, months, settings);
    detail::setLabel(layout, "pplblInterestRate", picture::percent, in->interestRate, settings);
    detail::setLabel(layout, "pplblTotInterest", picture::money, totalInterest, settings);
    detail::setLabel(layout, "pplblTotPay", picture::money, totalInterest + in->loanAmount,
                     settings);
    detail::setLabel(layout, "pplblDownPay", picture::money, in->downPayment, settings);
    detail::setLabel(layout, "pplblTradeIn", picture::money, in->tradeIn, settings);
    detail::setLabel(layout, "pplblSlsTax", picture::money, in->salesTax, settings);
    return layout;
}

} // namespace output
