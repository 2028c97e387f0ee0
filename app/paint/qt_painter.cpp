// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/paint/qt_painter.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPen>
#include <QPolygonF>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <utility>
#include <vector>

#include "paintplan/paint_plan.h"
#include "plot/label_layout.h"
#include "plot/palette.h"

namespace quellor {

namespace {

QColor toQColor(Rgb c) {
  return QColor(c.r, c.g, c.b);
}

QPointF toQPointF(PointD p) {
  return {p.x, p.y};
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
    const QPointF origin = toQPointF(grid.map(m.map(op.x1, op.y1)));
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

// The painter's side of a plan: the plan's fills, strokes and texts made with a QPainter.
// A colour is the operation's own QColor, made once per palette index.
class QtSink final : public PaintSink {
 public:
  // `ascent` is that of the font the texts are measured in: a text's baseline below its
  // top.
  QtSink(QPainter& painter, const DisplayList& list, const PanelLook& look, const Grid& grid,
         bool wholePixels, double ascent)
      : painter_(painter),
        list_(list),
        look_(look),
        grid_(grid),
        wholePixels_(wholePixels),
        shift_(wholePixels_ ? QPoint(static_cast<int>(painter.combinedTransform().dx()),
                                     static_cast<int>(painter.combinedTransform().dy()))
                            : QPoint()),
        direct_(writableRows(painter, wholePixels_)),
        rows_(direct_ != nullptr ? reinterpret_cast<QRgb*>(direct_->bits()) : nullptr),
        ascent_(ascent) {
    for (std::size_t i = 0; i < palette_.size(); ++i) {
      palette_[i] = toQColor(paletteColor(static_cast<int>(i)));
    }
  }

  // What the plan may count on of this painter's device.
  PaintTarget target() const {
    return {wholePixels_, direct_ != nullptr, painter_.device()->devType() == QInternal::Image,
            painter_.device()->width()};
  }

  void clearPanel() override {
    const QRectF panel(toQPointF(grid_.map({0, 0})),
                       toQPointF(grid_.map({static_cast<double>(list_.widthPixels()),
                                            static_cast<double>(list_.heightPixels())})));
    painter_.fillRect(panel.normalized(), look_.back);
  }

  // On an image painted in its own pixels, an opaque colour is written straight into the
  // image's rows: the toolkit's fill goes through its general rasterizer for every one of
  // the thousands of narrow columns a curve or a shaded region makes, at many times the
  // cost of the pixels.
  void fillPixels(PixelRect r, Ink ink) override {
    const QColor& color = colorOf(ink);
    const QRect rect(r.left, r.top, r.width, r.height);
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

  // One polygon along the runs' pixel edges, filled without anti-aliasing.
  void fillColumns(std::span<const ColumnRun> runs, Ink ink) override {
    QPolygon outline;
    outline.reserve(static_cast<int>(4 * runs.size()));
    for (const ColumnRun& c : runs) {
      outline << QPoint(c.x, c.top) << QPoint(c.x + 1, c.top);
    }
    for (auto c = runs.rbegin(); c != runs.rend(); ++c) {
      outline << QPoint(c->x + 1, c->bottom + 1) << QPoint(c->x, c->bottom + 1);
    }
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(colorOf(ink));
    painter_.drawPolygon(outline);
    painter_.restore();
  }

  void strokeLines(std::span<const LineD> lines, Ink ink, double width, bool dotted) override {
    setPen(colorOf(ink), width, dotted ? Qt::DotLine : Qt::SolidLine);
    lines_.resize(static_cast<qsizetype>(lines.size()));
    QLineF* to = lines_.data();
    for (const LineD& line : lines) {
      *to++ = QLineF(toQPointF(line.from), toQPointF(line.to));
    }
    painter_.drawLines(lines_.constData(), static_cast<int>(lines_.size()));
  }

  void strokePolyline(std::span<const PointD> points, Ink ink, double width) override {
    setPen(colorOf(ink), width, Qt::SolidLine);
    polyline_.resize(static_cast<qsizetype>(points.size()));
    QPointF* to = polyline_.data();
    for (const PointD& p : points) {
      *to++ = toQPointF(p);
    }
    painter_.drawPolyline(polyline_.constData(), static_cast<int>(polyline_.size()));
  }

  bool showsText(std::size_t op) override {
    if (!textsLaidOut_) {
      texts_ = layOutTexts(list_, look_, grid_);
      textsLaidOut_ = true;
    }
    while (nextText_ < texts_.size() && texts_[nextText_].text.op < op) {
      ++nextText_;
    }
    return nextText_ < texts_.size() && texts_[nextText_].text.op == op &&
           texts_[nextText_].text.shown;
  }

  void drawText(std::size_t) override {
    const LaidOutText& laid = texts_[nextText_];
    setPen(look_.fore, 1, Qt::SolidLine);
    painter_.drawText(QPointF(laid.origin.x(), std::round(laid.origin.y() + ascent_)),
                      laid.text.text);
  }

 private:
  const QColor& colorOf(Ink ink) const {
    return ink.color < 0 || static_cast<std::size_t>(ink.color) >= palette_.size()
               ? look_.fore
               : palette_[static_cast<std::size_t>(ink.color)];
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

  QPainter& painter_;
  const DisplayList& list_;
  const PanelLook& look_;
  const Grid grid_;
  // The painter draws on an image in its own pixels, at most shifted by whole pixels.
  bool wholePixels_;
  QPoint shift_;
  // That image, where an opaque fill may be written into its rows directly.
  QImage* direct_;
  QRgb* rows_;
  const double ascent_;
  std::array<QColor, kPalette.size()> palette_;

  // The plan's lines and points as the painter takes them, kept from call to call.
  QList<QLineF> lines_;
  QList<QPointF> polyline_;

  std::vector<LaidOutText> texts_;
  bool textsLaidOut_ = false;
  std::size_t nextText_ = 0;

  bool penSet_ = false;
  QColor penColor_;
  double penWidth_ = 1;
  Qt::PenStyle penStyle_ = Qt::SolidLine;
};

}  // namespace

void paintDisplayList(QPainter& painter, const DisplayList& list, const PanelLook& look,
                      std::size_t firstOp, QSizeF size, std::size_t endOp) {
  const std::size_t end = std::min(endOp, list.ops().size());
  if (firstOp >= end) {
    return;
  }
  painter.save();
  // Where the painter's transform keeps the axes parallel, the painting is done in the
  // device's own pixels, so that strokes can be laid on whole pixels at any scale.
  Grid grid = gridFor(list, size.width(), size.height());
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
  QtSink sink(painter, list, look, grid,
              painter.device()->devType() == QInternal::Image &&
                  isWholePixelShift(painter.combinedTransform()),
              ascent);
  planDisplayList(list, grid, sink.target(), look.fore.rgba(), sink, firstOp, end);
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
  Grid grid = gridFor(list, size.width(), size.height());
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
