// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "paintplan/paint_plan.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "paintplan/curve_thinning.h"
#include "paintplan/dots.h"
#include "plot/palette.h"

namespace quellor {

namespace {

std::uint32_t argbOf(Rgb c) {
  return 0xff000000u | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
}

// The planning of one paint: the state of the strokes being gathered, handed to the sink
// when something else comes.
class Planner {
 public:
  Planner(const DisplayList& list, const Grid& grid, const PaintTarget& target, PaintSink& sink)
      : list_(list), grid_(grid), target_(target), sink_(sink), scale_(grid.scale()) {}
  Planner(const Planner&) = delete;
  Planner& operator=(const Planner&) = delete;

  void plan(std::size_t firstOp, std::size_t end, std::uint32_t fore) {
    const auto& ops = list_.ops();
    m_ = mappingBefore(list_, firstOp);
    Ink ink{-1, fore};
    int lastColor = -1;
    for (std::size_t i = firstOp; i < end; ++i) {
      const PlotOp& op = ops[i];
      // Runs of thousands of operations share a colour: it is looked up once per change.
      if (op.color != lastColor) {
        lastColor = op.color;
        ink = {op.color, op.color < 0 ? fore : argbOf(paletteColor(op.color))};
      }
      switch (op.kind) {
        case OpKind::Clear:
          flush();
          sink_.clearPanel();
          break;
        case OpKind::Scale:
          m_ = mappingOf(list_, op);
          break;
        case OpKind::Line:
          if (op.box && op.style == LineStyle::Solid && target_.fillsSetPixels && isOpaque(ink)) {
            i = boxes(i, end, ink);
            break;
          }
          lineOp(op, at(op.x1, op.y1), at(op.x2, op.y2), ink);
          break;
        case OpKind::Point:
          // A curve is thousands of samples of one colour and width, taken in one loop.
          i = points(i, end, ink);
          break;
        case OpKind::Print:
          if (sink_.showsText(i)) {
            flush();
            sink_.drawText(i);
          }
          break;
      }
    }
    flush();
  }

 private:
  enum class Pending { None, Column, Lines, Curve };

  PointD at(float x, float y) const { return grid_.map(m_.map(x, y)); }
  PointD at(const PlotOp& op) const { return at(op.x1, op.y1); }

  // A stroke `width` design pixels wide, in whole painted pixels; a list's strokes share
  // a few widths, the last one asked about is remembered.
  int whole(int width) const {
    if (width != wholeOf_) {
      wholeOf_ = width;
      whole_ = wholeWidth(width, scale_);
    }
    return whole_;
  }
  int strokeWidth(const PlotOp& op) const {
    return op.marked ? markedWidth(op.width, scale_) : whole(op.width);
  }

  void fill(PixelRect rect, Ink ink) { sink_.fillPixels(rect, ink); }

  // Pixels from `top` to `bottom` in column x, for a stroke `width` pixels wide. The
  // stroke's pixels are kept as one run per pixel column; strokes that touch or overlap
  // the runs gathered so far join them, at every width (a shaded tail is one filled
  // polygon in a vector file, not a box per pixel, and one fill on the screen).
  void column(int x, int top, int bottom, Ink ink, int width) {
    const int grow = (width - 1) / 2;
    const int left = x - grow;
    const int right = left + width - 1;
    const int high = top - grow;
    const int low = bottom - grow + width - 1;
    if (pending_ == Pending::Column && ink.argb == columnInk_.argb &&
        joins(left, right, high, low)) {
      const int first = columns_.front().x;
      for (int c = left; c <= right; ++c) {
        if (c <= columns_.back().x) {
          ColumnRun& run = columns_[static_cast<std::size_t>(c - first)];
          run.top = std::min(run.top, high);
          run.bottom = std::max(run.bottom, low);
        } else {
          columns_.push_back({c, high, low});
        }
      }
      return;
    }
    flush();
    pending_ = Pending::Column;
    columns_.clear();
    for (int c = left; c <= right; ++c) {
      columns_.push_back({c, high, low});
    }
    columnInk_ = ink;
  }

  // Pixels from `left` to `right` in row y.
  void row(int y, int left, int right, Ink ink, int width) {
    const int grow = (width - 1) / 2;
    flush();
    fill({left - grow, y - grow, right - left + width, width}, ink);
  }

  // One dot every three stroke widths from `from` to `to` (pixels of one row or column).
  void dots(PixelPoint from, PixelPoint to, Ink ink, int width) {
    flush();
    dotsAlong(from, to, width, [&](PixelRect dot) { fill(dot, ink); });
  }

