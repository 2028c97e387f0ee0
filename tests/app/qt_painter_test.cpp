// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/paint/qt_painter.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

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
  for (int i = 0; i < 100; ++i) {
    EXPECT_LT(qGray(b.pixel(i, i)), 160) << "pixel " << i << " of the diagonal";
  }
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

namespace quellor {
namespace {

bool isBack(QRgb pixel) {
  return QColor(pixel) == kBack;
}

// Rows of a column whose pixel is exactly `color`.
int fullRows(const QImage& image, int x, QColor color) {
  int rows = 0;
  for (int y = 0; y < image.height(); ++y) {
    rows += image.pixelColor(x, y) == color ? 1 : 0;
  }
  return rows;
}

// The ink of an image (every pixel not of the background) in 8-connected pieces.
int inkPieces(const QImage& image) {
  const int w = image.width();
  const int h = image.height();
  std::vector<char> seen(static_cast<std::size_t>(w * h), 0);
  int pieces = 0;
  for (int start = 0; start < w * h; ++start) {
    if (seen[static_cast<std::size_t>(start)] || isBack(image.pixel(start % w, start / w))) {
      continue;
    }
    ++pieces;
    std::vector<int> stack = {start};
    seen[static_cast<std::size_t>(start)] = 1;
    while (!stack.empty()) {
      const int at = stack.back();
      stack.pop_back();
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          const int x = at % w + dx;
          const int y = at / w + dy;
          const int next = y * w + x;
          if (x >= 0 && y >= 0 && x < w && y < h && !seen[static_cast<std::size_t>(next)] &&
              !isBack(image.pixel(x, y))) {
            seen[static_cast<std::size_t>(next)] = 1;
            stack.push_back(next);
          }
        }
      }
    }
  }
  return pieces;
}

// The steep flanks of ψ for n = 20 (samples 0.0003 apart over a box of length 1): drawn
// as one unbroken stroke through the samples at every scale, where dots per sample would
// leave gaps as wide as the flank is steep.
TEST(QtPainter, ACurveIsOneUnbrokenStrokeThroughItsSamples) {
  DisplayList list(369, 225);
  list.setScale(-0.1f, 1.84f, 1.1f, -1.84f);
  for (float x = 0; x <= 1; x += 0.0003f) {
    list.point(x, static_cast<float>(std::sqrt(2.0) * std::sin(20 * 3.14159265358979 * x)),
               kLightBlue);
  }
  for (const QSize size : {QSize(369, 225), QSize(738, 450), QSize(517, 315)}) {
    const QImage image = renderDisplayList(list, look(), 1.0, size);
    EXPECT_EQ(inkPieces(image), 1) << size.width();
  }
}

// The strokes of a shaded region and of a wall (boxes a pixel wide or less, side by side,
// and vertical lines of draw width 2) are joined into one fill at every scale. Joined,
// they must cover exactly the pixels each of them covers painted alone.
TEST(QtPainter, JoinedColumnsCoverThePixelsOfEachStrokeAloneAtEveryScale) {
  const auto record = [](DisplayList& list, int only) {
    list.setScale(0, 1, 1, 0);
    int op = 0;
    for (const int width : {1, 2}) {
      list.setDrawWidth(width);
      for (int i = 0; i < 40; ++i, ++op) {
        const float x = (width == 1 ? 0.1f : 0.55f) + i * 0.0075f;
        // Heights that step up and down by more than a pixel, with gaps between some.
        const float top = 0.5f + 0.3f * std::sin(i * 0.7f) + (i % 9 == 0 ? 0.2f : 0.0f);
        if (only < 0 || only == op) {
          if (width == 1 && i % 2 == 0) {
            list.box(x, top, x + 0.004f, 0.1f, kLightRed);
          } else {
            list.line(x, 0.1f, x, top, kLightRed);
          }
        }
      }
    }
    return op;
  };
  DisplayList all(120, 80);
  const int strokes = record(all, -1);
  for (const QSize size : {QSize(120, 80), QSize(230, 154), QSize(240, 160), QSize(360, 240)}) {
    QImage alone(size, QImage::Format_RGB32);
    alone.fill(kBack);
    for (int op = 0; op < strokes; ++op) {
      DisplayList one(120, 80);
      record(one, op);
      const QImage stroke = renderDisplayList(one, look(), 1.0, size);
      for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
          if (!isBack(stroke.pixel(x, y))) {
            alone.setPixel(x, y, stroke.pixel(x, y));
          }
        }
      }
    }
    const QImage joined = renderDisplayList(all, look(), 1.0, size);
    int different = 0;
    for (int y = 0; y < size.height(); ++y) {
      for (int x = 0; x < size.width(); ++x) {
        different += joined.pixel(x, y) != alone.pixel(x, y) ? 1 : 0;
      }
    }
    EXPECT_EQ(different, 0) << size.width();
    EXPECT_GT(countColor(joined, QColor(255, 0, 0)), 40 * size.width() / 120) << size.width();
  }
}

