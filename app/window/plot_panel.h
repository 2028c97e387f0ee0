// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QWidget>
#include <string>

#include "app/paint/qt_painter.h"
#include "plot/display_list.h"

namespace quellor {

// A drawing panel: owns its display list and paints it at the panel's size (the list's
// design size times the window's scale). While the panel is shown, pixels already painted
// are kept, so a repaint only replays what was recorded since, until the next clear or a
// change of size; a hidden panel lets its pixels go and is painted afresh from its list
// when it is shown again. The pixels of an animation's still part (the list's
// markStill()) are kept apart too, so that a frame that only redraws its moving part is
// painted over them, not from the start.
//
// Who triggers a repaint:
//  - the display list, whenever its drawing changes (a clear or a new operation): the
//    panel schedules a deferred update(), so whatever a handler draws reaches the
//    screen when the handler returns, whether or not it asked for it;
//  - the list's refresh() (the render pass of the surfaces): the same deferred update.
//    Every handler that refreshes ends within a frame or two, and painting there and
//    again when it ends would only paint twice;
//  - the toolkit, when the panel is shown, uncovered or resized.
// The list's summary notice sets the panel's accessible description (the summary of its
// drawing), which the toolkit passes on to assistive technology.
// Nobody else calls update() or repaint() on a panel.
class PlotPanel : public QWidget {
  Q_OBJECT

 public:
  PlotPanel(QWidget* parent, QSize pixelSize, PanelLook look);

  DisplayList& list() { return list_; }
  const DisplayList& list() const { return list_; }
  const PanelLook& look() const { return look_; }
  QSize sizeHint() const override { return QSize(list_.widthPixels(), list_.heightPixels()); }
  // The hint of the drawing at a point in the drawing's own pixels (the panel's size at
  // the designed scale), empty where there is none.
  QString hintAt(QPoint point) const;

 signals:
  // The user asked for the panel's menu (right button, the Menu key or Shift+F10), to be
  // shown at `globalPos`.
  void menuRequested(QPoint globalPos);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  bool event(QEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void bringCacheUpToDate();
  void tellSummary();
  bool labelsIn(std::size_t from, std::size_t to) const;
  bool paintedLabelsMayMove() const;
  void forgetStill();

  DisplayList list_;
  PanelLook look_;
  QImage cache_;
  std::size_t paintedOps_ = 0;
  std::uint64_t paintedClears_ = 0;
  std::uint64_t paintedMovingClears_ = 0;
  // The pixels of the list's still part alone, and the list's stillCount() they are of
  // (0: none kept).
  QImage still_;
  std::uint64_t stillKept_ = 0;
  std::string toldSummary_;
};

}  // namespace quellor
