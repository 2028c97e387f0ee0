// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/window_style.h"

#include <QIconEngine>
#include <QPainter>
#include <QPalette>
#include <optional>
#include <utility>

namespace quellor {

QFont sansFont(double points, bool bold) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

void setColors(QWidget* widget, QColor background, QColor text) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, background);
  palette.setColor(QPalette::Base, background);
  palette.setColor(QPalette::WindowText, text);
  palette.setColor(QPalette::Text, text);
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

QColor rgbColor(unsigned rgb) {
  return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

QWidget* plainPanel(QWidget* parent, QColor color) {
  auto* panel = new QWidget(parent);
  setColors(panel, color, color);
  return panel;
}

namespace {

// The icon's raster copies are decoded when a size is first asked for, not at start: a
// window manager asks for them all as soon as the window shows, while the script mode's
// offscreen window never does. (The toolkit's own file icon decodes each file as it is
// added.)
class LazyFileIconEngine final : public QIconEngine {
 public:
  explicit LazyFileIconEngine(QList<QSize> sizes) : sizes_(std::move(sizes)) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    loaded().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return loaded().actualSize(size, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return loaded().pixmap(size, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                       qreal scale) override {
    return loaded().pixmap(size, scale, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return loaded().availableSizes(mode, state);
  }
  bool isNull() override { return sizes_.isEmpty(); }
  QString key() const override { return QStringLiteral("QuellorLazyFileIconEngine"); }
  QIconEngine* clone() const override { return new LazyFileIconEngine(sizes_); }

 private:
  const QIcon& loaded() {
    if (!icon_) {
      icon_.emplace();
      for (const QSize& size : sizes_) {
        icon_->addFile(QStringLiteral(":/icon/%1.png").arg(size.width()), size);
      }
    }
    return *icon_;
  }

  QList<QSize> sizes_;
  std::optional<QIcon> icon_;
};

}  // namespace

QIcon programIcon() {
  QList<QSize> sizes;
  for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
    sizes.append(QSize(size, size));
  }
  return QIcon(new LazyFileIconEngine(std::move(sizes)));
}

}  // namespace quellor
