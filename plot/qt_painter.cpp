#include "plot/qt_painter.h"

#include <QFontMetricsF>
#include <QPen>
#include <algorithm>
#include <cmath>

#include "plot/palette.h"

namespace quellor {

namespace {

QColor toQColor(Rgb c) {
  return QColor(c.r, c.g, c.b);
}

// Maps user coordinates of the scale in force to the panel's pixels.
struct Mapping {
  double x1 = 0;
  double y1 = 0;
  double sx = 1;
  double sy = 1;

  QPointF map(float x, float y) const { return {(x - x1) * sx, (y - y1) * sy}; }
};

// The scale in force after the operations before `firstOp`.
Mapping mappingBefore(const DisplayList& list, std::size_t firstOp) {
  Mapping m;  // until a scale is set, user units are pixels
  const auto& ops = list.ops();
  for (std::size_t i = 0; i < firstOp && i < ops.size(); ++i) {
    if (ops[i].kind == OpKind::Scale) {
      const PlotOp& op = ops[i];
      m = {op.x1, op.y1, list.widthPixels() / (double(op.x2) - op.x1),
           list.heightPixels() / (double(op.y2) - op.y1)};
    }
  }
  return m;
}

// Pixel coordinates beyond this are outside any panel; the raster engine is kept away
// from them.
constexpr double kFar = 1 << 20;

// The pixel a point falls in; a point far outside is held at kFar, which changes
// nothing visible for points and for the axis-parallel sides of boxes.
QPoint toPixel(QPointF p) {
  return QPoint(static_cast<int>(std::floor(std::clamp(p.x(), -kFar, kFar))),
                static_cast<int>(std::floor(std::clamp(p.y(), -kFar, kFar))));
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

}  // namespace

namespace {

// Consecutive one-pixel-wide boxes and points of one colour that fall in the same
// pixel column are painted as one vertical run: a shaded region or a dense curve is
// tens of thousands of operations but only a few hundred columns.
class ColumnRuns {
 public:
  explicit ColumnRuns(QPainter& painter) : painter_(painter) {}
  ~ColumnRuns() { flush(); }

  void add(int x, int top, int bottom, const QColor& color, int width) {
    if (open_ && x == x_ && width == width_ && color == color_ && top <= bottom_ + 1 &&
        bottom >= top_ - 1) {
      top_ = std::min(top_, top);
      bottom_ = std::max(bottom_, bottom);
      return;
    }
    flush();
    open_ = true;
    x_ = x;
    top_ = top;
    bottom_ = bottom;
    color_ = color;
    width_ = width;
  }

  void flush() {
    if (open_) {
      const int grow = (width_ - 1) / 2;
      painter_.fillRect(QRect(x_ - grow, top_ - grow, width_, bottom_ - top_ + width_), color_);
      open_ = false;
    }
  }

 private:
  QPainter& painter_;
  bool open_ = false;
  int x_ = 0;
  int top_ = 0;
  int bottom_ = 0;
  int width_ = 1;
  QColor color_;
};

}  // namespace

void paintDisplayList(QPainter& painter, const DisplayList& list, const PanelLook& look,
                      std::size_t firstOp) {
  const auto& ops = list.ops();
  Mapping m = mappingBefore(list, firstOp);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setFont(look.font);
  const double ascent = QFontMetricsF(look.font).ascent();
  const QRectF panelRect(0, 0, list.widthPixels(), list.heightPixels());
  ColumnRuns runs(painter);

  for (std::size_t i = firstOp; i < ops.size(); ++i) {
    const PlotOp& op = ops[i];
    const QColor color = op.color < 0 ? look.fore : toQColor(paletteColor(op.color));
    switch (op.kind) {
      case OpKind::Clear:
        runs.flush();
        painter.fillRect(panelRect, look.back);
        break;
      case OpKind::Scale:
        m = {op.x1, op.y1, list.widthPixels() / (double(op.x2) - op.x1),
             list.heightPixels() / (double(op.y2) - op.y1)};
        break;
      case OpKind::Line: {
        // Whole pixels at both ends, so that neighbouring strokes (the sub-pixel
        // boxes of a shaded region) line up with each other and with the axis.
        QPointF from = m.map(op.x1, op.y1);
        QPointF to = m.map(op.x2, op.y2);
        if (!op.box && !clipFar(from, to)) {
          break;
        }
        const QPoint a = toPixel(from);
        const QPoint b = toPixel(to);
        if (op.box && a.x() == b.x() && op.style == LineStyle::Solid) {
          runs.add(a.x(), std::min(a.y(), b.y()), std::max(a.y(), b.y()), color, op.width);
          break;
        }
        runs.flush();
        QPen pen(color);
        pen.setWidth(op.width);
        pen.setStyle(op.style == LineStyle::Dot ? Qt::DotLine : Qt::SolidLine);
        pen.setCapStyle(Qt::SquareCap);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        if (op.box) {
          painter.drawLine(a.x(), a.y(), b.x(), a.y());
          painter.drawLine(b.x(), a.y(), b.x(), b.y());
          painter.drawLine(b.x(), b.y(), a.x(), b.y());
          painter.drawLine(a.x(), b.y(), a.x(), a.y());
        } else {
          painter.drawLine(a, b);
        }
        break;
      }
      case OpKind::Point: {
        const QPoint pixel = toPixel(m.map(op.x1, op.y1));
        runs.add(pixel.x(), pixel.y(), pixel.y(), color, op.width);
        break;
      }
      case OpKind::Print: {
        runs.flush();
        painter.setPen(look.fore);
        const QPointF p = m.map(op.x1, op.y1);
        painter.drawText(QPointF(p.x(), p.y() + ascent), QString::fromStdString(list.textOf(op)));
        break;
      }
    }
  }
  runs.flush();
  painter.restore();
}

QImage renderDisplayList(const DisplayList& list, const PanelLook& look, qreal devicePixelRatio) {
  QImage image(QSize(static_cast<int>(std::ceil(list.widthPixels() * devicePixelRatio)),
                     static_cast<int>(std::ceil(list.heightPixels() * devicePixelRatio))),
               QImage::Format_RGB32);
  image.setDevicePixelRatio(devicePixelRatio);
  image.fill(look.back);
  QPainter painter(&image);
  paintDisplayList(painter, list, look);
  return image;
}

}  // namespace quellor
