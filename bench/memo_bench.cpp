// The colour memo on the offscreen platform: typing in a small and a large
// coloured config, and a full repaint against a bare edit control.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>

#include "BenchMemo.h"
#include "BenchText.h"
#include "EditQueries.h"

namespace {

constexpr int kScreenLines = 50;

void typeChar(benchmark::State& state, int lines) {
    auto memo = colouredMemo(benchConfig(lines), kScreenLines);
    // The caret in the middle of the file, on a command's line.
    const int line = lines / 2 + 3;
    memo->verticalScrollBar()->setValue(line - kScreenLines / 2);
    edit::setSelection(*memo, edit::lineIndex(*memo, line) + 3, 0);
    idle();
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
        QApplication::sendEvent(memo.get(), &press);
        idle();  // whatever the edit control left to repaint
        state.PauseTiming();
        memo->undo();
        idle();
        state.ResumeTiming();
    }
}

void BM_TypeCharLargeConfig(benchmark::State& state) { typeChar(state, 10000); }
void BM_TypeCharSmallConfig(benchmark::State& state) { typeChar(state, 100); }

void repaint(benchmark::State& state, QPlainTextEdit& e) {
    for (auto _ : state) e.viewport()->repaint();
}

void BM_FullRepaint(benchmark::State& state) {
    auto memo = colouredMemo(benchConfig(kScreenLines * 2), kScreenLines);
    repaint(state, *memo);
}

void BM_PlainRepaint(benchmark::State& state) {
    auto plain = plainEdit(benchConfig(kScreenLines * 2), kScreenLines);
    repaint(state, *plain);
}

}  // namespace

BENCHMARK(BM_TypeCharLargeConfig)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TypeCharSmallConfig)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainRepaint)->Unit(benchmark::kMicrosecond);
