// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMenuBar>
#include <QProcess>

#include "app/window/form1.h"

namespace {

// From nothing to the first painted window, inside one process: create, show, and
// paint the whole window once into an image.
void BM_Form1FirstPaint(benchmark::State& state) {
  for (auto _ : state) {
    quellor::Form1 window;
    window.resize(quellor::Form1::layoutSize() + QSize(0, window.menuBar()->sizeHint().height()));
    window.show();
    benchmark::DoNotOptimize(window.grab());
  }
}
BENCHMARK(BM_Form1FirstPaint)->Unit(benchmark::kMillisecond);

// The same for a bare window of the same size with one menu: the yardstick.
void BM_BareWindowFirstPaint(benchmark::State& state) {
  for (auto _ : state) {
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&Type of box"));
    window.resize(quellor::Form1::layoutSize() + QSize(0, window.menuBar()->sizeHint().height()));
    window.show();
    benchmark::DoNotOptimize(window.grab());
  }
}
BENCHMARK(BM_BareWindowFirstPaint)->Unit(benchmark::kMillisecond);

// Whole cold starts as processes, up to the first painted window: the program in script
// mode with an empty script, and a bare Qt window doing the same, taken in turns so that
// both meet the same machine.
qint64 coldStartNanoseconds(const QString& program, const QStringList& arguments) {
  QElapsedTimer clock;
  clock.start();
  QProcess process;
  process.start(program, arguments);
  process.waitForStarted();
  process.closeWriteChannel();
  process.waitForFinished();
  return clock.nsecsElapsed();
}

void BM_ColdStart(benchmark::State& state) {
  qint64 program = 0;
  qint64 bare = 0;
  for (auto _ : state) {
    program += coldStartNanoseconds(QStringLiteral(QUELLOR_EXE),
                                    {QStringLiteral("--script"), QStringLiteral("-")});
    bare += coldStartNanoseconds(QStringLiteral(BARE_WINDOW_EXE), {});
  }
  const auto runs = static_cast<double>(state.iterations());
  state.counters["program_ms"] = static_cast<double>(program) / 1e6 / runs;
  state.counters["bare_ms"] = static_cast<double>(bare) / 1e6 / runs;
  state.counters["ratio"] =
      bare > 0 ? static_cast<double>(program) / static_cast<double>(bare) : 0.0;
}
BENCHMARK(BM_ColdStart)->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace
