// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <vector>

namespace quellor {

// The window's designed layout shown at one scale: every control keeps its designed
// position, size and font, all multiplied by one factor. At the factor 1 each control
// stands exactly where it was designed.
class ScaledLayout {
 public:
  // A rectangle of the design at `factor`: its edges multiplied and rounded to whole
  // pixels, so that controls that touch in the design still touch.
  static QRect scaled(const QRect& design, double factor);
  // The largest factor at which `design` fits into `area`.
  static double fitFactor(QSize area, QSize design);

  double factor() const { return factor_; }
  // The point of the design (pixels) shown at the canvas's top-left corner.
  QPoint origin() const { return origin_; }
  // Places every control again at the new factor, the design's `origin` at the canvas's
  // corner.
  void setView(double factor, QPoint origin);

  // Where the control stands in the design (pixels); it is placed there at once.
  void place(QWidget* widget, const QRect& design);
  QRect designOf(const QWidget* widget) const;
  // The control's designed font; it gets it at the current factor at once.
  void setFont(QWidget* widget, const QFont& design);

  // Where a rectangle of the design stands on the canvas.
  QRect scaled(const QRect& design) const { return scaled(design.translated(-origin_), factor_); }

 private:
  struct Control {
    QPointer<QWidget> widget;
    QRect design;
    bool hasFont = false;
    QFont font;
  };
  Control& entryOf(QWidget* widget);
  void apply(const Control& control) const;

  double factor_ = 1;
  QPoint origin_;
  std::vector<Control> controls_;
};

}  // namespace quellor
