// The calculator window in Spanish: each of its texts translated, each one
// whole in its control at the window's own size, the Deal page's fields
// all in view without scrolling, and the accelerators of each menu unique.
// Runs once for each screen and scale it is given.
#include "translations/Translators.h"
#include "window/CalculatorWindow.h"
#include "window/LazyPage.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <memory>

using window::CalculatorWindow;

namespace {

// The texts of a window's controls, in the order it made them: each label,
// button, tab, group box and menu item, and each tooltip.
QStringList controlTexts(const QWidget& window)
{
    QStringList texts;
    for (const QWidget* widget : window.findChildren<QWidget*>())
        if (!widget->toolTip().isEmpty())
            texts << widget->toolTip();
    for (const QLabel* label : window.findChildren<QLabel*>())
        texts << label->text();
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        texts << button->text();
    for (const QTabWidget* tabs : window.findChildren<QTabWidget*>())
        for (int i = 0; i < tabs->count(); ++i)
            texts << tabs->tabText(i);
    for (const QGroupBox* box : window.findChildren<QGroupBox*>())
        texts << box->title();
    for (const QAction* action : window.findChildren<QAction*>())
        texts << action->text();
    return texts;
}

// Every page built, as when the user has visited every tab.
void buildEveryPage(CalculatorWindow& window)
{
    for (window::LazyPage* page : window.findChildren<window::LazyPage*>())
        page->build();
}

QString withoutAccelerator(QString text)
{
    return text.replace(QStringLiteral("&&"), QStringLiteral("\x01"))
        .remove(u'&')
        .replace(u'\x01', u'&');
}

QChar accelerator(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] != u'&')
            return text[i + 1].toLower();
        ++i;
    }
    return {};
}

// The pages that hold a control brought to the front of their tabs.
void bringForward(QWidget* control)
{
    for (QWidget* page = control; page->parentWidget(); page = page->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(page->parentWidget()->parentWidget());
            tabs && tabs->indexOf(page) >= 0)
            tabs->setCurrentWidget(page);
}

// Where Spanish is longer, the translation must fit the control: the
// control keeps its size and place. A label takes its text's width: it
// must reach neither the control beside it nor past its page.
void checkShownTextsFit(const QWidget& window)
{
    for (const QPushButton* button : window.findChildren<QPushButton*>()) {
        if (!button->isVisible())
            continue;
        const int needed =
            button->fontMetrics().horizontalAdvance(withoutAccelerator(button->text())) + 8;
        QVERIFY2(needed <= button->width(), qPrintable(button->text()));
    }
    for (const QTabWidget* tabs : window.findChildren<QTabWidget*>())
        if (tabs->isVisible())
            QVERIFY2(tabs->tabBar()->sizeHint().width() <= tabs->width(),
                     qPrintable(tabs->objectName()));
    for (const QGroupBox* box : window.findChildren<QGroupBox*>())
        if (box->isVisible())
            QVERIFY2(box->fontMetrics().horizontalAdvance(box->title()) + 16 <= box->width(),
                     qPrintable(box->title()));
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->text().isEmpty() || label->wordWrap() || !label->isVisible())
            continue;
        const QWidget* parent = label->parentWidget();
        const QRect box(label->pos(), QSize(label->fontMetrics().horizontalAdvance(label->text()),
                                            label->height()));
        QVERIFY2(box.right() < parent->width(), qPrintable(label->text()));
        for (const QWidget* other : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (other != label && other->isVisible() && other->x() > label->x())
                QVERIFY2(!box.intersects(other->geometry()),
                         qPrintable(label->text() + " / " + other->objectName()));
    }
}

// Each field of the Deal page and each caption, whole inside the page as it
// shows: nothing past its edges, nothing to scroll to, no caption cut short
// of its last line.
void checkDealFieldsShow(CalculatorWindow& window)
{
    auto* page = window.findChild<QWidget*>(QStringLiteral("dealPage"));
    bringForward(page);
    QApplication::processEvents();
    QVERIFY(page->isVisible());
    int fields = 0;
    for (const QWidget* widget : page->findChildren<QWidget*>()) {
        const auto* caption = qobject_cast<const QLabel*>(widget);
        const bool field = qobject_cast<const QLineEdit*>(widget) ||
                           qobject_cast<const QAbstractButton*>(widget) ||
                           qobject_cast<const QComboBox*>(widget);
        if (!widget->isVisible() || (!caption && !field))
            continue;
        const QString name = caption ? caption->text() : widget->objectName();
        const QRect placed(widget->mapTo(page, QPoint(0, 0)), widget->size());
        QVERIFY2(page->rect().contains(placed), qPrintable(name));
        QVERIFY2(widget->visibleRegion().boundingRect() == widget->rect(), qPrintable(name));
        if (caption && caption->wordWrap())
            QVERIFY2(caption->height() >= caption->heightForWidth(caption->width()),
                     qPrintable(name));
        fields += field ? 1 : 0;
    }
    QCOMPARE(fields, 7);
}

} // namespace

class SpanishWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<CalculatorWindow> english;
    std::unique_ptr<translations::Translators> spanish;
    std::unique_ptr<CalculatorWindow> form;

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
        english = std::make_unique<CalculatorWindow>();
        buildEveryPage(*english);
        spanish = std::make_unique<translations::Translators>(
            QStringList{QStringLiteral("es-ES"), QStringLiteral("es")},
            QStringLiteral(CALVORIN_BIN_DIR "/translations"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        QCOMPARE(spanish->language(), QStringLiteral("es"));
        spanish->install();
        form = std::make_unique<CalculatorWindow>();
        buildEveryPage(*form);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        // The longest values: a term in words, extra payments' savings.
        form->findChild<QLineEdit*>(QStringLiteral("extraMonthlyEdit"))
            ->setText(QStringLiteral("100"));
        QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("computeButton")),
                          Qt::LeftButton);
    }

    // A text left in English is one that missed tr(). Names and symbols
    // read the same in both.
    void everyTextIsTranslated()
    {
        const QStringList same = {QString(), QStringLiteral("%"), QStringLiteral("0"),
                                  QStringLiteral("Calvorin")};
        const QStringList before = controlTexts(*english);
        const QStringList after = controlTexts(*form);
        QCOMPARE(after.size(), before.size());
        for (qsizetype i = 0; i < before.size(); ++i)
            if (!same.contains(before[i]))
                QVERIFY2(after[i] != before[i], qPrintable(before[i]));
    }

    // Where Spanish is longer, the translation must fit the control: the
    // control keeps its size and place.
    void everyTextFitsItsControl()
    {
        // Each page as it shows: one never shown has no size of its own yet.
        for (QTabWidget* tabs : form->findChildren<QTabWidget*>()) {
            bringForward(tabs);
            for (int i = 0; i < tabs->count(); ++i) {
                tabs->setCurrentIndex(i);
                checkShownTextsFit(*form);
                if (QTest::currentTestFailed())
                    return;
            }
        }
    }

    // The Deal page at the window's own size, in both languages: its seven
    // fields whole in view, none behind a scroll bar.
    void everyDealFieldShowsWithoutScrolling()
    {
        checkDealFieldsShow(*form);
        if (QTest::currentTestFailed())
            return;
        english->show();
        QVERIFY(QTest::qWaitForWindowExposed(english.get()));
        checkDealFieldsShow(*english);
    }

    // The note that the results are out of date, in its room beside the
    // result tabs: whole, in its full form or its short one, never cut at
    // either end; a screen reader hears the full form.
    void theOutOfDateNoteFitsBesideTheTabs()
    {
        const QStringList forms = {
            QCoreApplication::translate("window::CalculatorWindow",
                                        "The inputs changed: these results are out of date"),
            QCoreApplication::translate("window::CalculatorWindow", "Results out of date")};
        QVERIFY(forms.first().startsWith(QStringLiteral("Los datos")));
        auto* rate = form->findChild<QLineEdit*>(QStringLiteral("interestRateEdit"));
        const QString typed = rate->text();
        rate->setText(QStringLiteral("7"));
        auto* note = form->findChild<QLabel*>(QStringLiteral("outOfDateNote"));
        QVERIFY(note->isVisible());
        QVERIFY2(forms.contains(note->text()), qPrintable(note->text()));
        QVERIFY(note->fontMetrics().horizontalAdvance(note->text()) <=
                note->contentsRect().width());
        QCOMPARE(note->accessibleName(), forms.first());
        rate->setText(typed);
        QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("computeButton")),
                          Qt::LeftButton);
        QVERIFY(!note->isVisible());
    }

    void acceleratorsAreUniqueInEachMenu()
    {
        QList<const QMenu*> menus;
        QList<QList<QAction*>> groups = {form->menuBar()->actions()};
        for (const QMenu* menu : form->menuBar()->findChildren<QMenu*>())
            groups << menu->actions();
        for (const QList<QAction*>& actions : groups) {
            QString taken;
            for (const QAction* action : actions) {
                const QChar key = accelerator(action->text());
                if (key.isNull())
                    continue;
                QVERIFY2(!taken.contains(key), qPrintable(action->text()));
                taken += key;
            }
        }
    }

    void cleanupTestCase()
    {
        form.reset();
        spanish.reset();
        english.reset();
    }
};

QTEST_MAIN(SpanishWindowTest)
#include "SpanishWindowTest.moc"
