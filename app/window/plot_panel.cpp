// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/plot_panel.h"

#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QHideEvent>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <cstring>

namespace quellor {

PlotPanel::PlotPanel(QWidget* parent, QSize pixelSize, PanelLook look)
    : QWidget(parent), list_(pixelSize.width(), pixelSize.height()), look_(std::move(look)) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Reachable by Tab, so its menu (Menu key, Shift+F10) is there for the keyboard too.
  setFocusPolicy(Qt::StrongFocus);
  // A refresh is served by the next paint, which the change hook has already asked
  // for: the drawing is on the screen as soon as the handler returns, and a press paints
  // once instead of once per refresh.
  list_.setRefreshHook([this] { update(); });
  list_.setChangeHook([this] { update(); });
  list_.setSummaryHook([this] { tellSummary(); });
}

// Whether the operations from `from` to `to` print a label (a text that the painter may
// move or leave out).
bool PlotPanel::labelsIn(std::size_t from, std::size_t to) const {
  const auto& ops = list_.ops();
  const auto at = [&ops](std::size_t op) {
    return ops.begin() + static_cast<std::ptrdiff_t>(std::min(op, ops.size()));
  };
  return std::any_of(at(from), at(to), [](const PlotOp& o) {
    return o.kind == OpKind::Print && o.role != TextRole::Plain;
  });
}

// Labels are laid out over the whole drawing: a new one may make an earlier one give way,
// so pixels already painted with labels no longer serve once one arrives. Plain texts
// stand where they were designed whatever else is printed.
bool PlotPanel::paintedLabelsMayMove() const {
  return labelsIn(0, paintedOps_) && labelsIn(paintedOps_, list_.ops().size());
}

void PlotPanel::forgetStill() {
  still_ = QImage();
  stillKept_ = 0;
}

void PlotPanel::bringCacheUpToDate() {
  const qreal ratio = devicePixelRatioF();
  const QSize pixels(qRound(width() * ratio), qRound(height() * ratio));
  bool restart = cache_.size() != pixels || cache_.devicePixelRatio() != ratio ||
                 paintedClears_ != list_.clearCount();
  if (restart) {
    forgetStill();
  } else if (paintedMovingClears_ != list_.movingClearCount()) {
    // The last frame's moving part was erased: back to the pixels of the still part.
    if (stillKept_ != 0 && stillKept_ == list_.stillCount() && !cache_.isNull()) {
      std::memcpy(cache_.bits(), still_.constBits(),
                  static_cast<std::size_t>(cache_.sizeInBytes()));
      paintedOps_ = list_.stillOps();
    } else {
      restart = true;
    }
  }
  paintedMovingClears_ = list_.movingClearCount();
  restart = restart || paintedOps_ > list_.ops().size() || paintedLabelsMayMove();
  if (restart) {
    // The image of the same size is painted over: a new one would be a new mapping whose
    // pages all fault in again on every press.
    if (cache_.size() != pixels || cache_.devicePixelRatio() != ratio) {
      cache_ = QImage(pixels, QImage::Format_RGB32);
      cache_.setDevicePixelRatio(ratio);
    }
    cache_.fill(look_.back);
    paintedOps_ = 0;
    paintedClears_ = list_.clearCount();
  }
  list_.acknowledgeChanges();
  if (paintedOps_ < list_.ops().size() && !cache_.isNull()) {
    QPainter painter(&cache_);
    const std::size_t still = list_.stillOps();
    // A still part with labels would have to be laid out again with every frame.
    if (paintedOps_ < still && still < list_.ops().size() && stillKept_ != list_.stillCount() &&
        !labelsIn(0, still)) {
      paintDisplayList(painter, list_, look_, paintedOps_, QSizeF(size()), still);
      paintedOps_ = still;
      if (still_.size() != cache_.size() || still_.format() != cache_.format()) {
        still_ = QImage(cache_.size(), cache_.format());
      }
      std::memcpy(still_.bits(), cache_.constBits(),
                  static_cast<std::size_t>(cache_.sizeInBytes()));
      stillKept_ = list_.stillCount();
    }
    paintDisplayList(painter, list_, look_, paintedOps_, QSizeF(size()));
    paintedOps_ = list_.ops().size();
  }
}

void PlotPanel::paintEvent(QPaintEvent* event) {
  bringCacheUpToDate();
  QPainter painter(this);
  // The image is opaque: the background shows only where it falls short of the panel.
  if (!QRectF(QPointF(0, 0), cache_.deviceIndependentSize()).contains(QRectF(event->rect()))) {
    painter.fillRect(event->rect(), look_.back);
  }
  painter.drawImage(QPoint(0, 0), cache_);
  if (hasFocus()) {
    // A dotted frame just inside the edge, in the panel's own ink: it marks the panel the
    // keys go to without hiding any of the drawing.
    painter.setPen(QPen(look_.fore, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(1, 1, -2, -2));
  }
}

void PlotPanel::contextMenuEvent(QContextMenuEvent* event) {
  const QPoint at = event->reason() == QContextMenuEvent::Mouse ? event->globalPos()
                                                                : mapToGlobal(rect().center());
  emit menuRequested(at);
  event->accept();
}

void PlotPanel::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
    emit menuRequested(mapToGlobal(rect().center()));
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}

// The focus frame is drawn over the picture and is not part of it: the whole panel is
// painted again when the focus comes or goes.
void PlotPanel::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  update();
}

void PlotPanel::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
}

// A listener hears what the drawing shows as the panel's description; the toolkit tells
// assistive technology when it changes.
void PlotPanel::tellSummary() {
  if (list_.facts().summary != toldSummary_) {
    toldSummary_ = list_.facts().summary;
    setAccessibleDescription(QString::fromStdString(toldSummary_));
  }
}

// The panels of the other screens are hidden most of the time: their pixels would only hold
// memory, and the list draws them again in a few milliseconds.
void PlotPanel::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  cache_ = QImage();
  forgetStill();
  paintedOps_ = 0;
}

QString PlotPanel::hintAt(QPoint point) const {
  // The last hint given wins where hints overlap: it was drawn on top.
  const auto& hints = list_.facts().hints;
  for (auto it = hints.rbegin(); it != hints.rend(); ++it) {
    if (point.x() >= it->left && point.x() <= it->right && point.y() >= it->top &&
        point.y() <= it->bottom) {
      return QString::fromStdString(it->text);
    }
  }
  return {};
}

bool PlotPanel::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    const auto* help = static_cast<QHelpEvent*>(event);
    // The hints are in the drawing's own pixels; the panel may be shown larger.
    const QPoint drawn(help->pos().x() * list_.widthPixels() / std::max(1, width()),
                       help->pos().y() * list_.heightPixels() / std::max(1, height()));
    const QString text = hintAt(drawn);
    if (text.isEmpty()) {
      QToolTip::hideText();
      event->ignore();
    } else {
      QToolTip::showText(help->globalPos(), text, this);
    }
    return true;
  }
  return QWidget::event(event);
}

}  // namespace quellor