// A box is its outline: four strokes along its pixel edges, each as wide as the pen. Where
// they leave nothing inside (a box narrower or lower than the pen, or one straddling two
// pixel columns) it is drawn as one solid block; it must cover exactly the pixels of the
// four strokes, painted here one by one as rectangles, at every scale and pen width.
TEST(QtPainter, ABoxCoversThePixelsOfItsFourSides) {
  struct Case {
    float left, top, right, bottom;  // design pixels
    int pen;                         // design width
  };
  const Case cases[] = {
      {10.4f, 5.2f, 10.9f, 20.5f, 1},                                  // inside one pixel column
      {10.6f, 5.2f, 11.3f, 20.5f, 1},                                  // straddling two columns
      {10.2f, 5.0f, 12.7f, 20.0f, 1},                                  // hollow
      {10.0f, 5.0f, 14.0f, 20.0f, 2}, {4.0f, 12.3f, 30.0f, 13.8f, 1},  // a low slab
      {4.0f, 12.0f, 30.0f, 15.0f, 2}, {20.5f, 3.0f, 21.5f, 26.0f, 3},
  };
  for (const Case& c : cases) {
    DisplayList list(40, 30);
    list.setDrawWidth(c.pen);
    list.box(c.left, c.top, c.right, c.bottom, kLightRed);
    for (const int k : {1, 2, 3}) {
      const QImage drawn = renderDisplayList(list, look(), 1.0, QSize(40, 30) * k);
      const auto at = [k](float v) { return static_cast<int>(std::floor(v * k)); };
      const int left = at(c.left);
      const int right = at(c.right);
      const int top = at(c.top);
      const int bottom = at(c.bottom);
      const int w = c.pen * k;
      const int grow = (w - 1) / 2;
      QImage sides(drawn.size(), QImage::Format_RGB32);
      sides.fill(kBack);
      QPainter painter(&sides);
      const QColor red(255, 0, 0);
      for (const int x : {left, right}) {
        painter.fillRect(QRect(x - grow, top - grow, w, bottom - top + w), red);
      }
      for (const int y : {top, bottom}) {
        painter.fillRect(QRect(left - grow, y - grow, right - left + w, w), red);
      }
      painter.end();
      EXPECT_EQ(drawn, sides) << "box from x " << c.left << " pen " << c.pen << " at " << k
                              << " times the design";
    }
  }
}

// Larger than the design a wide curve is drawn through fewer points than it has samples:
// a few per pixel column, less those within a twentieth of a pixel of the line through
// the points kept around them, in pieces. Against one stroke through every sample with
// the same pen (the steep flanks of ψ for n = 20, as above), no pixel may be further off
// than the joins of the pieces alone put it, a sixth of the way between ink and paper
// (44 of 255 when every point was kept), and all the changes together may not add up to
// more than a fortieth of the curve's ink (it changes under a fiftieth; leaving out the
// points within a fifth of a pixel instead changes three times as much, and single
// pixels by over 64): the curve keeps its place, its weight and its smooth edge.
TEST(QtPainter, AWideCurveOnAProjectorStaysWithinATwentiethOfAPixelOfEverySample) {
  DisplayList list(369, 225);
  list.setScale(-0.1f, 1.84f, 1.1f, -1.84f);
  std::vector<QPointF> samples;
  for (float x = 0; x <= 1; x += 0.0003f) {
    const auto y = static_cast<float>(std::sqrt(2.0) * std::sin(20 * 3.14159265358979 * x));
    list.point(x, y, kLightBlue);
    samples.emplace_back(x, y);
  }
  for (const double k : {1.5, 2.0, 2.6}) {
    const QSize size(qRound(369 * k), qRound(225 * k));
    const QImage drawn = renderDisplayList(list, look(), 1.0, size);
    QImage whole(size, QImage::Format_RGB32);
    whole.fill(kBack);
    QPainter painter(&whole);
    painter.setRenderHint(QPainter::Antialiasing);
    const int pen = qRound(k);
    const double middle = pen / 2.0 - (pen - 1) / 2;
    painter.setPen(QPen(QColor(0, 0, 255), pen, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
    QPolygonF stroke;
    for (const QPointF& s : samples) {
      stroke << QPointF((s.x() + 0.1) / 1.2 * size.width() + middle,
                        (1.84 - s.y()) / 3.68 * size.height() + middle);
    }
    painter.drawPolyline(stroke);
    painter.end();
    const auto apart = [](QRgb a, QRgb b) {
      return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                       std::abs(qBlue(a) - qBlue(b))});
    };
    long ink = 0;
    long changed = 0;
    int worst = 0;
    for (int y = 0; y < size.height(); ++y) {
      for (int x = 0; x < size.width(); ++x) {
        ink += apart(whole.pixel(x, y), kBack.rgb());
        const int d = apart(drawn.pixel(x, y), whole.pixel(x, y));
        changed += d;
        worst = std::max(worst, d);
      }
    }
    EXPECT_LE(worst, 48) << k;
    EXPECT_LE(changed, ink / 40) << k;
  }
}

