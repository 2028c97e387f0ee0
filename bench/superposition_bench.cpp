// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The superposition views as a student watches them beat: what one frame of the
// animation costs (the clock moved, the three panels drawn and painted) in the window at
// its designed size, whether the animation of a 1920 x 1080 window keeps up with its
// 30 Hz clock, and whether the memory stays flat over 10,000 frames. Each is taken in
// turns with a bare Qt window with the program's menus, repainted as often, in CPU time.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <utility>
#include <vector>

#include "app/window/form1.h"
#include "bench/bare_window/bare_window.h"
#include "bench/measure.h"
#include "session/screen_registry.h"
#include "session/session.h"
#include "superview/beat_controls.h"
#include "superview/beat_view.h"
#include "testing/memory_controls.h"
#include "window/view_screens.h"

namespace quellor::bench {
namespace {

constexpr QSize kProjector(1920, 1080);
// The animation's clock: 30 frames a second.
constexpr double kClockHertz = 30;

// Counts the paint events one widget receives.
class PaintCounter final : public QObject {
 public:
  explicit PaintCounter(QWidget* widget) : widget_(widget) { widget_->installEventFilter(this); }
  ~PaintCounter() override { widget_->removeEventFilter(this); }
  int take() { return std::exchange(count_, 0); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      ++count_;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QWidget* widget_;
  int count_ = 0;
};

// Lets the event loop run for `milliseconds`: timers fire, whatever is due is painted.
// Idle waiting costs no CPU time.
void runFor(int milliseconds) {
  QEventLoop loop;
  QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
  loop.exec();
}

// The resident size of this process, in megabytes.
double residentMegabytes() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) {
    return 0;
  }
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("VmRSS:")) {
      return line.mid(6).trimmed().split(' ').front().toDouble() / 1024;
    }
  }
  return 0;
}

// The entries of each view for the benchmarks: the finite wall with its 45 levels and
// the two highest, the square box with its finest surface; the infinite walls as the
// help page's example.
struct Setting {
  View view;
  std::vector<std::pair<Role, const char*>> entries;
};

const Setting& settingOf(View view) {
  static const std::vector<Setting> settings = {
      {View::InfiniteWalls,
       {{Role::n1, "1"},
        {Role::n2, "2"},
        {Role::L, "1"},
        {Role::m, "1"},
        {Role::A, "0.5"},
        {Role::w1, "50"},
        {Role::phase, "0"}}},
      {View::FiniteWall,
       {{Role::n1, "44"},
        {Role::n2, "45"},
        {Role::L, "5"},
        {Role::m, "100"},
        {Role::U, "4"},
        {Role::w1, "50"},
        {Role::phase, "0"}}},
      {View::SquareBox,
       {{Role::nx1, "1"},
        {Role::ny1, "1"},
        {Role::nx2, "7"},
        {Role::ny2, "6"},
        {Role::w1, "50"},
        {Role::phase, "0"}}},
  };
  return settings[static_cast<std::size_t>(view)];
}

// The window on one view, its entries typed and shown, the clock at t = 0.
struct BeatWindow {
  // At `size`, or at the designed size with the menu bar when it is empty.
  BeatWindow(View view, QSize size) {
    window.resize(size.isEmpty()
                      ? Form1::layoutSize() + QSize(0, window.menuBar()->sizeHint().height())
                      : size);
    window.show();
    runFor(40);
    window.menuItem(QString::fromLatin1(registrationOf(viewScreen(view).screen)->menuItem))
        ->trigger();
    for (const auto& [role, text] : settingOf(view).entries) {
      if (auto* edit = qobject_cast<QLineEdit*>(window.control(
              QString::fromLatin1(controlOf(role, ControlKind::Entry, kAllBeats).name)))) {
        edit->setText(QString::fromLatin1(text));
      }
    }
    button(Role::Show)->click();
    runFor(40);
  }
  QPushButton* button(Role role) {
    return qobject_cast<QPushButton*>(
        window.control(QString::fromLatin1(controlOf(role, ControlKind::Button, kAllBeats).name)));
  }
  QWidget* panel(Role role) {
    return window.control(QString::fromLatin1(controlOf(role, ControlKind::Panel, kAllBeats).name));
  }
  QWidget* density() { return panel(Role::Density); }
  Form1 window;
};

