#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>

#include "plot/display_list.h"

namespace quellor {

// How a panel looks apart from what is drawn on it.
struct PanelLook {
  QColor fore = Qt::black;
  QColor back = QColor(255, 255, 192);
  QFont font;
};

// Replays a display list onto any paint device, the panel's pixel size mapped to the
// painter's current coordinates. Operations before `firstOp` are skipped, so a widget
// that keeps its pixels can paint only what is new.
void paintDisplayList(QPainter& painter, const DisplayList& list, const PanelLook& look,
                      std::size_t firstOp = 0);

// The whole list on a fresh image of the panel's size (times the pixel ratio).
QImage renderDisplayList(const DisplayList& list, const PanelLook& look,
                         qreal devicePixelRatio = 1.0);

}  // namespace quellor
