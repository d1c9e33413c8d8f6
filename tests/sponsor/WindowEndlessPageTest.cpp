// A calculator window whose message server never finishes its page: the
// window shows its fallback texts and keeps computing while the page loads.
#include "Children.h"
#include "PageServer.h"
#include "window/CalculatorWindow.h"

#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QNetworkProxy>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using sponsor::test::PageResponse;
using sponsor::test::PageServer;
using sponsor::test::Tail;
using testsupport::child;
using window::CalculatorWindow;

namespace {

// Well within the 15 s limit: a flood reaches the 1 MiB cap long before.
constexpr int capWait = 10000;

} // namespace

class WindowEndlessPageTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder;
    std::unique_ptr<PageServer> server;

    QString configFile() const { return QDir(folder.path()).filePath("CONFIG.INI"); }

    void configure(Tail tail)
    {
        server->serve("/ads", PageResponse::endless(tail));
        QFile file(configFile());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("[GENERAL]\r\nID_13=Endless\r\nID_8=Fallback headline\r\nID_9=Fallback text\r\n"
                   "ID_10=fallback.example\r\nID_12=0\r\nID_4=" +
                   server->url("/ads").toUtf8() + "\r\n");
    }

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // The pages are served on 127.0.0.1; no proxy may stand between.
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    }

    void init() { server = std::make_unique<PageServer>(); }
    void cleanup() { server.reset(); }

    void theWindowComputesWhileThePageLoads_data()
    {
        QTest::addColumn<int>("tail");
        QTest::addColumn<bool>("capped");
        QTest::newRow("body flood") << int(Tail::flood) << true;
        QTest::newRow("headers then nothing") << int(Tail::stall) << false;
        QTest::newRow("body drip") << int(Tail::drip) << false;
    }
    void theWindowComputesWhileThePageLoads()
    {
        QFETCH(int, tail);
        QFETCH(bool, capped);
        configure(static_cast<Tail>(tail));
        window::WindowDependencies dependencies;
        dependencies.configFile = configFile();
        CalculatorWindow form(dependencies);
        child<QDateEdit>(form, "startDatePicker")->setDate(QDate(2011, 8, 15));
        QSignalSpy pages(&form.adPanel().pageLoader(), &sponsor::PageLoader::documentComplete);
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QCOMPARE(form.windowTitle(), QStringLiteral("Endless"));
        QCOMPARE(child<QLabel>(form, "adHeadline")->text(), QStringLiteral("Fallback headline"));
        QCOMPARE(child<QLabel>(form, "adUrlText")->text(), QStringLiteral("fallback.example"));

        QTest::mouseClick(child<QPushButton>(form, "computeButton"), Qt::LeftButton);
        QCOMPARE(form.schedule().recordCount(), 45);
        QCOMPARE(child<QLabel>(form, "monthlyPaymentValue")->text(), QStringLiteral("248.71"));
        if (capped)
            QTRY_COMPARE_WITH_TIMEOUT(pages.count(), 1, capWait);
        else
            QCOMPARE(pages.count(), 0); // still loading, and the window did not wait
        QCOMPARE(child<QLabel>(form, "adHeadline")->text(), QStringLiteral("Fallback headline"));
        QCOMPARE(child<QLabel>(form, "adDescription")->text(), QStringLiteral("Fallback text"));
    }
};

QTEST_MAIN(WindowEndlessPageTest)
#include "WindowEndlessPageTest.moc"
