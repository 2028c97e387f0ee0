// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "paintplan/paint_plan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <tuple>
#include <vector>

#include "plot/palette.h"

namespace quellor {
namespace {

// Keeps what a plan asks to paint.
class RecordingSink final : public PaintSink {
 public:
  struct Fill {
    int left, top, width, height;
    int color;
    friend bool operator==(const Fill&, const Fill&) = default;
    friend void PrintTo(const Fill& f, std::ostream* out) {
      *out << "(" << f.left << ", " << f.top << ") " << f.width << "x" << f.height << " colour "
           << f.color;
    }
  };
  struct Stroke {
    std::vector<PointD> points;
    int color = -1;
    double width = 0;
  };

  std::vector<Fill> fills;
  std::vector<std::vector<ColumnRun>> staircases;
  std::vector<Stroke> lines;
  std::vector<Stroke> polylines;
  int clears = 0;

  void clearPanel() override { ++clears; }
  void fillPixels(PixelRect r, Ink ink) override {
    fills.push_back({r.left, r.top, r.width, r.height, ink.color});
  }
  void fillColumns(std::span<const ColumnRun> runs, Ink) override {
    staircases.emplace_back(runs.begin(), runs.end());
  }
  void strokeLines(std::span<const LineD> l, Ink ink, double width, bool) override {
    for (const LineD& line : l) {
      lines.push_back({{line.from, line.to}, ink.color, width});
    }
  }
  void strokePolyline(std::span<const PointD> points, Ink ink, double width) override {
    polylines.push_back({{points.begin(), points.end()}, ink.color, width});
  }
  bool showsText(std::size_t) override { return false; }
  void drawText(std::size_t) override {}
};

// An image in its own pixels whose rows take opaque fills directly, and a vector file.
constexpr PaintTarget kImage{true, true, true, 400};
constexpr PaintTarget kImageThroughPainter{true, false, true, 400};
constexpr PaintTarget kVectorFile{false, false, false, 400};

RecordingSink planOf(const DisplayList& list, const PaintTarget& target, double scale = 1) {
  RecordingSink sink;
  const Grid grid = gridFor(list, list.widthPixels() * scale, list.heightPixels() * scale);
  planDisplayList(list, grid, target, 0xff000000u, sink);
  return sink;
}

using Fill = RecordingSink::Fill;

TEST(PaintPlan, BoxesOfOnePixelColumnThatTouchAreOneRectangle) {
  struct Case {
    const char* name;
    std::vector<std::tuple<float, float, float, float, int>> boxes;  // x1, y1, x2, y2, colour
    std::vector<Fill> fills;
  };
  const Case cases[] = {
      // Rows 2 to 4, 5 to 7 and 8: each touches the one before.
      {"touching",
       {{3, 2, 3.5f, 4, kLightRed}, {3, 5, 3.9f, 7, kLightRed}, {3.2f, 8, 3.4f, 8.5f, kLightRed}},
       {{3, 2, 1, 7, kLightRed}}},
      {"overlapping, in any order",
       {{3, 5, 3.5f, 9, kLightRed}, {3, 1, 3.5f, 6, kLightRed}},
       {{3, 1, 1, 9, kLightRed}}},
      // Row 5 is left empty between them.
      {"a row apart",
       {{3, 2, 3.5f, 4, kLightRed}, {3, 6, 3.5f, 7, kLightRed}},
       {{3, 2, 1, 3, kLightRed}, {3, 6, 1, 2, kLightRed}}},
      {"another colour",
       {{3, 2, 3.5f, 4, kLightRed}, {3, 5, 3.5f, 7, kLightBlue}},
       {{3, 2, 1, 3, kLightRed}, {3, 5, 1, 3, kLightBlue}}},
  };
  for (const PaintTarget& target : {kImage, kImageThroughPainter, kVectorFile}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.name << ", rows written " << target.fillsSetPixels
                                      << ", whole pixels " << target.wholePixels);
      DisplayList list(10, 10);
      for (const auto& [x1, y1, x2, y2, color] : c.boxes) {
        list.box(x1, y1, x2, y2, color);
      }
      const RecordingSink sink = planOf(list, target);
      EXPECT_EQ(sink.fills, c.fills);
      EXPECT_TRUE(sink.staircases.empty());
    }
  }
}

