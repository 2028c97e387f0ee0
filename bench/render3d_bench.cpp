// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <utility>

#include "app/paint/qt_painter.h"
#include "numbers/pi.h"
#include "numbers/single_precision.h"
#include "plot/display_list.h"
#include "render3d/obj_grid_3d.h"
#include "render3d/surface_window.h"

namespace quellor {
namespace {

// The wavefunction surface of the two-dimensional box for state (3, 5) on its 81 x 81 grid.
SurfaceWindow windowWithSurface() {
  auto grid = std::make_shared<ObjGrid3D>();
  grid->SetBounds(-5, 0.125f, 81, -5, 0.125f, 81);
  float x = -5;
  for (int i = 1; i <= 81; ++i) {
    float z = -5;
    for (int j = 1; j <= 81; ++j) {
      const double y = std::sin(3 * kPi * (x + 5) / 10) * 2.5 * std::sin(5 * kPi * (z + 5) / 10);
      grid->SetValue(x, toSingle(y), z);
      z += 0.125f;
    }
    x += 0.125f;
  }
  auto scene = std::make_shared<objPicture>();
  scene->objects.push_back(std::move(grid));
  SurfaceWindow window;
  window.setScene(std::move(scene));
  return window;
}

// One render pass: every node transformed, the mesh drawn with hidden lines removed
// into the panel's display list.
void BM_RenderPass(benchmark::State& state) {
  SurfaceWindow window = windowWithSurface();
  DisplayList panel(369, 225);
  for (auto _ : state) {
    window.RenderScene(panel);
    benchmark::DoNotOptimize(panel.ops().data());
  }
  state.counters["lines"] = static_cast<double>(panel.ops().size() - 1);
}
BENCHMARK(BM_RenderPass)->Unit(benchmark::kMicrosecond);

// The same pass, then the panel painted onto a 369 x 225 image.
void BM_RenderPassAndPaint(benchmark::State& state) {
  SurfaceWindow window = windowWithSurface();
  DisplayList panel(369, 225);
  const PanelLook look;
  for (auto _ : state) {
    window.RenderScene(panel);
    QImage image = renderDisplayList(panel, look);
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_RenderPassAndPaint)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quellor
