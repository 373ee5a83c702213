// Reading rich text into a document, for inputs of 10 KB to 1 MB made of what makes a
// reader slow: format changes within one paragraph, and paragraph marks. The time per KB
// (the inverse of bytes_per_second) stays flat across the sizes when the work is linear; a
// quadratic reader loses a factor of ten for each step. The document keeps its blocks in
// balanced trees, so each of many paragraphs costs a little more as their number grows: about
// one and a half times from the smallest input to the largest, as for the document alone.
#include <QTextDocument>
#include <benchmark/benchmark.h>

#include "platform/RtfReader.h"

namespace {

QByteArray rtfOf(const QByteArray& piece, qsizetype bytes)
{
    QByteArray rtf = "{\\rtf1\\ansi ";
    rtf.reserve(bytes + piece.size() + 16);
    while (rtf.size() < bytes)
        rtf += piece;
    return rtf + " konec}";
}

void readInto(benchmark::State& stav, const QByteArray& rtf)
{
    for (auto _ : stav) {
        QTextDocument doc;
        platform::readRtf(rtf, doc);
        benchmark::DoNotOptimize(doc.blockCount());
    }
    stav.SetBytesProcessed(stav.iterations() * rtf.size());
}

void BM_RtfZmenyPisma(benchmark::State& stav)
{
    readInto(stav, rtfOf("\\b a\\b0 b", stav.range(0) * 1024));
}

void BM_RtfOdstavce(benchmark::State& stav)
{
    readInto(stav, rtfOf("x\\par ", stav.range(0) * 1024));
}

} // namespace

BENCHMARK(BM_RtfZmenyPisma)->Arg(10)->Arg(100)->Arg(1024)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RtfOdstavce)->Arg(10)->Arg(100)->Arg(1024)->Unit(benchmark::kMillisecond);
