// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/scaled_layout.h"

#include <algorithm>
#include <cmath>

namespace quellor {

// Each edge is rounded on its own and the size is taken as the difference, so a shared edge lands
// on the same pixel for both controls: at factor 1.5 a design rectangle at x 10 with width 15
// gives left lround(15) = 15 and right lround(37.5) = 38, width 23, and a neighbour designed at x
// 25 also starts at 38.
QRect ScaledLayout::scaled(const QRect& design, double factor) {
  const auto edge = [factor](int v) { return static_cast<int>(std::lround(v * factor)); };
  const int left = edge(design.left());
  const int top = edge(design.top());
  return {left, top, edge(design.left() + design.width()) - left,
          edge(design.top() + design.height()) - top};
}

// An empty size on either side gives 1. Otherwise the smaller of the two ratios: an area of
// 800×600 and a design of 400×400 give min(2, 1.5) = 1.5.
double ScaledLayout::fitFactor(QSize area, QSize design) {
  if (design.isEmpty() || area.isEmpty()) {
    return 1;
  }
  return std::min(area.width() / static_cast<double>(design.width()),
                  area.height() / static_cast<double>(design.height()));
}

void ScaledLayout::setView(double factor, QPoint origin) {
  factor_ = factor;
  origin_ = origin;
  for (const Control& control : controls_) {
    apply(control);
  }
}

// Finds the entry by a linear search. An unknown widget gets a new entry whose design is its
// current geometry and which has no font. The returned reference is used at once, before any later
// push_back could move the vector.
ScaledLayout::Control& ScaledLayout::entryOf(QWidget* widget) {
  const auto found = std::find_if(controls_.begin(), controls_.end(),
                                  [widget](const Control& c) { return c.widget == widget; });
  if (found != controls_.end()) {
    return *found;
  }
  controls_.push_back(Control{widget, widget->geometry(), false, {}});
  return controls_.back();
}

void ScaledLayout::place(QWidget* widget, const QRect& design) {
  Control& control = entryOf(widget);
  control.design = design;
  // A destroyed widget leaves a null pointer: its design is still recorded but nothing is placed.
  if (control.widget) {
    control.widget->setGeometry(scaled(design));
  }
}

QRect ScaledLayout::designOf(const QWidget* widget) const {
  for (const Control& control : controls_) {
    if (control.widget == widget) {
      return control.design;
    }
  }
  return {};
}

void ScaledLayout::setFont(QWidget* widget, const QFont& design) {
  Control& control = entryOf(widget);
  control.hasFont = true;
  control.font = design;
  apply(control);
}

// Scales from the stored design font each time, so repeated calls to setView do not compound.
// Pixel sizes are rounded and kept at least 1 (13 px at 1.5 gives 20); point sizes are scaled
// without rounding.
void ScaledLayout::apply(const Control& control) const {
  if (!control.widget) {
    return;
  }
  control.widget->setGeometry(scaled(control.design));
  if (control.hasFont) {
    QFont font = control.font;
    if (font.pixelSize() > 0) {
      font.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pixelSize() * factor_))));
    } else {
      font.setPointSizeF(font.pointSizeF() * factor_);
    }
    control.widget->setFont(font);
  }
}

}  // namespace quellor
