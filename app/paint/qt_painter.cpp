// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/paint/qt_painter.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPen>
#include <QPolygonF>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "plot/label_layout.h"
#include "plot/palette.h"

namespace quellor {

namespace {

QColor toQColor(Rgb c) {
  return QColor(c.r, c.g, c.b);
}

// Maps user coordinates of the scale in force to the panel's design pixels.
struct Mapping {
  double x1 = 0;
  double y1 = 0;
  double sx = 1;
  double sy = 1;

  QPointF map(float x, float y) const { return {(x - x1) * sx, (y - y1) * sy}; }
};

Mapping mappingOf(const DisplayList& list, const PlotOp& scale) {
  return {scale.x1, scale.y1, list.widthPixels() / (double(scale.x2) - scale.x1),
          list.heightPixels() / (double(scale.y2) - scale.y1)};
}

// The scale in force after the operations before `firstOp`.
Mapping mappingBefore(const DisplayList& list, std::size_t firstOp) {
  Mapping m;  // until a scale is set, user units are pixels
  const auto& ops = list.ops();
  for (std::size_t i = 0; i < firstOp && i < ops.size(); ++i) {
    if (ops[i].kind == OpKind::Scale) {
      m = mappingOf(list, ops[i]);
    }
  }
  return m;
}

// Pixel coordinates beyond this are outside any panel; the raster engine is kept away
// from them.
constexpr double kFar = 1 << 20;

// The pixel a coordinate falls in; one far outside is held at kFar, which changes
// nothing visible for points and for the axis-parallel sides of boxes.
int pixelOf(double v) {
  // floor() by truncation: exact inside ±kFar, and a call less for every sample.
  const double held = std::clamp(v, -kFar, kFar);
  const int whole = static_cast<int>(held);
  return whole - (held < whole ? 1 : 0);
}

QPoint pixelOf(QPointF p) {
  return {pixelOf(p.x()), pixelOf(p.y())};
}

// Cuts a sloping line to the square of side 2 kFar (Liang-Barsky), so that holding its
// ends keeps its direction. False when nothing of it lies inside.
bool clipFar(QPointF& a, QPointF& b) {
  double t0 = 0;
  double t1 = 1;
  const double dx = b.x() - a.x();
  const double dy = b.y() - a.y();
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {a.x() + kFar, kFar - a.x(), a.y() + kFar, kFar - a.y()};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) {
        return false;
      }
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
  }
  if (t0 > t1) {
    return false;
  }
  const QPointF start = a;
  a = start + QPointF(dx, dy) * t0;
  b = start + QPointF(dx, dy) * t1;
  return true;
}

// From the panel's design pixels to the pixels painted on: a scale along each axis and
// the place of the panel's top-left corner.
struct Grid {
  double ox = 0;
  double oy = 0;
  double kx = 1;
  double ky = 1;

  QPointF map(QPointF p) const { return {ox + p.x() * kx, oy + p.y() * ky}; }
  // Painted pixels per design pixel: what line widths and the font grow with.
  double scale() const { return std::min(std::abs(kx), std::abs(ky)); }
};

Grid gridFor(const DisplayList& list, QSizeF size) {
  const QSizeF painted = size.isEmpty() ? QSizeF(list.widthPixels(), list.heightPixels()) : size;
  return {0, 0, painted.width() / list.widthPixels(), painted.height() / list.heightPixels()};
}

// The panel's font size in pixels at the design size; a point size is taken at the
// 96 dots per inch the layout is designed for.
double designFontPixels(const QFont& font) {
  return font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 96.0 / 72.0;
}

// The panel's font at `pixels` pixels on a device of `dpi` logical dots per inch.
QFont fontAt(const QFont& font, double pixels, int dpi) {
  QFont result = font;
  result.setPointSizeF(pixels * 72.0 / std::max(1, dpi));
  return result;
}

// Texts are measured on one device of 96 dots per inch, so every output lays out its
// labels alike.
const QImage& metricsDevice() {
  static const QImage device = [] {
    QImage image(1, 1, QImage::Format_RGB32);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    return image;
  }();
  return device;
}

// The advance of a text in a font on the metrics device. Every paint of a panel lays out
// all its texts again, most of them the same few labels at the same size: their widths
// are remembered for the fonts asked about last.
double advanceOf(const QFontMetricsF& metrics, const QFont& font, const QString& text) {
  struct Remembered {
    QFont font;
    QHash<QString, double> widths;
  };
  // Enough for every text of a screen; a longer list is started again.
  constexpr qsizetype kMostTexts = 4096;
  // The fonts of every panel of a screen at two sizes (a window resized back and forth, the
  // screen and an export), the last asked about first.
  constexpr std::size_t kFonts = 16;
  thread_local std::vector<Remembered> remembered;
  auto known = std::find_if(remembered.begin(), remembered.end(),
                            [&font](const Remembered& r) { return r.font == font; });
  if (known == remembered.end()) {
    if (remembered.size() == kFonts) {
      remembered.pop_back();
    }
    remembered.insert(remembered.begin(), Remembered{font, {}});
  } else if (known != remembered.begin()) {
    std::rotate(remembered.begin(), known, known + 1);
  }
  Remembered& widths = remembered.front();
  if (widths.widths.size() > kMostTexts) {
    widths.widths.clear();
  }
  const auto width = widths.widths.constFind(text);
  if (width != widths.widths.cend()) {
    return *width;
  }
  const double measured = metrics.horizontalAdvance(text);
  widths.widths.insert(text, measured);
  return measured;
}

