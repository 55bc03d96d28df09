// Opening a large config (100,000 lines, 2.75 MB) in the config editor, shown
// and painted, against the same text put into a bare edit control.
#include <benchmark/benchmark.h>

#include "BenchMemo.h"
#include "BenchText.h"
#include "EditQueries.h"
#include "GeneratedBase.h"
#include "TestFiles.h"
#include "frmCfgView.h"

namespace {

void BM_OpenConfig(benchmark::State& state) {
    const ProgramDirFixture dir;
    const std::string text = benchConfig(int(state.range(0)));
    dir.write("big.cfg", text);
    const CommandBase base = generatedBase(1000);
    TfrmCfgView editor(base);
    editor.BuildColorRules();
    editor.show();
    idle();
    for (auto _ : state) {
        editor.OpenConfig(dir.path("big.cfg"));
        idle();
    }
    state.counters["bytes"] = double(text.size());
}

void BM_PlainSetText(benchmark::State& state) {
    const std::string text = benchConfig(int(state.range(0)));
    auto plain = plainEdit("", 25);
    for (auto _ : state) {
        edit::setText(*plain, text);
        idle();
        state.PauseTiming();
        plain->clear();  // into an empty control, as a config is opened
        idle();
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(BM_OpenConfig)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainSetText)->Arg(100000)->Unit(benchmark::kMillisecond);
