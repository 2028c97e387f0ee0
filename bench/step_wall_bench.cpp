// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include "app/paint/qt_painter.h"
#include "bench/measure.h"
#include "boxes/step_wall.h"
#include "onedim/step_wall_screen.h"
#include "testing/memory_controls.h"
#include "window/control_table.h"

namespace quellor {
namespace {

// The name of a row's panel of the finite wall, its plot or its level panel.
const char* panelOf(Row row, Role role) {
  return nameOf(Screen::FiniteWall, row, role, ControlKind::Panel);
}

// The most levels the entries allow: L = 5, m = 100, U = 4 gives 45.
constexpr float kL = 5;
constexpr float kM = 100;
constexpr float kU = 4;

// The reference of the presses: the plain scan of the energy range at step 1e-5.
void BM_StepWallPlainScan(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(bench::plainScan());
  }
}
BENCHMARK(BM_StepWallPlainScan)->Unit(benchmark::kMillisecond);

// What a press computes: every level found and refined to double precision, and the
// state with its tunnelling probability for every one of them (a press needs one).
void BM_StepWallLevelsAndStates(benchmark::State& state) {
  for (auto _ : state) {
    const BoundLevels levels = FindBoundLevels(kL, kM, kU);
    double sum = 0;
    for (int n = 1; n <= levels.count; ++n) {
      sum += MakeStepWallState(kL, kM, kU, levels.energy[static_cast<std::size_t>(n)]).P;
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_StepWallLevelsAndStates)->Unit(benchmark::kMillisecond);

// The model's part of the worst upper "Show", level 45: levels, state, profile with its
// shaded tail and the diagram of 45 levels recorded into display lists, without a
// window; with argument 1 the two lists are also replayed onto images. A breakdown for
// profiling: the press a user waits for is BM_FiniteWallPressLevel45.
void BM_StepWallUpperLists(benchmark::State& state) {
  const bool paint = state.range(0) != 0;
  const PanelLook look;
  StepWallScreen screen;
  MemoryControls ui;
  const StepWallControls c = ui.stepWall();
  const char* plot = panelOf(Row::Upper, Role::Plot);
  const char* levels = panelOf(Row::Upper, Role::Levels);
  for (auto _ : state) {
    c.upper.level.setText("45");
    c.upper.L.setText("5");
    c.upper.m.setText("100");
    c.upper.U.setText("4");
    screen.showUpper(ui.stepWall());
    if (paint) {
      benchmark::DoNotOptimize(renderDisplayList(ui.panel(plot), look));
      benchmark::DoNotOptimize(renderDisplayList(ui.panel(levels), look));
    }
  }
}
BENCHMARK(BM_StepWallUpperLists)->ArgName("paint")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The model's part of a lower "Show" of the ground state after an upper one, without a
// window: its tail runs 0.2 further.
void BM_StepWallLowerLists(benchmark::State& state) {
  const bool paint = state.range(0) != 0;
  const PanelLook look;
  StepWallScreen screen;
  MemoryControls ui;
  const StepWallControls c = ui.stepWall();
  const char* plot = panelOf(Row::Lower, Role::Plot);
  const char* levels = panelOf(Row::Lower, Role::Levels);
  c.upper.level.setText("1");
  c.upper.L.setText("1");
  c.upper.m.setText("1");
  c.upper.U.setText("4");
  screen.showUpper(ui.stepWall());
  for (auto _ : state) {
    c.lower.level.setText("1");
    c.lower.L.setText("5");
    c.lower.m.setText("100");
    c.lower.U.setText("4");
    screen.showLower(ui.stepWall());
    if (paint) {
      benchmark::DoNotOptimize(renderDisplayList(ui.panel(plot), look));
      benchmark::DoNotOptimize(renderDisplayList(ui.panel(levels), look));
    }
  }
}
BENCHMARK(BM_StepWallLowerLists)->ArgName("paint")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quellor
