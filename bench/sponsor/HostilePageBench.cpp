// The largest page the loader accepts (1 MiB), built in every way we know to
// be slow to turn into text: each case times the bytes of one such page
// through to its rendered text, and then through to the panel's message list.
#include "FilledBytes.h"
#include "sponsor/MessageList.h"
#include "sponsor/PageText.h"

#include <QByteArray>
#include <benchmark/benchmark.h>
#include <functional>

namespace {

constexpr qsizetype pageBytes = 1024 * 1024;

QByteArray filled(const QByteArray& head, const QByteArray& body)
{
    return filledBytes(pageBytes, head, body);
}

QByteArray validUtf8Mix()
{
    return filled("<body>", "<b>\xC3\xA9t\xC3\xA9</b> \xE2\x82\xAC \xF0\x9F\x98\x80<br>");
}

struct HostilePage {
    const char* name;
    std::function<QByteArray()> make;
};

const HostilePage hostilePages[] = {
    {"unclosedScriptFullOfEndTags", [] { return filled("<script>", "</x"); }},
    {"unclosedStyleFullOfEndTags", [] { return filled("<style>", "</x"); }},
    {"unclosedTitleFullOfEndTags", [] { return filled("<title>", "</x"); }},
    {"unclosedTextareaFullOfEndTags", [] { return filled("<textarea>", "</x"); }},
    {"unclosedTemplateFullOfEndTags", [] { return filled("<template>", "</x"); }},
    {"scriptFullOfAlmostItsEndTag", [] { return filled("<script>", "</scripts"); }},
    {"scriptsOpenedAndClosed", [] { return filled("", "<script></script>"); }},
    {"deepNesting", [] { return filled("", "<div><span><pre>"); }},
    {"deepNestingClosed", [] { return filled("", "<div><p>a</p></div>"); }},
    {"hugeQuotedAttribute", [] { return filled("<a title='", "x"); }},
    {"manyAttributes", [] { return filled("<a ", "x=y "); }},
    {"attributeEqualsSigns", [] { return filled("<a ", "= "); }},
    {"unclosedQuotes", [] { return filled("", "<a b='>"); }},
    {"namedEntityFlood", [] { return filled("", "&eacute;"); }},
    {"numericEntityFlood", [] { return filled("", "&#233;"); }},
    {"astralEntityFlood", [] { return filled("", "&#x1F600;"); }},
    {"ampersandFlood", [] { return filled("", "&"); }},
    {"unknownEntityFlood", [] { return filled("", "&bogus;"); }},
    {"oneLongNumericEntity", [] { return filled("&#", "9"); }},
    {"manyShortLines", [] { return filled("", "a\n"); }},
    {"manyLineBreaks", [] { return filled("", "a<br>"); }},
    {"manyParagraphs", [] { return filled("", "<p>a"); }},
    {"manyTableCells", [] { return filled("<table><tr>", "<td>a"); }},
    {"manyPreformattedLines", [] { return filled("<pre>", "a\r\n\r"); }},
    {"singleHugeLine", [] { return filled("", "x"); }},
    {"singleHugeLineOfWords", [] { return filled("", "x "); }},
    {"manyTags", [] { return filled("", "<a>"); }},
    {"manyLessThans", [] { return filled("", "<"); }},
    {"manyEndTagOpenings", [] { return filled("", "</"); }},
    {"unclosedComment", [] { return filled("<!--", "-"); }},
    {"manyComments", [] { return filled("", "<!---->"); }},
    {"manyCommentOpenings", [] { return filled("", "<!--"); }},
    {"manyDeclarations", [] { return filled("", "<!x>"); }},
    {"nulBytes", [] { return filled("", QByteArray(1, '\0')); }},
    {"invalidUtf8", [] { return filled("", "<b>\xE9\xFF</b>"); }},
    {"validUtf8Mix", validUtf8Mix},
    {"utf16Page", [] { return filled("\xFF\xFE", QByteArray("<\0b\0>\0x\0", 8)); }},
    {"messageList", [] { return filled("<body>", "Low rates|New cars|go{dealer.example}<br>\n"); }},
};

void BM_PageToText(benchmark::State& state, const QByteArray& page)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(sponsor::pageText(page, u"text/html"));
    state.SetBytesProcessed(state.iterations() * page.size());
}

// What the window's thread does with the text once the page has completed.
void BM_TextToMessageList(benchmark::State& state, const QByteArray& page)
{
    const QString text = *sponsor::pageText(page, u"text/html");
    for (auto _ : state) {
        const sponsor::MessageList list = sponsor::MessageList::fromPageText(text);
        benchmark::DoNotOptimize(list.messageCount());
    }
}

[[maybe_unused]] const bool registered = [] {
    for (const HostilePage& page : hostilePages) {
        const QByteArray bytes = page.make();
        benchmark::RegisterBenchmark((std::string("BM_PageToText/") + page.name).c_str(),
                                     BM_PageToText, bytes)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("BM_TextToMessageList/") + page.name).c_str(),
                                     BM_TextToMessageList, bytes)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

} // namespace
