// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QProcess>

#include "app/form1.h"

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

// Whole cold starts as processes, up to the first painted window: the program in
// script mode with an empty script, and a bare Qt window doing the same.
void coldStart(benchmark::State& state, const QString& program, const QStringList& arguments) {
  for (auto _ : state) {
    QProcess process;
    process.start(program, arguments);
    process.waitForStarted();
    process.closeWriteChannel();
    process.waitForFinished();
  }
}

void BM_ProgramColdStart(benchmark::State& state) {
  coldStart(state, QStringLiteral(QUELLOR_EXE), {QStringLiteral("--script"), QStringLiteral("-")});
}
BENCHMARK(BM_ProgramColdStart)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_BareWindowColdStart(benchmark::State& state) {
  coldStart(state, QStringLiteral(BARE_WINDOW_EXE), {});
}
BENCHMARK(BM_BareWindowColdStart)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
