// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "onedim/infinite_box_frame.h"

#include "numbers/number_text.h"
#include "numbers/single_precision.h"
#include "onedim/show_protocol.h"
#include "plot/palette.h"

namespace quellor {

void drawInfiniteBoxFrame(PlotSurface& panel, double L, const InfiniteBoxHeights& h,
                          int curveColor) {
  // Every coordinate goes through toSingle first, so the frame lands on the same single-precision
  // positions as the curve's points.
  const float wallTop = toSingle(h.wallTop);
  const float wallFoot = toSingle(h.wallFoot);
  const float headY = toSingle(h.headFoot);
  const float markY = toSingle(h.mark);
  const float right = toSingle(L);
  // x spans −L/10 to 1.1·L, leaving a stub a tenth of L wide on each side of the box; L = 2 gives
  // −0.2 to 2.2.
  panel.setScale(toSingle(-L / 10), toSingle(h.scaleTop), toSingle(1.1 * L),
                 toSingle(h.scaleBottom));

  panel.line(toSingle(-L / 10), 0, 0, 0, curveColor);
  drawWall(panel, 0, wallTop, wallFoot, kBlack);
  // The arrowhead's feet sit L/50 on either side of the wall, so the head grows with the box
  // width.
  drawWallHead(panel, 0, wallTop, toSingle(-L / 50), toSingle(L / 50), headY, kBlack);
  panel.printAt(0, 0, printNumber(0.0f));
  printInfinityMark(panel, toSingle(0.01 * L), toSingle(0.02 * L), markY);
  panel.line(0, 0, right, 0, kBlack);
  // L's label starts at L/1.09, about 0.917·L, just left of the right wall.
  panel.printAt(toSingle(L / 1.09), 0, printNumber(right));
  drawWall(panel, right, wallTop, wallFoot, kBlack);
  printInfinityMark(panel, toSingle(1.015 * L), toSingle(1.028 * L), markY);
  drawWallHead(panel, right, wallTop, toSingle(0.98 * L), toSingle(1.02 * L), headY, kBlack);
  // Only the stubs outside the box take the curve's colour; the floor from 0 to L stays black.
  panel.line(right, 0, toSingle(1.1 * L), 0, curveColor);
  panel.printAt(toSingle(1.05 * L), 0, "x");
}

}  // namespace quellor
