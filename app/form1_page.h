// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QString>
#include <QStringList>

#include "app/form1.h"
#include "app/page_pictures.h"

class QScrollBar;

namespace quellor {

// One help or constants page: its picture, where it was designed to stand, its menu
// item, its scroll bar and the labels it hides.
struct Form1::Page {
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

}  // namespace quellor
