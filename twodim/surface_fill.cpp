// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "twodim/surface_fill.h"

#include <array>

#include "numbers/single_precision.h"

namespace quellor {
namespace {

// sin(n·π·(c + 5)/10): the model coordinate c runs over the side of the box from -5 to
// 5, one half-wave per n.
double halfWaves(int n, float c) {
  return boxHalfWaves(n, static_cast<double>(c) + 5, 10);
}

}  // namespace

double wavefunctionHeight(double wx, double wz) {
  return wx * 2.5 * wz;
}

double densityHeight(double wx, double wz) {
  return wx * wx * 2.5 * (wz * wz);
}

void layOutSurfaceGrid(ObjGrid3D& grid) {
  grid.SetBounds(kSurfaceStart, kSurfaceStep, kSurfaceNodes, kSurfaceStart, kSurfaceStep,
                 kSurfaceNodes);
}

void fillSurface(ObjGrid3D& grid, BoxState state, SurfaceHeight height) {
  std::array<double, kSurfaceNodes> wx{};
  std::array<double, kSurfaceNodes> wz{};
  float c = kSurfaceStart;
  for (std::size_t k = 0; k < wx.size(); ++k) {
    wx[k] = halfWaves(state.nx, c);
    wz[k] = halfWaves(state.ny, c);
    c = toSingle(c + kSurfaceStep);
  }
  for (int i = 1; i <= kSurfaceNodes; ++i) {
    for (int j = 1; j <= kSurfaceNodes; ++j) {
      grid.SetHeight(i, j,
                     toSingle(height(wx[static_cast<std::size_t>(i - 1)],
                                     wz[static_cast<std::size_t>(j - 1)])));
    }
  }
}

}  // namespace quellor