TEST(QtPainter, LineWidthsGrowWithTheScaleAndOnePixelStaysOneDevicePixel) {
  DisplayList list(100, 50);
  list.line(10, 20, 90, 20, kLightRed);
  list.setDrawWidth(2);
  list.line(10, 30, 90, 30, kLightBlue);
  struct Case {
    QSize size;
    qreal ratio;
    int red;   // device rows of the one-pixel line
    int blue;  // and of the two-pixel one
  };
  const Case cases[] = {
      {{100, 50}, 1, 1, 2}, {{200, 100}, 1, 2, 4}, {{300, 150}, 1, 3, 6},
      {{100, 50}, 2, 2, 4}, {{150, 75}, 2, 3, 6},
  };
  for (const Case& c : cases) {
    const QImage image = renderDisplayList(list, look(), c.ratio, c.size);
    const int middle = image.width() / 2;
    EXPECT_EQ(fullRows(image, middle, QColor(255, 0, 0)), c.red)
        << c.size.width() << "@" << c.ratio;
    EXPECT_EQ(fullRows(image, middle, QColor(0, 0, 255)), c.blue)
        << c.size.width() << "@" << c.ratio;
  }
}

// The height of the ink of a text drawn at a given scale.
int inkHeight(const QImage& image) {
  int top = image.height();
  int bottom = -1;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (!isBack(image.pixel(x, y))) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
  }
  return bottom - top + 1;
}

TEST(QtPainter, TheFontGrowsWithTheScale) {
  DisplayList list(100, 40);
  list.printAt(5, 5, "E 1973.92");
  PanelLook panel = look();
  panel.font.setPointSizeF(7.5);
  const int design = inkHeight(renderDisplayList(list, panel));
  EXPECT_GE(design, 7);
  for (const int factor : {2, 3}) {
    const int scaled = inkHeight(renderDisplayList(list, panel, 1.0, QSize(100, 40) * factor));
    EXPECT_NEAR(scaled, design * factor, factor) << factor;
  }
  EXPECT_NEAR(inkHeight(renderDisplayList(list, panel, 2.0)), design * 2, 2);
}

TEST(QtPainter, SlopingLinesAreSmoothAndLinesAlongThePixelsCrisp) {
  DisplayList list(100, 100);
  list.line(10, 10, 90, 37, kBlack);
  list.line(10, 60, 90, 60, kBlack);
  list.line(50, 65, 50, 95, kBlack);
  const QImage image = renderDisplayList(list, look());
  const auto shades = [&](int top, int bottom) {
    int between = 0;
    for (int y = top; y < bottom; ++y) {
      for (int x = 0; x < 100; ++x) {
        const QRgb p = image.pixel(x, y);
        between += !isBack(p) && QColor(p) != Qt::black ? 1 : 0;
      }
    }
    return between;
  };
  EXPECT_GT(shades(0, 50), 40) << "the sloping line has no anti-aliased edge";
  EXPECT_EQ(shades(50, 100), 0) << "a line along a pixel row or column is blurred";
}

