// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>
#include <memory>
#include <utility>

#include "numbers/single_precision.h"
#include "render3d/obj_grid_3d.h"
#include "render3d/obj_picture.h"

namespace quellor {

// The 81 x 81 grid over the model square -5..5 x -5..5 filled the way the "Show"
// actions fill it: running single-precision coordinates, one height per node, the
// height computed from sx = sin(nx·π·(x + 5)/10) and sz = sin(ny·π·(z + 5)/10).
template <typename Height>
std::shared_ptr<ObjGrid3D> filledBoxGrid(int nx, int ny, Height height) {
  constexpr double pi = 3.14159265358979;
  auto grid = std::make_shared<ObjGrid3D>();
  grid->SetBounds(-5, 0.125f, 81, -5, 0.125f, 81);
  float x = -5;
  for (int i = 1; i <= 81; ++i) {
    float z = -5;
    for (int j = 1; j <= 81; ++j) {
      grid->SetValue(
          x, toSingle(height(std::sin(nx * pi * (x + 5) / 10), std::sin(ny * pi * (z + 5) / 10))),
          z);
      z += 0.125f;
    }
    x += 0.125f;
  }
  return grid;
}

// The two-dimensional box's wavefunction for state (nx, ny), heights -2.5..2.5.
inline std::shared_ptr<ObjGrid3D> boxSurface(int nx, int ny) {
  return filledBoxGrid(nx, ny, [](double sx, double sz) { return sx * 2.5 * sz; });
}

// Its probability density, both sines squared, heights 0..2.5.
inline std::shared_ptr<ObjGrid3D> boxDensitySurface(int nx, int ny) {
  return filledBoxGrid(nx, ny, [](double sx, double sz) { return sx * sx * 2.5 * (sz * sz); });
}

// A scene holding the grid alone, as a "Show" builds it.
inline std::shared_ptr<objPicture> sceneOf(std::shared_ptr<ObjGrid3D> grid) {
  auto scene = std::make_shared<objPicture>();
  scene->objects.push_back(std::move(grid));
  return scene;
}

}  // namespace quellor
