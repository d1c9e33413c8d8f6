#include "sponsor/AdMessage.h"
#include "sponsor/HtmlText.h"
#include "sponsor/MessageList.h"

#include <QRandomGenerator>
#include <QStringList>
#include <benchmark/benchmark.h>

namespace {

using namespace Qt::StringLiterals;

QString listPage(int messages, const QString& lineEnd)
{
    QString page = u"<html><head><title>Offers</title></head><body>\n"_s;
    for (int i = 0; i < messages; ++i)
        page +=
            u"Low rates %1|New and used cars, financing from 1.9%|go{www.dealer%1.example}"_s.arg(
                i) +
            lineEnd;
    return page + u"##AdsEnd##</body></html>"_s;
}

// What a completed page costs: its text into lines, the marker found, one
// message picked and split.
void BM_PickFromRenderedPage(benchmark::State& state)
{
    const QString text = listPage(99, u"\r\n"_s);
    for (auto _ : state) {
        const sponsor::MessageList list = sponsor::MessageList::fromPageText(text);
        const int pick = QRandomGenerator::system()->bounded(*list.messageCount());
        benchmark::DoNotOptimize(sponsor::splitAdLine(list.line(pick)));
    }
}
BENCHMARK(BM_PickFromRenderedPage)->Unit(benchmark::kMicrosecond);

// The same from the page's HTML, rendering included.
void BM_PickFromHtmlPage(benchmark::State& state)
{
    const QString html = listPage(99, u"<br>\n"_s);
    for (auto _ : state) {
        const sponsor::MessageList list =
            sponsor::MessageList::fromPageText(sponsor::htmlText(html));
        const int pick = QRandomGenerator::system()->bounded(*list.messageCount());
        benchmark::DoNotOptimize(sponsor::splitAdLine(list.line(pick)));
    }
}
BENCHMARK(BM_PickFromHtmlPage)->Unit(benchmark::kMicrosecond);

// The largest page the loader accepts, built to be slow to render: 1 MiB of
// nested blocks, breaks and entities.
void BM_RenderHostileMebibyte(benchmark::State& state)
{
    const QString chunk = u"<div><p><br>&amp;&#233;&bogus; <b>x</b></p></div>\n"_s;
    const QString html = chunk.repeated(1024 * 1024 / chunk.size());
    for (auto _ : state)
        benchmark::DoNotOptimize(sponsor::htmlText(html));
}
BENCHMARK(BM_RenderHostileMebibyte)->Unit(benchmark::kMillisecond);

} // namespace
