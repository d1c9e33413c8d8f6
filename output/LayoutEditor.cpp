/*
 * Each edit becomes a LayoutEdit, an undo command holding the whole layout before and after the
 * edit. QUndoStack::push runs redo, which puts the after layout into the report; undo puts the
 * before layout back. apply drops an edit whose layout equals the current one, so no empty steps
 * are recorded.
 */
#include "LayoutEditor.h"

#include "Report.h"

#include <QUndoCommand>
#include <QUndoStack>

namespace output {

namespace {

class LayoutEdit : public QUndoCommand {
public:
    LayoutEdit(Report& report, ReportLayout before, ReportLayout after, const QString& what)
        : QUndoCommand(what), report_(report), before_(std::move(before)), after_(std::move(after))
    {}

    void redo() override { report_.setLayout(after_); }
    void undo() override { report_.setLayout(before_); }

private:
    Report& report_;
    ReportLayout before_;
    ReportLayout after_;
};

} // namespace

LayoutEditor::LayoutEditor(Report& report, QUndoStack& history) : report_(report), history_(history)
{}

const ReportLayout& LayoutEditor::layout() const
{
    return report_.layout();
}

void LayoutEditor::apply(const ReportLayout& after, const QString& what)
{
    if (after == report_.layout())
        return;
    // Pushing runs redo at once, so the report has the new layout on return; the stack owns the
    // command.
    history_.push(new LayoutEdit(report_, report_.layout(), after, what));
}

} // namespace output
