// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>
#include <memory>

#include "numbers/single_precision.h"
#include "render3d/obj_grid_3d.h"

namespace quellor {

// The 81 x 81 grid of the two-dimensional box's wavefunction for state (nx, ny), filled
// the way the "Show" action fills it: running single-precision coordinates, one height
// per node.
inline std::shared_ptr<ObjGrid3D> boxSurface(int nx, int ny) {
  constexpr double pi = 3.14159265358979;
  auto grid = std::make_shared<ObjGrid3D>();
  grid->SetBounds(-5, 0.125f, 81, -5, 0.125f, 81);
  float x = -5;
  for (int i = 1; i <= 81; ++i) {
    float z = -5;
    for (int j = 1; j <= 81; ++j) {
      const double y = std::sin(nx * pi * (x + 5) / 10) * 2.5 * std::sin(ny * pi * (z + 5) / 10);
      grid->SetValue(x, toSingle(y), z);
      z += 0.125f;
    }
    x += 0.125f;
  }
  return grid;
}

}  // namespace quellor
