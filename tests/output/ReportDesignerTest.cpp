/*
 * Qt Test cases that drive a ReportDesigner window with simulated mouse, key and property-panel
 * input, then check the report's layout, its undo history, the saved template file, previews,
 * closing and window placement. Before each test, init copies the shipped template into a fresh
 * temporary folder, loads it into a new Report and opens a designer whose message, ask-to-save and
 * confirm hooks record into members instead of showing dialogs. Edits are built as Edit callables
 * by small helpers and paired with Outcome predicates that compare the layout before and after.
 * The data-driven slots pass these callables and enums through QFETCH, which is why they are
 * declared as metatypes.
 */
#include "output/ReportDesigner.h"

#include "Schedules.h"
#include "calc/LoanFields.h"
#include "output/DesignerCanvas.h"
#include "output/LayoutEdits.h"
#include "output/PropertyPanel.h"
#include "output/Report.h"
#include "output/ReportTemplate.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <cmath>

using namespace output;

namespace {

using Edit = std::function<void(ReportDesigner&)>;
// True when the edit did what it should to the layout.
using Outcome = std::function<bool(const ReportLayout& before, const ReportLayout& after)>;

// The named component must be in the layout; the reference returned points into that layout and is
// valid only while it lives unchanged.
const QRect& boundsOf(const ReportLayout& layout, const char* name)
{
    return layout.find(name)->bounds;
}

// Selecting alone does not route keys; the canvas also takes focus so the key clicks that follow
// reach it as after a user's click.
void select(ReportDesigner& designer, const char* name)
{
    designer.canvas()->select(name);
    designer.canvas()->setFocus();
}

// Positions are canvas pixels, and the move goes through its midpoint before the end, so the
// canvas sees real motion while the button is held; e.g. from (100, 50) by (40, 20) it moves to
// (120, 60), then (140, 70), and releases at (140, 70).
void drag(ReportDesigner& designer, QPoint from, QPoint by)
{
    DesignerCanvas* canvas = designer.canvas();
    QTest::mousePress(canvas, Qt::LeftButton, {}, from);
    QTest::mouseMove(canvas, from + by / 2);
    QTest::mouseMove(canvas, from + by);
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, from + by);
}

// A component dragged from its middle.
Edit dragComponent(const char* name, QPoint by)
{
    // The component's rectangle is looked up when the edit runs, not when it is built, so it
    // matches the layout the test starts from.
    return [=](ReportDesigner& designer) {
        drag(designer, designer.canvas()->componentRect(name).center(), by);
    };
}

// One key click with the given modifiers, sent after the component is selected and the canvas
// focused.
Edit key(const char* name, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    return [=](ReportDesigner& designer) {
        select(designer, name);
        QTest::keyClick(designer.canvas(), key, modifiers);
    };
}

// A property typed into the panel and committed with Enter.
Edit typed(const char* name, QLineEdit* PropertyPanel::*edit, const QString& text)
{
    // The member pointer picks which line edit of the panel receives the text; selectAll makes the
    // typed text replace what the field held.
    return [=](ReportDesigner& designer) {
        select(designer, name);
        QLineEdit* field = designer.properties()->*edit;
        field->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    };
}

// Any change made straight on the panel's widgets, after the component is selected so the panel
// shows it.
Edit panel(const char* name, std::function<void(PropertyPanel&)> set)
{
    return [=](ReportDesigner& designer) {
        select(designer, name);
        set(*designer.properties());
    };
}

// The length a drag over some pixels gives, at the canvas's scale.
int microns(int pixels)
{
    // 25400 microns make an inch, so the pixel count is scaled by microns per logical pixel and
    // rounded; at 96 dpi, 40 pixels give 40 × 25400 / 96 = 10583.3, rounded to 10583.
    return static_cast<int>(
        std::lround(pixels * 25400.0 / QGuiApplication::primaryScreen()->logicalDotsPerInchX()));
}

// Counts components over every band, so adds and deletes can be checked whatever band they land
// in.
int componentCount(const ReportLayout& layout)
{
    int count = 0;
    for (const ReportBand& band : layout.bands)
        count += static_cast<int>(band.components.size());
    return count;
}

