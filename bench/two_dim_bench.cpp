// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include "app/paint/qt_painter.h"
#include "render3d/surface_window.h"
#include "testing/memory_controls.h"
#include "twodim/two_dim_screen.h"

namespace quellor {
namespace {

// A whole upper "Show" for the state (3, 5): grid fill, render pass, axis arrows and
// level diagram; with argument 1 the two panels it draws are painted as well.
void BM_TwoDimUpperShow(benchmark::State& state) {
  const bool paint = state.range(0) != 0;
  const PanelLook look;
  SurfaceWindow window;
  TwoDimScreen screen(window);
  MemoryControls ui;
  for (auto _ : state) {
    ui.field("Text4").setText("3");
    ui.field("Text8").setText("5");
    screen.showUpper(ui.squareBox());
    if (paint) {
      benchmark::DoNotOptimize(renderDisplayList(ui.panel("Picture6"), look));
      benchmark::DoNotOptimize(renderDisplayList(ui.panel("Picture8"), look));
    }
  }
}
BENCHMARK(BM_TwoDimUpperShow)->ArgName("paint")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A whole lower "Show" for the state (3, 5) after an upper one for (1, 2).
void BM_TwoDimLowerShow(benchmark::State& state) {
  const bool paint = state.range(0) != 0;
  const PanelLook look;
  SurfaceWindow window;
  TwoDimScreen screen(window);
  MemoryControls ui;
  ui.field("Text4").setText("1");
  ui.field("Text8").setText("2");
  screen.showUpper(ui.squareBox());
  for (auto _ : state) {
    ui.field("Text12").setText("3");
    ui.field("Text16").setText("5");
    screen.showLower(ui.squareBox());
    if (paint) {
      benchmark::DoNotOptimize(renderDisplayList(ui.panel("Picture7"), look));
      benchmark::DoNotOptimize(renderDisplayList(ui.panel("Picture8"), look));
    }
  }
}
BENCHMARK(BM_TwoDimLowerShow)->ArgName("paint")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quellor
