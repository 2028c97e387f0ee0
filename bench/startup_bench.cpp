// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up to the first painted window, against a bare Qt window with the same menus that
// paints once, in CPU time, the two taken in turns.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTemporaryFile>
#include <string>

#include "app/window/form1.h"
#include "bench/bare_window/bare_window.h"
#include "bench/measure.h"

namespace quellor::bench {
namespace {

// Whole cold starts as processes, taken in turns with the bare window's: the program in
// script mode reading `input` as its script.
void coldStarts(benchmark::State& state, const std::string& input) {
  Pairs pairs;
  for (auto _ : state) {
    const ChildUsage program = runChild({QUELLOR_EXE, "--script", "-"}, input);
    const ChildUsage bare = runChild({BARE_WINDOW_EXE}, "/dev/null");
    if (!program.ran || !bare.ran) {
      state.SkipWithError("the program or the bare window failed");
      return;
    }
    pairs.add(program.cpuMilliseconds, bare.cpuMilliseconds);
    state.SetIterationTime(program.cpuMilliseconds / 1e3);
  }
  pairs.report(state, "program_ms", "bare_ms");
}

// An empty script: the program shows its window and paints it once before reading the
// script, as the bare window does.
void BM_ColdStart(benchmark::State& state) {
  coldStarts(state, "/dev/null");
}
BENCHMARK(BM_ColdStart)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);

// The same start followed by the first menu choice, the infinite walls: what the first
// painted window leaves for later (the screens' controls, made after the title is painted)
// is counted here.
void BM_ColdStartThenFirstScreen(benchmark::State& state) {
  QTemporaryFile script;
  if (!script.open() || script.write("menu mnuinf\n") < 0 || !script.flush()) {
    state.SkipWithError("the script could not be written");
    return;
  }
  coldStarts(state, script.fileName().toStdString());
}
BENCHMARK(BM_ColdStartThenFirstScreen)
    ->UseManualTime()
    ->Iterations(30)
    ->Unit(benchmark::kMillisecond);

// The same inside one running process, without loading the libraries: create the
// window, show it and let it paint once.
void BM_FirstPaintInProcess(benchmark::State& state) {
  Pairs pairs;
  for (auto _ : state) {
    const double program = cpuMilliseconds([] {
      Form1 window;
      window.resize(Form1::layoutSize() + QSize(0, window.menuBar()->sizeHint().height()));
      window.show();
      QCoreApplication::processEvents();
    });
    const double bare = cpuMilliseconds([] {
      QMainWindow window;
      addProgramMenus(window);
      window.resize(Form1::layoutSize() + QSize(0, window.menuBar()->sizeHint().height()));
      window.show();
      QCoreApplication::processEvents();
    });
    pairs.add(program, bare);
    state.SetIterationTime(program / 1e3);
  }
  pairs.report(state, "program_ms", "bare_ms");
}
BENCHMARK(BM_FirstPaintInProcess)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quellor::bench
