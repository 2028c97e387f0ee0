// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "twodim/surface_fill.h"

#include "numbers/single_precision.h"

namespace quellor {
namespace {

// sin(n·π·(c + 5)/10): the model coordinate c runs over the side of the box from -5 to
// 5, one half-wave per n.
double halfWaves(int n, float c) {
  return boxHalfWaves(n, static_cast<double>(c) + 5, 10);
}

}  // namespace

double wavefunctionHeight(BoxState state, float x, float z) {
  return halfWaves(state.nx, x) * 2.5 * halfWaves(state.ny, z);
}

double densityHeight(BoxState state, float x, float z) {
  const double sx = halfWaves(state.nx, x);
  const double sz = halfWaves(state.ny, z);
  return sx * sx * 2.5 * (sz * sz);
}

void layOutSurfaceGrid(ObjGrid3D& grid) {
  grid.SetBounds(kSurfaceStart, kSurfaceStep, kSurfaceNodes, kSurfaceStart, kSurfaceStep,
                 kSurfaceNodes);
}

void fillSurface(ObjGrid3D& grid, BoxState state, SurfaceHeight height) {
  float x = kSurfaceStart;
  for (int i = 1; i <= kSurfaceNodes; ++i) {
    float z = kSurfaceStart;
    for (int j = 1; j <= kSurfaceNodes; ++j) {
      grid.SetValue(x, toSingle(height(state, x, z)), z);
      z = toSingle(z + kSurfaceStep);
    }
    x = toSingle(x + kSurfaceStep);
  }
}

}  // namespace quellor
