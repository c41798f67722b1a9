// bench-links: vk_gui_model
// richtext_bench.cpp: the cost of number formatting and of building a typical tooltip
// (a title, six labelled numbers in sign-coloured runs, an icon and a note), and of
// copying it as the tooltip manager does when an area wins.
//
// Run (Release): build-bench/bench/richtext_bench
#include "gui/model/format.h"
#include "gui/model/richtext.h"

#include <benchmark/benchmark.h>

namespace {

/** formatThousands of a seven-digit value (fits the string's inline buffer). */
void BM_FormatThousands(benchmark::State& state)
{
    int32_t v = 1234567;
    for (auto _ : state) {
        std::string s = formatThousands(v);
        benchmark::DoNotOptimize(s);
        v ^= 1;
    }
}
BENCHMARK(BM_FormatThousands);

/** formatThousands64 of the largest value. */
void BM_FormatThousands64Max(benchmark::State& state)
{
    for (auto _ : state) {
        std::string s = formatThousands64(INT64_MAX);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_FormatThousands64Max);

/** Builds a typical tooltip. */
void buildTooltip(CRichText& rt)
{
    richTextClear(rt);
    richTextAppendColored(rt, COLID_LIGHTBLUE, "Imperial treasury");
    richTextAppend(rt, "\n\n");
    richTextSetSignMode(rt, RICHTEXT_SIGN_GOODPLUS);
    for (int32_t i = 0; i < 6; ++i) {
        richTextPrintf(rt, " %s: ", "Income");
        richTextAppendIntSigned(rt, 1000 * i - 2500);
        richTextAppendIcon(rt, 1);
        richTextNewLine(rt);
    }
    richTextAppendNote(rt, "Money at the disposal of the Emperor.");
}

void BM_BuildTooltip(benchmark::State& state)
{
    CRichText rt;
    for (auto _ : state) {
        buildTooltip(rt);
        benchmark::DoNotOptimize(rt.runs.data());
    }
}
BENCHMARK(BM_BuildTooltip);

void BM_CopyTooltip(benchmark::State& state)
{
    CRichText rt;
    buildTooltip(rt);
    CRichText copy;
    for (auto _ : state) {
        richTextCopy(copy, rt);
        benchmark::DoNotOptimize(copy.runs.data());
    }
}
BENCHMARK(BM_CopyTooltip);

}  // namespace

BENCHMARK_MAIN();
