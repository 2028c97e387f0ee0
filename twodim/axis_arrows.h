// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "plot/plot_surface.h"

namespace quellor {

// The two axis arrows over a rendered surface, in the panel's pixels (origin at the
// top-left corner): "Lx" towards the upper left, "Ly" towards the upper right, both
// from the surface's front corner, black at draw width 2. The draw width stays 2.
void drawAxisArrows(PlotSurface& canvas);

}  // namespace quellor
