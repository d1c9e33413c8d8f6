#include "Report.h"

#include "ReportTemplate.h"

namespace output {

std::optional<TemplateError> Report::loadTemplate(const QString& path)
{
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

} // namespace output
