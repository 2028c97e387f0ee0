// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "onedim/show_protocol.h"

#include "numbers/number_text.h"
#include "numbers/reading_rule.h"
#include "plot/palette.h"

namespace quellor {

double readEntry(const TextField& entry) {
  return readNumber(entry.text());
}

void emptyFields(std::initializer_list<std::reference_wrapper<TextField>> fields) {
  for (TextField& field : fields) {
    field.setText("");
  }
}

void clearPanels(std::initializer_list<std::reference_wrapper<PlotSurface>> panels) {
  for (PlotSurface& panel : panels) {
    panel.clear();
  }
}

void resetForUpperShow(PlotSurface& upperPlot, PlotSurface& lowerPlot, PlotSurface& upperLevels,
                       PlotSurface& lowerLevels,
                       std::initializer_list<std::reference_wrapper<TextField>> lowerFields) {
  clearPanels({upperPlot, lowerPlot, upperLevels, lowerLevels});
  emptyFields(lowerFields);
}

void drawWall(PlotSurface& panel, float x, float from, float to, std::optional<int> color) {
  panel.drawLine({x, from}, {x, to}, color, false);
}

void drawWallHead(PlotSurface& panel, float x, float top, float leftX, float rightX, float headY,
                  std::optional<int> color) {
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

void drawLevel(PlotSurface& panel, float x1, float x2, float e, bool marked) {
  panel.line(x1, e, x2, e, kLightBlue);
  if (marked) {
    panel.line(x1, e, x2, e, kLightMagenta);
  }
}

}  // namespace quellor
