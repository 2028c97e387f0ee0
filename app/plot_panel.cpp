#include "app/plot_panel.h"

#include <QPaintEvent>
#include <QPainter>

namespace quellor {

PlotPanel::PlotPanel(QWidget* parent, QSize pixelSize, PanelLook look)
    : QWidget(parent), list_(pixelSize.width(), pixelSize.height()), look_(std::move(look)) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  list_.setRefreshHook([this] { repaint(); });
  list_.setChangeHook([this] { update(); });
}

void PlotPanel::bringCacheUpToDate() {
  const qreal ratio = devicePixelRatioF();
  const QSize pixels(qRound(list_.widthPixels() * ratio), qRound(list_.heightPixels() * ratio));
  const bool restart = cache_.size() != pixels || cache_.devicePixelRatio() != ratio ||
                       paintedClears_ != list_.clearCount() || paintedOps_ > list_.ops().size();
  if (restart) {
    cache_ = QImage(pixels, QImage::Format_RGB32);
    cache_.setDevicePixelRatio(ratio);
    cache_.fill(look_.back);
    paintedOps_ = 0;
    paintedClears_ = list_.clearCount();
  }
  list_.acknowledgeChanges();
  if (paintedOps_ < list_.ops().size()) {
    QPainter painter(&cache_);
    paintDisplayList(painter, list_, look_, paintedOps_);
    paintedOps_ = list_.ops().size();
  }
}

void PlotPanel::paintEvent(QPaintEvent* event) {
  bringCacheUpToDate();
  QPainter painter(this);
  painter.fillRect(event->rect(), look_.back);
  painter.drawImage(QPoint(0, 0), cache_);
}

}  // namespace quellor
