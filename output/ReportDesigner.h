#pragma once

#include "LayoutEditor.h"
#include "ReportActions.h"

#include <QMainWindow>
#include <QUndoStack>
#include <functional>

namespace output {

class DesignerCanvas;
class PropertyPanel;
class Report;

// The report designer: a window of its own, beside the calculator window
// that owns it, editing the same report "Show Report" prints. It shows the
// page with its bands, a panel with the selected component's properties,
// and commands to add, delete, undo, redo, preview and save.
class ReportDesigner : public QMainWindow {
    Q_OBJECT
public:
    enum class UnsavedAnswer { save, discard, cancel };
    using AskToSave = std::function<UnsavedAnswer(QWidget* parent, const QString& file)>;
    using ShowMessage = std::function<void(QWidget* parent, const QString& text)>;
    using Confirm = std::function<bool(QWidget* parent, const QString& question)>;

    // Where the designer keeps its placement between runs.
    static QString defaultSettingsFile();

    explicit ReportDesigner(Report& report, QString settingsFile = defaultSettingsFile(),
                            QWidget* parent = nullptr);
    ~ReportDesigner() override;

    // Shows the designer where it was last (centred on the screen the first
    // time) and brings it to the front.
    void open();
    // Writes the layout to the report's template file, or, where that
    // cannot be written, to the user's layout file, saying so the first
    // time. A failure is shown and the changes are kept.
    bool save();
    // Drops the user's layout file and loads the shipped template again,
    // once the user confirms it.
    void revertToShipped();
    bool hasUnsavedChanges() const { return !history_.isClean(); }

    QUndoStack& history() { return history_; }
    DesignerCanvas* canvas() const { return canvas_; }
    PropertyPanel* properties() const { return properties_; }
    QAction* revertAction() const { return revertAction_; }
    // Adds a component of a kind to the band last clicked, where it was
    // clicked or else at its first free place, and selects it.
    void add(ComponentKind kind);
    void removeSelected();

    // What asks whether to save on closing with unsaved changes, and what
    // shows a message; tests answer in place of a user.
    AskToSave askToSave;
    ShowMessage showMessage;
    Confirm confirm;

    // The report as "Show Report" would show it from the calculator's inputs
    // and schedule, with the layout as it stands; what the calculator would
    // say about them shows over the designer.
    bool preview(const ReportContext& calculator, const ShowPreview& show);

signals:
    // The preview command; the calculator window answers with preview().
    void previewRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void buildCommands();
    void layoutChanged();
    void showState();
    void storePlacement() const;
    void place();

    Report& report_;
    QString settingsFile_;
    QUndoStack history_;
    LayoutEditor editor_;
    DesignerCanvas* canvas_;
    PropertyPanel* properties_;
    QAction* deleteAction_ = nullptr;
    QAction* revertAction_ = nullptr;
    bool placed_ = false;
};

} // namespace output
