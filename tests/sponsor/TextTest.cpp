#include "TestSupport.h"
#include "sponsor/TextDecoding.h"
#include "sponsor/InvertText.h"

#include <gtest/gtest.h>

namespace sponsor {
namespace {

using namespace Qt::StringLiterals;

TEST(invertText, ComplementsEveryBit)
{
    EXPECT_EQ(invertText("A"), QByteArray("\xBE"));
    EXPECT_EQ(invertText(QByteArray("\x00\xFF\x0F", 3)), QByteArray("\xFF\x00\xF0", 3));
    EXPECT_TRUE(invertText("").isEmpty());
}

TEST(invertText, TwiceGivesTheBytesBack)
{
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
    test::caseName);

} // namespace
} // namespace sponsor
