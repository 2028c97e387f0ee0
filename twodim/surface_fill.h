// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "boxes/square_box.h"
#include "render3d/obj_grid_3d.h"

namespace quellor {

// The model square of the surface panels: 81 x 81 nodes over -5..5 in x and z, one
// node every 0.125 units. The box side maps onto its 10 units.
inline constexpr float kSurfaceStart = -5;
inline constexpr float kSurfaceStep = 0.125f;
inline constexpr std::int16_t kSurfaceNodes = 81;

// Heights of the state's surfaces at a model point (x, z) from the half-waves there,
// wx = sin(nx·π·(x+5)/10) and wz = sin(ny·π·(z+5)/10), in double precision: the
// wavefunction wx·2.5·wz, and the probability density wx²·2.5·wz². The normalisation
// is replaced by the display amplitude 2.5, so heights lie in -2.5..2.5 and 0..2.5.
double wavefunctionHeight(double wx, double wz);
double densityHeight(double wx, double wz);

using SurfaceHeight = double (*)(double wx, double wz);

// Lays the grid out over the model square (its nodes all at height 0).
void layOutSurfaceGrid(ObjGrid3D& grid);

// Stores one height per node of a grid laid out over the model square, each rounded
// once to single precision. x and z are running single-precision sums (0.125 is
// exact, so each lands on its node); the half-waves of a row and of a column are
// the same for all its nodes and are computed once.
void fillSurface(ObjGrid3D& grid, BoxState state, SurfaceHeight height);

}  // namespace quellor