// On the screen's images, opaque fills of whole pixels are written into the image's rows
// rather than through the toolkit: the pixels must be the toolkit's own. A clip over the
// whole image makes the painter fill them itself.
TEST(QtPainter, FillsWrittenIntoTheRowsAreTheToolkitsPixels) {
  DisplayList list(120, 80);
  list.setScale(0, 1, 1, 0);
  for (int i = 0; i < 60; ++i) {
    const float x = 0.1f + i * 0.007f;
    const float top = 0.5f + 0.35f * std::sin(i * 0.9f);
    list.box(x, top, x + 0.004f, 0.1f, kLightRed);
    list.line(x, 0.9f, x, top, kLightBlue);
  }
  list.setDrawWidth(2);
  list.box(0.6f, 0.8f, 0.95f, 0.2f, kBlack);
  list.line(0.05f, 0.95f, 0.95f, 0.95f, kLightMagenta);
  list.setDrawStyle(LineStyle::Dot);
  list.line(0.05f, 0.05f, 0.95f, 0.05f, kBlack);
  list.line(0.05f, 0.05f, 0.9f, 0.6f, kBlack);
  list.setDrawWidth(1);
  list.setDrawStyle(LineStyle::Solid);
  list.point(0.5f, 0.5f, kLightBlue);
  for (const QSize size : {QSize(120, 80), QSize(240, 160), QSize(300, 200)}) {
    const QImage written = renderDisplayList(list, look(), 1.0, size);
    QImage painted(size, QImage::Format_RGB32);
    painted.fill(kBack);
    {
      QPainter painter(&painted);
      painter.setClipRect(QRect(QPoint(0, 0), size));
      paintDisplayList(painter, list, look(), 0, QSizeF(size));
    }
    EXPECT_EQ(written, painted) << size.width();
  }
}

// A dotted curve of many short sloping pieces (the mean density of a beat): on the screen
// evenly spaced dots in the line's own colour, one every three pixels along the curve
// across the joins of its pieces, not a dot at the start of every piece (which ran them
// into a solid line) and no blurred dashes. At twice the size the dots are twice as wide.
TEST(QtPainter, ADottedCurveOfShortPiecesIsEvenlyDottedInCrispSquares) {
  DisplayList list(200, 100);
  list.setScale(0, 1, 1, 0);
  list.setDrawStyle(LineStyle::Dot);
  PointF last{0, 0.5f};
  constexpr int kPieces = 200;
  for (int i = 1; i <= kPieces; ++i) {
    const float x = static_cast<float>(i) / kPieces;
    const PointF next{x, 0.5f + 0.3f * std::sin(6 * x)};
    list.drawLine(last, next, kGrey, false);
    last = next;
  }
  for (const int scale : {1, 2}) {
    const QImage image = renderDisplayList(list, look(), 1.0, QSize(200 * scale, 100 * scale));
    int ink = 0;
    int grey = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        ink += isBack(image.pixel(x, y)) ? 0 : 1;
        grey += image.pixelColor(x, y) == QColor(128, 128, 128) ? 1 : 0;
      }
    }
    EXPECT_EQ(ink, grey) << "a dot is blurred, scale " << scale;
    // The curve is a little longer than the panel is wide: about a third of its length
    // in dots, each scale x scale pixels.
    const int dots = inkPieces(image);
    EXPECT_GE(dots, 200 * scale / (3 * scale)) << scale;
    EXPECT_LE(dots, 300 * scale / (3 * scale)) << scale;
    // Each dot stands alone, but for one here and there where the curve turns sharply
    // between two pixels and two dots three pixels apart along it touch.
    EXPECT_LE(ink - dots * scale * scale, ink / 20) << scale;
  }
}

}  // namespace
}  // namespace quellor

namespace quellor {
namespace {

// A panel's drawing twice: `runs` records it as the program does, `alone` sets the same
// scale again before every operation, so that no two operations follow each other and
// each is replayed on its own, the way a replay takes an operation outside a run.
struct RunsAndAlone {
  DisplayList runs{369, 225};
  DisplayList alone{369, 225};

  template <typename Draw>
  void both(Draw draw) {
    draw(runs);
    alone.setScale(kX1, kY1, kX2, kY2);
    draw(alone);
  }
  void start() {
    runs.setScale(kX1, kY1, kX2, kY2);
    alone.setScale(kX1, kY1, kX2, kY2);
  }

