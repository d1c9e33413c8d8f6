/*
 * Checks applyConfiguration, which reads the GENERAL section of a configuration file and fills a
 * window, an ad panel and the process-wide Settings. Each test writes a CONFIG.INI into a
 * temporary folder and calls activate. It then reads the results from FakeWindow's captions, the
 * views' shown messages, the panel's rotation timer and Settings::process(). The cases cover plain
 * and bit-inverted values chosen by ECR, fallbacks for an absent file or key, decoding and length
 * limits, the rotation interval from ID_12, and the configuration shipped with the program.
 */
#include "sponsor/WindowConfiguration.h"

#include "PageServer.h"
#include "TestSupport.h"
#include "sponsor/InvertText.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace sponsor {
namespace {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

// Records the two captions that applyConfiguration sets; caption starts non-empty so that a test
// can see it replaced.
class FakeWindow : public ConfiguredWindow {
public:
    void setCaption(const QString& text) override { caption = text; }
    void setCompanyLinkCaption(const QString& text) override { companyCaption = text; }

    QString caption = u"Compute Amortization"_s;
    QString companyCaption;
};

class WindowConfigurationTest : public ::testing::Test {
protected:
    // Settings::process() is shared by the whole process, so each test starts from a default
    // Settings and values from earlier tests cannot leak in.
    WindowConfigurationTest() { Settings::process() = Settings{}; }

    QString configFile() const { return QDir(folder.path()).filePath(u"CONFIG.INI"_s); }

