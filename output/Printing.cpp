/*
 * Looks up the print module's two entry points when they are asked for and calls them. A failed
 * lookup becomes a translated message for the caller to show, and a ProgramModule is built again
 * for each call.
 */
#include "Printing.h"

#include "shipped/ProgramModule.h"

#include <QCoreApplication>

namespace output {

namespace {

// On success error is left as it was, so the caller's optional stays empty. On failure the
// loader's reason follows the translated lead text.
template <typename Entry> Entry printEntry(const char* symbol, std::optional<QString>& error)
{
    std::string why;
    const auto found = shipped::ProgramModule(printModuleLibrary).entryAs<Entry>(symbol, why);
    if (!found)
        error = QCoreApplication::translate("output::Printing", "Printing cannot be loaded: %1")
                    .arg(QString::fromStdString(why));
    return found;
}

} // namespace

std::optional<QString> previewReport(const FilledReport& report, QWidget* parent)
{
    std::optional<QString> error;
    // When the entry point is missing, nothing is shown and only the error comes back.
    if (const auto preview = printEntry<PreviewReport>(previewReportSymbol, error))
        preview(report, parent);
    return error;
}

std::optional<QString> printPages(QWidget* parent, const QString& title, const PagePainter& paint)
{
    std::optional<QString> error;
    if (const auto print = printEntry<PrintPages>(printPagesSymbol, error))
        print(parent, title, paint);
    return error;
}

} // namespace output
