// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <vector>

#include "plot/display_list.h"

namespace quellor {

// How a panel looks apart from what is drawn on it.
struct PanelLook {
  QColor fore = Qt::black;
  QColor back = QColor(255, 255, 192);
  QFont font;
};

// Replays a display list onto any paint device. The panel's design pixels (0, 0) to
// (widthPixels, heightPixels) are mapped onto (0, 0) to `size` of the painter's current
// coordinates; an empty `size` is the design size. Line widths and the font grow with
// that scale: a one-pixel line at the design size is one device pixel wide, twice as
// wide at twice the size. Lines and curves are anti-aliased, consecutive points of one
// colour are joined into a curve, and the labels are laid out by panelTexts().
// Operations before `firstOp` are skipped, so a cache that keeps its pixels can paint
// only what is new, and those from `endOp` on too, so that it can keep the pixels of a
// part (an animation's still part) on their own.
void paintDisplayList(QPainter& painter, const DisplayList& list, const PanelLook& look,
                      std::size_t firstOp = 0, QSizeF size = {},
                      std::size_t endOp = static_cast<std::size_t>(-1));

// The whole list on a fresh image of `size` logical pixels (empty: the design size)
// times the pixel ratio.
QImage renderDisplayList(const DisplayList& list, const PanelLook& look,
                         qreal devicePixelRatio = 1.0, QSize size = {});

// One printed text of a panel as paintDisplayList() draws it.
struct PanelText {
  std::size_t op = 0;  // index of its print operation in the list
  QString text;
  TextRole role = TextRole::Plain;
  QRectF box;          // its visible characters, in the coordinates of the painted panel
  bool shown = false;  // false: left out so as not to overprint another text
};

// Every printed text of the list, where it is drawn when the panel is painted at `size`
// (empty: the design size) on a device of the given pixel ratio.
std::vector<PanelText> panelTexts(const DisplayList& list, const PanelLook& look, QSizeF size = {},
                                  qreal devicePixelRatio = 1.0);

}  // namespace quellor