    void writeConfig(const QByteArray& bytes)
    {
        QFile file(configFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    void activate() { applyConfiguration(configFile(), window, panel); }

    QTemporaryDir folder;
    FakeWindow window;
    test::FakeAdView view;
    // The panel uses view and folder, which works because members are built in declaration order
    // and both are declared above it.
    AdPanel panel{view, folder.path()};
};

TEST_F(WindowConfigurationTest, PlainValuesFillTheWindowAndTheSettings)
{
    writeConfig("[GENERAL]\r\nECR=0\r\nID_2=Acme Cars\r\nID_3=https://acme.example/\r\n"
                "ID_4=ads.html\r\nID_8=Headline\r\nID_9=Description\r\nID_10=acme.example\r\n"
                "ID_12=7\r\nID_13=My Loans\r\n");
    activate();
    const Settings& settings = Settings::process();
    EXPECT_EQ(window.caption, u"My Loans"_s);
    EXPECT_EQ(window.companyCaption, u"Acme Cars"_s);
    EXPECT_EQ(settings.CompanyUrl, u"https://acme.example/"_s);
    EXPECT_EQ(settings.AdPageUrl, u"ads.html"_s);
    ASSERT_FALSE(view.shown.empty());
    // ID_8, ID_9 and ID_10 must become the headline, description and address text of the ad the
    // view shows last.
    EXPECT_EQ(view.shown.back(), (AdMessage{u"Headline"_s, u"Description"_s, u"acme.example"_s}));
    EXPECT_EQ(settings.AdRotateSeconds, u"7"_s);
    // ID_12 is in seconds, so 7 gives a 7000 ms interval.
    EXPECT_EQ(panel.rotationTimer().interval(), 7000);
}

TEST_F(WindowConfigurationTest, InvertedValuesAreReadBackWhenEcrIsExactlyEcr)
{
    // With ECR exactly "ECR" the stored bytes are inverted back before use; ID_12 then reads 12,
    // giving 12000 ms.
    writeConfig("[GENERAL]\nECR=ECR\nID_13=" + invertText("My Loans") +
                "\nID_12=" + invertText("12") + "\n");
    activate();
    EXPECT_EQ(window.caption, u"My Loans"_s);
    EXPECT_EQ(panel.rotationTimer().interval(), 12000);
}

TEST_F(WindowConfigurationTest, ReportHeaderIsReadPlainOrInvertedAndElseLeavesThePlaceholder)
{
    writeConfig("[GENERAL]\nReportHeader=Acme Cars: your loan\n");
    activate();
    // headerOr gives the ReportHeader value when one was read, and otherwise the placeholder it is
    // passed, as the third file shows.
    EXPECT_EQ(Settings::process().headerOr(u"[HEADER]"_s), u"Acme Cars: your loan"_s);
    writeConfig("[GENERAL]\nECR=ECR\nReportHeader=" + invertText("Acme Cars") + "\n");
    activate();
    EXPECT_EQ(Settings::process().headerOr(u"[HEADER HERE]"_s), u"Acme Cars"_s);
    writeConfig("[GENERAL]\nID_13=My Loans\n");
    activate();
    EXPECT_EQ(Settings::process().headerOr(u"[HEADER]"_s), u"[HEADER]"_s);
}

TEST_F(WindowConfigurationTest, OtherEcrValuesLeaveTheStoredBytes)
{
    // ECR=ecr differs only in case, which does not count as a match, so the inverted bytes are
    // decoded as they are.
    const QByteArray stored = invertText("My Loans");
    writeConfig("[GENERAL]\nECR=ecr\nID_13=" + stored + "\n");
    activate();
    // Inverted ASCII is no valid UTF-8, so the bytes show as Windows-1252.
    EXPECT_EQ(window.caption, u"²†ß³\u0090ž‘Œ"_s);
}

TEST_F(WindowConfigurationTest, MissingFileFallsBack)
{
    activate();
    // With no file every value reads as empty: the caption falls back to a fixed title, the ad to
    // an empty AdMessage, and rotation to 30 seconds.
    EXPECT_EQ(window.caption, u"Calvorin"_s);
    EXPECT_EQ(window.companyCaption, u""_s);
    EXPECT_EQ(view.shown.back(), AdMessage{});
    EXPECT_EQ(Settings::process().AdRotateSeconds, u"30"_s);
    EXPECT_EQ(panel.rotationTimer().interval(), 30000);
}

TEST_F(WindowConfigurationTest, MissingKeyReadsAsEmpty)
{
    writeConfig("[GENERAL]\nID_2=Acme Cars\n");
    activate();
    EXPECT_EQ(window.caption, u"Calvorin"_s);
    EXPECT_EQ(window.companyCaption, u"Acme Cars"_s);
    EXPECT_EQ(Settings::process().AdPageUrl, u""_s);
}

TEST_F(WindowConfigurationTest, LongValuesAreCutAt2047Characters)
{
    // 3000 one-byte characters decode to 3000 units, which are cut to 2047.
    writeConfig("[GENERAL]\nID_13=" + QByteArray(3000, 'x') + "\n");
    activate();
    EXPECT_EQ(window.caption, QString(2047, u'x'));
}

TEST_F(WindowConfigurationTest, CutNeverSplitsACharacterPair)
{
    // After 2046 units one place is left, but the four-byte character needs two units, so it is
    // dropped whole.
    writeConfig("[GENERAL]\nID_13=" + QByteArray(2046, 'x') + "\xF0\x9F\x9A\x97\n");
    activate();
    EXPECT_EQ(window.caption, QString(2046, u'x'));
}

TEST_F(WindowConfigurationTest, ValuesAreUtf8OrWindows1252)
{
    // The first value is valid UTF-8 and the second is not, so each value is decoded on its own.
    writeConfig("[GENERAL]\nID_13=Caf\xC3\xA9\nID_2=Caf\xE9 \x80\n");
    activate();
    EXPECT_EQ(window.caption, u"Café"_s);
    EXPECT_EQ(window.companyCaption, u"Café €"_s);
}

TEST_F(WindowConfigurationTest, EveryActivationRereadsTheFile)
{
    writeConfig("[GENERAL]\nID_13=First\n");
    activate();
    writeConfig("[GENERAL]\nID_13=Second\n");
    // The second activate reads the file again, so the new value is seen without any reset.
    activate();
    EXPECT_EQ(window.caption, u"Second"_s);
}

struct RotationCase : test::NamedCase {
    QByteArray stored;
    QString kept;
    bool running;
    int interval;
};

class RotationValue : public WindowConfigurationTest,
                      public ::testing::WithParamInterface<RotationCase> {};

TEST_P(RotationValue, SetsTheTimer)
{
    const RotationCase& c = GetParam();
    writeConfig("[GENERAL]\nID_12=" + c.stored + "\n");
    activate();
    EXPECT_EQ(Settings::process().AdRotateSeconds, c.kept);
    EXPECT_EQ(panel.rotationTimer().isActive(), c.running);
    if (c.running) {
        EXPECT_EQ(panel.rotationTimer().interval(), c.interval);
    }
}

// A value that is not a whole number, or that is beyond a 32-bit int as 2147483648 is, becomes 30.
// Zero or a negative value stops the timer but is kept. A "$" prefix reads hexadecimal, so $10 is
// 16 seconds. 4294968 seconds is 4294968000 ms, more than 32 bits hold, so the value is kept but
// the timer stays stopped.
INSTANTIATE_TEST_SUITE_P(
    Values, RotationValue,
    ::testing::Values(RotationCase{"word", "abc", u"30"_s, true, 30000},
                      RotationCase{"fraction", "1.5", u"30"_s, true, 30000},
                      RotationCase{"empty", "", u"30"_s, true, 30000},
                      RotationCase{"zeroStops", "0", u"0"_s, false, 0},
                      RotationCase{"negativeStops", "-1", u"-1"_s, false, 0},
                      RotationCase{"five", "5", u"5"_s, true, 5000},
                      RotationCase{"hexadecimal", "$10", u"$10"_s, true, 16000},
                      RotationCase{"beyondAnInteger", "2147483648", u"30"_s, true, 30000},
                      RotationCase{"wouldWrapAround", "4294968", u"4294968"_s, false, 0}),
    testsupport::caseName);

TEST_F(WindowConfigurationTest, ShippedConfigurationShowsAMessageWithoutNetwork)
{
    // CALVORIN_BIN_DIR is set by the build and names the folder whose CONFIG.INI and ad page are
    // read here.
    const QString shipped = QStringLiteral(CALVORIN_BIN_DIR);
    AdPanel shippedPanel(view, shipped);
    int completions = 0;
    QObject::connect(&shippedPanel.pageLoader(), &PageLoader::documentComplete,
                     [&] { ++completions; });
    applyConfiguration(QDir(shipped).filePath(u"CONFIG.INI"_s), window, shippedPanel);
    EXPECT_EQ(window.caption, u"Calvorin - Vehicle Loan Calculator"_s);
    EXPECT_EQ(window.companyCaption, u"Calvorin"_s);
    // One documentComplete is awaited before the messages are counted, so the check cannot see a
    // page still loading.
    ASSERT_TRUE(test::waitUntil([&] { return completions == 1; }));
    EXPECT_EQ(shippedPanel.pageLines().messageCount(), 8);
    // The view must show a message from the page, not the fallback ad.
    EXPECT_NE(view.shown.back(), Settings::process().fallbackAd());
    EXPECT_FALSE(view.shown.back().headline.isEmpty());
}

} // namespace
} // namespace sponsor
