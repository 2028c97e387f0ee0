/*
 * Fills the exposed area with the background, then draws an image from the source callback at the
 * top-left; the image is requested once and again only when the screen's pixel ratio differs from
 * the one it was made at.
 */
#include "app/picture_widget.h"

#include <QPaintEvent>
#include <QPainter>

namespace quellor {

PictureWidget::PictureWidget(QWidget* parent, QColor background, Source source)
    : QWidget(parent), background_(background), source_(std::move(source)) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(event->rect(), background_);
  if (!source_) {
    return;
  }
  const qreal ratio = devicePixelRatioF();
  // A null source image is asked for again on every paint.
  if (image_.isNull() || image_.devicePixelRatio() != ratio) {
    image_ = source_(size(), ratio);
  }
  painter.drawImage(QPoint(0, 0), image_);
}

}  // namespace quellor
