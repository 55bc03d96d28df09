// The colour memo on the offscreen platform: typing in a small and a large
// coloured config, and a full repaint against a bare edit control.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <memory>
#include <string>

#include "EditQueries.h"
#include "GeneratedBase.h"
#include "rules/EditorRules.h"
#include "widget/ColorMemo.h"

namespace {

constexpr int kScreenLines = 50;

// A config the way players write them: commands, quoted values, comments.
std::string config(int lines) {
    std::string text;
    for (int i = 0; i < lines; ++i) {
        switch (i % 4) {
        case 0: text += "seta " + benchCommandName(i % 1000) + " \"" + std::to_string(i) + "\""; break;
        case 1: text += "bind MOUSE1 \"+attack; " + benchCommandName(i % 997) + " 1\" // fire"; break;
        case 2: text += "// " + benchCommandName(i % 991) + " was here"; break;
        default: text += benchCommandName(i % 983) + " 0"; break;
        }
        text += "\r\n";
    }
    return text;
}

template <class Edit>
void showScreen(Edit& e, const std::string& text) {
    e.setFont(QFont("DejaVu Sans Mono", 10));
    e.setLineWrapMode(QPlainTextEdit::NoWrap);
    edit::setText(e, text);
    e.resize(900, edit::lineHeight(e) * (kScreenLines + 1) + 12);
    e.show();
    QApplication::processEvents();
}

std::unique_ptr<TColorMemo> colouredMemo(int lines) {
    auto memo = std::make_unique<TColorMemo>();
    memo->SetColor(colors::clBlack);
    memo->SetFontColor(colors::clWhite);
    static const CommandBase base = generatedBase(1000);
    buildEditorRules(memo->ColorRules(), base, RuleColors{});
    showScreen(*memo, config(lines));
    memo->setFocus();
    // The caret in the middle of the file, on a command's line.
    const int line = lines / 2 + 3;
    memo->verticalScrollBar()->setValue(line - kScreenLines / 2);
    edit::setSelection(*memo, edit::lineIndex(*memo, line) + 3, 0);
    QApplication::processEvents();
    return memo;
}

void typeChar(benchmark::State& state, int lines) {
    auto memo = colouredMemo(lines);
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
        QApplication::sendEvent(memo.get(), &press);
        QApplication::processEvents();  // whatever the edit control left to repaint
        state.PauseTiming();
        memo->undo();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

void BM_TypeCharLargeConfig(benchmark::State& state) { typeChar(state, 10000); }
void BM_TypeCharSmallConfig(benchmark::State& state) { typeChar(state, 100); }

template <class Edit>
void repaint(benchmark::State& state, Edit& e) {
    for (auto _ : state) e.viewport()->repaint();
}

void BM_FullRepaint(benchmark::State& state) {
    auto memo = colouredMemo(kScreenLines * 2);
    memo->verticalScrollBar()->setValue(0);
    repaint(state, *memo);
}

void BM_PlainRepaint(benchmark::State& state) {
    QPlainTextEdit plain;
    QPalette p = plain.palette();
    p.setColor(QPalette::Base, Qt::black);
    p.setColor(QPalette::Text, Qt::white);
    plain.setPalette(p);
    showScreen(plain, config(kScreenLines * 2));
    repaint(state, plain);
}

}  // namespace

BENCHMARK(BM_TypeCharLargeConfig)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TypeCharSmallConfig)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainRepaint)->Unit(benchmark::kMicrosecond);