// A printed text laid out: its top-left corner in painted pixels after any move.
struct LaidOutText {
  PanelText text;
  QPointF origin;
};

// Every print of the list, measured with the panel's font at the grid's scale and
// placed by placeLabels() inside the panel; coordinates are the grid's pixels.
std::vector<LaidOutText> layOutTexts(const DisplayList& list, const PanelLook& look,
                                     const Grid& grid) {
  std::vector<LaidOutText> texts;
  std::vector<std::string_view> sources;
  const QFont font =
      fontAt(look.font, designFontPixels(look.font) * grid.scale(), metricsDevice().logicalDpiY());
  const QFontMetricsF metrics(font, &metricsDevice());
  const double height = metrics.ascent() + metrics.descent();
  const auto& ops = list.ops();
  texts.reserve(list.prints().size());
  sources.reserve(list.prints().size());
  for (const DisplayList::PrintAt& at : list.prints()) {
    const std::size_t i = at.op;
    const PlotOp& op = ops[i];
    const Mapping m =
        at.scaleOp == DisplayList::kNoScale ? Mapping{} : mappingOf(list, ops[at.scaleOp]);
    const std::string& source = list.textOf(op);
    const QString text = QString::fromStdString(source);
    qsizetype first = 0;
    while (first < text.size() && text[first] == QLatin1Char(' ')) {
      ++first;
    }
    qsizetype end = text.size();
    while (end > first && text[end - 1] == QLatin1Char(' ')) {
      --end;
    }
    const double lead = first == 0 ? 0.0 : advanceOf(metrics, font, text.left(first));
    const double visible = advanceOf(metrics, font, text.left(end)) - lead;
    const QPointF origin = grid.map(m.map(op.x1, op.y1));
    LaidOutText laid;
    laid.text.op = i;
    laid.text.text = text;
    laid.text.role = op.role;
    laid.text.box = QRectF(origin.x() + lead, origin.y(), std::max(0.0, visible), height);
    laid.origin = origin;
    texts.push_back(laid);
    sources.push_back(source);
  }
  if (texts.empty()) {
    return texts;
  }
  std::vector<LabelBox> boxes;
  boxes.reserve(texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const QRectF& box = texts[i].text.box;
    // Relative to the panel's top-left corner, in pixels growing right and down.
    boxes.push_back({box.left() - grid.ox, box.top() - grid.oy, box.right() - grid.ox,
                     box.bottom() - grid.oy, texts[i].text.role, sources[i]});
  }
  const std::vector<LabelPlacement> places = placeLabels(
      boxes, list.widthPixels() * std::abs(grid.kx), list.heightPixels() * std::abs(grid.ky));
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const QPointF shift(places[i].dx, places[i].dy);
    texts[i].text.shown = places[i].shown;
    texts[i].text.box.translate(shift);
    texts[i].origin += shift;
  }
  return texts;
}

// Whether a transform moves by whole pixels and nothing else.
bool isWholePixelShift(const QTransform& transform) {
  return transform.type() <= QTransform::TxTranslate &&
         transform.dx() == std::round(transform.dx()) &&
         transform.dy() == std::round(transform.dy());
}

// The image a painter draws on, where opaque pixels may be written into its rows instead
// of through the painter: in its own pixels, with nothing that would change a pixel
// written over (a clip, a translucent layer, another way of composing), in a format of
// 32-bit pixels, and its pixels not shared with another image; otherwise none.
QImage* writableRows(QPainter& painter, bool wholePixels) {
  if (!wholePixels || painter.hasClipping() || painter.opacity() != 1.0 ||
      painter.compositionMode() != QPainter::CompositionMode_SourceOver) {
    return nullptr;
  }
  auto* image = static_cast<QImage*>(painter.device());
  const QImage::Format format = image->format();
  const bool rgb32 = format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
                     format == QImage::Format_ARGB32_Premultiplied;
  return rgb32 && image->isDetached() ? image : nullptr;
}

// The offset from a pixel's corner to the middle of a stroke `width` pixels wide laid
// on it: a stroke covers whole pixels, the pixel itself and (width - 1) / 2 before it.
double strokeMiddle(int width) {
  return width / 2.0 - (width - 1) / 2;
}

// A colour as drawn and as compared: runs of thousands of strokes test whether they share
// one, which costs an integer compare instead of a QColor's.
struct Ink {
  QColor color;
  QRgb rgb = 0;
};

// The painting of one replay. Operations of one kind and look that follow each other are
// gathered and drawn in one call: runs of one-pixel-wide boxes and vertical lines in one
// pixel column become one rectangle; sloping lines of one pen become one drawLines();
// consecutive points of one colour become one anti-aliased polyline through them.
class Replay {
 public:
  Replay(QPainter& painter, double scale)
      : painter_(painter),
        scale_(scale),
        wholePixels_(painter.device()->devType() == QInternal::Image &&
                     isWholePixelShift(painter.combinedTransform())),
        shift_(wholePixels_ ? QPoint(static_cast<int>(painter.combinedTransform().dx()),
                                     static_cast<int>(painter.combinedTransform().dy()))
                            : QPoint()),
        direct_(writableRows(painter, wholePixels_)),
        rows_(direct_ != nullptr ? reinterpret_cast<QRgb*>(direct_->bits()) : nullptr) {}
  ~Replay() { flush(); }
  Replay(const Replay&) = delete;
  Replay& operator=(const Replay&) = delete;

