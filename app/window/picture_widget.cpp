// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/picture_widget.h"

#include <QHideEvent>
#include <QPaintEvent>
#include <algorithm>

namespace quellor {

// The design size is raised to at least 1×1 so the scale divisions in paintEvent never divide by
// zero.
PictureWidget::PictureWidget(QWidget* parent, QColor background, QSize designSize, Source source,
                             Release release)
    : QWidget(parent),
      background_(background),
      designSize_(designSize.expandedTo({1, 1})),
      source_(std::move(source)),
      release_(std::move(release)) {
  // paintEvent fills every exposed rectangle with the background itself, so Qt need not erase it
  // first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(event->rect(), background_);
  if (!source_ || width() <= 0 || height() <= 0) {
    return;
  }
  const qreal sx = width() / static_cast<qreal>(designSize_.width());
  const qreal sy = height() / static_cast<qreal>(designSize_.height());
  painter.setClipRect(event->rect());
  painter.scale(sx, sy);
  const QRectF exposed = event->rect();
  // The exposed rectangle, mapped back into design pixels, tells the source which part to draw.
  const QRectF area(exposed.left() / sx, exposed.top() / sy, exposed.width() / sx,
                    exposed.height() / sy);
  // The larger axis scale sets the resolution; for example, sx 1.5, sy 1.2 and ratio 2 give 3.
  source_(painter, area, std::max(sx, sy) * devicePixelRatioF());
}

void PictureWidget::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  // The release lets the source drop what it built while the widget stays hidden.
  if (release_) {
    release_();
  }
}

}  // namespace quellor
