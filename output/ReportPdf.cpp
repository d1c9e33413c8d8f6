#include "ReportPdf.h"

#include <QCoreApplication>
#include <QPdfWriter>
#include <QSaveFile>

namespace output {

std::optional<QString> writeReportPdf(const FilledReport& report, const QString& path,
                                      const PageChoice& page, const RenderProgress& progress)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    {
        QPdfWriter writer(&file);
        writer.setTitle(report.layout.page.documentName);
        writer.setCreator(QCoreApplication::applicationName());
        writer.setPageLayout(pageLayoutFor(report.layout.page, page));
        if (!printReport(report, writer, progress))
            return QStringLiteral("the report was not finished");
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

} // namespace output