  // A stroke `width` design pixels wide, in whole painted pixels.
  int wholeWidth(int width) const {
    if (width != wholeOf_) {
      wholeOf_ = width;
      whole_ = std::max(1, static_cast<int>(std::lround(width * scale_)));
    }
    return whole_;
  }
  // The same for anti-aliased strokes: also whole pixels, so that a line is as heavy as
  // its neighbours at every scale, and a projector's 1.9 becomes a crisp 2 (a fractional
  // pen costs many times more to draw).
  double smoothWidth(int width) const { return wholeWidth(width); }
  // The marked level, the one light-magenta line of a level panel: from one and a half
  // times the design on (a projector), twice as heavy as the other lines, so that it is
  // seen from the back of a room. At the design size it stays as designed.
  int markedWidth(int width) const {
    return scale_ >= 1.5 ? 2 * wholeWidth(width) : wholeWidth(width);
  }

  void fill(const QRectF& rect, const QColor& color) {
    flush();
    painter_.fillRect(rect, color);
  }

  // Whether dotted lines are drawn as dots of whole pixels (on an image in its own pixels).
  bool dotsOnPixels() const { return wholePixels_; }

  // Whether fills of `color` are written into the image's rows, where every fill of the
  // colour sets its pixels and nothing else: which fills are joined, and in which order
  // they are made, changes no pixel.
  bool writesRows(const QColor& color) const { return direct_ != nullptr && color.alpha() == 255; }

