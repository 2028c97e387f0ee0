// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The yardstick of the window benchmarks: a bare Qt window with the program's menus
// (the same items, captions and nesting, the help items disabled as at start-up) and a
// plain content, nothing else of the program.

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QString>

namespace quellor::bench {

inline void addProgramMenus(QMainWindow& window) {
  QMenuBar* bar = window.menuBar();
  QMenu* box = bar->addMenu(QStringLiteral("&Type of box"));
  QMenu* oneDimensional = box->addMenu(QStringLiteral(" &one-dimensional box"));
  oneDimensional->addAction(QStringLiteral(" two &infinite walls"));
  oneDimensional->addAction(QStringLiteral(" one &finite wall"));
  box->addAction(QStringLiteral(" &two-dimensional box"));
  bar->addAction(QStringLiteral("&Exit"));
  QMenu* view = bar->addMenu(QStringLiteral("&View"));
  view->addAction(QStringLiteral("Zoom &In"));
  view->addAction(QStringLiteral("Zoom &Out"));
  view->addAction(QStringLiteral("&Fit to Window"));
  view->addSeparator();
  view->addAction(QStringLiteral("F&ull Screen"))->setCheckable(true);
  QMenu* help = bar->addMenu(QStringLiteral("&Help"));
  for (const char* item : {" two &infinite walls", " one &finite wall", " two-&dimensional  box",
                           " Useful &Constants"}) {
    help->addAction(QString::fromLatin1(item))->setEnabled(false);
  }
  help->addSeparator();
  help->addAction(QStringLiteral("&About Quellor"));
}

}  // namespace quellor::bench
