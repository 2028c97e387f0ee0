// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The display list of one whole render pass, compared with a stored copy, so that any
// change in which lines the hidden-line drawing keeps shows up.
//
// To regenerate tests/data/render3d_golden_surface.txt after an intended change, run
//   QUELLOR_WRITE_GOLDEN=1 render3d_tests --gtest_filter='GoldenSurfaceTest.*'
// and review the difference before committing it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "numbers/single_precision.h"
#include "plot/display_list.h"
#include "render3d/obj_grid_3d.h"
#include "render3d/surface_window.h"
#include "tests/render3d/box_surface.h"

namespace quellor {
namespace {

const char* const kGoldenPath = QUELLOR_TEST_DATA "/render3d_golden_surface.txt";

// A saddle-backed ridge: one hump along x, a wave with a crest and a trough along z.
// Only additions and products, so its heights are the same on every machine.
std::shared_ptr<ObjGrid3D> ridgeSurface() {
  auto grid = std::make_shared<ObjGrid3D>();
  grid->SetBounds(-5, 0.125f, 81, -5, 0.125f, 81);
  for (int i = 0; i < 81; ++i) {
    for (int j = 0; j < 81; ++j) {
      const float x = -5 + 0.125f * static_cast<float>(i);
      const float z = -5 + 0.125f * static_cast<float>(j);
      const double u = x / 5.0;
      const double v = z / 5.0;
      grid->SetValue(x, toSingle(2.5 * (1 - u * u) * 2.6 * v * (1 - v * v) + 0.3 * u), z);
    }
  }
  return grid;
}

// One operation a line: "clear", or "line x1 y1 x2 y2 colour" with -1 for the fore
// colour. The render pass draws on whole pixels only.
std::string compactText(const DisplayList& list) {
  std::ostringstream out;
  for (const PlotOp& op : list.ops()) {
    switch (op.kind) {
      case OpKind::Clear:
        out << "clear\n";
        break;
      case OpKind::Line:
        out << "line " << op.x1 << ' ' << op.y1 << ' ' << op.x2 << ' ' << op.y2 << ' '
            << int{op.color} << '\n';
        break;
      default:
        out << "other\n";
        break;
    }
  }
  return out.str();
}

TEST(GoldenSurfaceTest, RenderPassOfAnEightyOneByEightyOneGrid) {
  SurfaceWindow window;
  window.setScene(sceneOf(ridgeSurface()));
  DisplayList panel(369, 225);
  window.RenderScene(panel);
  ASSERT_EQ(panel.droppedOps(), 0u);
  const std::string text = compactText(panel);

  if (std::getenv("QUELLOR_WRITE_GOLDEN") != nullptr) {
    std::ofstream(kGoldenPath) << text;
    GTEST_SKIP() << "wrote " << kGoldenPath;
  }
  std::ifstream in(kGoldenPath);
  ASSERT_TRUE(in) << "missing " << kGoldenPath;
  std::ostringstream stored;
  stored << in.rdbuf();
  // Compared line by line, so a failure names the first operation that differs.
  std::istringstream got(text);
  std::istringstream want(stored.str());
  std::string gotLine;
  std::string wantLine;
  for (int op = 0;; ++op) {
    const bool moreGot = static_cast<bool>(std::getline(got, gotLine));
    const bool moreWant = static_cast<bool>(std::getline(want, wantLine));
    ASSERT_EQ(moreGot, moreWant) << "operation count differs at operation " << op;
    if (!moreGot) {
      break;
    }
    ASSERT_EQ(gotLine, wantLine) << "operation " << op;
  }
}

}  // namespace
}  // namespace quellor
