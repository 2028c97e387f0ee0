// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "onedim/step_wall_drawing.h"

#include <optional>

#include "i18n/translate.h"
#include "numbers/number_text.h"
#include "numbers/single_precision.h"
#include "onedim/show_protocol.h"
#include "plot/palette.h"

namespace quellor {

void drawStepWallFrame(PlotSurface& panel, float L, float U) {
  // The arguments give the left and top, then the right and bottom, of x -0.6..7 and y -1..6.
  panel.setScale(-0.6f, 6, 7, -1);
  panel.setDrawStyle(LineStyle::Solid);
  drawWall(panel, 0, 0, 5.5f, std::nullopt);
  drawWallHead(panel, 0, 5.5f, -0.15f, 0.15f, 5.2f, std::nullopt);
  // Axis labels stand 0.2 below the floor and 0.15 left of the point they name.
  panel.printAt(-0.15f, -0.2f, printNumber(0.0f));
  printInfinityMark(panel, 0.15f, 0.23f, 5.8f);
  panel.line(0, 0, L, 0);
  // L - 0.15 is worked out in double and rounded to single once, through toSingle.
  panel.printAt(toSingle(L - 0.15), -0.2f, printNumber(L));
  panel.line(L, 0, L, U);
  // Only the line across the box at height U is dotted. The style goes back to solid before the
  // step top is drawn, or the step and its arrow would be dotted too.
  panel.setDrawStyle(LineStyle::Dot);
  panel.line(0, U, L, U);
  panel.printAt(-0.6f, toSingle(U + 0.25), printNumber(U));
  panel.setDrawStyle(LineStyle::Solid);
  panel.line(L, U, 6.5f, U);
  // The arrow head at x = 6.5 is two strokes, each 0.2 back and 0.2 above or below the step line.
  panel.line(6.5f, U, 6.3f, toSingle(U + 0.2));
  panel.line(6.5f, U, 6.3f, toSingle(U - 0.2));
  panel.printAt(6, 0, "x");
}

void drawStepWallProfile(PlotSurface& panel, const StepWallState& state, float tailEnd) {
  // Left of the infinite wall the density is zero, so a flat line stands in for a curve there.
  panel.line(-0.6f, 0, 0, 0, kLightRed);
  plotCurve(panel, 0, state.L, kLightRed, [&](float x) { return StepWallProfile(state, x); });
  // The curve and the shading take the same tail lambda, so the shaded area matches the drawn tail
  // exactly.
  const auto tail = [&](float x) { return StepWallTail(state, x); };
  plotCurve(panel, state.L, tailEnd, kLightRed, tail);
  shadeUnder(panel, state.L, tailEnd, kLightRed, tail);
}

std::string tunnellingText(double P) {
  return fillIn(translate("StepWall", "P(tunneling)=%1"), {percentText(P)});
}

}  // namespace quellor
