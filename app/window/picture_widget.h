// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QWidget>
#include <functional>

namespace quellor {

// A picture control: a picture designed at `designSize` pixels, drawn from its source at the
// control's size on a plain background, only where the control is exposed. No pixels are
// kept between paints: a picture far larger than the window costs no more than its visible
// part.
class PictureWidget : public QWidget {
  Q_OBJECT

 public:
  // Draws the part `area` (design pixels) of the picture onto a painter that maps design
  // pixels; `resolution` is the device pixels per design pixel it is shown at.
  using Source = std::function<void(QPainter& painter, const QRectF& area, qreal resolution)>;
  // Told when the control is hidden: whatever the source keeps to draw faster (a laid-out
  // page, a picture's pixels) can go until it is shown again.
  using Release = std::function<void()>;
  PictureWidget(QWidget* parent, QColor background, QSize designSize, Source source = {},
                Release release = {});

 protected:
  void paintEvent(QPaintEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  QColor background_;
  QSize designSize_;
  Source source_;
  Release release_;
};

}  // namespace quellor
