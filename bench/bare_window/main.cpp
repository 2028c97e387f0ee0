// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the program's cold start: a bare Qt window of the same size with a
// menu bar, shown and painted once, as the script mode does before its first command.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QMainWindow window;
  window.menuBar()->addMenu(QStringLiteral("&Type of box"));
  window.resize(1002, 745);
  window.show();
  QCoreApplication::processEvents();
  return 0;
}