  void line(PointD a, PointD b, Ink ink, double width, bool dotted) {
    if (pending_ != Pending::Lines || ink.argb != lineInk_.argb || width != lineWidth_ ||
        dotted != lineDotted_) {
      flush();
      pending_ = Pending::Lines;
      lineInk_ = ink;
      lineWidth_ = width;
      lineDotted_ = dotted;
    }
    lines_.push_back({a, b});
  }

  void lineOp(const PlotOp& op, PointD from, PointD to, Ink ink) {
    const int width = strokeWidth(op);
    const bool dotted = op.style == LineStyle::Dot;
    if (op.box) {
      // The rectangle's sides lie on whole pixels; one only a pixel wide is a column,
      // which joins its neighbours (the strokes of a shaded region).
      const PixelPoint a = pixelOf(from);
      const PixelPoint b = pixelOf(to);
      const int left = std::min(a.x, b.x);
      const int right = std::max(a.x, b.x);
      const int top = std::min(a.y, b.y);
      const int bottom = std::max(a.y, b.y);
      if (left == right && !dotted) {
        column(left, top, bottom, ink, width);
        return;
      }
      if ((right - left <= width || bottom - top <= width) && !dotted) {
        // Its sides leave no pixel inside uncovered: the outline is a solid block, one
        // column a pixel wide per pixel column, which join the columns of the boxes beside
        // it (a box of a shaded region that straddles two pixel columns, or a narrow one
        // on a projector, whose stroke is wider than the box).
        const int grow = (width - 1) / 2;
        for (int x = left - grow; x <= right - grow + width - 1; ++x) {
          column(x, top - grow, bottom - grow + width - 1, ink, 1);
        }
        return;
      }
      const PixelPoint corners[4] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
      for (int side = 0; side < 4; ++side) {
        const PixelPoint p = corners[side];
        const PixelPoint q = corners[(side + 1) % 4];
        if (dotted) {
          dots(p, q, ink, width);
        } else if (p.x == q.x) {
          column(p.x, std::min(p.y, q.y), std::max(p.y, q.y), ink, width);
        } else {
          row(p.y, std::min(p.x, q.x), std::max(p.x, q.x), ink, width);
        }
      }
      return;
    }
    if (!clipFar(from, to)) {
      return;
    }
    const PixelPoint a = pixelOf(from);
    const PixelPoint b = pixelOf(to);
    const double middle = strokeMiddle(width);
    const PointD am{a.x + middle, a.y + middle};
    const PointD bm{b.x + middle, b.y + middle};
    if (dotted && target_.wholePixels) {
      // Every dotted line, along the pixels or sloping, is dotted as one with those it
      // continues.
      line(am, bm, ink, width, dotted);
      return;
    }
    // Lines along a pixel row or column are laid on whole pixels and stay crisp; sloping
    // lines are drawn smooth between the middles of their end pixels.
    if (a.x == b.x || a.y == b.y) {
      if (dotted) {
        dots(a, b, ink, width);
      } else if (a.x == b.x) {
        column(a.x, std::min(a.y, b.y), std::max(a.y, b.y), ink, width);
      } else {
        row(a.y, std::min(a.x, b.x), std::max(a.x, b.x), ink, width);
      }
      return;
    }
    line(am, bm, ink, whole(op.width), dotted);
  }

  // The boxes of a shaded region from ops[first] on (solid, of one colour and width), on
  // a target whose fills of this colour set pixels and nothing else: its thousands of
  // boxes a pixel column wide, most of which fall in the column of the last, are joined
  // where they touch the one before in the same column, and go to column() a stroke per
  // run instead of one each. The pixels are those of the boxes one by one: a stroke
  // joined to another covers the rows of both. Returns the last operation taken.
  std::size_t boxes(std::size_t first, std::size_t end, Ink ink) {
    const auto& ops = list_.ops();
    const PlotOp& head = ops[first];
    const int width = strokeWidth(head);
    bool held = false;
    int x = 0;
    int top = 0;
    int bottom = 0;
    std::size_t i = first;
    for (; i < end; ++i) {
      const PlotOp& op = ops[i];
      if (op.kind != OpKind::Line || !op.box || op.color != head.color || op.width != head.width ||
          op.style != head.style) {
        break;
      }
      const PointD from = at(op.x1, op.y1);
      const PointD to = at(op.x2, op.y2);
      const PixelPoint a = pixelOf(from);
      const PixelPoint b = pixelOf(to);
      if (a.x != b.x) {
        if (held) {
          column(x, top, bottom, ink, width);
          held = false;
        }
        lineOp(op, from, to, ink);
        continue;
      }
      const int high = std::min(a.y, b.y);
      const int low = std::max(a.y, b.y);
      if (held && a.x == x && high <= bottom + 1 && low >= top - 1) {
        top = std::min(top, high);
        bottom = std::max(bottom, low);
        continue;
      }
      if (held) {
        column(x, top, bottom, ink, width);
      }
      held = true;
      x = a.x;
      top = high;
      bottom = low;
    }
    if (held) {
      column(x, top, bottom, ink, width);
    }
    return i - 1;
  }

  // A sample of a curve at painted position p; `x` is its user x, which a curve only
  // ever increases.
  void point(PointD p, float x, Ink ink, int width) {
    if (pending_ != Pending::Curve || ink.argb != curveInk_.argb || width != curveWidth_ ||
        x < curveX_) {
      flush();
      pending_ = Pending::Curve;
      curveInk_ = ink;
      curveWidth_ = width;
      curveMiddle_ = strokeMiddle(whole(width));
      curveSamples_ = 0;
      if (curve_.capacity() == 0) {
        // A few points per pixel column of the device: room for a curve across it.
        curve_.reserve(static_cast<std::size_t>(4 * std::min(target_.width, 4096) + 8));
      }
    }
    curveX_ = x;
    sample(p);
  }

  // The samples from ops[first] on that share its colour and width, each as point() takes
  // it: after the first, a sample that goes on with the curve is only mapped and sampled,
  // and a whole block of them that falls in the pixel column of the last sample (dozens of
  // samples share a column) is taken at once. Returns the last operation taken.
  std::size_t points(std::size_t first, std::size_t end, Ink ink) {
    constexpr std::size_t kBlock = DisplayList::kSampleBlock;
    const auto& ops = list_.ops();
    const auto& blocks = list_.sampleBlocks();
    const PlotOp& head = ops[first];
    point(at(head), head.x1, ink, head.width);
    std::size_t i = first + 1;
    while (i < end) {
      const PlotOp& op = ops[i];
      if (op.kind != OpKind::Point || op.color != head.color || op.width != head.width) {
        break;
      }
      if (op.x1 >= curveX_) {
        if (i % kBlock == 0 && i + kBlock <= end && i / kBlock < blocks.size() &&
            sampleBlock(ops, i, blocks[i / kBlock])) {
          i += kBlock;
          continue;
        }
        curveX_ = op.x1;
        sample(at(op));
      } else {
        point(at(op), op.x1, ink, op.width);
      }
      ++i;
    }
    return i - 1;
  }

  // The block of samples from ops[at] on, as sample() would take them one by one, when it
  // falls in the pixel column of the last sample: they change no more than the column's
  // highest, lowest and last sample. Their x never decreases and the mapping keeps order,
  // so the block lies in the column when its first and last sample do; the first of them
  // drawn highest is the first with the greatest y (or the least, where the scale runs
  // the other way), unless another y is drawn at the same height, which the summary's
  // next greatest (next least) y tells. False, with nothing taken, otherwise.
  bool sampleBlock(const std::vector<PlotOp>& ops, std::size_t from,
                   const DisplayList::SampleBlock& block) {
    constexpr std::size_t kBlock = DisplayList::kSampleBlock;
    if (!block.samples) {
      return false;
    }
    const PointD first = at(ops[from]);
    if (pixelOf(first.x) != group_.column) {
      return false;
    }
    const PlotOp& lastOp = ops[from + kBlock - 1];
    const PointD last = at(lastOp);
    if (pixelOf(last.x) != group_.column) {
      return false;
    }
    const PointD least = at(ops[from + block.least]);
    const PointD greatest = at(ops[from + block.greatest]);
    const float x = ops[from].x1;
    const auto heightOf = [&](float y) { return at(x, y).y; };
    std::size_t high = 0;
    std::size_t low = 0;
    PointD highAt = first;
    PointD lowAt = first;
    if (least.y != greatest.y) {
      if ((block.hasAboveLeast && heightOf(block.aboveLeast) == least.y) ||
          (block.hasBelowGreatest && heightOf(block.belowGreatest) == greatest.y)) {
        return false;
      }
      const bool greatestHigher = greatest.y < least.y;
      high = greatestHigher ? block.greatest : block.least;
      low = greatestHigher ? block.least : block.greatest;
      highAt = greatestHigher ? greatest : least;
      lowAt = greatestHigher ? least : greatest;
    }
    // Drawn all at one height, the first sample is the block's highest and lowest.
    const std::size_t n = curveSamples_;
    if (highAt.y < group_.at[kHigh].y) {
      group_.at[kHigh] = highAt;
      group_.index[kHigh] = n + high;
    }
    if (lowAt.y > group_.at[kLow].y) {
      group_.at[kLow] = lowAt;
      group_.index[kLow] = n + low;
    }
    group_.at[kLast] = last;
    group_.index[kLast] = n + kBlock - 1;
    curveSamples_ += kBlock;
    curveX_ = lastOp.x1;
    return true;
  }

