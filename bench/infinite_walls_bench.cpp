// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include "app/paint/qt_painter.h"
#include "onedim/infinite_walls_screen.h"
#include "testing/memory_controls.h"
#include "window/control_table.h"

namespace quellor {
namespace {

// Argument 0: L = 1 and n = 3; argument 1: the largest L and n the entries allow.
const char* lengthFor(const benchmark::State& state) {
  return state.range(0) == 0 ? "1" : "20";
}
const char* levelFor(const benchmark::State& state) {
  return state.range(0) == 0 ? "3" : "1000";
}

// The name of a row's panel of the infinite walls, its plot or its level panel.
const char* panelOf(Row row, Role role) {
  return nameOf(Screen::InfiniteWalls, row, role, ControlKind::Panel);
}

// One upper "Show": read the set, record the upper plot and level panel, paint both to
// images.
void BM_InfiniteWallsUpperShow(benchmark::State& state) {
  const PanelLook look;
  MemoryControls ui;
  InfiniteWallsScreen screen;
  const InfiniteWallsControls c = ui.infiniteWalls();
  const char* plot = panelOf(Row::Upper, Role::Plot);
  const char* levels = panelOf(Row::Upper, Role::Levels);
  for (auto _ : state) {
    c.upper.n.setText(levelFor(state));
    c.upper.L.setText(lengthFor(state));
    c.upper.m.setText("1");
    screen.showUpper(ui.infiniteWalls());
    benchmark::DoNotOptimize(renderDisplayList(ui.panel(plot), look));
    benchmark::DoNotOptimize(renderDisplayList(ui.panel(levels), look));
  }
}
BENCHMARK(BM_InfiniteWallsUpperShow)
    ->ArgName("largest")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

// One lower "Show" with A = L (the whole box shaded), after an upper one for n = 3,
// L = 1, m = 1: record the lower plot and level panel, paint both to images.
void BM_InfiniteWallsLowerShow(benchmark::State& state) {
  const PanelLook look;
  MemoryControls ui;
  InfiniteWallsScreen screen;
  const InfiniteWallsControls c = ui.infiniteWalls();
  const char* plot = panelOf(Row::Lower, Role::Plot);
  const char* levels = panelOf(Row::Lower, Role::Levels);
  c.upper.n.setText("3");
  c.upper.L.setText("1");
  c.upper.m.setText("1");
  screen.showUpper(ui.infiniteWalls());
  for (auto _ : state) {
    c.lower.n.setText(levelFor(state));
    c.lower.L.setText(lengthFor(state));
    c.lower.m.setText("1");
    c.A.setText(lengthFor(state));
    screen.showLower(ui.infiniteWalls());
    benchmark::DoNotOptimize(renderDisplayList(ui.panel(plot), look));
    benchmark::DoNotOptimize(renderDisplayList(ui.panel(levels), look));
  }
}
BENCHMARK(BM_InfiniteWallsLowerShow)
    ->ArgName("largest")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quellor
