/*
 * Drives the calculator window's Show Report and Design Report buttons through Qt Test. The
 * preview hook is replaced by a lambda that records each filled report and its parent widget in
 * previews, and message boxes are captured by BoxRecorder. Before every test, init makes a fresh
 * temporary folder holding a copy of the shipped template and a fresh window wired to that file.
 * Most tests compute first so the schedule has rows, then press a button and inspect the recorded
 * previews, the messages, or the designer the window keeps. The refusal rows delete or damage the
 * template so each failure must show exactly one message and neither a preview nor a designer.
 */
#include "BoxRecorder.h"
#include "DataRows.h"
#include "FormReadings.h"
#include "output/Report.h"
#include "output/ReportRenderer.h"
#include "output/ReportTemplate.h"
#include "sponsor/Settings.h"
#include "window/CalculatorWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using window::CalculatorWindow;

namespace {

// These are prefixes: refusals compares them with startsWith, because the unreadable-file message
// goes on to name the file's path.
const QString noRecords = "ADVISORY : No records to process";
const QString templateMissing = "ADVISORY : Unable to find amortization report file.";
const QString templateUnreadable = "ADVISORY : Unable to load amortization report file ";

// The nine filled labels in the order of the summary.
const char* const filledLabels[] = {"pplblAutoLoanAmt", "pplblLoanTerm",    "pplblInterestRate",
                                    "pplblMonthPay",    "pplblTotInterest", "pplblTotPay",
                                    "pplblDownPay",     "pplblTradeIn",     "pplblSlsTax"};

// Texts come back in filledLabels order, so expected lists must follow that order; find's result
// is dereferenced unchecked, so every listed label must exist in the layout.
QStringList filledTexts(const output::FilledReport& report)
{
    QStringList texts;
    for (const char* name : filledLabels)
        texts << report.layout.find(name)->text;
    return texts;
}

// The dates the detail bands print, first row to last.
QStringList printedDates(const output::FilledReport& report)
{
    // The renderer yields each row's text as the detail band prints it, so deleted rows are judged
    // by the printed output rather than by the grid.
    const output::ReportRenderer renderer(report);
    const output::ReportComponent* date = report.layout.find("ppDBText1");
    QStringList dates;
    // One date per record, so the list's size equals the table's row count.
    for (int row = 0; row < report.table->recordCount(); ++row)
        dates << renderer.componentText(*date, row);
    return dates;
}

} // namespace

// "Show Report" from the calculator window, with the preview recorded
// instead of shown.
class ReportButtonsTest : public QObject {
    Q_OBJECT

    struct Preview {
        // A copy of the report handed to the hook, kept after the window moves on.
        output::FilledReport report;
        QWidget* parent;
    };

    std::unique_ptr<BoxRecorder> boxes;
    // Replaced in init, so each test starts from an untouched copy of the template.
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<CalculatorWindow> form;
    std::vector<Preview> previews;

    QString templateFile() const { return folder->filePath("Amortization.rtm"); }

    void compute()
    {
        QTest::mouseClick(child<QPushButton>(*form, "computeButton"), Qt::LeftButton);
    }
    void showReport()
    {
        QTest::mouseClick(onPage<QPushButton>(*form, "schedulePage", "showReportButton"),
                          Qt::LeftButton);
    }
    void designReport()
    {
        QTest::mouseClick(onPage<QPushButton>(*form, "schedulePage", "designReportButton"),
                          Qt::LeftButton);
    }

    // Opens the designer and leaves an unsaved label in its layout.
    output::ReportDesigner& designWithUnsavedLabel()
    {
        designReport();
        form->designer()->add(output::ComponentKind::label);
        return *form->designer();
    }

    bool reportHasTheFilesLayout() const
    {
        // std::get throws if loading failed, so this is only called while the template file is
        // intact.
        const auto file = output::loadTemplateFile(templateFile());
        return form->report().layout() == std::get<output::ReportLayout>(file);
    }

