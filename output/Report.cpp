/*
 * Holds one window's layout and the template file it came from, and decides where templates are
 * read and saved. That is the shipped file where it can be written, else a file in the user's data
 * folder. Loading emits layoutLoaded with the layout it replaced, while setLayout emits
 * layoutChanged only when the layout really differs.
 */
#include "Report.h"

#include "ReportTemplate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace output {

QString userTemplatePath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("Calvorin/Amortization.rtm"));
}

bool canWriteTemplate(const QString& path, const shipped::ShippedFiles& program)
{
    // The installation check comes first, so a program file is refused even when the file system
    // would allow writing to it.
    if (program.owns(QFile::encodeName(path).toStdString()))
        return false;
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    // A file that does not exist yet can be written when its folder takes new files.
    return folder.isDir() && folder.isWritable() && (!file.exists() || file.isWritable());
}

std::optional<TemplateError> Report::loadTemplate(const QString& path)
{
    // The name is set before reading, so after a failed load it names the file tried while the
    // layout stays the old one.
    templateFileName_ = path;
    auto result = loadTemplateFile(path);
    if (auto* error = std::get_if<TemplateError>(&result))
        return *error;
    const ReportLayout previous = std::exchange(layout_, std::get<ReportLayout>(std::move(result)));
    emit layoutLoaded(previous);
    return std::nullopt;
}

void Report::setLayout(const ReportLayout& layout)
{
    if (layout == layout_)
        return;
    layout_ = layout;
    emit layoutChanged();
}

QString Report::templateToLoad(const QString& shipped)
{
    shippedFileName_ = shipped;
    // A writable shipped file is always used. A read-only one gives way to the user's file once
    // that file exists.
    if (canWrite(shipped) || userTemplateFile.isEmpty() || !QFileInfo::exists(userTemplateFile))
        return shipped;
    return userTemplateFile;
}

QString Report::saveTarget() const
{
    // Saving goes back to the loaded file when it can be written, and otherwise to the user's file
    // unless that path is empty.
    return canWrite(templateFileName_) || userTemplateFile.isEmpty() ? templateFileName_
                                                                     : userTemplateFile;
}

} // namespace output