  // One sample is a dot on its pixel. More are joined by a polyline through them, each
  // at the middle of the pixel it falls in, so that a curve lies on the same pixels as
  // a line at the same height. Where many samples fall in one pixel column only the
  // first, the lowest, the highest and the last of them are needed for the same stroke:
  // they are picked as the samples arrive, so a curve of tens of thousands of samples
  // keeps only a few points per column.
  void sample(PointD p) {
    const int column = pixelOf(p.x);
    const std::size_t n = curveSamples_++;
    if (n == 0 || column != group_.column) {
      if (n > 0) {
        keepGroup();
      }
      group_ = {column, {p, p, p, p}, {n, n, n, n}};
      return;
    }
    if (p.y < group_.at[kHigh].y) {
      group_.at[kHigh] = p;
      group_.index[kHigh] = n;
    }
    if (p.y > group_.at[kLow].y) {
      group_.at[kLow] = p;
      group_.index[kLow] = n;
    }
    group_.at[kLast] = p;
    group_.index[kLast] = n;
  }

  // The samples of the finished column, in the order they came, each once.
  void keepGroup() {
    const bool lowFirst = group_.index[kLow] < group_.index[kHigh];
    const int order[4] = {kFirst, lowFirst ? kLow : kHigh, lowFirst ? kHigh : kLow, kLast};
    bool any = false;
    std::size_t previous = 0;
    for (const int k : order) {
      if (any && group_.index[k] == previous) {
        continue;
      }
      any = true;
      previous = group_.index[k];
      const PointD& p = group_.at[k];
      curve_.push_back({std::clamp(p.x, -kFar, kFar) + curveMiddle_,
                        std::clamp(p.y, -kFar, kFar) + curveMiddle_});
    }
  }

  // How far a point left out of a wide curve may lie from the stroke's middle line, in
  // painted pixels.
  static constexpr double kThinning = 0.05;

  void planCurve() {
    if (curveSamples_ == 0) {
      return;
    }
    if (curveSamples_ == 1) {
      const PixelPoint p = pixelOf(group_.at[kFirst]);
      fill(strokeSquare(p.x, p.y, whole(curveWidth_)), curveInk_);
      return;
    }
    keepGroup();
    const double width = whole(curveWidth_);
    const std::span<const PointD> curve(curve_);
    if (width <= 1 || !target_.raster) {
      sink_.strokePolyline(curve, curveInk_, width);
      return;
    }
    // On an image, a wide pen's outline is filled by an anti-aliasing rasterizer that
    // works in bands of a small fixed memory: the outline of a whole curve across a
    // projector's panel overflows it again and again and is rasterized many times over.
    // Pieces that fit at once paint a full panel in well under half the time. Each
    // piece starts where the last ended, and the two round caps there make a round
    // join, a pixel apart from the bevel at most. A vector file keeps the curve whole.
    if (scale_ <= 1) {
      // At the design size every point stays, in pieces of 64 points.
      constexpr std::size_t kPiece = 64;
      for (std::size_t first = 0; first + 1 < curve.size(); first += kPiece) {
        sink_.strokePolyline(curve.subspan(first, std::min(kPiece + 1, curve.size() - first)),
                             curveInk_, width);
      }
      return;
    }
    // Larger (a projector), the outline costs the rasterizer by its corners as much as
    // by its length: points within a twentieth of a pixel of the line through the
    // points kept around them are left out, which moves no edge of the stroke by more
    // than that, and the pieces are cut by length, some 48 pixels each, as the points
    // left are further apart.
    thinCurve(curve_, kThinning, thinning_);
    const std::span<const PointD> thinned(curve_);
    constexpr double kPieceLength = 48;
    std::size_t first = 0;
    double length = 0;
    for (std::size_t i = 1; i < thinned.size(); ++i) {
      length +=
          std::abs(thinned[i].x - thinned[i - 1].x) + std::abs(thinned[i].y - thinned[i - 1].y);
      if (length >= kPieceLength || i + 1 == thinned.size()) {
        sink_.strokePolyline(thinned.subspan(first, i - first + 1), curveInk_, width);
        first = i;
        length = 0;
      }
    }
  }

