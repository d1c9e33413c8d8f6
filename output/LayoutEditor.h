#pragma once

#include "ReportLayout.h"

class QUndoStack;

namespace output {

class Report;

// Applies the designer's edits to a report, each as one step of an undo
// history. The steps hold whole layouts, so undoing one restores exactly
// the layout it started from.
class LayoutEditor {
public:
    LayoutEditor(Report& report, QUndoStack& history);

    const ReportLayout& layout() const;

    // Makes `after` the report's layout as a step named `what`; a step that
    // changes nothing is not recorded.
    void apply(const ReportLayout& after, const QString& what);

private:
    Report& report_;
    QUndoStack& history_;
};

} // namespace output