// The calculator's inputs as texts, with what it was asked to show and focus.
class CalculatorInputs : public calc::UserInterface {
public:
    // Texts set by the test or written back by the preview, keyed by field.
    std::map<calc::LoanField, std::string> texts;
    // Messages the calculator side was asked to show; previews that report over the designer leave
    // this empty.
    std::vector<std::string> messages;
    // Fields asked for focus, in order of the requests.
    std::vector<calc::LoanField> focused;

    std::string fieldText(calc::LoanField field) const override
    {
        // Text stored for the field wins over any default.
        const auto it = texts.find(field);
        if (it != texts.end())
            return it->second;
        // A typed field not given holds "0", a list or a date its default.
        const calc::LoanFieldRow& row = calc::fieldRow(field);
        // Only real and integer fields count as typed; every other kind takes its default text for
        // the fixed date passed below.
        const bool typed =
            row.kind == calc::FieldKind::real || row.kind == calc::FieldKind::integer;
        return typed ? "0" : calc::defaultText(row, {2011, 8, 15});
    }
    // Stored so a test can see what the preview reset a refused field to.
    void setFieldText(calc::LoanField field, std::string_view text) override
    {
        texts[field] = text;
    }
    void focusField(calc::LoanField field) override { focused.push_back(field); }
    void showMessage(std::string_view text) override { messages.emplace_back(text); }
};

} // namespace

// QFETCH can only carry types known to Qt's metatype system, so each column type used by the data
// slots is declared here.
Q_DECLARE_METATYPE(Edit)
Q_DECLARE_METATYPE(Outcome)
Q_DECLARE_METATYPE(ReportDesigner::UnsavedAnswer)
Q_DECLARE_METATYPE(BandKind)
Q_DECLARE_METATYPE(ComponentKind)

class ReportDesignerTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    // The copy of the shipped template under the temporary folder that each test loads and saves.
    QString templateFile;
    std::unique_ptr<Report> report;
    std::unique_ptr<ReportDesigner> designer;
    // Texts given to the designer's showMessage hook, in order.
    QStringList messages;
    // The parent widget passed with each entry of messages, same index.
    std::vector<QWidget*> messageParents;
    // Files named by each askToSave call.
    QStringList asked;
    // Returned by the askToSave hook; cancel unless a test changes it.
    ReportDesigner::UnsavedAnswer answer = ReportDesigner::UnsavedAnswer::cancel;

    // Settings go to RBuilder.ini inside the temporary folder, so a second designer built here
    // reads what the first one left, as the placement test needs.
    std::unique_ptr<ReportDesigner> newDesigner()
    {
        auto made = std::make_unique<ReportDesigner>(*report, dir->filePath("RBuilder.ini"));
        // Both hooks capture this, so they must not outlive the test object; designer is reset in
        // cleanup before that matters.
        made->showMessage = [this](QWidget* parent, const QString& text) {
            messages << text;
            messageParents.push_back(parent);
        };
        made->askToSave = [this](QWidget*, const QString& file) {
            asked << file;
            return answer;
        };
        return made;
    }

    // An empty array when the file cannot be opened, so a missing file compares unequal to real
    // contents.
    static QByteArray fileBytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    ReportLayout fileLayout() const
    {
        // std::get throws std::bad_variant_access when loading did not yield a layout, which fails
        // the test.
        return std::get<ReportLayout>(loadTemplateFile(templateFile));
    }

