// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "onedim/show_protocol.h"

#include "numbers/number_text.h"
#include "plot/palette.h"

namespace quellor {

void drawWall(PlotSurface& panel, float x, float from, float to, std::optional<int> color) {
  panel.drawLine({x, from}, {x, to}, color, false);
}

void drawWallHead(PlotSurface& panel, float x, float top, float leftX, float rightX, float headY,
                  std::optional<int> color) {
  // Both strokes start at the tip (x, top) and fall to headY on either side, forming an
  // upward-pointing head.
  panel.drawLine({x, top}, {leftX, headY}, color, false);
  panel.drawLine({x, top}, {rightX, headY}, color, false);
}

void printInfinityMark(PlotSurface& panel, float x1, float x2, float y) {
  panel.printAt(x1, y, "o");
  panel.printAt(x2, y, "o");
}

std::string levelLabel(float k) {
  return "n=" + printNumber(k);
}

// The marked line is drawn after the light-blue one over the same segment, so magenta covers it.
// Reversing the two calls would hide the mark.
void drawLevel(PlotSurface& panel, float x1, float x2, float e, bool marked) {
  panel.line(x1, e, x2, e, kLightBlue);
  if (marked) {
    panel.markedLine(x1, e, x2, e, kLightMagenta);
  }
}

}  // namespace quellor