// The views' screen logic alone, without a window: the clock moved and the three panels'
// display lists drawn, for the part of a frame that is not painting.
struct BeatModel {
  explicit BeatModel(View view) {
    session.open(viewScreen(view).screen);
    for (const auto& [role, text] : settingOf(view).entries) {
      controls.field(controlOf(role, ControlKind::Entry, kAllBeats).name).setText(text);
    }
    session.show(Row::Upper);
  }
  // CPU milliseconds per frame over `count` frames of the animation's clock.
  double frames(int count) {
    ScreenLogic& model = *session.current();
    return cpuMilliseconds([&] {
             for (int i = 0; i < count; ++i) {
               model.advance(1 / kClockHertz);
             }
           }) /
           count;
  }
  MemoryControls controls;
  Session session{controls};
};

// The yardstick: a bare window with the program's menus and a plain content, the same
// size, repainted by a timer of the same clock.
struct BareWindow {
  explicit BareWindow(QSize size) {
    addProgramMenus(window);
    plain->setAutoFillBackground(true);
    window.setCentralWidget(plain);
    window.resize(size);
    window.show();
    runFor(40);
    clock.setTimerType(Qt::PreciseTimer);
    clock.setInterval(static_cast<int>(1000 / kClockHertz));
    QObject::connect(&clock, &QTimer::timeout, plain, [this] { plain->update(); });
  }
  QMainWindow window;
  QWidget* plain = new QWidget;
  QTimer clock;
};

// What playing for a while cost: CPU milliseconds per frame painted, and the frames.
struct Played {
  double cpuPerFrame = 0;
  int frames = 0;
};

template <typename Start, typename Stop>
Played play(QWidget* painted, int milliseconds, Start&& start, Stop&& stop) {
  PaintCounter paints(painted);
  Played played;
  const double cpu = cpuMilliseconds([&] {
    start();
    runFor(milliseconds);
    stop();
  });
  played.frames = paints.take();
  played.cpuPerFrame = played.frames > 0 ? cpu / played.frames : cpu;
  return played;
}

// One frame of the animation at the window's designed size: the view plays for two
// seconds and the CPU time is shared out over the frames its density panel painted;
// the bare window's 30 Hz repaint the same.
void BM_BeatFrame(benchmark::State& state) {
  const auto view = static_cast<View>(state.range(0));
  BeatWindow beat(view, QSize());
  BareWindow bare(beat.window.size());
  QPushButton* playButton = beat.button(Role::Play);
  QPushButton* reset = beat.button(Role::Reset);
  BeatModel model(view);
  Pairs pairs;
  std::vector<double> frames;
  std::vector<double> modelPart;
  PaintCounter tracePaints(beat.panel(Role::Trace));
  PaintCounter levelPaints(beat.panel(Role::Levels));
  int traceCount = 0;
  int levelCount = 0;
  int frameCount = 0;
  for (auto _ : state) {
    tracePaints.take();
    levelPaints.take();
    const Played program = play(
        beat.density(), 2000, [&] { playButton->click(); }, [&] { reset->click(); });
    const Played yardstick = play(
        bare.plain, 2000, [&] { bare.clock.start(); }, [&] { bare.clock.stop(); });
    traceCount += tracePaints.take();
    levelCount += levelPaints.take();
    frameCount += program.frames;
    modelPart.push_back(model.frames(60));
    pairs.add(program.cpuPerFrame, yardstick.cpuPerFrame);
    frames.push_back(program.frames);
    state.SetIterationTime(program.cpuPerFrame / 1e3);
  }
  pairs.report(state, "frame_ms", "bare_frame_ms");
  state.counters["frames_in_2s"] = spreadOf(frames).median;
  // Of a frame, the part that computes and draws the display lists; the rest is painting.
  state.counters["model_ms"] = spreadOf(modelPart).median;
  // The other panels' paints per frame: the trace's marker moves, the levels stand.
  state.counters["trace_paints"] = frameCount > 0 ? double(traceCount) / frameCount : 0;
  state.counters["levels_paints"] = frameCount > 0 ? double(levelCount) / frameCount : 0;
}
BENCHMARK(BM_BeatFrame)
    ->ArgName("view")
    ->DenseRange(0, 2)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

