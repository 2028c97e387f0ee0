// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the program's start-up and memory: a bare Qt window of the same size
// with the same menus, shown and painted once, as the script mode does before its first
// command.
#include <QApplication>
#include <QMainWindow>

#include "bench/bare_window/bare_window.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QMainWindow window;
  quellor::bench::addProgramMenus(window);
  window.resize(1002, 745);
  window.show();
  QCoreApplication::processEvents();
  return 0;
}
