// The sponsored panel, the configuration file and the company link in a
// real calculator window.
#include "window/CalculatorWindow.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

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

// A calculator window reading the test's configuration, and a count of the
// pages its panel completed.
struct Calculator {
    explicit Calculator(const QString& configFile) { form.configFile = configFile; }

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
        QCOMPARE(a.form.companyLinkLabel->text(), QStringLiteral("Acme Cars"));
        QTRY_COMPARE_WITH_TIMEOUT(a.pages.count(), 1, pageWait);
        QCOMPARE(a.form.adHeadline->text(), QStringLiteral("First"));
        QCOMPARE(a.form.adDescription->text(), QStringLiteral("a message"));
        QCOMPARE(a.form.adUrlText->text(), QStringLiteral("calvorin.example"));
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
        QCOMPARE(a.form.adHeadline->text(), QStringLiteral("Second"));
        QCOMPARE(b.form.adHeadline->text(), QStringLiteral("First"));

        QVERIFY(activate(&b.form));
        QCOMPARE(b.form.windowTitle(), QStringLiteral("Second"));
        QTRY_COMPARE_WITH_TIMEOUT(b.pages.count(), 2, pageWait);
        QCOMPARE(b.form.adHeadline->text(), QStringLiteral("Second"));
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
        Calculator a(path("CONFIG.INI"));
        QList<QUrl> opened;
        a.form.companyLink = sponsor::CompanyLink([&](const QUrl& url) {
            opened << url;
            return true;
        });
        QVERIFY(show(&a.form));
        QTest::mouseClick(a.form.companyLinkLabel, Qt::LeftButton);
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

    void labelsShowMarkupAsText()
    {
        configure("<b>Bold</b>");
        Calculator a(path("CONFIG.INI"));
        QVERIFY(show(&a.form));
        QTRY_COMPARE_WITH_TIMEOUT(a.pages.count(), 1, pageWait);
        QCOMPARE(a.form.adHeadline->textFormat(), Qt::PlainText);
        QCOMPARE(a.form.companyLinkLabel->textFormat(), Qt::PlainText);
        QCOMPARE(a.form.adHeadline->text(), QStringLiteral("<b>Bold</b>"));
    }
};

QTEST_MAIN(WindowSponsorTest)
#include "WindowSponsorTest.moc"
