/*
 * Checks htmlText, which turns HTML into the plain text a browser would display, and pageText,
 * which picks the decoding and rendering from a MIME type. Each table row pairs a named input with
 * its exact expected output, run through one parameterized test. The HTML cases cover breaks and
 * blocks, blank collapsing, entities, elements hidden up to their own end tag, comments,
 * preformatted text, tables and broken markup. The page cases cover types, byte order marks and
 * fallback decoding.
 */
#include "sponsor/HtmlText.h"

#include "TestSupport.h"
#include "sponsor/PageText.h"

#include <gtest/gtest.h>

namespace sponsor {
namespace {

using namespace Qt::StringLiterals;

// html is the input and text is the exact string expected back.
struct HtmlCase : test::NamedCase {
    QString html;
    QString text;
};

class HtmlRendering : public ::testing::TestWithParam<HtmlCase> {};

TEST_P(HtmlRendering, GivesTheTextABrowserShows)
{
    // The whole string is compared, so leading and trailing blanks and the number of line breaks
    // all count.
    EXPECT_EQ(htmlText(GetParam().html), GetParam().text);
}

// Worked rules from the rows. "<p>" blocks are separated by a blank line, while "<div>" and "<li>"
// get one line end. Table cells are joined by a tab and rows by a line end. Numeric references 128
// to 159 are read as Windows-1252, so 150 gives an en dash and 128 a euro sign. Zero, a surrogate
// and an out-of-range number each become U+FFFD. Unknown or bare ampersands and a "<" not starting
// a tag stay as written.
INSTANTIATE_TEST_SUITE_P(
    Pages, HtmlRendering,
    ::testing::Values(
        HtmlCase{"lineBreaks", u"A|B|{C}<br>D|E|{F}<BR/>##AdsEnd##"_s,
                 u"A|B|{C}\nD|E|{F}\n##AdsEnd##"_s},
        HtmlCase{"blocks", u"<div>one</div><div>two</div>three<ul><li>four</li></ul>"_s,
                 u"one\ntwo\nthree\nfour"_s},
        HtmlCase{"paragraphsStandApart", u"<p>one</p><p>two</p>"_s, u"one\n\ntwo"_s},
        HtmlCase{"blanksCollapse", u"  a \n\t b  <span> c </span>\n"_s, u"a b c"_s},
        HtmlCase{"sourceLineBreaksAreBlanks", u"<body>\nLow rates|New\ncars|go{x}\n</body>"_s,
                 u"Low rates|New cars|go{x}"_s},
        HtmlCase{"entities", u"Tom &amp; Jerry &lt;&gt; &quot;&eacute;&euro;&#233;&#xE9;&#x20AC"_s,
                 u"Tom & Jerry <> \"é€éé€"_s},
        HtmlCase{"nonBreakingSpaceKept", u"a&nbsp;&nbsp;b"_s, u"a\u00A0\u00A0b"_s},
        HtmlCase{"unknownEntityStays", u"&bogus; & &;"_s, u"&bogus; & &;"_s},
        HtmlCase{"numericC1IsWindows1252", u"&#150;&#128;"_s, u"–€"_s},
        HtmlCase{"numericNonCharacters", u"&#0;&#xD800;&#99999999999;"_s, u"\uFFFD\uFFFD\uFFFD"_s},
        HtmlCase{"scriptsAndStylesAddNothing",
                 u"<script>document.write('x<br>y')</script>a<style>p{color:red}</style>b"
                 u"<SCRIPT type='text/javascript'>var s = '</p>';</SCRIPT>c"_s,
                 u"abc"_s},
        HtmlCase{"headAddsNothing",
                 u"<!DOCTYPE html><html><head><meta charset='utf-8'><title>T</title>"
                 u"<link rel='stylesheet' href='/etc/passwd'></head><body>x</body></html>"_s,
                 u"x"_s},
        HtmlCase{"hiddenUntilTheEndTagOfItsWholeName", u"<script>a</scripts>b</scrip>c</script>d"_s,
                 u"d"_s},
        HtmlCase{"hiddenEndTagInAnyCaseWithBlanks", u"<TiTlE>t</tItLe >x"_s, u"x"_s},
        HtmlCase{"anotherElementsEndTagDoesNotClose", u"<style>a</script>b</style>c"_s, u"c"_s},
        HtmlCase{"unclosedHiddenElementHidesTheRest", u"a<textarea>b</x</y</textare"_s, u"a"_s},
        HtmlCase{"hiddenEndTagWithAQuotedAngle", u"<template></template x='>'>y"_s, u"y"_s},
        HtmlCase{"commentsAddNothing", u"a<!-- b<br>c -->d<? e ?>f"_s, u"adf"_s},
        HtmlCase{"unclosedCommentHidesTheRest", u"a<!-- b"_s, u"a"_s},
        HtmlCase{"preformattedKeepsBlanks", u"<pre>\n a  b\r\n c</pre>d"_s, u" a  b\n c\nd"_s},
        HtmlCase{"tableCells", u"<table><tr><td>a</td><td>b</td></tr><tr><td>c</td></tr></table>"_s,
                 u"a\tb\nc"_s},
        HtmlCase{"quotedAttributeHoldsAnAngle", u"<a title='x > y' href=\"#\">link</a>"_s,
                 u"link"_s},
        HtmlCase{"lessThanAsText", u"1 < 2 <3 </ 4"_s, u"1 < 2 <3 </ 4"_s},
        HtmlCase{"lessThansAndAmpersandsAroundReferences", u"<<&&&amp;<</&lt&lt;"_s,
                 u"<<&&&<</&lt<"_s},
        HtmlCase{"imagesAddNothing", u"a<img src='/dev/zero' alt='pic'>b"_s, u"ab"_s},
        HtmlCase{"unclosedTagAtTheEnd", u"a<div class='x"_s, u"a"_s},
        HtmlCase{"empty", u""_s, u""_s}),
    testsupport::caseName);

// body holds the raw bytes as fetched, and mimeType is the type they were served with.
struct PageCase : test::NamedCase {
    QByteArray body;
    QString mimeType;
    // std::nullopt means the type carries no text at all, as for an image, which differs from an
    // empty string.
    std::optional<QString> text;
};

class PageTextOf : public ::testing::TestWithParam<PageCase> {};

TEST_P(PageTextOf, DependsOnTheType)
{
    // optional compares equal only when both are empty or both hold the same string.
    EXPECT_EQ(pageText(GetParam().body, GetParam().mimeType), GetParam().text);
}

// An empty type is rendered as HTML, and text/plain is kept verbatim with its markup and CRLF.
// "caf\xE9" is not valid UTF-8, and the test expects it read as Windows-1252. The UTF-8 byte order
// mark is dropped. The UTF-16 body is 2 mark bytes plus 6 two-byte characters, 14 in all. Its
// length is given explicitly because the embedded zero bytes would otherwise end the literal
// early.
INSTANTIATE_TEST_SUITE_P(
    Types, PageTextOf,
    ::testing::Values(PageCase{"html", "a<br>b &amp; c", u"text/html"_s, u"a\nb & c"_s},
                      PageCase{"noTypeIsHtml", "a<br>b", u""_s, u"a\nb"_s},
                      PageCase{"xhtml", "a<br/>b", u"application/xhtml+xml"_s, u"a\nb"_s},
                      PageCase{"plainTextAsItIs", "a<br>b &amp;\r\nc", u"text/plain"_s,
                               u"a<br>b &amp;\r\nc"_s},
                      PageCase{"imageHasNoText", "\x89PNG", u"image/png"_s, std::nullopt},
                      PageCase{"windows1252Page", "caf\xE9", u"text/plain"_s, u"café"_s},
                      PageCase{"utf8Page", "caf\xC3\xA9", u"text/html"_s, u"café"_s},
                      PageCase{"utf8ByteOrderMark",
                               "\xEF\xBB\xBF"
                               "caf\xC3\xA9",
                               u"text/plain"_s, u"café"_s},
                      PageCase{"utf16ByteOrderMark",
                               QByteArray("\xFF\xFE"
                                          "a\0<\0b\0r\0>\0b\0",
                                          14),
                               u"text/html"_s, u"a\nb"_s}),
    testsupport::caseName);

} // namespace
} // namespace sponsor
