// The colour memo on the offscreen platform: typing in a small and a large
// coloured config and in a screen of long lines (a character, and a line break
// that moves every line below; also in a font whose glyphs reach past their
// line's box), and a full repaint against a bare edit control.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>

#include "BenchMemo.h"
#include "BenchText.h"
#include "EditQueries.h"

namespace {

constexpr int kScreenLines = 50;

// The caret at column of line, which is shown in the middle of the screen.
void typeKey(benchmark::State& state, const std::string& text, int line, int column, Qt::Key key = Qt::Key_X,
             const QString& typed = "x", int pointSize = 10) {
    auto memo = colouredMemo(text, kScreenLines);
    memo->setFont(QFont("DejaVu Sans Mono", pointSize));
    memo->verticalScrollBar()->setValue(line - kScreenLines / 2);
    edit::setSelection(*memo, edit::lineIndex(*memo, line) + column, 0);
    idle();
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, typed);
        QApplication::sendEvent(memo.get(), &press);
        idle();  // whatever the edit control left to repaint
        state.PauseTiming();
        memo->undo();
        idle();
        state.ResumeTiming();
    }
}

// In the middle of the file, on a command's line.
void BM_TypeCharLargeConfig(benchmark::State& state) { typeKey(state, benchConfig(10000), 10000 / 2 + 3, 3); }
void BM_TypeCharSmallConfig(benchmark::State& state) { typeKey(state, benchConfig(100), 100 / 2 + 3, 3); }
// Halfway along a screen of 10,000-character lines.
constexpr int kLongLine = 10000;
void BM_TypeCharLongLines(benchmark::State& state) {
    typeKey(state, benchLongLines(kScreenLines, kLongLine), kScreenLines / 2, kLongLine / 2);
}
// Its Cyrillic capitals with accents reach above the line: a paint of the
// caret's line also draws the line below.
void BM_TypeCharLongLinesReachingFont(benchmark::State& state) {
    typeKey(state, benchLongLines(kScreenLines, kLongLine), kScreenLines / 2, kLongLine / 2, Qt::Key_X, "x", 11);
}
void BM_NewLineLongLines(benchmark::State& state) {
    typeKey(state, benchLongLines(kScreenLines, kLongLine), kScreenLines / 2, kLongLine / 2, Qt::Key_Return, "\r");
}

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
BENCHMARK(BM_TypeCharLongLines)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TypeCharLongLinesReachingFont)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NewLineLongLines)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainRepaint)->Unit(benchmark::kMicrosecond);
