// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's icon is a set of raster copies of the scalable drawing: each copy must
// still be the drawing at its size.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cstdlib>

#include "app/window/window_style.h"

namespace quellor {
namespace {

TEST(ProgramIcon, EachSizeIsTheScalableDrawingAtThatSize) {
  const QIcon icon = programIcon();
  QSvgRenderer drawing(QStringLiteral(":/icon.svg"));
  ASSERT_TRUE(drawing.isValid());
  for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
    ASSERT_TRUE(icon.availableSizes().contains(QSize(size, size))) << size;
    const QImage copy = icon.pixmap(QSize(size, size))
                            .toImage()
                            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ASSERT_EQ(copy.size(), QSize(size, size));
    QImage drawn(size, size, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    painter.setRenderHint(QPainter::Antialiasing);
    drawing.render(&painter);
    painter.end();
    // Anti-aliasing may round a channel differently; a changed drawing changes far more.
    int worst = 0;
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        const QRgb a = copy.pixel(x, y);
        const QRgb b = drawn.pixel(x, y);
        worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                          std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
      }
    }
    EXPECT_LE(worst, 2) << "the " << size << " pixel icon is not the drawing: draw it again";
  }
}

}  // namespace
}  // namespace quellor
