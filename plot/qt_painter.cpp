#include "plot/qt_painter.h"

#include <QFontMetricsF>
#include <QPen>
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

  // Samples of a curve land many times on one pixel; painting it once is enough.
  QPoint lastPixel(-1, -1);
  int lastColor = -2;
  int lastWidth = 0;

  for (std::size_t i = firstOp; i < ops.size(); ++i) {
    const PlotOp& op = ops[i];
    const QColor color = op.color < 0 ? look.fore : toQColor(paletteColor(op.color));
    switch (op.kind) {
      case OpKind::Clear:
        painter.fillRect(panelRect, look.back);
        lastColor = -2;
        break;
      case OpKind::Scale:
        m = {op.x1, op.y1, list.widthPixels() / (double(op.x2) - op.x1),
             list.heightPixels() / (double(op.y2) - op.y1)};
        break;
      case OpKind::Line: {
        QPen pen(color);
        pen.setWidth(op.width);
        pen.setStyle(op.style == LineStyle::Dot ? Qt::DotLine : Qt::SolidLine);
        pen.setCapStyle(Qt::SquareCap);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        const QPointF a = m.map(op.x1, op.y1);
        const QPointF b = m.map(op.x2, op.y2);
        if (op.box) {
          painter.drawRect(QRectF(a, b).normalized());
        } else {
          painter.drawLine(a, b);
        }
        lastColor = -2;
        break;
      }
      case OpKind::Point: {
        const QPointF p = m.map(op.x1, op.y1);
        const QPoint pixel(static_cast<int>(std::floor(p.x())),
                           static_cast<int>(std::floor(p.y())));
        if (pixel == lastPixel && op.color == lastColor && op.width == lastWidth) {
          break;
        }
        lastPixel = pixel;
        lastColor = op.color;
        lastWidth = op.width;
        const int w = op.width;
        painter.fillRect(QRect(pixel.x() - (w - 1) / 2, pixel.y() - (w - 1) / 2, w, w), color);
        break;
      }
      case OpKind::Print: {
        painter.setPen(look.fore);
        const QPointF p = m.map(op.x1, op.y1);
        painter.drawText(QPointF(p.x(), p.y() + ascent), QString::fromStdString(list.textOf(op)));
        lastColor = -2;
        break;
      }
    }
  }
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
