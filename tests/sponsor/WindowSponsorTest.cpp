// The sponsored panel, the configuration file and the company link in a
// real calculator window.
#include "Children.h"
#include "window/CalculatorWindow.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPalette>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <memory>

using testsupport::child;
using window::CalculatorWindow;

namespace {

// Long enough for a page on the local disk to complete.
constexpr int pageWait = 5000;

// Nothing more may happen within this time.
constexpr int quietWait = 300;

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Relative luminance of a screen colour, as contrast ratios measure it.
double luminance(const QColor& color)
{
    const auto linear = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) +
           0.0722 * linear(color.blueF());
}

double contrast(const QColor& a, const QColor& b)
{
    const double first = luminance(a);
    const double second = luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// The colour painted behind a control: that of the nearest control, itself
// included, that paints its own background.
QColor backgroundBehind(const QWidget* control)
{
    const QWidget* painter = control;
    while (!painter->autoFillBackground() && !painter->isWindow())
        painter = painter->parentWidget();
    return painter->palette().color(painter->backgroundRole());
}

QPalette darkPalette()
{
    QPalette dark(QColor(32, 32, 32), QColor(24, 24, 24));
    dark.setColor(QPalette::WindowText, QColor(224, 224, 224));
    dark.setColor(QPalette::Text, QColor(224, 224, 224));
    dark.setColor(QPalette::ButtonText, QColor(224, 224, 224));
    return dark;
}

window::WindowDependencies reading(const QString& configFile,
                                   sponsor::CompanyLink companyLink = sponsor::CompanyLink())
{
    window::WindowDependencies dependencies;
    dependencies.configFile = configFile;
    dependencies.companyLink = std::move(companyLink);
    return dependencies;
}

// A calculator window reading the test's configuration, and a count of the
// pages its panel completed.
struct Calculator {
    explicit Calculator(window::WindowDependencies dependencies) : form(std::move(dependencies)) {}
    explicit Calculator(const QString& configFile) : Calculator(reading(configFile)) {}

    CalculatorWindow form;
    QSignalSpy pages{&form.adPanel().pageLoader(), &sponsor::PageLoader::documentComplete};
};

} // namespace

class WindowSponsorTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder;

    QString path(const QString& name) const { return QDir(folder.path()).filePath(name); }

    // A configuration titled title whose panel loads a one-message page
    // with that headline.
    void configure(const QByteArray& title)
    {
        writeFile(path("ads.txt"), title + "|a message|go{calvorin.example}\r\n##AdsEnd##\r\n");
        writeFile(
            path("CONFIG.INI"),
            "[GENERAL]\r\nID_13=" + title + "\r\nID_2=Acme Cars\r\nID_3=https://acme.example/\r\n" +
                "ID_4=" + QUrl::fromLocalFile(path("ads.txt")).toEncoded() + "\r\nID_12=0\r\n");
    }

    static bool show(QWidget* window)
    {
        window->show();
        return QTest::qWaitForWindowActive(window);
    }

    static bool activate(QWidget* window)
    {
        window->activateWindow();
        return QTest::qWaitForWindowActive(window);
    }