  static constexpr float kX1 = -0.6f;
  static constexpr float kY1 = 6.0f;
  static constexpr float kX2 = 7.0f;
  static constexpr float kY2 = -1.0f;
};

// The sizes a panel is painted at: its design, a window a little larger, a projector, and
// twice the design on a screen of pixel ratio 2.
void expectSamePixels(const RunsAndAlone& lists) {
  struct Size {
    QSize size;
    qreal ratio;
  };
  for (const auto& [size, ratio] : {Size{{}, 1.0}, Size{{506, 308}, 1.0}, Size{{886, 540}, 1.0},
                                    Size{{887, 541}, 1.0}, Size{{}, 2.0}}) {
    const QImage runs = renderDisplayList(lists.runs, look(), ratio, size);
    const QImage alone = renderDisplayList(lists.alone, look(), ratio, size);
    ASSERT_EQ(runs.size(), alone.size());
    int differ = 0;
    for (int y = 0; y < runs.height(); ++y) {
      for (int x = 0; x < runs.width(); ++x) {
        differ += runs.pixel(x, y) != alone.pixel(x, y) ? 1 : 0;
      }
    }
    EXPECT_EQ(differ, 0) << size.width() << "x" << size.height() << " at " << ratio;
  }
}

// The density of a deep well's high level, as a shaded region: thousands of boxes far
// narrower than a pixel, from the curve down to the axis, a tail of nearly nothing, boxes
// that float above the axis with gaps between them, and wider ones across columns; and a
// box of the marked level's colour after them.
template <typename Box>
void shadeRegion(const Box& box) {
  for (int i = 0; i < 5000; ++i) {
    const float x = 5.0f + 0.0003f * static_cast<float>(i);
    const auto y = static_cast<float>(0.175 * std::exp(-0.004 * i) *
                                      (1.2 + std::sin(0.05 * static_cast<double>(i))));
    box(x, y, x + 0.0003f, 0.0f, kLightBlue);
  }
  for (int i = 0; i < 2000; ++i) {
    const float x = 0.2f + 0.0011f * static_cast<float>(i);
    const float y = 2.0f + static_cast<float>((i * 37) % 11) * 0.05f;
    box(x, y, x + 0.0011f, y + 0.02f, kLightBlue);
  }
  for (int i = 0; i < 40; ++i) {
    const float x = 3.0f + 0.013f * static_cast<float>(i);
    box(x, 4.0f, x + 0.013f, 3.5f - 0.01f * static_cast<float>(i), kLightBlue);
  }
  box(1.0f, 1.0f, 1.0003f, 0.0f, kLightMagenta);
}

TEST(QtPainter, TheBoxesOfAShadedRegionTakenTogetherArePaintedAsEachAlone) {
  for (const int width : {1, 2}) {
    SCOPED_TRACE(width);
    RunsAndAlone lists;
    lists.start();
    lists.both([width](DisplayList& l) { l.setDrawWidth(width); });
    shadeRegion([&lists](float x1, float y1, float x2, float y2, int color) {
      lists.both([&](DisplayList& l) { l.box(x1, y1, x2, y2, color); });
    });
    expectSamePixels(lists);
  }
}

TEST(QtPainter, TheSamplesOfACurveTakenTogetherArePaintedAsEachAlone) {
  RunsAndAlone lists;
  lists.start();
  const auto curve = [&lists](double from, double to, int color, double wiggle) {
    for (double x = from; x <= to; x += 0.0003) {
      // Peaks a pixel column holds dozens of samples of, and a tail of nearly nothing.
      const double y =
          x < 5 ? 2.5 + 2.4 * std::sin(wiggle * x) * std::sin(3 * x) : 1e-14 * std::exp(-(x - 5));
      lists.both(
          [&](DisplayList& l) { l.point(static_cast<float>(x), static_cast<float>(y), color); });
    }
  };
  curve(0, 6.5, kLightBlue, 14);
  // A curve that starts again to the left, one of another colour, one of another width.
  curve(0.5, 2.0, kLightBlue, 40);
  curve(2.0, 3.0, kLightRed, 9);
  lists.both([](DisplayList& l) { l.setDrawWidth(2); });
  curve(3.0, 4.0, kLightRed, 9);
  // A lone sample between lines.
  lists.both([](DisplayList& l) {
    l.line(0, 0, 6, 0);
    l.point(1.5f, 5.0f, kLightMagenta);
    l.line(0, 5.5f, 6, 5.5f);
  });
  expectSamePixels(lists);
}

}  // namespace
}  // namespace quellor
