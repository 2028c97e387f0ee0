// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "plot/plot_surface.h"

namespace quellor {

// Heights of the frame of a box between infinite walls, in the curve's units: the
// coordinate system's top and bottom, the walls' ends, the arrowheads' feet and the
// infinity marks.
struct InfiniteBoxHeights {
  double scaleTop;
  double scaleBottom;
  double wallTop;
  double wallFoot;
  double headFoot;
  double mark;
};

// Sets the panel's coordinate system, x from −L/10 to 1.1·L, and draws the frame in
// order: the axis left of the box in the curve's colour, the left wall with its
// arrowhead, "0", its infinity mark, the floor, the value of L, the right wall with its
// infinity mark and arrowhead, the axis right of the box in the curve's colour, "x".
void drawInfiniteBoxFrame(PlotSurface& panel, double L, const InfiniteBoxHeights& h,
                          int curveColor);

}  // namespace quellor
