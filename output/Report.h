#pragma once

#include "ReportLayout.h"
#include "TemplateError.h"

#include <QObject>
#include <optional>

namespace output {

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

signals:
    void layoutLoaded(const output::ReportLayout& previous);
    void layoutChanged();

private:
    ReportLayout layout_;
    QString templateFileName_;
};

} // namespace output
