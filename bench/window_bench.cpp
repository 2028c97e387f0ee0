// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window as the person at the screen meets it: how much memory a lesson over every
// screen and page holds at its peak, and what a full repaint on a projector costs, each
// against a bare Qt window with the program's menus, measured in the same run.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <string>
#include <vector>

#include "app/window/form1.h"
#include "bench/bare_window/bare_window.h"
#include "bench/measure.h"
#include "window/control_table.h"

namespace {

using quellor::bench::ChildUsage;
using quellor::bench::cpuMilliseconds;
using quellor::bench::Pairs;
using quellor::bench::runChild;

// A lesson: each model screen with both sets shown, then its own help page (the only
// help page its menu enables) scrolled from top to bottom and left by its "&Return",
// then the constants page and back. What the screen shows is saved after every step,
// as a student keeping pictures of the lesson does.
std::string lessonScript(const std::string& picture) {
  struct Screen {
    const char* menu;
    const char* upper[4][2];
    const char* showUpper;
    const char* lower[4][2];
    const char* showLower;
    const char* help;
    const char* bar;
    const char* back;
  };
  const Screen screens[] = {
      {"mnuinf",
       {{"Text2", "3"}, {"Text4", "1"}, {"Text6", "1"}, {"Text8", ""}},
       "Command1",
       {{"Text10", "1"}, {"Text12", "2"}, {"Text14", "1"}, {"Text16", "0.5"}},
       "Command2",
       "mnuinfinitas",
       "VScroll1",
       "Command7"},
      {"mnufin",
       {{"Text2", "45"}, {"Text4", "5"}, {"Text6", "100"}, {"Text8", "4"}},
       "Command3",
       {{"Text10", "3"}, {"Text12", "5"}, {"Text14", "1"}, {"Text16", "4"}},
       "Command4",
       "mnufinitas",
       "VScroll2",
       "Command8"},
      {"mnubidimensional",
       {{"Text4", "7"}, {"Text8", "7"}, {nullptr, nullptr}, {nullptr, nullptr}},
       "Command5",
       {{"Text12", "3"}, {"Text16", "2"}, {nullptr, nullptr}, {nullptr, nullptr}},
       "Command6",
       "mnubidimensionais",
       "VScroll3",
       "Command9"},
  };
  const std::string save = "save window " + picture + "\n";
  std::string script;
  const auto step = [&](const std::string& line) { script += line + "\n" + save; };
  const auto typeAll = [&](const char* const(&entries)[4][2]) {
    for (const auto& [entry, text] : entries) {
      if (entry != nullptr && *text != '\0') {
        script += std::string("type ") + entry + " " + text + "\n";
      }
    }
  };
  for (const Screen& s : screens) {
    step(std::string("menu ") + s.menu);
    typeAll(s.upper);
    step(std::string("click ") + s.showUpper);
    typeAll(s.lower);
    step(std::string("click ") + s.showLower);
    step(std::string("menu ") + s.help);
    for (int value = -400; value >= -3400; value -= 400) {
      step(std::string("scroll ") + s.bar + " " + std::to_string(value));
    }
    step(std::string("click ") + s.back);
    step("menu mnuconstants");
    step(std::string("click ") + s.back);
  }
  return script;
}

// Peak memory of the lesson against the bare window, at a device pixel ratio of 1 and 2,
// each process's own peak, the two taken in turns.
void BM_LessonPeakMemory(benchmark::State& state) {
  const QByteArray ratio = QByteArray::number(state.range(0));
  const QByteArray before = qgetenv("QT_SCALE_FACTOR");
  qputenv("QT_SCALE_FACTOR", ratio);
  QTemporaryDir pictures;
  QTemporaryFile script;
  if (!pictures.isValid() || !script.open()) {
    state.SkipWithError("no temporary place for the script and its pictures");
    return;
  }
  script.write(QByteArray::fromStdString(
      lessonScript(pictures.filePath(QStringLiteral("lesson.png")).toStdString())));
  script.flush();
  Pairs pairs;
  for (auto _ : state) {
    const ChildUsage program =
        runChild({QUELLOR_EXE, "--script", script.fileName().toStdString()}, "/dev/null");
    const ChildUsage bare = runChild({BARE_WINDOW_EXE}, "/dev/null");
    if (!program.ran || !bare.ran) {
      state.SkipWithError("the program or the bare window failed");
      break;
    }
    pairs.add(program.peakMegabytes, bare.peakMegabytes);
    state.SetIterationTime(program.cpuMilliseconds / 1e3);
  }
  if (before.isNull()) {
    qunsetenv("QT_SCALE_FACTOR");
  } else {
    qputenv("QT_SCALE_FACTOR", before);
  }
  if (!pictures.isValid() || !QFileInfo::exists(pictures.filePath(QStringLiteral("lesson.png")))) {
    state.SkipWithError("the lesson saved no picture of the window");
  }
  pairs.report(state, "program_MB", "bare_MB");
}
BENCHMARK(BM_LessonPeakMemory)
    ->Arg(1)
    ->Arg(2)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

constexpr QSize kProjector(1920, 1080);
// A size close to the projector's that changes the window's scale factor, so that every
// panel has to draw its list afresh at the next paint.
constexpr QSize kProjectorShrunk(1920, 1040);

void type(quellor::Form1& window, const char* entry, const char* text) {
  if (auto* edit = qobject_cast<QLineEdit*>(window.control(QString::fromLatin1(entry)))) {
    edit->setText(QString::fromLatin1(text));
  }
}

void click(quellor::Form1& window, const char* button) {
  if (auto* push = qobject_cast<QPushButton*>(window.control(QString::fromLatin1(button)))) {
    push->click();
  }
}

// The finite wall with its 45 levels on a 1920 × 1080 window: the busiest screen.
void showDeepWell(quellor::Form1& window) {
  window.resize(kProjector);
  window.show();
  window.menuItem(QStringLiteral("mnufin"))->trigger();
  using quellor::Role;
  using quellor::Row;
  const auto entry = [](Row row, Role role) {
    return quellor::nameOf(quellor::Screen::FiniteWall, row, role);
  };
  const auto show = [](Row row) {
    return quellor::nameOf(quellor::Screen::FiniteWall, row, Role::Show,
                           quellor::ControlKind::Button);
  };
  for (const auto& [role, text] :
       {std::pair{Role::Level, "20"}, {Role::L, "5"}, {Role::m, "100"}, {Role::U, "4"}}) {
    type(window, entry(Row::Upper, role), text);
  }
  click(window, show(Row::Upper));
  for (const auto& [role, text] :
       {std::pair{Role::Level, "3"}, {Role::L, "5"}, {Role::m, "1"}, {Role::U, "4"}}) {
    type(window, entry(Row::Lower, role), text);
  }
  click(window, show(Row::Lower));
  QCoreApplication::processEvents();
}

// The window's content: the canvas that holds every control and panel. (A repaint of the
// top-level widget alone paints only what its opaque children leave uncovered.)
QWidget& content(quellor::Form1& window) {
  return *window.findChild<QWidget*>(QStringLiteral("Form1"));
}

// The yardstick: a bare window with the program's menus, the same size, with a plain
// content.
struct BareWindow {
  BareWindow() {
    quellor::bench::addProgramMenus(window);
    plain->setAutoFillBackground(true);
    window.setCentralWidget(plain);
    window.resize(kProjector);
    window.show();
    QCoreApplication::processEvents();
  }
  QMainWindow window;
  QWidget* plain = new QWidget;
};

// A full repaint of the window's content, taken in turns with one of the bare window's,
// in CPU time; `between` runs untimed before each of the program's repaints.
template <typename Between>
void projectorRepaints(benchmark::State& state, Between&& between) {
  quellor::Form1 window;
  showDeepWell(window);
  BareWindow bare;
  Pairs pairs;
  for (auto _ : state) {
    between(window);
    const double program = cpuMilliseconds([&] { content(window).repaint(); });
    const double yardstick = cpuMilliseconds([&] { bare.plain->repaint(); });
    pairs.add(program, yardstick);
    state.SetIterationTime(program / 1e3);
  }
  pairs.report(state, "program_ms", "bare_ms");
  state.counters["of_60Hz_frame"] = state.counters["program_ms"] / (1000.0 / 60.0);
}

// After a change of size: every panel replays its display list.
void BM_ProjectorRepaintNewSize(benchmark::State& state) {
  bool shrunk = false;
  projectorRepaints(state, [&](quellor::Form1& window) {
    shrunk = !shrunk;
    window.resize(shrunk ? kProjectorShrunk : kProjector);
  });
}
BENCHMARK(BM_ProjectorRepaintNewSize)
    ->UseManualTime()
    ->Iterations(40)
    ->Unit(benchmark::kMillisecond);

// An uncovered window: the panels' pixels are there already.
void BM_ProjectorRepaintExposed(benchmark::State& state) {
  projectorRepaints(state, [](quellor::Form1&) {});
}
BENCHMARK(BM_ProjectorRepaintExposed)
    ->UseManualTime()
    ->Iterations(40)
    ->Unit(benchmark::kMillisecond);

}  // namespace
