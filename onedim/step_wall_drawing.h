// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "boxes/step_wall.h"
#include "plot/plot_surface.h"

namespace quellor {

// "P(tunneling)=" followed by P as a percentage with two decimals: "P(tunneling)=22.75%".
std::string tunnellingText(double P);

// The plot panels of the finite-wall screen run from x = -0.6 to 7 and y = -1 to 6.
// The frame: the infinite wall at x = 0 with its arrow head and infinity sign, the
// floor of the box up to L, the step of height U with the dotted line across the box,
// the top of the step to x = 6.5 with its arrow head, and the labels 0, L, U and "x".
void drawStepWallFrame(PlotSurface& panel, float L, float U);

// The density profile in light red: the zero line left of the wall, the curve inside
// the box and the tail under the step up to `tailEnd`, with the area under the tail
// shaded by boxes one sampling step wide. x is sampled every 0.0003 as a running
// single-precision sum.
void drawStepWallProfile(PlotSurface& panel, const StepWallState& state, float tailEnd);

}  // namespace quellor
