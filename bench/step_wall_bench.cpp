#include <benchmark/benchmark.h>

#include <cmath>

#include "onedim/bound_levels.h"
#include "onedim/step_wall_screen.h"
#include "plot/memory_controls.h"
#include "plot/number_text.h"
#include "plot/qt_painter.h"

namespace quellor {
namespace {

// The largest scan and the most levels the entries allow: L = 5, m = 100, U = 4.
constexpr float kL = 5;
constexpr float kM = 100;
constexpr float kU = 4;

void BM_StepWallScan(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(FindBoundLevels(kL, kM, kU));
  }
}
BENCHMARK(BM_StepWallScan)->Unit(benchmark::kMillisecond);

// The bare mathematics of the scan for comparison: over the same single-precision grid,
// the tangent and the two square roots of f at each grid energy (what the scan
// evaluates, since each partner energy's f is reused on the next step), and with
// argument 1 those of the partner energy as well (two tangents and four square roots
// per step, as a scan without reuse needs).
void BM_StepWallScanBareMath(benchmark::State& state) {
  const bool withPartner = state.range(0) != 0;
  const double L = kL;
  const double twoM = 2.0 * kM;
  const double U = kU;
  const float step = toSingle(0.00001);
  const float end = toSingle(U - 0.00002);
  for (auto _ : state) {
    double sum = 0;
    for (float E = step; E <= end; E = toSingle(static_cast<double>(E) + step)) {
      sum += std::tan(L * std::sqrt(twoM * E)) + std::sqrt(E / (U - E));
      if (withPartner) {
        const double partner = E + 0.00001;
        sum += std::tan(L * std::sqrt(twoM * partner)) + std::sqrt(partner / (U - partner));
      }
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_StepWallScanBareMath)
    ->ArgName("partner")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

// A whole upper "Show" of the ground state: scan, state, profile with its shaded tail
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
    screen.showUpper(ui);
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
  screen.showUpper(ui);
  for (auto _ : state) {
    ui.field("Text10").setText("1");
    ui.field("Text12").setText("5");
    ui.field("Text14").setText("100");
    ui.field("Text16").setText("4");
    screen.showLower(ui);
    if (paint) {
      benchmark::DoNotOptimize(renderDisplayList(ui.panel("Picture2"), look));
      benchmark::DoNotOptimize(renderDisplayList(ui.panel("Picture4"), look));
    }
  }
}
BENCHMARK(BM_StepWallLowerShow)->ArgName("paint")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quellor
