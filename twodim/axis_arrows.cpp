// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "twodim/axis_arrows.h"

#include "plot/palette.h"

namespace quellor {

// Both shafts start at (145, 150): the Ly shaft runs to (345, 112), the Lx shaft to (20, 97).
void drawAxisArrows(PlotSurface& canvas) {
  canvas.setDrawWidth(2);
  canvas.line(145, 150, 345, 112, kBlack);
  canvas.line(145, 150, 20, 97, kBlack);
  // Two short strokes at each tip form its arrowhead, and each label is printed just below its
  // tip.
  canvas.line(20, 97, 27, 94, kBlack);
  canvas.line(20, 97, 23, 105, kBlack);
  canvas.printAt(20, 108, "Lx");
  canvas.line(345, 112, 340, 118, kBlack);
  canvas.line(345, 112, 340, 108, kBlack);
  canvas.printAt(335, 120, "Ly");
}

}  // namespace quellor
