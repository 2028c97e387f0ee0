// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include "app/paint/qt_painter.h"
#include "onedim/infinite_walls_screen.h"
#include "testing/memory_controls.h"

namespace quellor {
namespace {

// Argument 0: L = 1 and n = 3; argument 1: the largest L and n the entries allow.
const char* lengthFor(const benchmark::State& state) {
  return state.range(0) == 0 ? "1" : "20";
}
const char* levelFor(const benchmark::State& state) {
  return state.range(0) == 0 ? "3" : "1000";
}

// One upper "Show": read the set, record Picture1 and Picture3, paint both to images.
void BM_InfiniteWallsUpperShow(benchmark::State& state) {
  const PanelLook look;
  MemoryControls ui;
  InfiniteWallsScreen screen;
  for (auto _ : state) {
    ui.field("Text2").setText(levelFor(state));
    ui.field("Text4").setText(lengthFor(state));
    ui.field("Text6").setText("1");
    screen.showUpper(ui.infiniteWalls());
    benchmark::DoNotOptimize(renderDisplayList(ui.panel("Picture1"), look));
    benchmark::DoNotOptimize(renderDisplayList(ui.panel("Picture3"), look));
  }
}
BENCHMARK(BM_InfiniteWallsUpperShow)
    ->ArgName("largest")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

// One lower "Show" with A = L (the whole box shaded), after an upper one for n = 3,
// L = 1, m = 1: record Picture2 and Picture4, paint both to images.
void BM_InfiniteWallsLowerShow(benchmark::State& state) {
  const PanelLook look;
  MemoryControls ui;
  InfiniteWallsScreen screen;
  ui.field("Text2").setText("3");
  ui.field("Text4").setText("1");
  ui.field("Text6").setText("1");
  screen.showUpper(ui.infiniteWalls());
  for (auto _ : state) {
    ui.field("Text10").setText(levelFor(state));
    ui.field("Text12").setText(lengthFor(state));
    ui.field("Text14").setText("1");
    ui.field("Text16").setText(lengthFor(state));
    screen.showLower(ui.infiniteWalls());
    benchmark::DoNotOptimize(renderDisplayList(ui.panel("Picture2"), look));
    benchmark::DoNotOptimize(renderDisplayList(ui.panel("Picture4"), look));
  }
}
BENCHMARK(BM_InfiniteWallsLowerShow)
    ->ArgName("largest")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quellor
