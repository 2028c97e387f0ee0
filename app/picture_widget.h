#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

namespace quellor {

// A picture control: an image drawn at its natural size from the top-left corner on a
// plain background. The image is made on first paint, at the screen's pixel ratio.
class PictureWidget : public QWidget {
  Q_OBJECT

 public:
  using Source = std::function<QImage(QSize logicalSize, qreal devicePixelRatio)>;
  PictureWidget(QWidget* parent, QColor background, Source source = {});

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor background_;
  Source source_;
  QImage image_;
};

}  // namespace quellor
