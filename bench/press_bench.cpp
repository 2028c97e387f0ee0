// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The presses a user waits for, whole: the click on "Show", the computation, the display
// lists, the panels painted and the window's copy on the screen, all inside the
// program's window at its designed size. Each press is taken in turns with the plain
// scan of the finite wall's energy range, in CPU time.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <utility>

#include "app/window/form1.h"
#include "bench/measure.h"
#include "window/control_table.h"

namespace quellor::bench {
namespace {

// Counts the paint events any widget receives.
class PaintCounter final : public QObject {
 public:
  PaintCounter() { QCoreApplication::instance()->installEventFilter(this); }
  ~PaintCounter() override { QCoreApplication::instance()->removeEventFilter(this); }
  int take() { return std::exchange(count_, 0); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      ++count_;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  int count_ = 0;
};

// Lets the event loop run for a while: whatever the press left to paint is painted and
// copied to the window. Idle waiting costs no CPU time.
void settle() {
  QEventLoop loop;
  QTimer::singleShot(40, &loop, &QEventLoop::quit);
  loop.exec();
}

void type(Form1& window, const char* entry, const char* text) {
  if (auto* edit = qobject_cast<QLineEdit*>(window.control(QString::fromLatin1(entry)))) {
    edit->setText(QString::fromLatin1(text));
  }
}

QPushButton* button(Form1& window, const char* name) {
  return qobject_cast<QPushButton*>(window.control(QString::fromLatin1(name)));
}

// The upper row's entry of `role` on `screen`, and that row's "Show".
const char* upperEntry(Screen screen, Role role) {
  return nameOf(screen, Row::Upper, role);
}
const char* upperShow(Screen screen) {
  return nameOf(screen, Row::Upper, Role::Show, ControlKind::Button);
}

// One press a user waits for, taken in turns with the plain scan. `prepare` types the
// entries (not timed); the press is the click and everything it leaves to paint.
template <typename Prepare>
void pressAgainstScan(benchmark::State& state, const char* screenMenu, const char* show,
                      Prepare&& prepare) {
  Form1 window;
  window.resize(Form1::layoutSize() + QSize(0, window.menuBar()->sizeHint().height()));
  window.show();
  settle();
  window.menuItem(QString::fromLatin1(screenMenu))->trigger();
  settle();
  QPushButton* press = button(window, show);
  if (press == nullptr) {
    state.SkipWithError("no such button");
    return;
  }
  PaintCounter paints;
  Pairs pairs;
  std::vector<double> paintsEach;
  int late = 0;
  int levels = 0;
  for (auto _ : state) {
    prepare(window);
    paints.take();
    const double pressed = cpuMilliseconds([&] {
      press->click();
      settle();
    });
    paintsEach.push_back(paints.take());
    // Nothing of the press may be left to paint after the measured part.
    settle();
    late += paints.take();
    const double scanned = cpuMilliseconds([&] { levels = plainScan(); });
    benchmark::DoNotOptimize(levels);
    pairs.add(pressed, scanned);
    state.SetIterationTime(pressed / 1e3);
  }
  pairs.report(state, "press_ms", "scan_ms");
  state.counters["paint_events"] = spreadOf(paintsEach).median;
  state.counters["late_paint_events"] = late;
  state.counters["of_60Hz_frame"] = state.counters["press_ms"] / (1000.0 / 60.0);
}

// The finite wall's worst press: L = 5, m = 100, U = 4, level 45 of 45, upper "Show".
void BM_FiniteWallPressLevel45(benchmark::State& state) {
  pressAgainstScan(state, "mnufin", upperShow(Screen::FiniteWall), [](Form1& window) {
    type(window, upperEntry(Screen::FiniteWall, Role::Level), "45");
    type(window, upperEntry(Screen::FiniteWall, Role::L), "5");
    type(window, upperEntry(Screen::FiniteWall, Role::m), "100");
    type(window, upperEntry(Screen::FiniteWall, Role::U), "4");
  });
}
BENCHMARK(BM_FiniteWallPressLevel45)
    ->UseManualTime()
    ->Iterations(60)
    ->Unit(benchmark::kMillisecond);

// The square box's press for the state (7, 7), upper "Show".
void BM_SquareBoxPress77(benchmark::State& state) {
  pressAgainstScan(state, "mnubidimensional", upperShow(Screen::TwoDimensional), [](Form1& window) {
    type(window, upperEntry(Screen::TwoDimensional, Role::nx), "7");
    type(window, upperEntry(Screen::TwoDimensional, Role::ny), "7");
  });
}
BENCHMARK(BM_SquareBoxPress77)->UseManualTime()->Iterations(60)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quellor::bench
