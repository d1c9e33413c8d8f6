/*
 * A main window for editing a report's layout: a scroll area holding the DesignerCanvas, a docked
 * PropertyPanel and a toolbar of commands. Every edit goes through the LayoutEditor onto the undo
 * stack, and the Report's signals bring canvas and panel back in step. The stack's clean state
 * drives the status bar, the title and the question asked on close. Saving goes to the Report's
 * save target, which may move the layout into the user's file, and Revert removes that file and
 * loads the shipped one again. The message boxes are members that can be replaced, and the
 * window's placement is kept in an INI settings file.
 */
#include "ReportDesigner.h"

#include "DesignerCanvas.h"
#include "LayoutEdits.h"
#include "PropertyPanel.h"
#include "Report.h"
#include "ReportMessages.h"
#include "ReportTemplate.h"
#include "translations/CalcTexts.h"

#include <QCloseEvent>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QToolBar>

namespace output {

namespace {

const QString geometryKey = QStringLiteral("ReportDesigner/geometry");

// A file as messages name it.
QString shownFile(const QString& path)
{
    return withControlsSpelledOut(QDir::toNativeSeparators(path));
}

ReportDesigner::UnsavedAnswer askWithBox(QWidget* parent, const QString& file)
{
    // Save is the default button. Any answer other than Save or Discard, Escape included, counts
    // as cancel.
    const auto answer = QMessageBox::question(
        parent, ReportDesigner::tr("Report Designer"),
        ReportDesigner::tr("The report layout has changes that are not saved.\nSave them to %1?")
            .arg(shownFile(file)),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    if (answer == QMessageBox::Save)
        return ReportDesigner::UnsavedAnswer::save;
    if (answer == QMessageBox::Discard)
        return ReportDesigner::UnsavedAnswer::discard;
    return ReportDesigner::UnsavedAnswer::cancel;
}

// The calculator's inputs, with its messages shown over the designer: a box
// over the calculator window would bring that window forward.
class MessagesOverDesigner : public calc::UserInterface {
public:
    // Field reads, writes and focus go to the calculator unchanged, and only messages are shown
    // elsewhere.
    MessagesOverDesigner(calc::UserInterface& calculator, ReportDesigner& designer)
        : calculator_(calculator), designer_(designer)
    {}

    std::string fieldText(calc::LoanField field) const override
    {
        return calculator_.fieldText(field);
    }
    void setFieldText(calc::LoanField field, std::string_view text) override
    {
        calculator_.setFieldText(field, text);
    }
    void focusField(calc::LoanField field) override { calculator_.focusField(field); }
    void showMessage(std::string_view text) override
    {
        designer_.showMessage(&designer_, translations::calcText(text));
    }

private:
    calc::UserInterface& calculator_;
    ReportDesigner& designer_;
};

int componentCount(const ReportLayout& layout)
{
    int count = 0;
    for (const ReportBand& band : layout.bands)
        count += static_cast<int>(band.components.size());
    return count;
}

bool confirmWithBox(QWidget* parent, const QString& question)
{
    return QMessageBox::question(parent, ReportDesigner::tr("Report Designer"), question,
                                 QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

void showInBox(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, ReportDesigner::tr("Report Designer"), text,
                    QMessageBox::Ok, parent);
    // Plain text, so a file name or error holding markup characters shows exactly as it is
    // written.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace

QString ReportDesigner::defaultSettingsFile()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("Calvorin/RBuilder.ini"));
}

ReportDesigner::ReportDesigner(Report& report, QString settingsFile, QWidget* parent)
    : QMainWindow(parent), askToSave(askWithBox), showMessage(showInBox), confirm(confirmWithBox),
      report_(report), settingsFile_(std::move(settingsFile)), editor_(report, history_),
      canvas_(new DesignerCanvas(editor_)), properties_(new PropertyPanel(editor_))
{
    auto* page = new QScrollArea(this);
    page->setBackgroundRole(QPalette::Dark);
    page->setWidget(canvas_);
    setCentralWidget(page);
    auto* dock = new QDockWidget(tr("Properties"), this);
    dock->setObjectName(QStringLiteral("properties"));
    // With no features, the properties dock cannot be closed, moved or floated off.
    dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    dock->setWidget(properties_);
    addDockWidget(Qt::RightDockWidgetArea, dock);
    buildCommands();
    // The canvas and panel follow every layout change the Report signals.
    connect(&report_, &Report::layoutChanged, this, &ReportDesigner::layoutChanged);
    // A template loaded from the file replaces whatever was not saved.
    connect(&report_, &Report::layoutLoaded, this, [this] {
        // Clearing the history means undo cannot step back into the replaced layout, and it also
        // makes the stack clean. showState runs on its own because the file name may have changed
        // while the stack was already clean.
        history_.clear();
        layoutChanged();
        showState();
    });
    connect(canvas_, &DesignerCanvas::selectionChanged, this, [this] {
        properties_->showComponent(canvas_->selected());
        // Delete is enabled only while a component is selected.
        deleteAction_->setEnabled(!canvas_->selected().isEmpty());
    });
    connect(&history_, &QUndoStack::cleanChanged, this, &ReportDesigner::showState);
    // The width fits the canvas and the panel with 80 pixels to spare. place later bounds the size
    // to the screen.
    resize(canvas_->sizeHint().width() + properties_->sizeHint().width() + 80, 640);
    showState();
}

ReportDesigner::~ReportDesigner()
{
    // Placement is stored only while the window is visible. Hiding it has already stored it
    // through hideEvent.
    if (isVisible())
        storePlacement();
}

void ReportDesigner::buildCommands()
{
    QToolBar* tools = addToolBar(tr("Designer"));
    tools->setObjectName(QStringLiteral("commands"));
    tools->setMovable(false);
    tools->setToolButtonStyle(Qt::ToolButtonTextOnly);
    tools->addAction(tr("Save"), QKeySequence::Save, this, &ReportDesigner::save);
    // The action is kept so that showState can enable it.
    revertAction_ =
        tools->addAction(tr("Revert to Shipped Layout"), this, &ReportDesigner::revertToShipped);
    tools->addAction(tr("Preview"), this, &ReportDesigner::previewRequested);
    tools->addSeparator();
    // The stack's own actions enable themselves and carry the next step's name.
    QAction* undo = history_.createUndoAction(this, tr("Undo"));
    undo->setShortcut(QKeySequence::Undo);
    QAction* redo = history_.createRedoAction(this, tr("Redo"));
    // Both the Windows and the desktop habits.
    redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    tools->addAction(undo);
    tools->addAction(redo);
    tools->addSeparator();
    tools->addAction(tr("Add Label"), this, [this] { add(ComponentKind::label); });
    tools->addAction(tr("Add Data Text"), this, [this] { add(ComponentKind::dbText); });
    tools->addAction(tr("Add Line"), this, [this] { add(ComponentKind::line); });
    deleteAction_ = tools->addAction(tr("Delete"), this, &ReportDesigner::removeSelected);
    deleteAction_->setEnabled(false);
}

void ReportDesigner::layoutChanged()
{
    canvas_->layoutChanged();
    properties_->refresh();
}

void ReportDesigner::showState()
{
    const QString file = shownFile(report_.templateFileName());
    // The status bar shows the file's path, followed by " - not saved" while the stack is not
    // clean.
    statusBar()->showMessage(history_.isClean() ? file : tr("%1 - not saved").arg(file));
    // As desktop editors show it; a "[*]" of the file's own is no marker.
    QString title = tr("Report Designer");
    const QString name = withControlsSpelledOut(QFileInfo(report_.templateFileName()).fileName());
    if (!name.isEmpty())
        title += QStringLiteral(" - ") +
                 QString(name).replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
    setWindowTitle(history_.isClean() ? title : title + QLatin1Char('*'));
    const QString shipped = report_.shippedTemplateFileName();
    // Revert is offered only when the layout in use is the user's own file and a different shipped
    // template is known.
    revertAction_->setEnabled(!shipped.isEmpty() && shipped != report_.templateFileName() &&
                              report_.templateFileName() == report_.userTemplateFile);
}

void ReportDesigner::add(ComponentKind kind)
{
    if (componentCount(editor_.layout()) >= maxTemplateComponents) {
        // The limit is written with English digit grouping whatever the locale.
        showMessage(this, tr("A report holds at most %1 components.")
                              .arg(QLocale(QLocale::English).toString(maxTemplateComponents)));
        return;
    }
    const ReportComponent component = newComponent(editor_.layout(), kind);
    // takeClickedPlace gives the place last clicked on the canvas, if any, and withAdded falls
    // back to the first free place. The undo step is named by the user name, e.g. "Add Label3".
    // The new component is selected only after apply, once it is in the layout.
    editor_.apply(
        withAdded(editor_.layout(), canvas_->currentBand(), component, canvas_->takeClickedPlace()),
        tr("Add %1").arg(component.userName));
    canvas_->select(component.name);
    canvas_->setFocus();
}

void ReportDesigner::removeSelected()
{
    const QString name = canvas_->selected();
    // The step is named by the program's component name, e.g. "Delete ppLabel3".
    editor_.apply(withRemoved(editor_.layout(), name), tr("Delete %1").arg(name));
}

bool ReportDesigner::save()
{
    const QString target = report_.saveTarget();
    const bool elsewhere = target != report_.templateFileName();
    // A save elsewhere goes to the user's data folder, which may not exist yet.
    if (elsewhere)
        QDir().mkpath(QFileInfo(target).absolutePath());
    if (const auto error = saveTemplateFile(report_.layout(), target)) {
        showMessage(this, message::translated(message::templateUnsaved) + error->message());
        return false;
    }
    // The stack is marked clean only after the file was written, so a failed save keeps the
    // unsaved mark and closing still asks.
    history_.setClean();
    if (elsewhere) {
        const QString shipped = report_.templateFileName();
        // From now on the Report, the title and later saves use the user's file.
        report_.savedTo(target);
        showMessage(this, tr("%1 cannot be written, so your layout is saved in %2. \"Show Report\" "
                             "and \"Design Report\" use it from now on; \"Revert to Shipped "
                             "Layout\" in the designer brings the shipped layout back.")
                              .arg(shownFile(shipped), shownFile(target)));
    }
    // Called after savedTo so the title and the Revert action reflect the new file.
    showState();
    return true;
}

void ReportDesigner::revertToShipped()
{
    const QString mine = report_.templateFileName();
    const QString shipped = report_.shippedTemplateFileName();
    if (!confirm(
            this,
            tr("Discard your layout in %1 and use the shipped layout again?").arg(shownFile(mine))))
        return;
    // The shipped file is read first. If it is unreadable, the user's file stays, so the user is
    // never left with neither layout.
    const auto checked = loadTemplateFile(shipped);
    if (const auto* error = std::get_if<TemplateError>(&checked)) {
        showMessage(this, message::translated(message::templateUnreadable) + error->message());
        return;
    }
    QFile file(mine);
    // When the file cannot be removed, nothing is loaded and the user's layout remains in use.
    if (!file.remove()) {
        showMessage(this,
                    tr("%1 could not be removed: %2").arg(shownFile(mine), file.errorString()));
        return;
    }
    // loadTemplate emits layoutLoaded, which clears the history and refreshes the window. The
    // shipped file was read just above.
    report_.loadTemplate(shipped);
}

bool ReportDesigner::preview(const ReportContext& calculator, const ShowPreview& show)
{
    // Messages about refused inputs appear over the designer rather than over the calculator.
    MessagesOverDesigner ui(calculator.ui, *this);
    return previewLayout({ui, calculator.table, calculator.settings, calculator.heading},
                         report_.layout(), show);
}

void ReportDesigner::open()
{
    place();
    showState();
    show();
    setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
}

void ReportDesigner::place()
{
    // The window is placed on its first open only. Later opens keep it where the user left it.
    if (std::exchange(placed_, true))
        return;
    const QSettings settings(settingsFile_, QSettings::IniFormat);
    // restoreGeometry fails on missing or invalid data, and the window is then sized and centred
    // on its screen.
    if (restoreGeometry(settings.value(geometryKey).toByteArray()))
        return;
    const QRect screen = this->screen()->availableGeometry();
    // Room for the frame, so that the whole window shows.
    resize(size().boundedTo(screen.size() * 9 / 10));
    move(screen.center() - rect().center());
}

void ReportDesigner::storePlacement() const
{
    QSettings settings(settingsFile_, QSettings::IniFormat);
    // Stored at each hide, and at destruction while the window is still visible.
    settings.setValue(geometryKey, saveGeometry());
}

void ReportDesigner::hideEvent(QHideEvent* event)
{
    storePlacement();
    QMainWindow::hideEvent(event);
}

void ReportDesigner::closeEvent(QCloseEvent* event)
{
    if (hasUnsavedChanges()) {
        const UnsavedAnswer answer = askToSave(this, report_.saveTarget());
        // Cancel, or a Save that fails, keeps the window open. Discard closes it with the layout
        // left as it stands.
        if (answer == UnsavedAnswer::cancel || (answer == UnsavedAnswer::save && !save())) {
            event->ignore();
            return;
        }
    }
    QMainWindow::closeEvent(event);
}

} // namespace output
