/*
 * Checks how MessageList turns a fetched page's text into lines and counts ad messages, and how
 * splitAdLine cuts one line into an AdMessage. fromPageText must trim control characters and
 * blanks from both ends of the page, split at CRLF, CR or LF, and cut each line at 4096 UTF-16
 * units without splitting a surrogate pair. messageCount counts the lines before the first line
 * that is exactly the end marker. It gives no count when the marker is absent or follows 100 or
 * more lines.
 */
#include "sponsor/MessageList.h"

#include "TestSupport.h"
#include "sponsor/AdMessage.h"

#include <gtest/gtest.h>

namespace sponsor {
namespace {

using namespace Qt::StringLiterals;

// Builds the given number of well-formed ad lines joined by CRLF, then the marker and one more
// line; with 3 the marker is the fourth line, so messageCount should be 3.
QString messagesThenMarker(int messages)
{
    QStringList lines;
    for (int i = 0; i < messages; ++i)
        lines << u"H%1|D%1|go{U%1}"_s.arg(i);
    lines << u"##AdsEnd##"_s << u"after|the|end{marker}"_s;
    return lines.join(u"\r\n");
}

TEST(MessageList, NothingCompletedHoldsNoText)
{
    EXPECT_FALSE(MessageList().hasText());
    // With no page completed there is no text at all, and messageCount gives no value rather than
    // zero.
    EXPECT_EQ(MessageList().messageCount(), std::nullopt);
}

TEST(MessageList, EmptyPageStillHoldsALineBreak)
{
    // Trimming leaves nothing, yet the list still holds text as one empty line; this is what tells
    // an empty page apart from no page.
    const MessageList list = MessageList::fromPageText(u" \t\r\n "_s);
    EXPECT_TRUE(list.hasText());
    EXPECT_EQ(list.lineCount(), 1);
    EXPECT_EQ(list.line(0), u""_s);
}

TEST(MessageList, StripsControlsAtBothEndsAndSplitsAtEveryKindOfBreak)
{
    const MessageList list =
        MessageList::fromPageText(u"\x01\n  one \r\ntwo\rthree\n\nfive\t\x1F"_s);
    ASSERT_EQ(list.lineCount(), 5);
    EXPECT_EQ(list.line(0), u"one "_s);
    EXPECT_EQ(list.line(1), u"two"_s);
    EXPECT_EQ(list.line(2), u"three"_s);
    EXPECT_EQ(list.line(3), u""_s);
    EXPECT_EQ(list.line(4), u"five"_s);
    // Indexes past the end, or negative ones, read as an empty string instead of failing.
    EXPECT_EQ(list.line(5), u""_s);
    EXPECT_EQ(list.line(-1), u""_s);
}

struct CutCase : test::NamedCase {
    QString line;
    QString readBack;
};

class LongLine : public ::testing::TestWithParam<CutCase> {};

TEST_P(LongLine, ReadsBackCutAt4096Characters)
{
    EXPECT_EQ(MessageList::fromPageText(GetParam().line).line(0), GetParam().readBack);
}

// A character outside the basic plane takes two of the 4096.
const QString face = u"\U0001F600"_s;

// In pairAcrossTheCutLeftOutWhole the pair would take units 4096 and 4097, so all of it is dropped
// and 4095 units remain; in pairEndsAtTheCut it takes units 4095 and 4096 and is kept.
INSTANTIATE_TEST_SUITE_P(
    Lines, LongLine,
    ::testing::Values(CutCase{"plain", QString(5000, u'x'), QString(4096, u'x')},
                      CutCase{"exactly4096", QString(4096, u'x'), QString(4096, u'x')},
                      CutCase{"pairEndsAtTheCut", QString(4094, u'x') + face + u"tail"_s,
                              QString(4094, u'x') + face},
                      CutCase{"pairAcrossTheCutLeftOutWhole",
                              QString(4095, u'x') + face + u"tail"_s, QString(4095, u'x')}),
    testsupport::caseName);

struct MarkerCase : test::NamedCase {
    QString page;
    std::optional<int> messages;
};

class MarkerScan : public ::testing::TestWithParam<MarkerCase> {};

TEST_P(MarkerScan, CountsTheMessagesBeforeTheMarker)
{
    EXPECT_EQ(MessageList::fromPageText(GetParam().page).messageCount(), GetParam().messages);
}

// In markerMustBeTheWholeLine the marker line starts with a blank; only the page's two ends are
// trimmed, so that line does not count as the marker.
INSTANTIATE_TEST_SUITE_P(
    Pages, MarkerScan,
    ::testing::Values(
        MarkerCase{"three", messagesThenMarker(3), 3},
        MarkerCase{"markerAt99", messagesThenMarker(99), 99},
        MarkerCase{"markerAt100", messagesThenMarker(100), std::nullopt},
        MarkerCase{"markerFirst", messagesThenMarker(0), 0},
        MarkerCase{"noMarker", u"a|b|{c}"_s, std::nullopt},
        MarkerCase{"markerMustBeTheWholeLine", u"a|b|{c}\n ##AdsEnd##\n"_s, std::nullopt},
        MarkerCase{"markerIsCaseSensitive", u"a|b|{c}\n##adsend##"_s, std::nullopt},
        MarkerCase{"firstMarkerEnds", u"a|b|{c}\n##AdsEnd##\nd|e|{f}\n##AdsEnd##"_s, 1},
        MarkerCase{"emptyPage", u""_s, std::nullopt}),
    testsupport::caseName);

struct SplitCase : test::NamedCase {
    QString line;
    std::optional<AdMessage> ad;
};

class SplitLine : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitLine, TakesHeadlineDescriptionAndAddressText)
{
    EXPECT_EQ(splitAdLine(GetParam().line), GetParam().ad);
}

// The headline runs up to the first bar, the description up to the second, and the address text is
// what lies inside the first brace after the second bar, up to the next closing brace. Text around
// those braces is dropped and no field is trimmed. A missing bar or brace gives no message.
INSTANTIATE_TEST_SUITE_P(
    Lines, SplitLine,
    ::testing::Values(
        SplitCase{"full", u"Low rates|New and used cars|go{see our offers}"_s,
                  AdMessage{u"Low rates"_s, u"New and used cars"_s, u"see our offers"_s}},
        SplitCase{"emptyLinkSegment", u"A|B|{C}"_s, AdMessage{u"A"_s, u"B"_s, u"C"_s}},
        SplitCase{"allEmpty", u"||{}"_s, AdMessage{}},
        SplitCase{"textAfterTheBraceIgnored", u"A|B|x{C}tail}"_s,
                  AdMessage{u"A"_s, u"B"_s, u"C"_s}},
        SplitCase{"bracesInTheFirstFieldsKept", u"{A}|{B}|link{C|D}"_s,
                  AdMessage{u"{A}"_s, u"{B}"_s, u"C|D"_s}},
        SplitCase{"blanksKept", u" A | B |x{ C }"_s, AdMessage{u" A "_s, u" B "_s, u" C "_s}},
        SplitCase{"noBar", u"A B {C}"_s, std::nullopt},
        SplitCase{"oneBar", u"A|B {C}"_s, std::nullopt},
        SplitCase{"noOpeningBrace", u"A|B|C}"_s, std::nullopt},
        SplitCase{"braceBeforeTheSecondBar", u"A|{B|C}"_s, std::nullopt},
        SplitCase{"noClosingBrace", u"A|B|{C"_s, std::nullopt},
        SplitCase{"empty", u""_s, std::nullopt}),
    testsupport::caseName);

} // namespace
} // namespace sponsor
