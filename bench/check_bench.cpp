// The editor's tools on a large base: the config check of a long config, and
// opening the completion list over every name, repaint included.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QTreeView>

#include "CheckedConfig.h"
#include "ConfigCheck.h"
#include "TestFiles.h"
#include "frmCfgView.h"
#include "widget/ColorMemo.h"

namespace {

constexpr int kBaseEntries = 2000;

void BM_CheckConfig(benchmark::State& state) {
    const CommandBase base = checkedBase(kBaseEntries);
    const std::string config = checkedConfig(10000, kBaseEntries);
    std::size_t findings = 0;
    for (auto _ : state) {
        const ConfigReport report = checkConfig(base, config);
        findings = report.findings.size();
        benchmark::DoNotOptimize(report);
    }
    state.counters["findings"] = static_cast<double>(findings);
    state.counters["bytes"] = static_cast<double>(config.size());
}
BENCHMARK(BM_CheckConfig)->Unit(benchmark::kMillisecond);

// Ctrl+Space on an empty word lists every name; afterBaseChange: the names
// are read anew first, as after an append to the base.
void openCompletion(benchmark::State& state, bool afterBaseChange) {
    const ProgramDirFixture dir;  // where the editor keeps its window's place
    const CommandBase base = checkedBase(kBaseEntries);
    TfrmCfgView editor(base);
    editor.show();
    TColorMemo& memo = editor.memoView();
    memo.setFocus();
    QApplication::processEvents();
    auto* list = memo.findChild<QTreeView*>("boxComplete");
    for (auto _ : state) {
        QTest::keyClick(&memo, Qt::Key_Space, Qt::ControlModifier);
        QApplication::processEvents();
        state.PauseTiming();
        if (!list->isVisible() || list->model()->rowCount() != kBaseEntries)
            state.SkipWithError("the list did not open");
        QTest::keyClick(&memo, Qt::Key_Escape);
        if (afterBaseChange) editor.BuildColorRules();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

void BM_OpenCompletion(benchmark::State& state) { openCompletion(state, false); }
BENCHMARK(BM_OpenCompletion)->Unit(benchmark::kMillisecond);

void BM_OpenCompletionAfterBaseChange(benchmark::State& state) { openCompletion(state, true); }
BENCHMARK(BM_OpenCompletionAfterBaseChange)->Unit(benchmark::kMillisecond);

}  // namespace