private slots:
    void init() { configure("First"); }

    void firstShowAppliesTheConfiguration()
    {
        Calculator a(path("CONFIG.INI"));
        QVERIFY(show(&a.form));
        QCOMPARE(a.form.windowTitle(), QStringLiteral("First"));
        QCOMPARE(child<QLabel>(a.form, "companyLinkLabel")->text(), QStringLiteral("Acme Cars"));
        QTRY_COMPARE_WITH_TIMEOUT(a.pages.count(), 1, pageWait);
        QCOMPARE(child<QLabel>(a.form, "adHeadline")->text(), QStringLiteral("First"));
        QCOMPARE(child<QLabel>(a.form, "adDescription")->text(), QStringLiteral("a message"));
        QCOMPARE(child<QLabel>(a.form, "adUrlText")->text(), QStringLiteral("calvorin.example"));
    }

    void switchingWindowsRereadsTheFileAndReloadsEachPage()
    {
        Calculator a(path("CONFIG.INI"));
        Calculator b(path("CONFIG.INI"));
        QVERIFY(show(&a.form));
        QVERIFY(show(&b.form));
        QTRY_COMPARE_WITH_TIMEOUT(a.pages.count(), 1, pageWait);
        QTRY_COMPARE_WITH_TIMEOUT(b.pages.count(), 1, pageWait);

        configure("Second");
        QVERIFY(activate(&a.form));
        QCOMPARE(a.form.windowTitle(), QStringLiteral("Second"));
        QCOMPARE(b.form.windowTitle(), QStringLiteral("First"));
        QTRY_COMPARE_WITH_TIMEOUT(a.pages.count(), 2, pageWait);
        QCOMPARE(child<QLabel>(a.form, "adHeadline")->text(), QStringLiteral("Second"));
        QCOMPARE(child<QLabel>(b.form, "adHeadline")->text(), QStringLiteral("First"));

        QVERIFY(activate(&b.form));
        QCOMPARE(b.form.windowTitle(), QStringLiteral("Second"));
        QTRY_COMPARE_WITH_TIMEOUT(b.pages.count(), 2, pageWait);
        QCOMPARE(child<QLabel>(b.form, "adHeadline")->text(), QStringLiteral("Second"));
        QCOMPARE(a.pages.count(), 2);
    }

    void closingAModalBoxRereadsNothing()
    {
        Calculator a(path("CONFIG.INI"));
        QVERIFY(show(&a.form));
        QTRY_COMPARE_WITH_TIMEOUT(a.pages.count(), 1, pageWait);

        configure("Second");
        QDialog box(&a.form);
        box.setModal(true);
        QVERIFY(show(&box));
        box.close();
        QVERIFY(activate(&a.form));
        QTest::qWait(quietWait);
        QCOMPARE(a.form.windowTitle(), QStringLiteral("First"));
        QCOMPARE(a.pages.count(), 1);
    }

    void companyLinkOpensTheConfiguredAddress()
    {
        QList<QUrl> opened;
        Calculator a(reading(path("CONFIG.INI"), sponsor::CompanyLink([&](const QUrl& url) {
                                 opened << url;
                                 return true;
                             })));
        QVERIFY(show(&a.form));
        QTest::mouseClick(child<QLabel>(a.form, "companyLinkLabel"), Qt::LeftButton);
        QCOMPARE(opened, QList<QUrl>{QUrl("https://acme.example/")});
    }

    void configuredTitleShowsExactly_data()
    {
        QTest::addColumn<QByteArray>("title");
        QTest::newRow("markAlone") << QByteArray("[*]");
        QTest::newRow("markInside") << QByteArray("My [*] Loans");
        QTest::newRow("twoMarks") << QByteArray("[*][*]");
        QTest::newRow("threeMarks") << QByteArray("a[*][*][*]b");
        QTest::newRow("marksApart") << QByteArray("a[*]b[*]c");
        QTest::newRow("markInBrackets") << QByteArray("[[*]]");
        QTest::newRow("halfAMark") << QByteArray("Loans [*");
    }

    // Qt reads "[*]" as the place of the unsaved-change mark; a configured
    // title shows as written all the same.
    void configuredTitleShowsExactly()
    {
        QFETCH(QByteArray, title);
        configure(title);
        Calculator a(path("CONFIG.INI"));
        QVERIFY(show(&a.form));
        QCOMPARE(a.form.windowHandle()->title(), QString::fromUtf8(title));
    }

    // The window's own unsaved-change mark goes after the configured title.
    void markOfTheWindowsOwnFollowsTheTitle()
    {
        configure("My [*] Loans");
        Calculator a(path("CONFIG.INI"));
        QVERIFY(show(&a.form));
        a.form.setWindowTitle(a.form.windowTitle() + "[*]");
        a.form.setWindowModified(true);
        QCOMPARE(a.form.windowHandle()->title(), QStringLiteral("My [*] Loans*"));
        a.form.setWindowModified(false);
        QCOMPARE(a.form.windowHandle()->title(), QStringLiteral("My [*] Loans"));
    }

    void sponsorTextsReadInAnyPalette_data()
    {
        QTest::addColumn<QPalette>("palette");
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
        QTest::newRow("light") << fusion->standardPalette();
        QTest::newRow("dark") << darkPalette();
    }

    // Black and blue texts on a face of their own, read at 4.5:1 or better
    // whatever the desktop's colours.
    void sponsorTextsReadInAnyPalette()
    {
        QFETCH(QPalette, palette);
        const QPalette before = QApplication::palette();
        QApplication::setPalette(palette);
        Calculator a(path("CONFIG.INI"));
        QVERIFY(show(&a.form));
        QTRY_COMPARE_WITH_TIMEOUT(a.pages.count(), 1, pageWait);
        const std::pair<QLabel*, QColor> texts[] = {
            {child<QLabel>(a.form, "adHeadline"), Qt::black},
            {child<QLabel>(a.form, "adDescription"), Qt::black},
            {child<QLabel>(a.form, "adUrlText"), QColor(0, 0, 255)},
            {child<QLabel>(a.form, "companyLinkLabel"), QColor(0, 0, 255)}};
        for (const auto& [label, color] : texts) {
            const QColor text = label->palette().color(label->foregroundRole());
            QCOMPARE(text, color);
            QVERIFY2(contrast(text, backgroundBehind(label)) >= 4.5,
                     qPrintable(label->objectName() + " " + text.name() + " on " +
                                backgroundBehind(label).name() + " reads at " +
                                QString::number(contrast(text, backgroundBehind(label)))));
        }
        QApplication::setPalette(before);
    }

    void labelsShowMarkupAsText()
    {
        configure("<b>Bold</b>");
        Calculator a(path("CONFIG.INI"));
        QVERIFY(show(&a.form));
        QTRY_COMPARE_WITH_TIMEOUT(a.pages.count(), 1, pageWait);
        QCOMPARE(child<QLabel>(a.form, "adHeadline")->textFormat(), Qt::PlainText);
        QCOMPARE(child<QLabel>(a.form, "companyLinkLabel")->textFormat(), Qt::PlainText);
        QCOMPARE(child<QLabel>(a.form, "adHeadline")->text(), QStringLiteral("<b>Bold</b>"));
    }
};

QTEST_MAIN(WindowSponsorTest)
#include "WindowSponsorTest.moc"