TEST(PaintPlan, NeighbouringColumnsOfUnequalHeightAreAStaircaseOrOneRectanglePerHeight) {
  DisplayList list(10, 10);
  list.box(3, 2, 3.5f, 4, kLightRed);
  list.box(4, 3, 4.5f, 9, kLightRed);
  list.box(5, 3, 5.5f, 9, kLightRed);
  // On whole pixels, column 3 and then columns 4 and 5 together.
  EXPECT_EQ(planOf(list, kImage).fills,
            (std::vector<Fill>{{3, 2, 1, 3, kLightRed}, {4, 3, 2, 7, kLightRed}}));
  // In a vector file one region along the pixel edges.
  const RecordingSink vector = planOf(list, kVectorFile);
  EXPECT_TRUE(vector.fills.empty());
  ASSERT_EQ(vector.staircases.size(), 1u);
  const std::vector<ColumnRun>& runs = vector.staircases[0];
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(std::tie(runs[0].x, runs[0].top, runs[0].bottom), std::make_tuple(3, 2, 4));
  EXPECT_EQ(std::tie(runs[1].x, runs[1].top, runs[1].bottom), std::make_tuple(4, 3, 9));
  EXPECT_EQ(std::tie(runs[2].x, runs[2].top, runs[2].bottom), std::make_tuple(5, 3, 9));
}

TEST(PaintPlan, TheMarkedLevelsLineIsHeavierOnAProjectorByItsMarkNotItsColour) {
  struct Case {
    const char* name;
    bool marked;
    int color;
    double scale;
    int rows;  // the height of the level's row of pixels
  };
  const Case cases[] = {
      {"design size", true, kLightMagenta, 1, 1},
      {"projector", true, kLightMagenta, 1.9, 4},
      {"projector, another colour", true, kLightBlue, 1.9, 4},
      {"projector, unmarked light magenta", false, kLightMagenta, 1.9, 2},
      {"projector, unmarked", false, kLightBlue, 1.9, 2},
  };
  for (const PaintTarget& target : {kImage, kVectorFile}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      DisplayList list(20, 20);
      if (c.marked) {
        list.markedLine(2, 10, 18, 10, c.color);
      } else {
        list.line(2, 10, 18, 10, c.color);
      }
      const RecordingSink sink = planOf(list, target, c.scale);
      ASSERT_EQ(sink.fills.size(), 1u);
      EXPECT_EQ(sink.fills[0].height, c.rows);
    }
  }
}

TEST(PaintPlan, ALineFarOutsideThePanelIsCutKeepingItsDirection) {
  DisplayList list(100, 100);
  list.setScale(0, 0, 1, 1);
  // From the middle of the panel (50, 50) to (1e7, 5e6) pixels: half as steep as it is long.
  list.line(0.5f, 0.5f, 1e5f, 5e4f, kBlack);
  const RecordingSink sink = planOf(list, kImage);
  ASSERT_EQ(sink.lines.size(), 1u);
  const std::vector<PointD>& ends = sink.lines[0].points;
  EXPECT_DOUBLE_EQ(ends[0].x, 50.5);
  EXPECT_DOUBLE_EQ(ends[0].y, 50.5);
  // Cut where x reaches the far edge, on the line's own slope, within the pixel it is
  // rounded to: each end held on its own would put it at (kFar, kFar).
  EXPECT_NEAR(ends[1].x, kFar, 1.0);
  EXPECT_NEAR(ends[1].y, 50 + (kFar - 50) * (5e6 - 50) / (1e7 - 50), 1.0);
}

TEST(PaintPlan, ACurveKeepsTheFirstHighestLowestAndLastSampleOfEachPixelColumn) {
  struct Case {
    const char* name;
    int samples;  // in pixel column 2, one every 1/samples of a pixel
    int highest;  // drawn highest: the least y
    int lowest;   // the greatest y
  };
  // Enough samples to be summed up sixteen at a time, and a few taken one by one.
  const Case cases[] = {
      {"five", 5, 1, 2}, {"sixty-four", 64, 40, 23}, {"lowest first", 48, 30, 17}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DisplayList list(10, 10);
    const auto yOf = [&c](int i) {
      return i == c.highest  ? 1.0f
             : i == c.lowest ? 8.0f
                             : 4.0f + 0.01f * static_cast<float>(i % 7);
    };
    for (int i = 0; i < c.samples; ++i) {
      list.point(2 + static_cast<float>(i) / static_cast<float>(c.samples), yOf(i), kLightBlue);
    }
    list.point(3.5f, 5, kLightBlue);
    const RecordingSink sink = planOf(list, kImage);
    ASSERT_EQ(sink.polylines.size(), 1u);
    // In the middle of its pixel row and column, half a pixel on.
    const auto xOf = [&c](int i) {
      return double{2 + static_cast<float>(i) / static_cast<float>(c.samples)} + 0.5;
    };
    const int first = std::min(c.highest, c.lowest);
    const int second = std::max(c.highest, c.lowest);
    const int last = c.samples - 1;
    std::vector<std::pair<double, double>> expected = {
        {xOf(0), yOf(0) + 0.5},
        {xOf(first), yOf(first) + 0.5},
        {xOf(second), yOf(second) + 0.5},
        {xOf(last), yOf(last) + 0.5},
        {4.0, 5.5},
    };
    std::vector<std::pair<double, double>> got;
    for (const PointD& p : sink.polylines[0].points) {
      got.emplace_back(p.x, p.y);
    }
    EXPECT_EQ(got, expected);
  }
}

