/*
 * Writes a filled report as a PDF, either to a device or to a file. The device version sets the
 * title, creator and page layout on a QPdfWriter and prints through printReport. The path version
 * runs that inside replaceFile over a descriptor, so the file is replaced only when the callback
 * returns no error. The QString path becomes the file name's bytes first, and every failure comes
 * back as text.
 */
#include "ReportPdf.h"

#include "DescriptorDevice.h"
#include "output/files/SafeFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QPdfWriter>

namespace output {

std::optional<QString> writeReportPdf(const FilledReport& report, QIODevice& device,
                                      const PageChoice& page, const RenderProgress& progress)
{
    QPdfWriter writer(&device);
    writer.setTitle(report.layout.page.documentName);
    writer.setCreator(QCoreApplication::applicationName());
    writer.setPageLayout(pageLayoutFor(report.layout.page, page));
    // printReport is false when the painter cannot begin or the progress callback stops it.
    if (!printReport(report, writer, progress))
        return QStringLiteral("the report was not finished");
    return std::nullopt;
}

std::optional<QString> writeReportPdf(const FilledReport& report, const std::string& path,
                                      const PageChoice& page, const RenderProgress& progress)
{
    const auto error = replaceFile(path, [&](const FileSink& sink) -> std::optional<std::string> {
        DescriptorDevice file(sink.descriptor);
        const auto failure = writeReportPdf(report, file, page, progress);
        // A write that failed ("No space left on device") is why the report
        // was not finished.
        if (!file.finish())
            return file.failure();
        // Reached only when every byte was written, so this is the renderer's own failure.
        if (failure)
            return failure->toStdString();
        return std::nullopt;
    });
    if (!error)
        return std::nullopt;
    // The reason replaceFile gives covers both the callback's text and its own failures to replace
    // the file.
    return QString::fromStdString(error->reason);
}

std::optional<QString> writeReportPdf(const FilledReport& report, const QString& path,
                                      const PageChoice& page, const RenderProgress& progress)
{
    // encodeName gives the bytes in the local file-name encoding, which the string overload takes
    // as given.
    return writeReportPdf(report, QFile::encodeName(path).toStdString(), page, progress);
}

} // namespace output
