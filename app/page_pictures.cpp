/*
 * Makes the page and title pictures as images of a logical size at a pixel ratio; both start from
 * one white sheet, and the title's is then filled wholly with dark blue.
 */
#include "app/page_pictures.h"

#include <QColor>

namespace quellor {

namespace {

QImage whiteSheet(QSize logicalSize, qreal devicePixelRatio) {
  // toSize rounds to the nearest pixel: 101 logical pixels at ratio 1.5 give 151.5, so 152.
  const QSize pixels = (QSizeF(logicalSize) * devicePixelRatio).toSize();
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(devicePixelRatio);
  image.fill(Qt::white);
  return image;
}

}  // namespace

QImage pagePicture(PageId, QSize logicalSize, qreal devicePixelRatio) {
  return whiteSheet(logicalSize, devicePixelRatio);
}

QImage titlePicture(QSize logicalSize, qreal devicePixelRatio) {
  QImage image = whiteSheet(logicalSize, devicePixelRatio);
  image.fill(QColor(0, 0, 128));
  return image;
}

}  // namespace quellor
