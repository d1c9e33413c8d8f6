// Every input of the calculator window says, in a tooltip and to a screen
// reader, what it is and how it enters the calculation, in the window's
// language.
#include "window/FieldTips.h"

#include "FormSteps.h"
#include "calc/LoanFields.h"
#include "translations/Translators.h"
#include "window/CalculatorWindow.h"
#include "window/WindowFields.h"

#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QLibraryInfo>
#include <QSet>
#include <QTest>
#include <QTextDocumentFragment>
#include <QToolTip>
#include <algorithm>
#include <memory>

using calc::LoanField;
using window::CalculatorWindow;
using window::FieldTips;

Q_DECLARE_METATYPE(LoanField)

namespace {

// The words a tooltip shows, without its markup.
QString shownText(const QString& toolTip)
{
    return QTextDocumentFragment::fromHtml(toolTip).toPlainText();
}

} // namespace

class FieldTipsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<CalculatorWindow> form;

    static QWidget* control(QWidget& window, LoanField field)
    {
        const std::string_view name = calc::fieldRow(field).control;
        return input(window, QString::fromUtf8(name.data(), qsizetype(name.size())));
    }
    QWidget* control(LoanField field) const { return control(*form, field); }

    // One row per field of a loan, named by its control.
    static void addFieldRows()
    {
        QTest::addColumn<LoanField>("field");
        for (const calc::LoanFieldRow& row : calc::loanFields())
            QTest::newRow(std::string(row.control).c_str()) << row.field;
    }

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        form = std::make_unique<CalculatorWindow>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

    void everyInputHasATip_data() { addFieldRows(); }
    void everyInputHasATip()
    {
        QFETCH(LoanField, field);
        const QString tip = shownText(control(field)->toolTip());
        QVERIFY(!tip.isEmpty());
        QCOMPARE(tip, FieldTips::tip(field));
        // A sentence, not a caption.
        QVERIFY2(tip.endsWith(u'.') && tip.count(u' ') >= 8, qPrintable(tip));
    }

    void aScreenReaderReadsTheTipAfterTheName_data() { addFieldRows(); }
    void aScreenReaderReadsTheTipAfterTheName()
    {
        QFETCH(LoanField, field);
        QWidget* input = control(field);
        QCOMPARE(QAccessible::queryAccessibleInterface(input)->text(QAccessible::Description),
                 FieldTips::tip(field));
        QVERIFY(!input->accessibleName().isEmpty());
    }

    // Two inputs share each caption of the extras: their tips tell them
    // apart, and no tip is another's copy.
    void everyTipIsItsFieldsOwn()
    {
        QSet<QString> tips;
        for (const calc::LoanFieldRow& row : calc::loanFields())
            tips.insert(FieldTips::tip(row.field));
        QCOMPARE(tips.size(), qsizetype(calc::loanFieldCount));
    }

    // The pointer rests on the part of the control under it (a date
    // picker's or a list's inner edit): the tip shows there too.
    void theTipShowsWhereThePointerRests_data() { addFieldRows(); }
    void theTipShowsWhereThePointerRests()
    {
        QFETCH(LoanField, field);
        QWidget* input = control(field);
        window::WindowFields::focusControl(input);
        const QPoint middle = input->rect().center();
        QWidget* under = input->childAt(middle);
        if (!under)
            under = input;
        QHelpEvent event(QEvent::ToolTip, under->mapFrom(input, middle),
                         input->mapToGlobal(middle));
        QApplication::sendEvent(under, &event);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), input->toolTip());
        // A paragraph of a sensible width, not one line across the screen.
        const QWidgetList windows = QApplication::topLevelWidgets();
        const auto shown = std::find_if(windows.begin(), windows.end(), [](QWidget* window) {
            return window->inherits("QTipLabel") && window->isVisible();
        });
        QVERIFY(shown != windows.end());
        QVERIFY2((*shown)->width() <= 700, qPrintable(QString::number((*shown)->width())));
        QToolTip::hideText();
    }

    // The sentences come through the translation, as the window's other
    // texts do.
    void theTipsAreInTheWindowsLanguage()
    {
        QStringList english;
        for (const calc::LoanFieldRow& row : calc::loanFields())
            english << FieldTips::tip(row.field);
        translations::Translators spanish({QStringLiteral("es-ES"), QStringLiteral("es")},
                                          QStringLiteral(CALVORIN_BIN_DIR "/translations"),
                                          QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        QCOMPARE(spanish.language(), QStringLiteral("es"));
        spanish.install();
        CalculatorWindow translated;
        for (const calc::LoanFieldRow& row : calc::loanFields()) {
            const QString shown = shownText(control(translated, row.field)->toolTip());
            const QString source = english[static_cast<qsizetype>(row.field)];
            QVERIFY2(!shown.isEmpty() && shown != source, qPrintable(source));
        }
    }

    void cleanupTestCase() { form.reset(); }
};

QTEST_MAIN(FieldTipsTest)
#include "FieldTipsTest.moc"
