#pragma once

#include "ReportLayout.h"
#include "TemplateError.h"
#include "shipped/ShippedFiles.h"

#include <QObject>
#include <functional>
#include <optional>

namespace output {

// "Calvorin/Amortization.rtm" in the user's data folder (XDG data home):
// where the designer keeps the user's layout when the shipped template
// cannot be written or belongs to the program's installation.
QString userTemplatePath();
// Whether the designer may write a template at a path: its folder takes new
// files, the file, if there is one, can be replaced, and it is no file of
// the program's installation, which the program never changes, not even
// where it could (run as root).
bool canWriteTemplate(const QString& path,
                      const shipped::ShippedFiles& program = shipped::ShippedFiles::running());

// The report of one calculator window: the layout that "Show Report" prints
// and the designer edits, and the template file it was loaded from.
class Report : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    const ReportLayout& layout() const { return layout_; }
    QString templateFileName() const { return templateFileName_; }

    // Replaces the whole layout with the file's. When the file cannot be
    // read the layout stays as it was and the error is returned.
    std::optional<TemplateError> loadTemplate(const QString& path);

    // An edit: the whole new layout.
    void setLayout(const ReportLayout& layout);

    // Where the user's own layout goes, and the check of whether a file can
    // be written; tests replace both.
    QString userTemplateFile = userTemplatePath();
    std::function<bool(const QString& path)> canWrite = [](const QString& path) {
        return canWriteTemplate(path);
    };

    // The template to load for the one shipped beside the program: that one,
    // unless it cannot be written and the user has a layout of their own.
    QString templateToLoad(const QString& shipped);
    // The shipped template last asked about.
    QString shippedTemplateFileName() const { return shippedFileName_; }
    // Where saving the layout goes: its own file where that can be written,
    // else the user's layout file.
    QString saveTarget() const;
    // The layout was saved to another file, which it now belongs to.
    void savedTo(const QString& path) { templateFileName_ = path; }

signals:
    void layoutLoaded(const output::ReportLayout& previous);
    void layoutChanged();

private:
    ReportLayout layout_;
    QString templateFileName_;
    QString shippedFileName_;
};

} // namespace output
