// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "onedim/show_protocol.h"

#include "numbers/number_text.h"
#include "numbers/reading_rule.h"
#include "plot/palette.h"

namespace quellor {

double readEntry(ScreenControls& ui, std::string_view field) {
  return readNumber(ui.field(field).text());
}

void writeShort(ScreenControls& ui, std::string_view field, float value) {
  ui.field(field).setText(shortNumber(value));
}

void emptyFields(ScreenControls& ui, std::initializer_list<std::string_view> fields) {
  for (const std::string_view name : fields) {
    ui.field(name).setText("");
  }
}

void clearPanels(ScreenControls& ui, std::initializer_list<std::string_view> panels) {
  for (const std::string_view name : panels) {
    ui.panel(name).clear();
  }
}

void resetForUpperShow(ScreenControls& ui, std::initializer_list<std::string_view> lowerFields) {
  clearPanels(ui, {"Picture1", "Picture2", "Picture3", "Picture4"});
  emptyFields(ui, lowerFields);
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