  // A rectangle of whole device pixels in one colour. On an image painted in its own
  // pixels, an opaque colour is written straight into the image's rows: the toolkit's
  // fill goes through its general rasterizer for every one of the thousands of narrow
  // columns a curve or a shaded region makes, at many times the cost of the pixels.
  // Such a rectangle covers the same pixels whether anti-aliased or not.
  void fillWhole(const QRect& rect, const QColor& color) {
    if (direct_ != nullptr && color.alpha() == 255) {
      const QRect pixels = rect.translated(shift_).intersected(direct_->rect());
      if (pixels.isEmpty()) {
        return;
      }
      const QRgb rgb = color.rgba();
      const auto stride = static_cast<std::ptrdiff_t>(direct_->bytesPerLine() / 4);
      const int width = pixels.width();
      for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        QRgb* row = rows_ + y * stride + pixels.left();
        if (width == 1) {
          *row = rgb;
        } else {
          std::fill(row, row + width, rgb);
        }
      }
      return;
    }
    if (!wholePixels_) {
      painter_.fillRect(rect, color);
      return;
    }
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.fillRect(rect, color);
    painter_.setRenderHint(QPainter::Antialiasing, true);
  }

  // The square of a stroke `width` pixels wide at pixel (x, y).
  static QRect square(int x, int y, int width) {
    const int grow = (width - 1) / 2;
    return {x - grow, y - grow, width, width};
  }

  // Pixels from `top` to `bottom` in column x, for a stroke `width` pixels wide. The
  // stroke's pixels are kept as one run per pixel column; strokes that touch or overlap
  // the runs gathered so far join them, at every width (a shaded tail is one filled
  // polygon in a vector file, not a box per pixel, and one fill on the screen).
  void column(int x, int top, int bottom, const Ink& ink, int width) {
    const int grow = (width - 1) / 2;
    const int left = x - grow;
    const int right = left + width - 1;
    const int high = top - grow;
    const int low = bottom - grow + width - 1;
    if (pending_ == Pending::Column && ink.rgb == columnRgb_ && joins(left, right, high, low)) {
      const int first = columns_.front().x;
      for (int c = left; c <= right; ++c) {
        if (c <= columns_.back().x) {
          Span& run = columns_[static_cast<std::size_t>(c - first)];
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
    columnColor_ = ink.color;
    columnRgb_ = ink.rgb;
  }

  // Pixels from `left` to `right` in row y.
  void row(int y, int left, int right, const QColor& color, int width) {
    const int grow = (width - 1) / 2;
    flush();
    fillWhole(QRect(left - grow, y - grow, right - left + width, width), color);
  }

  // One dot every three stroke widths from `from` to `to` (pixels of one row or column).
  void dots(QPoint from, QPoint to, const QColor& color, int width) {
    flush();
    const int steps = std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y()));
    const QPoint step(to.x() > from.x()   ? 1
                      : to.x() < from.x() ? -1
                                          : 0,
                      to.y() > from.y()   ? 1
                      : to.y() < from.y() ? -1
                                          : 0);
    for (int i = 0; i <= steps; i += 3 * width) {
      const QPoint at = from + step * i;
      fillWhole(square(at.x(), at.y(), width), color);
    }
  }

  void line(QPointF a, QPointF b, const Ink& ink, double width, bool dotted) {
    if (pending_ != Pending::Lines || ink.rgb != lineRgb_ || width != lineWidth_ ||
        dotted != lineDotted_) {
      flush();
      pending_ = Pending::Lines;
      lineColor_ = ink.color;
      lineRgb_ = ink.rgb;
      lineWidth_ = width;
      lineDotted_ = dotted;
    }
    lines_.append(QLineF(a, b));
  }

  // A sample of a curve at painted position p; `x` is its user x, which a curve only
  // ever increases.
  void point(QPointF p, float x, const Ink& ink, int width) {
    if (pending_ != Pending::Curve || ink.rgb != curveRgb_ || width != curveWidth_ || x < curveX_) {
      flush();
      pending_ = Pending::Curve;
      curveColor_ = ink.color;
      curveRgb_ = ink.rgb;
      curveWidth_ = width;
      curveMiddle_ = strokeMiddle(wholeWidth(width));
      curveSamples_ = 0;
      if (curve_.capacity() == 0) {
        // A few points per pixel column of the device: room for a curve across it.
        curve_.reserve(4 * std::min(painter_.device()->width(), 4096) + 8);
      }
    }
    curveX_ = x;
    sample(p);
  }

  // The samples from ops[first] on that share its colour and width, each as point() takes
  // it: after the first, a sample that goes on with the curve is only mapped and sampled,
  // and a whole block of them that falls in the pixel column of the last sample (dozens of
  // samples share a column) is taken at once. Returns the last operation taken.
  template <typename Map>
  std::size_t points(const DisplayList& list, std::size_t first, std::size_t end, const Ink& ink,
                     const Map& map) {
    constexpr std::size_t kBlock = DisplayList::kSampleBlock;
    const auto& ops = list.ops();
    const auto& blocks = list.sampleBlocks();
    const PlotOp& head = ops[first];
    point(map(head), head.x1, ink, head.width);
    std::size_t i = first + 1;
    while (i < end) {
      const PlotOp& op = ops[i];
      if (op.kind != OpKind::Point || op.color != head.color || op.width != head.width) {
        break;
      }
      if (op.x1 >= curveX_) {
        if (i % kBlock == 0 && i + kBlock <= end && i / kBlock < blocks.size() &&
            sampleBlock(ops, i, blocks[i / kBlock], map)) {
          i += kBlock;
          continue;
        }
        curveX_ = op.x1;
        sample(map(op));
      } else {
        point(map(op), op.x1, ink, op.width);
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
  template <typename Map>
  bool sampleBlock(const std::vector<PlotOp>& ops, std::size_t at,
                   const DisplayList::SampleBlock& block, const Map& map) {
    constexpr std::size_t kBlock = DisplayList::kSampleBlock;
    if (!block.samples) {
      return false;
    }
    const QPointF first = map(ops[at]);
    if (pixelOf(first.x()) != group_.column) {
      return false;
    }
    const PlotOp& lastOp = ops[at + kBlock - 1];
    const QPointF last = map(lastOp);
    if (pixelOf(last.x()) != group_.column) {
      return false;
    }
    const QPointF least = map(ops[at + block.least]);
    const QPointF greatest = map(ops[at + block.greatest]);
    const auto heightOf = [&](float y) {
      PlotOp o = ops[at];
      o.y1 = y;
      return map(o).y();
    };
    std::size_t high = 0;
    std::size_t low = 0;
    QPointF highAt = first;
    QPointF lowAt = first;
    if (least.y() != greatest.y()) {
      if ((block.hasAboveLeast && heightOf(block.aboveLeast) == least.y()) ||
          (block.hasBelowGreatest && heightOf(block.belowGreatest) == greatest.y())) {
        return false;
      }
      const bool greatestHigher = greatest.y() < least.y();
      high = greatestHigher ? block.greatest : block.least;
      low = greatestHigher ? block.least : block.greatest;
      highAt = greatestHigher ? greatest : least;
      lowAt = greatestHigher ? least : greatest;
    }
    // Drawn all at one height, the first sample is the block's highest and lowest.
    const qsizetype n = curveSamples_;
    if (highAt.y() < group_.at[kHigh].y()) {
      group_.at[kHigh] = highAt;
      group_.index[kHigh] = n + static_cast<qsizetype>(high);
    }
    if (lowAt.y() > group_.at[kLow].y()) {
      group_.at[kLow] = lowAt;
      group_.index[kLow] = n + static_cast<qsizetype>(low);
    }
    group_.at[kLast] = last;
    group_.index[kLast] = n + static_cast<qsizetype>(kBlock) - 1;
    curveSamples_ += static_cast<qsizetype>(kBlock);
    curveX_ = lastOp.x1;
    return true;
  }

  void text(QPointF baseline, const QString& text, const QColor& color) {
    flush();
    setPen(color, 1, Qt::SolidLine);
    painter_.drawText(baseline, text);
  }

  void flush() {
    switch (pending_) {
      case Pending::None:
        break;
      case Pending::Column:
        drawColumns();
        columns_.clear();
        break;
      case Pending::Lines:
        if (lineDotted_ && wholePixels_) {
          drawDottedLines();
        } else {
          setPen(lineColor_, lineWidth_, lineDotted_ ? Qt::DotLine : Qt::SolidLine);
          painter_.drawLines(lines_);
        }
        lines_.clear();
        break;
      case Pending::Curve:
        drawCurve();
        curve_.clear();
        curveSamples_ = 0;
        break;
    }
    pending_ = Pending::None;
  }

 private:
  enum class Pending { None, Column, Lines, Curve };

  // Whether the stroke over pixel columns `left` to `right`, rows `high` to `low`, joins
  // the runs gathered: it starts inside them or right after them, and in every column
  // it shares with them it touches or overlaps the run there, so that each column stays
  // one run and the runs one connected staircase.
  bool joins(int left, int right, int high, int low) const {
    const Span& first = columns_.front();
    const Span& last = columns_.back();
    if (left < first.x || left > last.x + 1) {
      return false;
    }
    const int shared = std::min(right, last.x);
    for (int c = left; c <= std::max(shared, left); ++c) {
      const Span& run = columns_[static_cast<std::size_t>(std::min(c, last.x) - first.x)];
      if (high > run.bottom + 1 || low < run.top - 1) {
        return false;
      }
    }
    return true;
  }

  // Runs of one height are a rectangle. On an image the others are one rectangle per
  // run of equal columns; in a vector file one staircase polygon along their pixel edges,
  // filled without anti-aliasing: the same pixels as the rectangles. The raster engine
  // fills such a polygon by walking all its edges on every row, which for a density
  // that swings up and down at every column costs a hundred times the rectangles.
  void drawColumns() {
    const Span& first = columns_.front();
    if (std::all_of(columns_.begin(), columns_.end(), [&first](const Span& c) {
          return c.top == first.top && c.bottom == first.bottom;
        })) {
      fillWhole(QRect(first.x, first.top, static_cast<int>(columns_.size()),
                      first.bottom - first.top + 1),
                columnColor_);
      return;
    }
    if (wholePixels_) {
      for (auto from = columns_.begin(); from != columns_.end();) {
        const auto to = std::find_if(from, columns_.end(), [&from](const Span& c) {
          return c.top != from->top || c.bottom != from->bottom;
        });
        fillWhole(
            QRect(from->x, from->top, static_cast<int>(to - from), from->bottom - from->top + 1),
            columnColor_);
        from = to;
      }
      return;
    }
    QPolygon outline;
    outline.reserve(static_cast<int>(4 * columns_.size()));
    for (const Span& c : columns_) {
      outline << QPoint(c.x, c.top) << QPoint(c.x + 1, c.top);
    }
    for (auto c = columns_.rbegin(); c != columns_.rend(); ++c) {
      outline << QPoint(c->x + 1, c->bottom + 1) << QPoint(c->x, c->bottom + 1);
    }
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(columnColor_);
    painter_.drawPolygon(outline);
    painter_.restore();
  }

  // Dotted sloping lines on the screen: a dot every three stroke widths along them, each
  // a square of whole pixels like the dots of a dotted row or column. Lines that go on
  // where the last one ended (a dotted curve of many short pieces) keep the spacing
  // across their joins, so that the curve is dotted evenly instead of starting a dot at
  // every piece; and squares cost a fraction of the smooth dashes.
  void drawDottedLines() {
    const int width = std::max(1, static_cast<int>(lineWidth_));
    const double spacing = 3.0 * width;
    const double middle = strokeMiddle(width);
    double sinceDot = spacing;
    QPointF end;
    bool first = true;
    for (const QLineF& line : lines_) {
      if (first || line.p1() != end) {
        sinceDot = spacing;
      }
      first = false;
      end = line.p2();
      const double length = line.length();
      double at = spacing - sinceDot;
      for (; at <= length; at += spacing) {
        const QPointF p = length > 0 ? line.pointAt(at / length) : line.p1();
        fillWhole(square(static_cast<int>(std::lround(p.x() - middle)),
                         static_cast<int>(std::lround(p.y() - middle)), width),
                  lineColor_);
      }
      sinceDot = length - (at - spacing);
    }
  }

  // The pen is kept while it serves: a new one only when colour, width or style change.
  void setPen(const QColor& color, double width, Qt::PenStyle style) {
    if (penSet_ && color == penColor_ && width == penWidth_ && style == penStyle_) {
      return;
    }
    penSet_ = true;
    penColor_ = color;
    penWidth_ = width;
    penStyle_ = style;
    // Round joins are built of arcs at every one of a curve's thousands of corners; a
    // pen two or more pixels wide (a projector) bevels them instead, which no one can
    // tell apart at that width and costs a fraction. A one-pixel pen is drawn without
    // joins either way.
    painter_.setPen(
        QPen(color, width, style, Qt::RoundCap, width > 1 ? Qt::BevelJoin : Qt::RoundJoin));
  }

  // One sample is a dot on its pixel. More are joined by a polyline through them, each
  // at the middle of the pixel it falls in, so that a curve lies on the same pixels as
  // a line at the same height. Where many samples fall in one pixel column only the
  // first, the lowest, the highest and the last of them are needed for the same stroke:
  // they are picked as the samples arrive, so a curve of tens of thousands of samples
  // keeps only a few points per column.
  void sample(QPointF p) {
    const int column = pixelOf(p.x());
    const qsizetype n = curveSamples_++;
    if (n == 0 || column != group_.column) {
      if (n > 0) {
        keepGroup();
      }
      group_ = {column, {p, p, p, p}, {n, n, n, n}};
      return;
    }
    if (p.y() < group_.at[kHigh].y()) {
      group_.at[kHigh] = p;
      group_.index[kHigh] = n;
    }
    if (p.y() > group_.at[kLow].y()) {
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
    qsizetype previous = -1;
    for (const int k : order) {
      if (group_.index[k] == previous) {
        continue;
      }
      previous = group_.index[k];
      const QPointF& p = group_.at[k];
      curve_.append(QPointF(std::clamp(p.x(), -kFar, kFar) + curveMiddle_,
                            std::clamp(p.y(), -kFar, kFar) + curveMiddle_));
    }
  }

  void drawCurve() {
    if (curveSamples_ == 0) {
      return;
    }
    if (curveSamples_ == 1) {
      const QPoint at = pixelOf(group_.at[kFirst]);
      fillWhole(square(at.x(), at.y(), wholeWidth(curveWidth_)), curveColor_);
      return;
    }
    keepGroup();
    const double width = smoothWidth(curveWidth_);
    setPen(curveColor_, width, Qt::SolidLine);
    if (width <= 1 || painter_.device()->devType() != QInternal::Image) {
      painter_.drawPolyline(curve_);
      return;
    }
    // On an image, a wide pen's outline is filled by the anti-aliasing rasterizer,
    // which works in bands of a small fixed memory: the outline of a whole curve across
    // a projector's panel overflows it again and again and is rasterized many times
    // over. Pieces that fit at once paint a full panel in well under half the time. Each
    // piece starts where the last ended, and the two round caps there make a round
    // join, a pixel apart from the bevel at most. A vector file keeps the curve whole.
    if (scale_ <= 1) {
      // At the design size every point stays, in pieces of 64 points.
      constexpr qsizetype kPiece = 64;
      for (qsizetype first = 0; first + 1 < curve_.size(); first += kPiece) {
        const qsizetype count = std::min(kPiece + 1, curve_.size() - first);
        painter_.drawPolyline(curve_.constData() + first, static_cast<int>(count));
      }
      return;
    }
    // Larger (a projector), the outline costs the rasterizer by its corners as much as
    // by its length: points within a twentieth of a pixel of the line through the
    // points kept around them are left out, which moves no edge of the stroke by more
    // than that, and the pieces are cut by length, some 48 pixels each, as the points
    // left are further apart.
    thin(kThinning);
    constexpr double kPieceLength = 48;
    qsizetype first = 0;
    double length = 0;
    for (qsizetype i = 1; i < curve_.size(); ++i) {
      const QPointF step = curve_[i] - curve_[i - 1];
      length += std::abs(step.x()) + std::abs(step.y());
      if (length >= kPieceLength || i + 1 == curve_.size()) {
        painter_.drawPolyline(curve_.constData() + first, static_cast<int>(i - first + 1));
        first = i;
        length = 0;
      }
    }
  }

  // How far a point left out of a wide curve may lie from the stroke's middle line, in
  // painted pixels.
  static constexpr double kThinning = 0.05;

  // Leaves out of the curve the points that lie within `tolerance` of the segment
  // between the points kept around them (Douglas and Peucker): the first and the last
  // point stay, and of the points between, the farthest from the segment joining them
  // stays when it is farther than `tolerance`, and both halves are thinned again.
  void thin(double tolerance) {
    const qsizetype n = curve_.size();
    if (n < 3) {
      return;
    }
    keep_.assign(static_cast<std::size_t>(n), 0);
    keep_.front() = 1;
    keep_.back() = 1;
    halves_.clear();
    halves_.push_back({0, n - 1});
    const double limit = tolerance * tolerance;
    // Read through a plain pointer: the list's own operator[] asks whether it is shared
    // at every point of every pass.
    const QPointF* points = curve_.constData();
    while (!halves_.empty()) {
      const auto [a, b] = halves_.back();
      halves_.pop_back();
      const QPointF start = points[a];
      const QPointF chord = points[b] - start;
      const double chordSquared = QPointF::dotProduct(chord, chord);
      double farthest = -1;
      qsizetype at = a;
      for (qsizetype i = a + 1; i < b; ++i) {
        const QPointF p = points[i] - start;
        const double t = chordSquared > 0
                             ? std::clamp(QPointF::dotProduct(p, chord) / chordSquared, 0.0, 1.0)
                             : 0.0;
        const QPointF off = p - chord * t;
        const double squared = QPointF::dotProduct(off, off);
        if (squared > farthest) {
          farthest = squared;
          at = i;
        }
      }
      if (farthest > limit) {
        keep_[static_cast<std::size_t>(at)] = 1;
        halves_.push_back({a, at});
        halves_.push_back({at, b});
      }
    }
    qsizetype kept = 0;
    QPointF* keptPoints = curve_.data();
    for (qsizetype i = 0; i < n; ++i) {
      if (keep_[static_cast<std::size_t>(i)] != 0) {
        keptPoints[kept++] = keptPoints[i];
      }
    }
    curve_.resize(kept);
  }

  QPainter& painter_;
  double scale_;
  // The painter draws on an image in its own pixels, at most shifted by whole pixels.
  bool wholePixels_;
  QPoint shift_;
  // That image, where an opaque fill may be written into its rows directly.
  QImage* direct_;
  QRgb* rows_;
  // The last width asked of wholeWidth() and its answer: a list's strokes share a few.
  mutable int wholeOf_ = 0;
  mutable int whole_ = 1;
  Pending pending_ = Pending::None;

  struct Span {
    int x;
    int top;
    int bottom;
  };
  std::vector<Span> columns_;  // one run per pixel column, columns in order
  QColor columnColor_;
  QRgb columnRgb_ = 0;

  QList<QLineF> lines_;
  QColor lineColor_;
  QRgb lineRgb_ = 0;
  double lineWidth_ = 1;
  bool lineDotted_ = false;

  // The samples of the curve's current pixel column: the first, the lowest (largest y),
  // the highest and the last, and their places in the curve.
  enum { kFirst, kLow, kHigh, kLast };
  struct ColumnSamples {
    int column = 0;
    QPointF at[4];
    qsizetype index[4] = {};
  };
  QPolygonF curve_;  // the points of the polyline, a few per pixel column
  // thin()'s marks and its halves still to thin, kept from curve to curve.
  std::vector<char> keep_;
  std::vector<std::pair<qsizetype, qsizetype>> halves_;
  ColumnSamples group_;
  qsizetype curveSamples_ = 0;
  double curveMiddle_ = 0;
  QColor curveColor_;
  QRgb curveRgb_ = 0;
  int curveWidth_ = 1;
  float curveX_ = 0;

  bool penSet_ = false;
  QColor penColor_;
  double penWidth_ = 1;
  Qt::PenStyle penStyle_ = Qt::SolidLine;
};

void replayLine(Replay& replay, const PlotOp& op, QPointF from, QPointF to, const Ink& ink) {
  const int width =
      op.color == kLightMagenta ? replay.markedWidth(op.width) : replay.wholeWidth(op.width);
  const bool dotted = op.style == LineStyle::Dot;
  if (op.box) {
    // The rectangle's sides lie on whole pixels; one only a pixel wide is a column,
    // which joins its neighbours (the strokes of a shaded region).
    const QPoint a = pixelOf(from);
    const QPoint b = pixelOf(to);
    const int left = std::min(a.x(), b.x());
    const int right = std::max(a.x(), b.x());
    const int top = std::min(a.y(), b.y());
    const int bottom = std::max(a.y(), b.y());
    if (left == right && !dotted) {
      replay.column(left, top, bottom, ink, width);
      return;
    }
    if ((right - left <= width || bottom - top <= width) && !dotted) {
      // Its sides leave no pixel inside uncovered: the outline is a solid block, one
      // column a pixel wide per pixel column, which join the columns of the boxes beside
      // it (a box of a shaded region that straddles two pixel columns, or a narrow one
      // on a projector, whose stroke is wider than the box).
      const int grow = (width - 1) / 2;
      for (int x = left - grow; x <= right - grow + width - 1; ++x) {
        replay.column(x, top - grow, bottom - grow + width - 1, ink, 1);
      }
      return;
    }
    const QPoint corners[4] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    for (int side = 0; side < 4; ++side) {
      const QPoint p = corners[side];
      const QPoint q = corners[(side + 1) % 4];
      if (dotted) {
        replay.dots(p, q, ink.color, width);
      } else if (p.x() == q.x()) {
        replay.column(p.x(), std::min(p.y(), q.y()), std::max(p.y(), q.y()), ink, width);
      } else {
        replay.row(p.y(), std::min(p.x(), q.x()), std::max(p.x(), q.x()), ink.color, width);
      }
    }
    return;
  }
  if (!clipFar(from, to)) {
    return;
  }
  const QPoint a = pixelOf(from);
  const QPoint b = pixelOf(to);
  const double middle = strokeMiddle(width);
  if (dotted && replay.dotsOnPixels()) {
    // Every dotted line, along the pixels or sloping, is dotted as one with those it
    // continues.
    replay.line(QPointF(a) + QPointF(middle, middle), QPointF(b) + QPointF(middle, middle), ink,
                width, dotted);
    return;
  }
  // Lines along a pixel row or column are laid on whole pixels and stay crisp; sloping
  // lines are drawn smooth between the middles of their end pixels.
  if (a.x() == b.x() || a.y() == b.y()) {
    if (dotted) {
      replay.dots(a, b, ink.color, width);
    } else if (a.x() == b.x()) {
      replay.column(a.x(), std::min(a.y(), b.y()), std::max(a.y(), b.y()), ink, width);
    } else {
      replay.row(a.y(), std::min(a.x(), b.x()), std::max(a.x(), b.x()), ink.color, width);
    }
    return;
  }
  replay.line(QPointF(a) + QPointF(middle, middle), QPointF(b) + QPointF(middle, middle), ink,
              replay.smoothWidth(op.width), dotted);
}

// The boxes of a shaded region from ops[first] on (solid, of one colour and width), on an
// image whose rows take the colour's fills: its thousands of boxes a pixel column wide,
// most of which fall in the column of the last, are joined where they touch the one
// before in the same column, and go to the replay a stroke per run instead of one each.
// The pixels are those of the boxes one by one: a stroke joined to another covers the
// rows of both, and fills in this colour set pixels and nothing else. Returns the last
// operation taken.
template <typename Map>
std::size_t replayBoxes(Replay& replay, const std::vector<PlotOp>& ops, std::size_t first,
                        std::size_t end, const Ink& ink, const Map& map) {
  const PlotOp& head = ops[first];
  const int width =
      head.color == kLightMagenta ? replay.markedWidth(head.width) : replay.wholeWidth(head.width);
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
    const QPointF from = map(op.x1, op.y1);
    const QPointF to = map(op.x2, op.y2);
    const QPoint a = pixelOf(from);
    const QPoint b = pixelOf(to);
    if (a.x() != b.x()) {
      if (held) {
        replay.column(x, top, bottom, ink, width);
        held = false;
      }
      replayLine(replay, op, from, to, ink);
      continue;
    }
    const int high = std::min(a.y(), b.y());
    const int low = std::max(a.y(), b.y());
    if (held && a.x() == x && high <= bottom + 1 && low >= top - 1) {
      top = std::min(top, high);
      bottom = std::max(bottom, low);
      continue;
    }
    if (held) {
      replay.column(x, top, bottom, ink, width);
    }
    held = true;
    x = a.x();
    top = high;
    bottom = low;
  }
  if (held) {
    replay.column(x, top, bottom, ink, width);
  }
  return i - 1;
}

}  // namespace

void paintDisplayList(QPainter& painter, const DisplayList& list, const PanelLook& look,
                      std::size_t firstOp, QSizeF size, std::size_t endOp) {
  const auto& ops = list.ops();
  const std::size_t end = std::min(endOp, ops.size());
  if (firstOp >= end) {
    return;
  }
  painter.save();
  // Where the painter's transform keeps the axes parallel, the painting is done in the
  // device's own pixels, so that strokes can be laid on whole pixels at any scale.
  Grid grid = gridFor(list, size);
  const QTransform toDevice = painter.deviceTransform();
  if (toDevice.type() <= QTransform::TxScale) {
    grid = {toDevice.dx(), toDevice.dy(), grid.kx * toDevice.m11(), grid.ky * toDevice.m22()};
    painter.resetTransform();
    painter.setWorldTransform(painter.deviceTransform().inverted());
  }
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  painter.setBrush(Qt::NoBrush);

  const double scale = grid.scale();
  const QFont font =
      fontAt(look.font, designFontPixels(look.font) * scale, painter.device()->logicalDpiY());
  painter.setFont(font);
  const double ascent = QFontMetricsF(fontAt(look.font, designFontPixels(look.font) * scale,
                                             metricsDevice().logicalDpiY()),
                                      &metricsDevice())
                            .ascent();
  const QRectF panelRect(grid.map(QPointF(0, 0)),
                         grid.map(QPointF(list.widthPixels(), list.heightPixels())));

  std::vector<LaidOutText> texts;
  bool textsLaidOut = false;
  std::size_t nextText = 0;

  Mapping m = mappingBefore(list, firstOp);
  Replay replay(painter, scale);
  Ink ink{look.fore, look.fore.rgba()};
  int lastColor = -1;
  for (std::size_t i = firstOp; i < end; ++i) {
    const PlotOp& op = ops[i];
    // Runs of thousands of operations share a colour: it is made once per change.
    if (op.color != lastColor) {
      lastColor = op.color;
      ink.color = op.color < 0 ? look.fore : toQColor(paletteColor(op.color));
      ink.rgb = ink.color.rgba();
    }
    switch (op.kind) {
      case OpKind::Clear:
        replay.fill(panelRect.normalized(), look.back);
        break;
      case OpKind::Scale:
        m = mappingOf(list, op);
        break;
      case OpKind::Line:
        if (op.box && op.style == LineStyle::Solid && replay.writesRows(ink.color)) {
          i = replayBoxes(replay, ops, i, end, ink,
                          [&](float x, float y) { return grid.map(m.map(x, y)); });
          break;
        }
        replayLine(replay, op, grid.map(m.map(op.x1, op.y1)), grid.map(m.map(op.x2, op.y2)), ink);
        break;
      case OpKind::Point:
        // A curve is thousands of samples of one colour and width, taken in one loop.
        i = replay.points(list, i, end, ink,
                          [&](const PlotOp& o) { return grid.map(m.map(o.x1, o.y1)); });
        break;
      case OpKind::Print: {
        if (!textsLaidOut) {
          texts = layOutTexts(list, look, grid);
          textsLaidOut = true;
        }
        while (nextText < texts.size() && texts[nextText].text.op < i) {
          ++nextText;
        }
        if (nextText < texts.size() && texts[nextText].text.op == i && texts[nextText].text.shown) {
          const QPointF origin = texts[nextText].origin;
          replay.text(QPointF(origin.x(), std::round(origin.y() + ascent)),
                      texts[nextText].text.text, look.fore);
        }
        break;
      }
    }
  }
  replay.flush();
  painter.restore();
}

QImage renderDisplayList(const DisplayList& list, const PanelLook& look, qreal devicePixelRatio,
                         QSize size) {
  const QSize logical = size.isEmpty() ? QSize(list.widthPixels(), list.heightPixels()) : size;
  QImage image(QSize(static_cast<int>(std::ceil(logical.width() * devicePixelRatio)),
                     static_cast<int>(std::ceil(logical.height() * devicePixelRatio))),
               QImage::Format_RGB32);
  image.setDevicePixelRatio(devicePixelRatio);
  image.fill(look.back);
  QPainter painter(&image);
  paintDisplayList(painter, list, look, 0, QSizeF(logical));
  return image;
}

std::vector<PanelText> panelTexts(const DisplayList& list, const PanelLook& look, QSizeF size,
                                  qreal devicePixelRatio) {
  Grid grid = gridFor(list, size);
  grid.kx *= devicePixelRatio;
  grid.ky *= devicePixelRatio;
  std::vector<PanelText> result;
  for (LaidOutText& laid : layOutTexts(list, look, grid)) {
    const QRectF box = laid.text.box;
    laid.text.box = QRectF(box.topLeft() / devicePixelRatio, box.size() / devicePixelRatio);
    result.push_back(std::move(laid.text));
  }
  return result;
}

}  // namespace quellor