    void writeTemplate(const QByteArray& bytes)
    {
        QFile file(templateFile());
        // A failed QVERIFY returns from this helper only; the calling test then carries on.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

private slots:
    // A US English locale fixes the formats compared below, such as "10,000.00" and "6.00%".
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void init()
    {
        boxes = std::make_unique<BoxRecorder>();
        folder = std::make_unique<QTemporaryDir>();
        // QFile::copy refuses an existing destination; the folder is new, so the copy lands.
        QVERIFY(QFile::copy(SHIPPED_TEMPLATE, templateFile()));
        previews.clear();
        window::WindowDependencies dependencies;
        dependencies.templateFile = templateFile();
        dependencies.designerSettingsFile = folder->filePath("RBuilder.ini");
        // Records instead of showing, so no preview window ever opens during a test.
        dependencies.previewReport = [this](const output::FilledReport& report, QWidget* parent) {
            previews.push_back({report, parent});
        };
        form = std::make_unique<CalculatorWindow>(dependencies);
        form->show();
        // Clicks are only delivered reliably once the window is active.
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

    void cleanup()
    {
        // The window goes first, so any message it shows while closing still reaches the recorder.
        form.reset();
        boxes.reset();
    }

    void theHeaderShowsTheDefaultLoanOverTheWindow()
    {
        compute();
        showReport();
        QCOMPARE(boxes->messages, QStringList());
        QCOMPARE(previews.size(), 1u);
        QCOMPARE(previews[0].parent, form.get());
        QCOMPARE(filledTexts(previews[0].report),
                 QStringList({"10,000.00", "45 months to pay", "6.00%", "248.71", "1,192.02",
                              "11,192.02", "0.00", "0.00", "0.00"}));
        // One record per month of the 45-month default term.
        QCOMPARE(previews[0].report.table->recordCount(), 45);
    }

    void theSponsorsHeadingReplacesTheHeaderPlaceholder()
    {
        compute();
        showReport();
        // Settings::process() is shared across tests, so the heading is cleared straight after the
        // second show.
        sponsor::Settings::process().ReportHeader = "Acme Cars";
        showReport();
        sponsor::Settings::process().ReportHeader.clear();
        QCOMPARE(previews.size(), 2u);
        QCOMPARE(previews[0].report.layout.find("ppLabel10")->text, "[HEADER]");
        QCOMPARE(previews[1].report.layout.find("ppLabel10")->text, "Acme Cars");
    }

    void theTermLabelFollowsAUnitChosenAfterComputing()
    {
        compute();
        child<QComboBox>(*form, "termUnitList")->setCurrentIndex(1);
        showReport();
        QCOMPARE(previews.size(), 1u);
        // 540 is 45 × 12: the label follows the unit chosen after computing, while the schedule
        // keeps the 45 rows already computed.
        QCOMPARE(previews[0].report.layout.find("pplblLoanTerm")->text, "540 months to pay");
        QCOMPARE(previews[0].report.table->recordCount(), 45);
    }

    void aRowDeletedFromTheGridIsNotPrinted()
    {
        compute();
        // The third row's first cell gives the date that must vanish from the printed report.
        const QModelIndex third = scheduleGrid(*form)->model()->index(2, 0);
        const QString deleted = third.data().toString();
        scheduleGrid(*form)->setCurrentIndex(third);
        // Ctrl+Delete removes the current row from the grid, leaving 44 of the 45 rows.
        QTest::keyClick(scheduleGrid(*form), Qt::Key_Delete, Qt::ControlModifier);
        showReport();
        QCOMPARE(previews.size(), 1u);
        const QStringList dates = printedDates(previews[0].report);
        QCOMPARE(dates.size(), 44);
        QVERIFY2(!dates.contains(deleted), qPrintable(deleted));
    }

    // A second press reuses the one designer, reloads the file and drops the unsaved label, so
    // exactly one designer exists among the top-level windows.
    void designReportTwiceBringsBackTheSameDesignerOnTheFilesLayout()
    {
        output::ReportDesigner& designer = designWithUnsavedLabel();
        QVERIFY(designer.isVisible());
        QCOMPARE(designer.windowTitle(), "Report Designer - Amortization.rtm*");
        QVERIFY(!reportHasTheFilesLayout());
        designReport();
        QCOMPARE(form->designer(), &designer);
        QVERIFY(reportHasTheFilesLayout());
        QVERIFY(!designer.hasUnsavedChanges());
        const auto windows = QApplication::topLevelWidgets();
        QCOMPARE(std::count_if(windows.begin(), windows.end(),
                               [](QWidget* w) { return qobject_cast<output::ReportDesigner*>(w); }),
                 1);
    }

    void showReportReloadsTheTemplateTheDesignerShows()
    {
        designWithUnsavedLabel();
        compute();
        showReport();
        QVERIFY(reportHasTheFilesLayout());
        QCOMPARE(previews.size(), 1u);
        // ppLabel20 is the label added in the designer; Show Report loads the file, so the label
        // is not there.
        QVERIFY(!previews[0].report.layout.find("ppLabel20"));
    }

    void theDesignersPreviewShowsItsLayoutFilledOverTheDesigner()
    {
        output::ReportDesigner& designer = designWithUnsavedLabel();
        compute();
        // The designer's own preview fills the designer's layout, unsaved label included, and is
        // parented on the designer.
        emit designer.previewRequested();
        QCOMPARE(previews.size(), 1u);
        QCOMPARE(previews[0].parent, &designer);
        QVERIFY(previews[0].report.layout.find("ppLabel20"));
        QCOMPARE(previews[0].report.layout.find("pplblAutoLoanAmt")->text, "10,000.00");
    }

    void theDesignersPreviewWithNothingToShowSaysSoOverTheDesigner()
    {
        output::ReportDesigner& designer = designWithUnsavedLabel();
        QStringList shown;
        std::vector<QWidget*> parents;
        // Without computing there are no rows, so the refusal goes through the designer's
        // showMessage hook and nothing reaches BoxRecorder.
        designer.showMessage = [&](QWidget* parent, const QString& text) {
            shown << text;
            parents.push_back(parent);
        };
        emit designer.previewRequested();
        QCOMPARE(shown, QStringList{noRecords});
        QCOMPARE(parents, std::vector<QWidget*>{&designer});
        QCOMPARE(boxes->messages, QStringList());
        QVERIFY(previews.empty());
    }

    void closingTheFirstWindowAsksAboutAnUnsavedLayout()
    {
        output::ReportDesigner& designer = designWithUnsavedLabel();
        // Cancel must block the window's close with the designer still open; discard lets both
        // close.
        auto answer = output::ReportDesigner::UnsavedAnswer::cancel;
        int asked = 0;
        designer.askToSave = [&](QWidget*, const QString&) {
            ++asked;
            return answer;
        };
        QVERIFY(!form->close());
        QCOMPARE(asked, 1);
        QVERIFY(form->isVisible() && designer.isVisible());
        answer = output::ReportDesigner::UnsavedAnswer::discard;
        QVERIFY(form->close());
        QVERIFY(!designer.isVisible());
    }

    void aClosedComparisonWindowGoesWithItsDesignerOnceItsLayoutIsSettled()
    {
        QTest::mouseClick(child<QPushButton>(*form, "compareButton"), Qt::LeftButton);
        QPointer<CalculatorWindow> comparison = form->comparisonWindows().front().get();
        QTest::mouseClick(onPage<QPushButton>(*comparison, "schedulePage", "designReportButton"),
                          Qt::LeftButton);
        QPointer<output::ReportDesigner> designer = comparison->designer();
        QVERIFY(designer);
        designer->add(output::ComponentKind::label);
        auto answer = output::ReportDesigner::UnsavedAnswer::cancel;
        designer->askToSave = [&](QWidget*, const QString&) { return answer; };

        QVERIFY(!comparison->close());
        // Lets pending events run, so that a window wrongly scheduled for deletion would already
        // be gone.
        QTest::qWait(0);
        QVERIFY(comparison && comparison->isVisible() && designer->isVisible());

        answer = output::ReportDesigner::UnsavedAnswer::discard;
        QVERIFY(comparison->close());
        // The QPointers become null only once the window and its designer are deleted; QTRY_VERIFY
        // polls until the deletion happens.
        QTRY_VERIFY(comparison.isNull());
        QVERIFY(designer.isNull());
        QVERIFY(form->isVisible());
    }

    // Each refusal shows one message and shows nothing else.
    void refusals_data()
    {
        QTest::addColumn<bool>("design");
        QTest::addColumn<bool>("computed");
        QTest::addColumn<QByteArray>("templateBytes"); // null: no file
        QTest::addColumn<QString>("message");
        // A truncated JSON object, so the file exists but cannot be parsed.
        const QByteArray damaged("{\"format\": ");
        // With neither rows nor template, the no-records message wins, so Show Report checks for
        // rows before it looks at the template.
        addRow("show, no rows, no template", false, false, QByteArray(), noRecords);
        addRow("show, no template", false, true, QByteArray(), templateMissing);
        addRow("show, a damaged template", false, true, damaged, templateUnreadable);
        addRow("design, no template", true, false, QByteArray(), templateMissing);
        addRow("design, a damaged template", true, false, damaged, templateUnreadable);
    }
    void refusals()
    {
        QFETCH(bool, design);
        QFETCH(bool, computed);
        QFETCH(QByteArray, templateBytes);
        QFETCH(QString, message);
        // Each row starts with no template file; only rows with non-null bytes write one back.
        QFile::remove(templateFile());
        if (!templateBytes.isNull())
            writeTemplate(templateBytes);
        if (computed)
            compute();
        design ? designReport() : showReport();
        QVERIFY(previews.empty());
        QVERIFY(!form->designer());
        QCOMPARE(boxes->messages.size(), 1);
        QVERIFY2(boxes->messages[0].startsWith(message), qPrintable(boxes->messages[0]));
        // The unreadable message must name the file's folder after its prefix.
        if (message == templateUnreadable)
            QVERIFY2(boxes->messages[0].contains(folder->path()), qPrintable(boxes->messages[0]));
    }
};

// QTEST_MAIN supplies a main that creates the application object and runs every private slot.
QTEST_MAIN(ReportButtonsTest)
#include "ReportButtonsTest.moc"
