// Shaping the main window: one assignment of Active scans the whole skin
// (305,000 pixels) and gives the window its region.
#include <benchmark/benchmark.h>

#include <QWidget>

#include "SkinPicture.h"
#include "TdxfShapedForm.h"

static void BM_ShapeMainWindowToSkin(benchmark::State& state) {
    QWidget form;
    TdxfShapedForm shape(&form);
    shape.SetPicture(skinPicture());
    for (auto _ : state) shape.SetActive(true);
}
BENCHMARK(BM_ShapeMainWindowToSkin)->Unit(benchmark::kMillisecond);
