// What a paint costs when lines are long: one coloured screen of lines of
// 1,000 to 100,000 characters, a line of a megabyte shown, and the caret
// blinking in a 40,000-character line. Paints should cost what is visible,
// not what the lines hold.
#include <benchmark/benchmark.h>

#include <QScrollBar>

#include "BenchMemo.h"
#include "BenchText.h"
#include "EditQueries.h"

namespace {

constexpr int kScreenLines = 25;

void BM_PaintLongLine(benchmark::State& state) {
    const int chars = int(state.range(0));
    auto memo = colouredMemo(benchLongLines(kScreenLines, chars), kScreenLines);
    // Halfway along the lines, where every colour before the screen counts.
    QScrollBar& sideways = *memo->horizontalScrollBar();
    sideways.setValue(sideways.maximum() / 2);
    idle();
    for (auto _ : state) memo->viewport()->repaint();
    state.counters["chars"] = double(chars) * kScreenLines;
}

// One line of a megabyte put into the memo and shown: its first paint.
void BM_ShowLongLine(benchmark::State& state) {
    const std::string text = benchLongLines(1, int(state.range(0)));
    auto memo = colouredMemo("", kScreenLines);
    for (auto _ : state) {
        edit::setText(*memo, text);
        idle();
        state.PauseTiming();
        edit::setText(*memo, "");
        idle();
        state.ResumeTiming();
    }
}

void BM_CaretBlink(benchmark::State& state) {
    constexpr int kChars = 40000;
    auto memo = colouredMemo(benchLongLines(3, kChars), kScreenLines);
    edit::setSelection(*memo, edit::lineIndex(*memo, 1) + kChars / 2, 0);
    idle();
    for (auto _ : state) {
        memo->caret().blink();
        idle();
    }
}

}  // namespace

BENCHMARK(BM_PaintLongLine)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShowLongLine)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CaretBlink)->Unit(benchmark::kMicrosecond);
