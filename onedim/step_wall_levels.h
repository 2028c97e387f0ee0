// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "boxes/step_wall.h"
#include "plot/plot_surface.h"

namespace quellor {

// The energy panels of the finite-wall screen: x from 0 to 10, y from -0.1*top at the
// bottom to 1.2*top at the top, where top is the upper set's U.
void setStepWallLevelScale(PlotSurface& panel, float top);

// The top of the lower energy panel: the upper U entry as it reads now, rounded to two
// decimals and not limited, so that an edited entry rescales the lower levels. A value
// that gives no usable scale (0, negative, or so large that 1.2 times it leaves the
// single-precision range) is replaced by `lastUpperTop`, the U of the last upper press.
float commonLevelScale(std::string_view upperHeightText, float lastUpperTop);

// The upper diagram on `Picture3`: scale, energy axis up to 1.1*U with its arrow head,
// the ticks at 0 and U with their values, the caption "E /a.u.", then the levels.
void drawUpperLevelDiagram(PlotSurface& panel, const BoundLevels& levels, int n, float U);

// The levels alone, on a scale set beforehand: each a light-blue line from x = 4 to 7 at
// its energy (the double-precision energy handed over in single precision, a level just
// below U drawn at least one single's step below the U line), level n once more in light
// magenta, labelled "n=" and its number 0.02*U above the line. With `markChosen` level n
// also gets a tick on the axis and its energy, rounded only for the label.
void drawStepWallLevels(PlotSurface& panel, const BoundLevels& levels, int n, float U,
                        bool markChosen);

}  // namespace quellor
