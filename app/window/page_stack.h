// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "app/window/page_pictures.h"

class QScrollBar;
class QWidget;

namespace quellor {

class ScaledLayout;
class WindowControls;

// One help or constants page: its picture, where it was designed to stand, its menu
// item, its scroll bar and the labels it hides.
struct Page {
  QString name;
  PageId id;
  QRect designTwips;
  QString menuName;
  QString scrollName;  // empty: the page fits and has no scroll bar
  double factor = 1;
  QString returnName;  // empty: chosen by ScreenMode
  QStringList hiddenLabels;
  QWidget* widget = nullptr;
  QScrollBar* bar = nullptr;
  float topTwips = 0;
  int designValue = 0;  // scroll value of the design top (thumb at the top)
  int bottomValue = 0;  // scroll value that brings the page's bottom edge to the bottom band
};

// The help and constants pages: laid over the model screen, framed, scrolled by their
// bars, by the wheel and by the keys while they have the focus. Which page is shown,
// and what the window does around it, is the window's business.
class PageStack final : public QObject {
 public:
  // Makes the frame, the pages and their scroll bars on `canvas`, hidden, placed by
  // `layout` and registered with `controls`.
  PageStack(QWidget* canvas, ScaledLayout& layout, WindowControls& controls);
  ~PageStack() override;

  std::size_t size() const { return pages_.size(); }
  const Page& page(std::size_t index) const { return *pages_[index]; }

  bool isPage(const QString& name) const;
  // Top of a page picture in twips, as the scroll handlers store it.
  float pageTop(const QString& name) const;
  // Sets a page scroll bar to a value in its own units (top / factor), raising the
  // value-changed event as a user's scroll would.
  void setScrollValue(const QString& name, int value);
  int scrollValue(const QString& name) const;
  // Shows the frame around the pages (a page and its bar are shown by the window).
  void showFrame() const;
  // Draws the pages again in the language chosen.
  void retranslate() const;
  // Cuts every page to the frame again, after the layout's factor changed.
  void clipToFrame() const;

 protected:
  // A shown page takes the keys and the wheel and scrolls by them.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void build(QWidget* canvas, WindowControls& controls);
  void setTopFromScroll(Page& page, int value);
  void clip(const Page& page) const;

  ScaledLayout& layout_;
  std::vector<std::unique_ptr<Page>> pages_;
  std::vector<QWidget*> frame_;
};

}  // namespace quellor