// The animation of a 1920 x 1080 window for ten seconds against its 30 Hz clock: the
// frames its density panel painted, the frames missed (300 less those), and the CPU time
// of a frame as a share of the frame interval; the bare window's the same.
void BM_BeatProjector10s(benchmark::State& state) {
  const auto view = static_cast<View>(state.range(0));
  BeatWindow beat(view, kProjector);
  BareWindow bare(kProjector);
  QPushButton* playButton = beat.button(Role::Play);
  QPushButton* reset = beat.button(Role::Reset);
  Pairs pairs;
  std::vector<double> missed;
  std::vector<double> share;
  constexpr int kSeconds = 10;
  for (auto _ : state) {
    const Played program = play(
        beat.density(), kSeconds * 1000, [&] { playButton->click(); }, [&] { reset->click(); });
    const Played yardstick = play(
        bare.plain, kSeconds * 1000, [&] { bare.clock.start(); }, [&] { bare.clock.stop(); });
    pairs.add(program.cpuPerFrame, yardstick.cpuPerFrame);
    missed.push_back(std::max(0.0, kSeconds * kClockHertz - program.frames));
    share.push_back(program.cpuPerFrame / (1000 / kClockHertz));
    state.SetIterationTime(program.cpuPerFrame / 1e3);
  }
  pairs.report(state, "frame_ms", "bare_frame_ms");
  state.counters["frames_missed"] = spreadOf(missed).median;
  state.counters["of_30Hz_frame"] = spreadOf(share).median;
}
BENCHMARK(BM_BeatProjector10s)
    ->ArgName("view")
    ->DenseRange(0, 2)
    ->UseManualTime()
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);

// The memory over 10,000 frames, stepped as fast as they are drawn (the step button moves
// the clock and draws, as a frame of the animation does): the resident size after the
// first 1,000, which the caches and the window's buffers have settled in, and its growth
// over the 9,000 after them; the bare window repainted as often.
void BM_BeatMemory10000Frames(benchmark::State& state) {
  const auto view = static_cast<View>(state.range(0));
  BeatWindow beat(view, QSize());
  BareWindow bare(beat.window.size());
  QPushButton* step = beat.button(Role::StepForward);
  const auto frames = [](int count, auto&& frame) {
    for (int i = 0; i < count; ++i) {
      frame();
      QCoreApplication::processEvents();
    }
  };
  for (auto _ : state) {
    frames(1000, [&] { step->click(); });
    const double settled = residentMegabytes();
    const double cpu = cpuMilliseconds([&] { frames(9000, [&] { step->click(); }); });
    const double after = residentMegabytes();
    frames(1000, [&] { bare.plain->repaint(); });
    const double bareSettled = residentMegabytes();
    frames(9000, [&] { bare.plain->repaint(); });
    state.counters["resident_MB"] = settled;
    state.counters["growth_kB"] = (after - settled) * 1024;
    state.counters["bare_growth_kB"] = (residentMegabytes() - bareSettled) * 1024;
    state.SetIterationTime(cpu / 1e3);
  }
}
BENCHMARK(BM_BeatMemory10000Frames)
    ->ArgName("view")
    ->DenseRange(0, 2)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quellor::bench
