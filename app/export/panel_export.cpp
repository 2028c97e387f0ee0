// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/export/panel_export.h"

#include <QPainter>
#include <QPrinter>
#include <algorithm>

#include "app/window/plot_panel.h"
#include "app/export/screen_grab.h"
#include "app/paint/qt_painter.h"

namespace quellor {

Picture panelPicture(const PlotPanel& panel) {
  const DisplayList& list = panel.list();
  const PanelLook look = panel.look();
  Picture picture;
  picture.size = QSize(list.widthPixels(), list.heightPixels());
  picture.paint = [&list, look](QPainter& painter) {
    painter.fillRect(QRect(0, 0, list.widthPixels(), list.heightPixels()), look.back);
    paintDisplayList(painter, list, look);
  };
  picture.pixels = [&list, look] { return renderDisplayList(list, look); };
  const PanelFacts& facts = list.facts();
  picture.title = QStringLiteral("Quellor: ") + panel.objectName();
  if (!facts.values.caption.empty()) {
    picture.title += QStringLiteral(", ") + QString::fromStdString(facts.values.caption);
  }
  picture.description = QString::fromStdString(facts.description);
  return picture;
}

Picture screenPicture(QWidget& window) {
  const QImage screen = grabFromScreen(window);
  Picture picture;
  picture.size = screen.deviceIndependentSize().toSize();
  picture.paint = [screen](QPainter& painter) { painter.drawImage(QPoint(0, 0), screen); };
  picture.pixels = [screen] { return screen; };
  return picture;
}

bool printPicture(QPrinter& printer, const Picture& picture) {
  printer.setDocName(picture.title);
  QPainter painter;
  if (!painter.begin(&printer)) {
    return false;
  }
  const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
  const QSizeF size = QSizeF(picture.size);
  const qreal factor = std::min(page.width() / size.width(), page.height() / size.height());
  painter.translate((page.width() - size.width() * factor) / 2,
                    (page.height() - size.height() * factor) / 2);
  painter.scale(factor, factor);
  picture.paint(painter);
  painter.end();
  return true;
}

}  // namespace quellor
