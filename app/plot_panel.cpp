/*
 * Shows a display list in a widget through an image cache that grows by painting only the
 * operations added since the last paint. Each paint event first brings the cache up to date, then
 * copies it onto the widget. The cache restarts from the background when the size or pixel ratio
 * changes, when the list was cleared or shrank, or when a non-plain label arrived.
 */
#include "app/plot_panel.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

namespace quellor {

PlotPanel::PlotPanel(QWidget* parent, QSize pixelSize, PanelLook look)
    : QWidget(parent), list_(pixelSize.width(), pixelSize.height()), look_(std::move(look)) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  // The refresh hook paints at once, inside the call; the change hook only queues a paint, which
  // Qt may merge with others.
  list_.setRefreshHook([this] { repaint(); });
  list_.setChangeHook([this] { update(); });
}

// Labels are laid out over the whole drawing: a new one may make an earlier one give way,
// so pixels already painted no longer serve once one arrives.
bool PlotPanel::newLabelsSince(std::size_t op) const {
  const auto& ops = list_.ops();
  return std::any_of(
      ops.begin() + static_cast<std::ptrdiff_t>(std::min(op, ops.size())), ops.end(),
      [](const PlotOp& o) { return o.kind == OpKind::Print && o.role != TextRole::Plain; });
}

void PlotPanel::bringCacheUpToDate() {
  const qreal ratio = devicePixelRatioF();
  const QSize pixels(qRound(width() * ratio), qRound(height() * ratio));
  const bool restart = cache_.size() != pixels || cache_.devicePixelRatio() != ratio ||
                       paintedClears_ != list_.clearCount() || paintedOps_ > list_.ops().size() ||
                       newLabelsSince(paintedOps_);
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
    // Only operations from paintedOps_ on are drawn, scaled from the design size to the widget's
    // logical size.
    paintDisplayList(painter, list_, look_, paintedOps_, QSizeF(size()));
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
