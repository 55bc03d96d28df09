// The main window's work on bases of 1000, 2000 and 5000 entries: load, the
// two name lookups with the list filled, and the description search, each
// timed as the window runs it, repaint included, from an idle event queue.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

#include "GeneratedBase.h"
#include "TestFiles.h"
#include "frmGlav.h"

namespace {

struct BenchWindow {
    explicit BenchWindow(int entries) {
        dir.write("base.tnw", generatedBaseText(entries));
        win.FormCreate();
        win.show();
        idle();
    }
    static void idle() { QApplication::processEvents(); }
    ProgramDirFixture dir;
    TfrmGlav win;
};

int entries(const benchmark::State& state) { return static_cast<int>(state.range(0)); }

// Each size, and the fit of the time to the count (it should grow linearly).
void sizes(benchmark::internal::Benchmark* b) {
    b->Arg(1000)->Arg(2000)->Arg(5000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
}

void BM_LoadBase(benchmark::State& state) {
    BenchWindow w(entries(state));
    for (auto _ : state) {
        w.win.LoadBase();
        BenchWindow::idle();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LoadBase)->Apply(sizes);

void lookup(benchmark::State& state, const char* input, const char* radio) {
    BenchWindow w(entries(state));
    w.win.findChild<QRadioButton*>(radio)->setChecked(true);
    w.win.txtInput()->setText(input);
    BenchWindow::idle();
    for (auto _ : state) {
        w.win.FindCommands();
        BenchWindow::idle();
    }
    state.SetComplexityN(state.range(0));
}

void BM_FindCommandsPrefix(benchmark::State& state) { lookup(state, "cg_", "rbStart"); }
BENCHMARK(BM_FindCommandsPrefix)->Apply(sizes);

void BM_FindCommandsInclude(benchmark::State& state) { lookup(state, "fov", "rbInclude"); }
BENCHMARK(BM_FindCommandsInclude)->Apply(sizes);

void BM_SearchTips(benchmark::State& state) {
    BenchWindow w(entries(state));
    w.win.findChild<QPushButton*>("btTipsFind")->click();
    w.win.txtInput()->setText(QString::fromUtf8("оружия"));
    BenchWindow::idle();
    for (auto _ : state) {
        w.win.SearchTips();
        BenchWindow::idle();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SearchTips)->Apply(sizes);

}  // namespace