private slots:
    // Test mode points QStandardPaths at test locations, away from the user's own settings and
    // data.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        // A fresh folder per test, removed when the pointer is replaced or destroyed.
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir(dir->path()).mkdir("template"));
        templateFile = dir->filePath("template/Amortization.rtm");
        QVERIFY(QFile::copy(SHIPPED_TEMPLATE, templateFile));
        report = std::make_unique<Report>();
        // Never the user's own folder.
        report->userTemplateFile = dir->filePath("data/Calvorin/Amortization.rtm");
        // loadTemplate yields a false value on success, hence the negation.
        QVERIFY(!report->loadTemplate(templateFile));
        // Cleared after loading so only what the test itself causes is counted.
        messages.clear();
        messageParents.clear();
        asked.clear();
        designer = newDesigner();
        designer->open();
        // The window must be active before key clicks and focus behave as for a user.
        QVERIFY(QTest::qWaitForWindowActive(designer.get()));
    }

    void cleanup()
    {
        // The designer was built on a reference to report, so it goes first.
        designer.reset();
        report.reset();
    }

    void editsUndoAndRedoToTheExactLayouts_data()
    {
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<Outcome>("outcome");
        // The distance one arrow-key press moves or resizes by, in layout units.
        const int step = DesignerCanvas::keyStep;
        const auto newRow = [](const char* name, Edit edit, Outcome outcome) {
            QTest::newRow(name) << edit << outcome;
        };
        // A 40 by 20 pixel drag must move the label by exactly that many pixels converted to
        // microns and leave its size alone.
        newRow("move with the mouse", dragComponent("ppLabel11", {40, 20}), [](auto& b, auto& a) {
            return boundsOf(a, "ppLabel11").topLeft() - boundsOf(b, "ppLabel11").topLeft() ==
                       QPoint(microns(40), microns(20)) &&
                   boundsOf(a, "ppLabel11").size() == boundsOf(b, "ppLabel11").size();
        });
        // Down moves by one keyStep, with no change in size.
        newRow("move with an arrow key", key("ppLabel11", Qt::Key_Down), [=](auto& b, auto& a) {
            return boundsOf(a, "ppLabel11") == boundsOf(b, "ppLabel11").translated(0, step);
        });
        // A 200 pixel drag down would pass the header's bottom; the label must move but stop flush
        // with it, and since QRect::bottom is top + height − 1, bottom + 1 is the band's edge.
        newRow("a move stops at the band's edge", dragComponent("ppLabel1", {0, 200}),
               [](auto& b, auto& a) {
                   const QRect box = boundsOf(a, "ppLabel1");
                   return box.top() > boundsOf(b, "ppLabel1").top() &&
                          box.bottom() + 1 == b.band(BandKind::header).height;
               });
        // Grabbing the right edge at mid-height needs the component selected first, so the drag
        // resizes rather than moves.
        newRow("resize with the mouse", Edit([](ReportDesigner& d) {
                   select(d, "ppDBText2");
                   const QRect box = d.canvas()->componentRect("ppDBText2");
                   drag(d, {box.right(), box.center().y()}, {30, 0});
               }),
               [](auto& b, auto& a) {
                   // The width grows by the dragged 30 pixels in microns while the top-left corner
                   // stays put.
                   return boundsOf(a, "ppDBText2").width() ==
                              boundsOf(b, "ppDBText2").width() + microns(30) &&
                          boundsOf(a, "ppDBText2").topLeft() == boundsOf(b, "ppDBText2").topLeft();
               });
        // Shift turns an arrow key into a resize; Left narrows by one keyStep.
        newRow("resize with Shift and an arrow key",
               key("ppDBText2", Qt::Key_Left, Qt::ShiftModifier), [=](auto& b, auto& a) {
                   return boundsOf(a, "ppDBText2").width() ==
                          boundsOf(b, "ppDBText2").width() - step;
               });
        // Each band has its own bar on the canvas; dragging the detail bar down 12 pixels must add
        // that much to the band's height.
        newRow("band height by dragging its bar", Edit([](ReportDesigner& d) {
                   drag(d, d.canvas()->barRect(BandKind::detail).center(), {0, 12});
               }),
               [](auto& b, auto& a) {
                   return a.band(BandKind::detail).height ==
                          b.band(BandKind::detail).height + microns(12);
               });
        // After the header is pushed 2000 pixels, the detail band must be left exactly the height
        // that detailSpace reports.
        newRow("a band cannot outgrow the page", Edit([](ReportDesigner& d) {
                   drag(d, d.canvas()->barRect(BandKind::header).center(), {0, 2000});
               }),
               [](auto&, auto& a) { return a.detailSpace() == a.band(BandKind::detail).height; });
        newRow("label text", typed("ppLabel10", &PropertyPanel::text, "Loan Report"),
               [](auto& b, auto& a) {
                   // The title is centred and sizes itself, so it grows from its centre.
                   const QRect before = boundsOf(b, "ppLabel10");
                   // A 1 unit tolerance allows for rounding when the centre of a wider box is
                   // recomputed.
                   const QRect after = boundsOf(a, "ppLabel10");
                   return a.find("ppLabel10")->text == "Loan Report" &&
                          after.width() > before.width() &&
                          std::abs(after.center().x() - before.center().x()) <= 1;
               });
        // Setting the spin box alone must record the change, with no Enter.
        newRow("font size", panel("ppLabel11", [](PropertyPanel& p) { p.fontSize->setValue(12); }),
               [](auto&, auto& a) { return a.find("ppLabel11")->font.size == 12; });
        newRow("bold", panel("ppLabel11", [](PropertyPanel& p) { p.bold->click(); }),
               [](auto&, auto& a) { return a.find("ppLabel11")->font.bold; });
        // Index 2 of the alignment list must give right alignment.
        newRow(
            "alignment",
            panel("ppLabel11", [](PropertyPanel& p) { p.alignment->setCurrentIndex(2); }),
            [](auto&, auto& a) { return a.find("ppLabel11")->alignment == TextAlignment::right; });
        // The field list is set by its text, so BALANCE must be one of its entries.
        newRow("data text field",
               panel("ppDBText1", [](PropertyPanel& p) { p.field->setCurrentText("BALANCE"); }),
               [](auto&, auto& a) { return a.find("ppDBText1")->field == "BALANCE"; });
        newRow("display format", typed("ppDBText2", &PropertyPanel::displayFormat, "#,0.000"),
               [](auto&, auto& a) { return a.find("ppDBText2")->displayFormat == "#,0.000"; });
        // With no band clicked, a new label goes to the header and takes the next free number, 20,
        // in both its name and its text.
        newRow("add a label", Edit([](ReportDesigner& d) { d.add(ComponentKind::label); }),
               [](auto& b, auto& a) {
                   const ReportComponent* added = a.find("ppLabel20");
                   return added && added->text == "Label20" &&
                          a.bandOf("ppLabel20") == BandKind::header &&
                          componentCount(a) == componentCount(b) + 1;
               });
        // The click on the footer sets where the next component goes; the new data text must land
        // there under the next free name.
        newRow("add a data text to the band clicked", Edit([](ReportDesigner& d) {
                   QTest::mouseClick(d.canvas(), Qt::LeftButton, {},
                                     d.canvas()->bandRect(BandKind::footer).center());
                   d.add(ComponentKind::dbText);
               }),
               [](auto&, auto& a) { return a.bandOf("ppDBText7") == BandKind::footer; });
        newRow("add a line", Edit([](ReportDesigner& d) { d.add(ComponentKind::line); }),
               [](auto&, auto& a) { return a.find("ppLine3")->kind == ComponentKind::line; });
        // Delete removes the selected line and nothing else.
        newRow("delete with the Delete key", key("ppLine1", Qt::Key_Delete), [](auto& b, auto& a) {
            return !a.find("ppLine1") && componentCount(a) == componentCount(b) - 1;
        });
    }
    void editsUndoAndRedoToTheExactLayouts()
    {
        QFETCH(Edit, edit);
        QFETCH(Outcome, outcome);
        // Copies, so undo and redo can be compared with the exact layouts.
        const ReportLayout before = report->layout();
        edit(*designer);
        const ReportLayout after = report->layout();
        QVERIFY(outcome(before, after));
        // Every edit row, drag or keystroke alike, must make exactly one undo step.
        QCOMPARE(designer->history().count(), 1);
        QVERIFY(designer->hasUnsavedChanges());
        // Whatever the designer makes, the template file takes back.
        const auto reread = parseTemplate(templateBytes(after));
        QVERIFY(std::holds_alternative<ReportLayout>(reread));
        QVERIFY(std::get<ReportLayout>(reread) == after);
        designer->history().undo();
        QVERIFY(report->layout() == before);
        // Undoing to the loaded layout also clears the unsaved state.
        QVERIFY(!designer->hasUnsavedChanges());
        designer->history().redo();
        QVERIFY(report->layout() == after);
    }

    void newComponentsGoWhereTheBandWasClickedThenWhereTheyCoverNothing_data()
    {
        QTest::addColumn<BandKind>("band");
        QTest::addColumn<ComponentKind>("kind");
        QTest::newRow("labels in the header") << BandKind::header << ComponentKind::label;
        QTest::newRow("data texts in the detail band") << BandKind::detail << ComponentKind::dbText;
        QTest::newRow("lines in the empty footer") << BandKind::footer << ComponentKind::line;
    }
    // The first of four components goes exactly at the click; the rest must find spots in the same
    // band that overlap nothing already there.
    void newComponentsGoWhereTheBandWasClickedThenWhereTheyCoverNothing()
    {
        QFETCH(BandKind, band);
        QFETCH(ComponentKind, kind);
        // Right of everything the shipped bands hold (148 mm), with room
        // for a line of 50.8 mm before the page's edge.
        const QRect area = designer->canvas()->bandRect(band);
        // The click sits at 149/203 of the band's width and one pixel below its top, the place the
        // comment above describes.
        const QPoint click(area.width() * 149 / 203, 1);
        QTest::mouseClick(designer->canvas(), Qt::LeftButton, {}, area.topLeft() + click);
        QStringList added;
        for (int i = 0; i < 4; ++i) {
            designer->add(kind);
            added << designer->canvas()->selected();
        }
        const ReportLayout& layout = report->layout();
        // The click is in canvas pixels while bounds are in microns, so the expected corner is
        // converted.
        QCOMPARE(boundsOf(layout, qPrintable(added[0])).topLeft(),
                 QPoint(microns(click.x()), microns(click.y())));
        const ReportBand& components = layout.band(band);
        for (const QString& name : added) {
            QCOMPARE(layout.bandOf(name), band);
            const QRect box = layout.find(name)->bounds;
            // Bounds are relative to their band, so the band's area is taken from the origin.
            QVERIFY(QRect(QPoint(0, 0), bandArea(layout, band)).contains(box));
            // Each new box is checked against every component of the band, the others added in
            // this loop included.
            for (const ReportComponent& other : components.components)
                QVERIFY2(other.name == name || !other.bounds.intersects(box),
                         qPrintable(name + " covers " + other.name));
        }
    }

    // Both rows use bands whose shipped layout holds components, so lowestBottom is above zero.
    void aBandNeverShrinksAboveItsComponents_data()
    {
        QTest::addColumn<BandKind>("band");
        QTest::newRow("header") << BandKind::header;
        QTest::newRow("detail") << BandKind::detail;
    }
    // Dragging the bar 400 pixels up tries to shrink the band past its contents; the height must
    // stop at the lowest component's bottom.
    void aBandNeverShrinksAboveItsComponents()
    {
        QFETCH(BandKind, band);
        drag(*designer, designer->canvas()->barRect(band).center(), {0, -400});
        const ReportBand& shrunk = report->layout().band(band);
        QCOMPARE(shrunk.height, shrunk.lowestBottom());
        QVERIFY(shrunk.height > 0);
    }

    // Each row makes the preview refuse: no schedule rows at all, or rows with an amount that is
    // not a number.
    void previewMessagesShowOverTheDesigner_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("loanAmount");
        QTest::addColumn<QString>("message");
        QTest::newRow("nothing computed") << 0 << "10000"
                                          << "ADVISORY : No records to process";
        QTest::newRow("a refused input") << 45 << "lots"
                                         << "ADVISORY : Not a valid numeric value.";
    }
    // The preview must fail without calling back, report the advisory once with the designer as
    // parent, and leave the calculator's own messages empty.
    void previewMessagesShowOverTheDesigner()
    {
        QFETCH(int, rows);
        QFETCH(QString, loanAmount);
        QFETCH(QString, message);
        CalculatorInputs calculator;
        calculator.texts[calc::LoanField::amount] = loanAmount.toStdString();
        calc::ScheduleTable table;
        if (rows > 0)
            table.replaceRows(computedRows(10000, 6, rows, {2011, 8, 15}));
        int previews = 0;
        QVERIFY(!designer->preview({calculator, table, {}}, [&](const auto&) { ++previews; }));
        QCOMPARE(previews, 0);
        QCOMPARE(messages, QStringList{message});
        QCOMPARE(messageParents, std::vector<QWidget*>{designer.get()});
        QVERIFY(calculator.messages.empty());
        // The refused field is reset and focused in the calculator, as
        // "Show Report" leaves it.
        if (rows > 0) {
            QCOMPARE(calculator.texts[calc::LoanField::amount], "0");
            QCOMPARE(calculator.focused, std::vector{calc::LoanField::amount});
        }
    }

    // The unsaved label added just before must appear in the previewed layout, and the amount
    // label is filled from the calculator's text, formatted as 10,000.00.
    void aPreviewWithRowsShowsTheLayoutAsItStands()
    {
        designer->add(ComponentKind::label);
        CalculatorInputs calculator;
        calculator.texts[calc::LoanField::amount] = "10000";
        calc::ScheduleTable table;
        table.replaceRows(computedRows(10000, 6, 45, {2011, 8, 15}));
        std::optional<FilledReport> shown;
        QVERIFY(
            designer->preview({calculator, table, {}}, [&](const FilledReport& r) { shown = r; }));
        QVERIFY(shown && shown->layout.find("ppLabel20"));
        QCOMPARE(shown->layout.find("pplblAutoLoanAmt")->text, "10,000.00");
        QVERIFY(messages.isEmpty());
    }

    // The title carries the template's file name and a trailing asterisk only while there are
    // unsaved changes; undo and save both clear it.
    void theTitleNamesTheFileAndMarksUnsavedChanges()
    {
        const auto shownTitle = [&] { return designer->windowHandle()->title(); };
        QCOMPARE(shownTitle(), "Report Designer - Amortization.rtm");
        designer->add(ComponentKind::line);
        QCOMPARE(shownTitle(), "Report Designer - Amortization.rtm*");
        designer->history().undo();
        QCOMPARE(shownTitle(), "Report Designer - Amortization.rtm");
        designer->history().redo();
        QVERIFY(designer->save());
        QCOMPARE(shownTitle(), "Report Designer - Amortization.rtm");
    }

    // processEvents lets layout changes settle before the width is read.
    void thePropertyPanelKeepsItsWidth()
    {
        const auto panelWidth = [&] {
            QApplication::processEvents();
            return designer->properties()->width();
        };
        const int width = panelWidth();
        // The empty name selects nothing, so the panel is also checked with no component shown.
        for (const char* name : {"ppLine1", "ppLabel10", "ppDBText2", "", "ppLabel15"}) {
            designer->canvas()->select(name);
            QCOMPARE(panelWidth(), width);
        }
    }

    // The layout is filled to one below maxTemplateComponents with copies of ppLine1; one more add
    // reaches the limit, the next is refused with a message, and saving keeps all of them.
    void noMoreThanAThousandComponents()
    {
        ReportLayout full = report->layout();
        for (int count = componentCount(full); count < maxTemplateComponents - 1; ++count) {
            ReportComponent line = *full.find("ppLine1");
            // Each copy gets a distinct name built from the running count.
            line.name = QStringLiteral("ppLine%1").arg(count + 100);
            full.band(BandKind::footer).components.push_back(line);
        }
        // setLayout replaces the layout outside the designer's edits, so these copies are not an
        // undo step.
        report->setLayout(full);
        designer->add(ComponentKind::line);
        QCOMPARE(componentCount(report->layout()), maxTemplateComponents);
        QVERIFY(messages.isEmpty());
        designer->add(ComponentKind::label);
        QCOMPARE(componentCount(report->layout()), maxTemplateComponents);
        QCOMPARE(messages, QStringList{"A report holds at most 1,000 components."});
        QVERIFY(designer->save());
        QCOMPARE(componentCount(fileLayout()), maxTemplateComponents);
    }

    // As when the program is installed for all: the folder beside it is
    // read-only (a check that answers so, since tests run as root).
    QString besideIsReadOnly()
    {
        // Any path under the temporary template folder reports unwritable, while the user's file
        // stays writable.
        const QString mine = report->userTemplateFile;
        report->canWrite = [this](const QString& path) {
            return !path.startsWith(dir->filePath("template"));
        };
        return mine;
    }

    // With the shipped folder read-only, save writes the user's file instead, leaves the shipped
    // bytes alone, says so once naming the file and the revert action, and switches the report to
    // the user's file.
    void aLayoutThatCannotBeSavedBesideTheProgramIsSavedAsTheUsersOwn()
    {
        const QString mine = besideIsReadOnly();
        // Before any save, the shipped template is what gets loaded.
        QCOMPARE(report->templateToLoad(templateFile), templateFile);
        const QByteArray shipped = fileBytes(templateFile);
        QVERIFY(!designer->revertAction()->isEnabled());
        designer->add(ComponentKind::line);
        QVERIFY(designer->save());
        QCOMPARE(fileBytes(templateFile), shipped);
        QVERIFY(std::get<ReportLayout>(loadTemplateFile(mine)) == report->layout());
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].contains(mine) && messages[0].contains("Revert to Shipped Layout"),
                 qPrintable(messages[0]));
        QCOMPARE(report->templateFileName(), mine);
        // The user's file has the same base name, so the title does not change.
        QCOMPARE(designer->windowHandle()->title(), "Report Designer - Amortization.rtm");
        QVERIFY(designer->revertAction()->isEnabled());
        // Said once; later saves go to the user's file as well.
        designer->add(ComponentKind::label);
        QVERIFY(designer->save());
        QCOMPARE(messages.size(), 1);
        QVERIFY(std::get<ReportLayout>(loadTemplateFile(mine)) == report->layout());
        QCOMPARE(fileBytes(templateFile), shipped);
        // "Show Report" and "Design Report" load it from now on.
        QCOMPARE(report->templateToLoad(templateFile), mine);
    }

    void revertingToTheShippedLayout_data()
    {
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("confirmed") << true;
        QTest::newRow("not confirmed") << false;
    }
    // Revert asks once, naming the user's file; confirmed deletes it and reloads the shipped
    // layout, declined keeps both the file and the layout, and in neither case are unsaved changes
    // left.
    void revertingToTheShippedLayout()
    {
        QFETCH(bool, confirmed);
        const QString mine = besideIsReadOnly();
        report->templateToLoad(templateFile);
        designer->add(ComponentKind::line);
        QVERIFY(designer->save());
        const ReportLayout own = report->layout();
        QStringList questions;
        designer->confirm = [&](QWidget*, const QString& question) {
            questions << question;
            return confirmed;
        };
        designer->revertAction()->trigger();
        QCOMPARE(questions.size(), 1);
        QVERIFY(questions[0].contains(mine));
        QCOMPARE(QFile::exists(mine), !confirmed);
        QCOMPARE(report->layout() == fileLayout(), confirmed);
        QCOMPARE(report->layout() == own, !confirmed);
        QCOMPARE(report->templateFileName(), confirmed ? templateFile : mine);
        QCOMPARE(report->templateToLoad(templateFile), confirmed ? templateFile : mine);
        QCOMPARE(designer->revertAction()->isEnabled(), !confirmed);
        QVERIFY(!designer->hasUnsavedChanges());
    }

    // A copy of the user's own file exists, yet since the shipped folder is writable the save must
    // go to the shipped file with no message and no revert offered.
    void aWritableTemplateBesideTheProgramIsSavedInPlace()
    {
        // A portable copy, whatever layout the user keeps elsewhere.
        const QString mine = report->userTemplateFile;
        QVERIFY(QDir().mkpath(QFileInfo(mine).absolutePath()));
        QVERIFY(QFile::copy(SHIPPED_TEMPLATE, mine));
        QCOMPARE(report->templateToLoad(templateFile), templateFile);
        designer->add(ComponentKind::line);
        QVERIFY(designer->save());
        QVERIFY(fileLayout() == report->layout());
        QVERIFY(messages.isEmpty());
        QCOMPARE(report->templateFileName(), templateFile);
        QVERIFY(!designer->revertAction()->isEnabled());
    }

    void theKeysUndoRedoAndSave_data()
    {
        // Both combinations must redo, so each is a row.
        QTest::addColumn<QKeyCombination>("redoKey");
        QTest::newRow("Ctrl+Y") << QKeyCombination(Qt::CTRL, Qt::Key_Y);
        QTest::newRow("Ctrl+Shift+Z") << QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_Z);
    }
    // One arrow-key move is undone with Ctrl+Z, redone with the row's key, then saved with Ctrl+S,
    // all sent to the canvas.
    void theKeysUndoRedoAndSave()
    {
        QFETCH(QKeyCombination, redoKey);
        const ReportLayout before = report->layout();
        key("ppLabel11", Qt::Key_Right)(*designer);
        const ReportLayout after = report->layout();
        QTest::keyClick(designer->canvas(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(report->layout() == before);
        QTest::keyClick(designer->canvas(), redoKey.key(), redoKey.keyboardModifiers());
        QVERIFY(report->layout() == after);
        QTest::keyClick(designer->canvas(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!designer->hasUnsavedChanges());
        QVERIFY(fileLayout() == after);
    }

    // A second, independent Report loading the saved file must get the same layout, the typed
    // title included.
    void savedEditsLoadBackIntoAnotherReport()
    {
        key("ppLabel11", Qt::Key_Right)(*designer);
        typed("ppLabel10", &PropertyPanel::text, "My Loan")(*designer);
        designer->add(ComponentKind::line);
        QVERIFY(designer->save());
        QVERIFY(!designer->hasUnsavedChanges());
        Report other;
        QVERIFY(!other.loadTemplate(templateFile));
        QVERIFY(other.layout() == report->layout());
        QCOMPARE(other.layout().find("ppLabel10")->text, "My Loan");
    }

    // Writes fail because a plain file occupies the template folder's path, and the user file is
    // cleared so there is no fallback; the failure must be reported with the native path and keep
    // every change.
    void aFailedSaveIsShownAndKeepsTheChanges()
    {
        designer->add(ComponentKind::label);
        const ReportLayout edited = report->layout();
        // The template's folder is gone and a file stands in its place.
        QVERIFY(QDir(dir->filePath("template")).removeRecursively());
        // An empty file, just for its name.
        QFile blocker(dir->filePath("template"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // Nor is there a folder of the user's own to fall back on.
        report->userTemplateFile.clear();
        QVERIFY(!designer->save());
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].startsWith("ADVISORY : Unable to save amortization report file ") &&
                     messages[0].contains(QDir::toNativeSeparators(templateFile)),
                 qPrintable(messages[0]));
        QVERIFY(designer->hasUnsavedChanges());
        QVERIFY(report->layout() == edited);
        // Choosing to save on closing cannot lose them either.
        answer = ReportDesigner::UnsavedAnswer::save;
        // Even with save chosen on closing, a failing save keeps the window open.
        QVERIFY(!designer->close());
        QVERIFY(designer->isVisible());
    }

    void closing_data()
    {
        QTest::addColumn<bool>("edited");
        QTest::addColumn<ReportDesigner::UnsavedAnswer>("answer");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("saved");
        using A = ReportDesigner::UnsavedAnswer;
        // Unedited, the designer closes without asking; edited, cancel keeps it open, discard
        // closes without writing, save closes after writing.
        QTest::newRow("nothing to save") << false << A::cancel << true << false;
        QTest::newRow("cancel") << true << A::cancel << false << false;
        QTest::newRow("discard") << true << A::discard << true << false;
        QTest::newRow("save") << true << A::save << true << true;
    }
    void closing()
    {
        QFETCH(bool, edited);
        QFETCH(ReportDesigner::UnsavedAnswer, answer);
        QFETCH(bool, closes);
        QFETCH(bool, saved);
        // The fetched local shadows the member, so the member is named through this.
        this->answer = answer;
        if (edited)
            designer->add(ComponentKind::line);
        QCOMPARE(designer->close(), closes);
        // askToSave is called only when there are changes, once, with the template's path.
        QCOMPARE(asked, edited ? QStringList{templateFile} : QStringList());
        QCOMPARE(designer->isVisible(), !closes);
        // The file matches the report's layout unless an edit was made and not saved.
        QCOMPARE(fileLayout() == report->layout(), !edited || saved);
    }

    // Reloading the template from the report, not the designer, must drop the added label, empty
    // the history, clear the unsaved state and the selection.
    void loadingTheTemplateDropsTheUnsavedChangesAndTheirHistory()
    {
        designer->add(ComponentKind::label);
        designer->canvas()->select("ppLabel20");
        QVERIFY(!report->loadTemplate(templateFile));
        QVERIFY(report->layout() == fileLayout());
        QCOMPARE(designer->history().count(), 0);
        QVERIFY(!designer->hasUnsavedChanges());
        QCOMPARE(designer->canvas()->selected(), QString());
    }

    // The first window opens centred on its screen within 4 pixels; a designer made after this one
    // closes reopens at the exact geometry it was left at, read back from the settings file in the
    // temporary folder.
    void opensCentredFirstAndWhereItWasLeftAfterwards()
    {
        const QRect screen = designer->screen()->availableGeometry();
        // Within the width of a window frame.
        const QPoint offCentre = designer->geometry().center() - screen.center();
        QVERIFY2(std::abs(offCentre.x()) <= 4 && std::abs(offCentre.y()) <= 4,
                 qPrintable(QStringLiteral("%1, %2").arg(offCentre.x()).arg(offCentre.y())));
        designer->move(screen.topLeft() + QPoint(30, 40));
        const QRect placed = designer->geometry();
        designer->close();
        auto again = newDesigner();
        again->open();
        QVERIFY(QTest::qWaitForWindowExposed(again.get()));
        QCOMPARE(again->geometry(), placed);
    }
};

// QTEST_MAIN builds the QApplication these widget tests need and runs every private slot; the moc
// include is required because the Q_OBJECT class is declared in this file.
QTEST_MAIN(ReportDesignerTest)
#include "ReportDesignerTest.moc"
