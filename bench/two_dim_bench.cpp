// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include "app/paint/qt_painter.h"
#include "render3d/surface_window.h"
#include "testing/memory_controls.h"
#include "twodim/two_dim_screen.h"
#include "window/control_table.h"

namespace quellor {
namespace {

// The name of a panel of the square box: a row's surface, or the level diagram (Row::None).
const char* panelOf(Row row, Role role) {
  return nameOf(Screen::TwoDimensional, row, role, ControlKind::Panel);
}

// A whole upper "Show" for the state (3, 5): grid fill, render pass, axis arrows and
// level diagram; with argument 1 the two panels it draws are painted as well.
void BM_TwoDimUpperShow(benchmark::State& state) {
  const bool paint = state.range(0) != 0;
  const PanelLook look;
  SurfaceWindow window;
  TwoDimScreen screen(window);
  MemoryControls ui;
  const SquareBoxControls c = ui.squareBox();
  const char* surface = panelOf(Row::Upper, Role::Plot);
  const char* levels = panelOf(Row::None, Role::Levels);
  for (auto _ : state) {
    c.upper.nx.setText("3");
    c.upper.ny.setText("5");
    screen.showUpper(ui.squareBox());
    if (paint) {
      benchmark::DoNotOptimize(renderDisplayList(ui.panel(surface), look));
      benchmark::DoNotOptimize(renderDisplayList(ui.panel(levels), look));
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
  const SquareBoxControls c = ui.squareBox();
  const char* surface = panelOf(Row::Lower, Role::Plot);
  const char* levels = panelOf(Row::None, Role::Levels);
  c.upper.nx.setText("1");
  c.upper.ny.setText("2");
  screen.showUpper(ui.squareBox());
  for (auto _ : state) {
    c.lower.nx.setText("3");
    c.lower.ny.setText("5");
    screen.showLower(ui.squareBox());
    if (paint) {
      benchmark::DoNotOptimize(renderDisplayList(ui.panel(surface), look));
      benchmark::DoNotOptimize(renderDisplayList(ui.panel(levels), look));
    }
  }
}
BENCHMARK(BM_TwoDimLowerShow)->ArgName("paint")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quellor
