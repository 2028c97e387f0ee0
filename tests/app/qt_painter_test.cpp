#include "plot/qt_painter.h"

#include <gtest/gtest.h>

#include "plot/palette.h"

namespace quellor {
namespace {

const QColor kBack(255, 255, 192);

PanelLook look() {
  return PanelLook{Qt::black, kBack, QFont()};
}

int countColor(const QImage& image, QColor color) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      count += image.pixelColor(x, y) == color ? 1 : 0;
    }
  }
  return count;
}

TEST(QtPainter, MapsTheUserCoordinateSystemOntoThePanelPixels) {
  DisplayList list(100, 50);
  list.setScale(-1, 1, 1, -1);  // y grows upwards
  list.point(0, 0, kLightRed);
  list.point(-1, 1, kLightBlue);
  list.point(0.999f, -0.999f, kLightMagenta);
  const QImage image = renderDisplayList(list, look());
  EXPECT_EQ(image.pixelColor(50, 25), QColor(255, 0, 0));
  EXPECT_EQ(image.pixelColor(0, 0), QColor(0, 0, 255));
  EXPECT_EQ(image.pixelColor(99, 49), QColor(255, 0, 255));
}

// A shaded region is a row of boxes narrower than a pixel. Where the curve is within a
// pixel of the axis every box must fall on the same rows, or stray blobs appear.
TEST(QtPainter, SubPixelBoxesOfAShadedTailLineUpWithTheAxis) {
  DisplayList list(200, 100);
  list.setScale(0, 1, 2, 0);
  for (float x = 0; x <= 2; x += 0.0003f) {
    const float tail = 0.004f * std::exp(-x);  // under half a pixel everywhere
    list.box(x, tail, x + 0.0003f, 0, kLightRed);
  }
  const QImage image = renderDisplayList(list, look());
  for (int x = 0; x < 200; ++x) {
    int red = 0;
    for (int y = 0; y < 100; ++y) {
      red += image.pixelColor(x, y) == QColor(255, 0, 0) ? 1 : 0;
    }
    EXPECT_LE(red, 1) << "column " << x;
  }
}

TEST(QtPainter, ALineToAFarPointKeepsItsDirection) {
  DisplayList near(100, 100);
  near.line(0, 0, 99, 99, kBlack);
  DisplayList far(100, 100);
  far.line(0, 0, 1e9f, 1e9f, kBlack);
  const QImage a = renderDisplayList(near, look());
  const QImage b = renderDisplayList(far, look());
  EXPECT_EQ(a, b);
  EXPECT_EQ(countColor(b, Qt::black), 100);
}

TEST(QtPainter, DrawsRepeatedSamplesOfDifferentColoursAndWidths) {
  DisplayList list(20, 20);
  list.point(5, 5, kLightRed);
  list.point(5, 5, kLightBlue);
  list.setDrawWidth(2);
  list.point(10, 10, kLightBlue);
  const QImage image = renderDisplayList(list, look());
  EXPECT_EQ(image.pixelColor(5, 5), QColor(0, 0, 255));
  EXPECT_EQ(countColor(image, QColor(0, 0, 255)), 5);
}

TEST(QtPainter, PrintsInTheForeColourBelowTheCurrentPosition) {
  DisplayList list(100, 40);
  list.printAt(10, 10, "E");
  PanelLook blue = look();
  blue.fore = QColor(0, 0, 255);
  const QImage image = renderDisplayList(list, blue);
  bool above = false;
  bool below = false;
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 100; ++x) {
      if (image.pixelColor(x, y) != kBack) {
        (y < 10 ? above : below) = true;
        EXPECT_GE(x, 10);
      }
    }
  }
  EXPECT_FALSE(above);
  EXPECT_TRUE(below);
}

}  // namespace
}  // namespace quellor
