// The main window's work on a full base (1000 entries): load, the two name
// lookups and the description search, each timed as the window runs it,
// repaint included, starting from an idle event queue.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

#include "TestFiles.h"
#include "frmGlav.h"

namespace {

const char* const kPrefixes[] = {"cg_", "cg_", "sv_", "r_", "cl_", "+", "g_", "s_", "com_", "ui_"};
const char* const kWords[] = {"fov", "draw", "gun", "crosshair", "zoom", "time", "name", "color", "sound", "model"};

// Names and descriptions shaped like the shipped base: a few lines of
// Russian text per command, a handful mentioning weapons.
std::string fullBase() {
    std::string text;
    for (int i = 0; i < 1000; ++i) {
        text += "[" + std::string(kPrefixes[i % 10]) + kWords[(i / 10) % 10] + std::to_string(i) + "]\r\n";
        text += w1251("Команда · Quake 3 1.32 · клиент\r\n");
        text += w1251(i % 17 == 0 ? "Меняет вид оружия в руках игрока.\r\n"
                                  : "Устанавливает значение переменной, по умолчанию 0.\r\n");
        text += "bind x " + std::to_string(i) + "\r\n\r\n";
    }
    return text;
}

struct BenchWindow {
    BenchWindow() {
        dir.write("base.tnw", fullBase());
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