  // Whether the stroke over pixel columns `left` to `right`, rows `high` to `low`, joins
  // the runs gathered: it starts inside them or right after them, and in every column
  // it shares with them it touches or overlaps the run there, so that each column stays
  // one run and the runs one connected staircase.
  bool joins(int left, int right, int high, int low) const {
    const ColumnRun& first = columns_.front();
    const ColumnRun& last = columns_.back();
    if (left < first.x || left > last.x + 1) {
      return false;
    }
    const int shared = std::min(right, last.x);
    for (int c = left; c <= std::max(shared, left); ++c) {
      const ColumnRun& run = columns_[static_cast<std::size_t>(std::min(c, last.x) - first.x)];
      if (high > run.bottom + 1 || low < run.top - 1) {
        return false;
      }
    }
    return true;
  }

  // Runs of one height are a rectangle. On whole pixels the others are one rectangle per
  // run of equal columns; elsewhere (a vector file) one staircase along their pixel
  // edges, which a rasterizer fills by walking all its edges on every row: for a density
  // that swings up and down at every column that costs a hundred times the rectangles.
  void planColumns() {
    const ColumnRun& first = columns_.front();
    if (std::all_of(columns_.begin(), columns_.end(), [&first](const ColumnRun& c) {
          return c.top == first.top && c.bottom == first.bottom;
        })) {
      fill({first.x, first.top, static_cast<int>(columns_.size()), first.bottom - first.top + 1},
           columnInk_);
      return;
    }
    if (target_.wholePixels) {
      for (auto from = columns_.begin(); from != columns_.end();) {
        const auto to = std::find_if(from, columns_.end(), [&from](const ColumnRun& c) {
          return c.top != from->top || c.bottom != from->bottom;
        });
        fill({from->x, from->top, static_cast<int>(to - from), from->bottom - from->top + 1},
             columnInk_);
        from = to;
      }
      return;
    }
    sink_.fillColumns(columns_, columnInk_);
  }

  void flush() {
    switch (pending_) {
      case Pending::None:
        break;
      case Pending::Column:
        planColumns();
        columns_.clear();
        break;
      case Pending::Lines:
        if (lineDotted_ && target_.wholePixels) {
          dotsAlong(std::span<const LineD>(lines_), std::max(1, static_cast<int>(lineWidth_)),
                    [&](PixelRect dot) { fill(dot, lineInk_); });
        } else {
          sink_.strokeLines(lines_, lineInk_, lineWidth_, lineDotted_);
        }
        lines_.clear();
        break;
      case Pending::Curve:
        planCurve();
        curve_.clear();
        curveSamples_ = 0;
        break;
    }
    pending_ = Pending::None;
  }

  const DisplayList& list_;
  const Grid grid_;
  const PaintTarget target_;
  PaintSink& sink_;
  const double scale_;
  Mapping m_;
  // The last width asked of whole() and its answer.
  mutable int wholeOf_ = 0;
  mutable int whole_ = 1;
  Pending pending_ = Pending::None;

  std::vector<ColumnRun> columns_;  // one run per pixel column, columns in order
  Ink columnInk_;

  std::vector<LineD> lines_;
  Ink lineInk_;
  double lineWidth_ = 1;
  bool lineDotted_ = false;

  // The samples of the curve's current pixel column: the first, the lowest (largest y),
  // the highest and the last, and their places in the curve.
  enum { kFirst, kLow, kHigh, kLast };
  struct ColumnSamples {
    int column = 0;
    PointD at[4];
    std::size_t index[4] = {};
  };
  std::vector<PointD> curve_;  // the points of the polyline, a few per pixel column
  ThinningScratch thinning_;
  ColumnSamples group_;
  std::size_t curveSamples_ = 0;
  double curveMiddle_ = 0;
  Ink curveInk_;
  int curveWidth_ = 1;
  float curveX_ = 0;
};

}  // namespace

void planDisplayList(const DisplayList& list, const Grid& grid, const PaintTarget& target,
                     std::uint32_t fore, PaintSink& sink, std::size_t firstOp, std::size_t endOp) {
  const std::size_t end = std::min(endOp, list.ops().size());
  if (firstOp >= end) {
    return;
  }
  Planner(list, grid, target, sink).plan(firstOp, end, fore);
}

}  // namespace quellor
