// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <cmath>

#include "numbers/single_precision.h"
#include "onedim/step_wall.h"
#include "onedim/step_wall_screen.h"
#include "app/paint/qt_painter.h"
#include "testing/memory_controls.h"

namespace quellor {
namespace {

// The most levels the entries allow: L = 5, m = 100, U = 4 gives 45.
constexpr float kL = 5;
constexpr float kM = 100;
constexpr float kU = 4;

// The reference: a plain scan of the same energy range for the same levels, the way a
// fixed-step search finds them. f(E) = tan(L*sqrt(2mE)) + sqrt(E/(U - E)) on the
// single-precision grid E = 0.00001, +0.00001, ... up to U - 0.00002, each f once, a
// level where f changes from negative to positive. Nothing refined.
void BM_StepWallPlainScan(benchmark::State& state) {
  const double L = kL;
  const double twoM = 2.0 * kM;
  const double U = kU;
  const float step = toSingle(0.00001);
  const float end = toSingle(U - 0.00002);
  for (auto _ : state) {
    int count = 0;
    float previous = 0;
    for (float E = step; E <= end; E = toSingle(static_cast<double>(E) + step)) {
      const float f = toSingle(std::tan(L * std::sqrt(twoM * E)) + std::sqrt(E / (U - E)));
      count += previous < 0 && f > 0;
      previous = f;
    }
    benchmark::DoNotOptimize(count);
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

// A whole upper "Show" of the ground state: levels, state, profile with its shaded tail
// and the diagram of 45 levels; with argument 1 the two panels it draws are painted.
void BM_StepWallUpperShow(benchmark::State& state) {
  const bool paint = state.range(0) != 0;
  const PanelLook look;
  StepWallScreen screen;
  MemoryControls ui;
  for (auto _ : state) {
    ui.field("Text2").setText("1");
    ui.field("Text4").setText("5");
    ui.field("Text6").setText("100");
    ui.field("Text8").setText("4");
    screen.showUpper(ui.stepWall());
    if (paint) {
      benchmark::DoNotOptimize(renderDisplayList(ui.panel("Picture1"), look));
      benchmark::DoNotOptimize(renderDisplayList(ui.panel("Picture3"), look));
    }
  }
}
BENCHMARK(BM_StepWallUpperShow)->ArgName("paint")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A whole lower "Show" of the same set after an upper one: its tail runs 0.2 further.
void BM_StepWallLowerShow(benchmark::State& state) {
  const bool paint = state.range(0) != 0;
  const PanelLook look;
  StepWallScreen screen;
  MemoryControls ui;
  ui.field("Text2").setText("1");
  ui.field("Text4").setText("1");
  ui.field("Text6").setText("1");
  ui.field("Text8").setText("4");
  screen.showUpper(ui.stepWall());
  for (auto _ : state) {
    ui.field("Text10").setText("1");
    ui.field("Text12").setText("5");
    ui.field("Text14").setText("100");
    ui.field("Text16").setText("4");
    screen.showLower(ui.stepWall());
    if (paint) {
      benchmark::DoNotOptimize(renderDisplayList(ui.panel("Picture2"), look));
      benchmark::DoNotOptimize(renderDisplayList(ui.panel("Picture4"), look));
    }
  }
}
BENCHMARK(BM_StepWallLowerShow)->ArgName("paint")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quellor