TEST(PaintPlan, AWideCurveOnAProjectorIsThinnedButKeepsItsPeak) {
  DisplayList list(100, 50);
  list.setScale(0, 1, 1, 0);
  // A straight rise, a sharp peak at x = 0.5 and a straight fall, sampled finely.
  for (int i = 0; i <= 1000; ++i) {
    const float x = static_cast<float>(i) / 1000.0f;
    list.point(x, 0.9f - 1.6f * std::abs(x - 0.5f), kLightRed);
  }
  const RecordingSink sink = planOf(list, kImage, 1.9);
  ASSERT_FALSE(sink.polylines.empty());
  std::size_t points = 0;
  double top = 1e9;
  for (const RecordingSink::Stroke& piece : sink.polylines) {
    EXPECT_EQ(piece.width, 2.0);
    points += piece.points.size();
    for (const PointD& p : piece.points) {
      top = std::min(top, p.y);
    }
  }
  // Two straight runs need few points; the peak, (1 - 0.9) * 50 * 1.9 = 9.5 pixels from
  // the top, stays, with the middle of the two-pixel stroke a pixel below it.
  EXPECT_LT(points, 40u);
  EXPECT_DOUBLE_EQ(top, (1 - double{0.9f}) * 50 * 1.9 + 1);
}

TEST(PaintPlan, DottedLinesAreDotsEveryThreeStrokeWidthsAtEveryScale) {
  struct Case {
    const char* name;
    double scale;
    PaintTarget target;
    std::vector<Fill> dots;
  };
  const auto dotsAt = [](std::initializer_list<int> xs, int y, int width) {
    std::vector<Fill> result;
    for (const int x : xs) {
      result.push_back({x, y, width, width, kBlack});
    }
    return result;
  };
  // From pixel 1 to pixel 19 of row 5: at the design size a dot every 3 pixels; at twice
  // the size, from 2 to 38 of row 10, two-pixel squares every 6.
  const Case cases[] = {
      {"design size", 1, kImage, dotsAt({1, 4, 7, 10, 13, 16, 19}, 5, 1)},
      {"twice the size", 2, kImage, dotsAt({2, 8, 14, 20, 26, 32, 38}, 10, 2)},
      {"a vector file at twice the size", 2, kVectorFile,
       dotsAt({2, 8, 14, 20, 26, 32, 38}, 10, 2)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DisplayList list(20, 10);
    list.setDrawStyle(LineStyle::Dot);
    list.line(1, 5, 19, 5, kBlack);
    EXPECT_EQ(planOf(list, c.target, c.scale).fills, c.dots);
  }
}

TEST(PaintPlan, ADottedLineGoesOnWithTheSpacingOfTheOneItContinues) {
  DisplayList list(20, 10);
  list.setDrawStyle(LineStyle::Dot);
  list.line(1, 5, 5, 5, kBlack);
  list.line(5, 5, 9, 5, kBlack);
  list.line(9, 5, 12, 8, kBlack);
  // 1 and 4 on the first piece, 7 on the second, three pixels on; the sloping third
  // (4.24 pixels long) 1 and 4 pixels along (2 pixels are left over from 7 to 9):
  // (9.5, 5.5) + (1, 1) / sqrt(2) on pixel (10, 6), + (4, 4) / sqrt(2) on (12, 8).
  EXPECT_EQ(planOf(list, kImage).fills, (std::vector<Fill>{{1, 5, 1, 1, kBlack},
                                                           {4, 5, 1, 1, kBlack},
                                                           {7, 5, 1, 1, kBlack},
                                                           {10, 6, 1, 1, kBlack},
                                                           {12, 8, 1, 1, kBlack}}));
}

}  // namespace
}  // namespace quellor
