/*
 * Checks two byte helpers. invertText flips every bit of each byte and so undoes itself. The
 * decoding functions read bytes as UTF-8 when all of them are valid UTF-8, and otherwise as
 * Windows-1252. decodeTextStart must equal the start of the full decoding, cut at a count of
 * UTF-16 units without splitting a surrogate pair, with the encoding chosen from all the bytes
 * rather than only the kept ones.
 */
#include "TestSupport.h"
#include "sponsor/InvertText.h"
#include "sponsor/TextDecoding.h"

#include <gtest/gtest.h>

namespace sponsor {
namespace {

using namespace Qt::StringLiterals;

TEST(invertText, ComplementsEveryBit)
{
    // 'A' is 0x41, whose complement is 0xBE.
    EXPECT_EQ(invertText("A"), QByteArray("\xBE"));
    EXPECT_EQ(invertText(QByteArray("\x00\xFF\x0F", 3)), QByteArray("\xFF\x00\xF0", 3));
    EXPECT_TRUE(invertText("").isEmpty());
}

TEST(invertText, TwiceGivesTheBytesBack)
{
    // All 256 byte values, so the round trip is checked for each of them.
    QByteArray every(256, Qt::Uninitialized);
    for (int i = 0; i < 256; ++i)
        every[i] = static_cast<char>(i);
    EXPECT_EQ(invertText(invertText(every)), every);
}

struct DecodeCase : test::NamedCase {
    QByteArray bytes;
    QString expected;
};

class DecodeText : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeText, ReadsUtf8ElseWindows1252)
{
    EXPECT_EQ(decodeText(GetParam().bytes), GetParam().expected);
}

// Overlong, truncated and surrogate encodings fail UTF-8 validation, so the whole input falls back
// to Windows-1252, where the five bytes that code page leaves unassigned become the C1 controls of
// the same value.
INSTANTIATE_TEST_SUITE_P(
    Bytes, DecodeText,
    ::testing::Values(DecodeCase{"ascii", "My Loans", u"My Loans"_s},
                      DecodeCase{"utf8", "Caf\xC3\xA9 \xE2\x82\xAC", u"Café €"_s},
                      DecodeCase{"latin", "Caf\xE9", u"Café"_s},
                      DecodeCase{"windows1252Range", "\x80\x85\x99\x9F", u"€…™Ÿ"_s},
                      DecodeCase{"unassignedBytesAreC1Controls", "\x81\x8D\x8F\x90\x9D",
                                 u"\u0081\u008D\u008F\u0090\u009D"_s},
                      DecodeCase{"overlongUtf8IsNotUtf8", "\xC0\xAF", u"À¯"_s},
                      DecodeCase{"truncatedUtf8IsNotUtf8", "Caf\xC3", u"CafÃ"_s},
                      DecodeCase{"encodedSurrogateIsNotUtf8", "\xED\xA0\x80", u"í\u00A0€"_s}),
    testsupport::caseName);

struct DecodeStartCase : test::NamedCase {
    QByteArray bytes;
    qsizetype count;
    QString expected;
};

class DecodeTextStart : public ::testing::TestWithParam<DecodeStartCase> {};

TEST_P(DecodeTextStart, IsTheStartOfTheWholeDecoded)
{
    const DecodeStartCase& c = GetParam();
    EXPECT_EQ(decodeTextStart(c.bytes, c.count), c.expected);
}

// U+1F600, two characters of UTF-16.
const QByteArray face = "\xF0\x9F\x98\x80";

// The face takes two UTF-16 units: with a count of 3 after "ab" only half of it fits, so it is
// dropped whole, while a count of 4 fits it exactly. A leading byte order mark is kept as U+FEFF.
INSTANTIATE_TEST_SUITE_P(
    Bytes, DecodeTextStart,
    ::testing::Values(
        DecodeStartCase{"shorterThanTheCount", "Caf\xC3\xA9", 10, u"Café"_s},
        DecodeStartCase{"utf8", "Caf\xC3\xA9 au lait", 4, u"Café"_s},
        DecodeStartCase{"windows1252", "Caf\xE9 au lait", 4, u"Café"_s},
        // Whether the bytes are UTF-8 depends on all of them, not on the
        // part that is kept.
        DecodeStartCase{"notUtf8AfterTheCut", "\xC3\xA9t\xE9", 2, u"Ã©"_s},
        DecodeStartCase{"pairAcrossTheCutLeftOutWhole", "ab" + face + "c", 3, u"ab"_s},
        DecodeStartCase{"pairEndsAtTheCut", "ab" + face + "c", 4, u"ab\U0001F600"_s},
        DecodeStartCase{"byteOrderMarkKept", "\xEF\xBB\xBFx", 5, u"\uFEFFx"_s},
        DecodeStartCase{"manyThreeByteCharacters", QByteArray("\xE2\x82\xAC").repeated(5000), 2047,
                        QString(2047, u'€')}),
    testsupport::caseName);

} // namespace
} // namespace sponsor
