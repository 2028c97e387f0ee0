// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "plot/panel_facts.h"

namespace quellor {

struct PointF {
  float x = 0;
  float y = 0;
};

enum class LineStyle { Solid, Dot };

// What a printed text is to the reader. A painter draws plain texts where they were
// designed; labels it may move back inside the panel or leave out, so that they never
// overprint each other (plot/label_layout.h says which way).
enum class TextRole : std::uint8_t {
  Plain,   // a caption or a frame's text: drawn as designed
  Tick,    // the value at a tick of an axis: gives way to every other text
  Level,   // the label of an energy level: gives way to the marked level's labels
  Marked,  // a label of the marked level (its value, its name): always drawn
};

// The operations every plot panel offers, in the panel's current user coordinates.
// Coordinates are single precision, like the panels they stand for: a double handed
// in is rounded once, at the call.
class PlotSurface {
 public:
  virtual ~PlotSurface() = default;

  // Erase to the background; the current position becomes (0, 0).
  virtual void clear() = 0;
  // The top-left inner corner gets (x1, y1), the bottom-right (x2, y2).
  virtual void setScale(float x1, float y1, float x2, float y2) = 0;
  // A line, or with `box` the rectangle with the two points as corners. Without a
  // colour the panel's fore colour is used. The current position moves to `to`.
  virtual void drawLine(PointF from, PointF to, std::optional<int> color, bool box) = 0;
  // The line of the marked level (the state chosen), drawn like drawLine() and marked as
  // that level's, so that a painter can make it heavier where the panel is shown large.
  virtual void drawMarkedLine(PointF from, PointF to, int color) = 0;
  // One point in a palette colour; the current position moves there.
  virtual void drawPoint(PointF at, int color) = 0;
  virtual void setCurrentX(float x) = 0;
  virtual void setCurrentY(float y) = 0;
  virtual float currentX() const = 0;
  virtual float currentY() const = 0;
  // Text with its top-left corner at the current position, in the fore colour; then
  // the current position moves to the left edge, one text line lower. Several print
  // items that follow each other directly are passed joined into one text.
  virtual void print(std::string_view text) = 0;
  // Width in pixels (1 or 2) of later lines and points.
  virtual void setDrawWidth(int pixels) = 0;
  virtual void setDrawStyle(LineStyle style) = 0;
  // The role of later printed texts.
  virtual void setTextRole(TextRole role) = 0;
  // Show everything drawn so far now, not only when the current event ends.
  virtual void refresh() = 0;
  // An animation draws the same still part under every frame: markStill() says the
  // drawing so far is that part, and clearMoving() erases what was drawn after it (the
  // last frame's moving part) and puts back the scale, the current position, the width,
  // the style and the text role in force at the mark, so that the next frame is drawn
  // over the still part alone. Without a mark since the last clear, clearMoving()
  // clears.
  virtual void markStill() = 0;
  virtual void clearMoving() = 0;
  // What the drawing stands for (its parameters and the exact values behind it), kept
  // with it until the next clear, for copying, exporting and printing.
  virtual void describe(std::string fileStem, std::string description, ValueTable values) = 0;
  // Says in words what the drawing shows (read to a listener who cannot see it); the
  // last call wins until the next clear().
  virtual void summarize(std::string text) = 0;
  // A region a pointer can ask about, the rectangle with corners `from` and `to` in the
  // current user coordinates, grown to at least `marginPixels` around it; `text` is what
  // it tells. Kept until the next clear.
  virtual void hint(PointF from, PointF to, std::string_view text, float marginPixels) = 0;

  void line(float x1, float y1, float x2, float y2) {
    drawLine({x1, y1}, {x2, y2}, std::nullopt, false);
  }
  void line(float x1, float y1, float x2, float y2, int color) {
    drawLine({x1, y1}, {x2, y2}, color, false);
  }
  void markedLine(float x1, float y1, float x2, float y2, int color) {
    drawMarkedLine({x1, y1}, {x2, y2}, color);
  }
  void box(float x1, float y1, float x2, float y2, int color) {
    drawLine({x1, y1}, {x2, y2}, color, true);
  }
  void point(float x, float y, int color) { drawPoint({x, y}, color); }
  void printAt(float x, float y, std::string_view text) {
    setCurrentX(x);
    setCurrentY(y);
    print(text);
  }
  // A label: printed like printAt, with its role; later texts are plain again.
  void printAt(float x, float y, std::string_view text, TextRole role) {
    setTextRole(role);
    printAt(x, y, text);
    setTextRole(TextRole::Plain);
  }
};

}  // namespace quellor
