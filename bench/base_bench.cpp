// The main window's work on a full base (1000 entries): load, the two name
// lookups and the description search, each timed as the window runs it,
// repaint included, starting from an idle event queue.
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
    BenchWindow() {
        dir.write("base.tnw", generatedBaseText(1000));
        win.FormCreate();
        win.show();
        idle();
    }
    static void idle() { QApplication::processEvents(); }
    ProgramDirFixture dir;
    TfrmGlav win;
};

void BM_LoadBase(benchmark::State& state) {
    BenchWindow w;
    for (auto _ : state) {
        w.win.LoadBase();
        BenchWindow::idle();
    }
    state.counters["entries"] = w.win.base().baseCount();
}
BENCHMARK(BM_LoadBase)->Unit(benchmark::kMillisecond);

void lookup(benchmark::State& state, const char* input, const char* radio) {
    BenchWindow w;
    w.win.findChild<QRadioButton*>(radio)->setChecked(true);
    w.win.txtInput()->setText(input);
    BenchWindow::idle();
    for (auto _ : state) {
        w.win.FindCommands();
        BenchWindow::idle();
    }
}

void BM_FindCommandsPrefix(benchmark::State& state) { lookup(state, "cg_", "rbStart"); }
BENCHMARK(BM_FindCommandsPrefix)->Unit(benchmark::kMillisecond);

void BM_FindCommandsInclude(benchmark::State& state) { lookup(state, "fov", "rbInclude"); }
BENCHMARK(BM_FindCommandsInclude)->Unit(benchmark::kMillisecond);

void BM_SearchTips(benchmark::State& state) {
    BenchWindow w;
    w.win.findChild<QPushButton*>("btTipsFind")->click();
    w.win.txtInput()->setText(QString::fromUtf8("оружия"));
    BenchWindow::idle();
    for (auto _ : state) {
        w.win.SearchTips();
        BenchWindow::idle();
    }
}
BENCHMARK(BM_SearchTips)->Unit(benchmark::kMillisecond);

}  // namespace
