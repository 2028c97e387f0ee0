// The yardstick for the program's cold start: a bare Qt window of the same size with a
// menu bar, shown, painted once and saved as the script mode's `save window` does.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QMainWindow window;
  window.menuBar()->addMenu(QStringLiteral("&Type of box"));
  window.resize(1000, 745);
  window.show();
  const QString file = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/dev/null");
  return window.grab().toImage().save(file, "PNG") ? 0 : 1;
}
