// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window as the person at the screen meets it: how much memory a session of every
// screen and page holds at its peak, and what a full repaint on a projector costs, each
// against a bare Qt window with a menu bar measured in the same run.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryFile>
#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "app/window/form1.h"

extern char** environ;

namespace {

// Every screen shown twice over, then every page scrolled from top to bottom and left by
// its "Return" button, as a student spends a lesson.
std::string lessonScript() {
  std::string script =
      "menu mnuinf\ntype Text2 3\ntype Text4 1\ntype Text6 1\nclick Command1\n"
      "type Text10 1\ntype Text12 2\ntype Text14 1\ntype Text16 0.5\nclick Command2\n"
      "menu mnufin\ntype Text2 20\ntype Text4 5\ntype Text6 100\ntype Text8 4\nclick Command3\n"
      "type Text10 3\ntype Text12 5\ntype Text14 1\ntype Text16 4\nclick Command4\n"
      "menu mnubidimensional\ntype Text4 2\ntype Text8 3\nclick Command5\n"
      "type Text12 3\ntype Text16 2\nclick Command6\n";
  const char* const pages[][3] = {{"mnuinfinitas", "VScroll1", "Command7"},
                                  {"mnufinitas", "VScroll2", "Command8"},
                                  {"mnubidimensionais", "VScroll3", "Command9"}};
  for (const auto& [menu, bar, back] : pages) {
    script += std::string("menu ") + menu + "\n";
    for (int value = 0; value >= -3400; value -= 200) {
      script += std::string("scroll ") + bar + " " + std::to_string(value) + "\n";
    }
    script += std::string("click ") + back + "\n";
  }
  script += "menu mnuconstants\nclick Command9\n";
  return script;
}

// Runs a program to its end with its output discarded; returns its peak resident memory
// in bytes, or 0 when it could not be run or failed.
long peakResident(const std::vector<std::string>& command) {
  std::vector<char*> argv;
  for (const std::string& word : command) {
    argv.push_back(const_cast<char*>(word.c_str()));
  }
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    return 0;
  }
  int status = 0;
  struct rusage usage {};
  if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    return 0;
  }
  return usage.ru_maxrss * 1024L;
}

// Peak memory of the lesson against the bare window, at a device pixel ratio of 1 and 2.
void BM_LessonPeakMemory(benchmark::State& state) {
  const QByteArray ratio = QByteArray::number(state.range(0));
  const QByteArray before = qgetenv("QT_SCALE_FACTOR");
  qputenv("QT_SCALE_FACTOR", ratio);
  QTemporaryFile script;
  if (!script.open()) {
    state.SkipWithError("no temporary file for the script");
    return;
  }
  script.write(QByteArray::fromStdString(lessonScript()));
  script.flush();
  long program = 0;
  long bare = 0;
  for (auto _ : state) {
    program = peakResident({QUELLOR_EXE, "--script", script.fileName().toStdString()});
    bare = peakResident({BARE_WINDOW_EXE});
    if (program == 0 || bare == 0) {
      state.SkipWithError("the program or the bare window failed");
      break;
    }
  }
  if (before.isNull()) {
    qunsetenv("QT_SCALE_FACTOR");
  } else {
    qputenv("QT_SCALE_FACTOR", before);
  }
  state.counters["program_MB"] = static_cast<double>(program) / 1e6;
  state.counters["bare_MB"] = static_cast<double>(bare) / 1e6;
  state.counters["ratio"] = bare > 0 ? static_cast<double>(program) / bare : 0.0;
}
BENCHMARK(BM_LessonPeakMemory)->Arg(1)->Arg(2)->Iterations(3)->Unit(benchmark::kMillisecond);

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
  for (const auto& [entry, text] :
       {std::pair{"Text2", "20"}, {"Text4", "5"}, {"Text6", "100"}, {"Text8", "4"}}) {
    type(window, entry, text);
  }
  click(window, "Command3");
  for (const auto& [entry, text] :
       {std::pair{"Text10", "3"}, {"Text12", "5"}, {"Text14", "1"}, {"Text16", "4"}}) {
    type(window, entry, text);
  }
  click(window, "Command4");
  QCoreApplication::processEvents();
}

// The window's content: the canvas that holds every control and panel. (A repaint of the
// top-level widget alone paints only what its opaque children leave uncovered.)
QWidget& content(quellor::Form1& window) {
  return *window.findChild<QWidget*>(QStringLiteral("Form1"));
}

// Time spent in what it is given to time, summed over a benchmark's iterations.
class Stopwatch {
 public:
  template <typename Work>
  void time(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    spent_ += std::chrono::steady_clock::now() - start;
  }
  double millisecondsEach(const benchmark::State& state) const {
    return std::chrono::duration<double, std::milli>(spent_).count() /
           static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
  }

 private:
  std::chrono::steady_clock::duration spent_{};
};

// The yardstick: a bare window with a menu bar, the same size, with a plain content.
struct BareWindow {
  BareWindow() {
    window.menuBar()->addMenu(QStringLiteral("&Type of box"));
    plain->setAutoFillBackground(true);
    window.setCentralWidget(plain);
    window.resize(kProjector);
    window.show();
    QCoreApplication::processEvents();
  }
  QMainWindow window;
  QWidget* plain = new QWidget;
};

// A full repaint of the window's content, taken in turns with one of the bare window's;
// `between` runs untimed before each of the program's repaints.
template <typename Between>
void projectorRepaints(benchmark::State& state, Between&& between) {
  quellor::Form1 window;
  showDeepWell(window);
  BareWindow bare;
  Stopwatch program;
  Stopwatch yardstick;
  for (auto _ : state) {
    between(window);
    program.time([&] { content(window).repaint(); });
    yardstick.time([&] { bare.plain->repaint(); });
  }
  const double each = program.millisecondsEach(state);
  const double bareEach = yardstick.millisecondsEach(state);
  state.counters["program_ms"] = each;
  state.counters["bare_ms"] = bareEach;
  state.counters["ratio"] = bareEach > 0 ? each / bareEach : 0.0;
  state.counters["of_60Hz_frame"] = each / (1000.0 / 60.0);
}

// After a change of size: every panel replays its display list.
void BM_ProjectorRepaintNewSize(benchmark::State& state) {
  bool shrunk = false;
  projectorRepaints(state, [&](quellor::Form1& window) {
    shrunk = !shrunk;
    window.resize(shrunk ? kProjectorShrunk : kProjector);
  });
}
BENCHMARK(BM_ProjectorRepaintNewSize)->Unit(benchmark::kMillisecond);

// An uncovered window: the panels' pixels are there already.
void BM_ProjectorRepaintExposed(benchmark::State& state) {
  projectorRepaints(state, [](quellor::Form1&) {});
}
BENCHMARK(BM_ProjectorRepaintExposed)->Unit(benchmark::kMillisecond);

}  // namespace
