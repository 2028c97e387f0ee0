// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What every benchmark of a user's wait shares: CPU time rather than the wall clock
// (which wanders by tens of milliseconds on a shared machine), the program and its
// reference taken in turns so that both meet the same machine, and medians with their
// spread rather than means.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace quellor::bench {

// CPU time of this process, all threads, in milliseconds.
double processCpuMilliseconds();

// CPU time the work takes in this process, in milliseconds.
template <typename Work>
double cpuMilliseconds(Work&& work) {
  const double start = processCpuMilliseconds();
  work();
  return processCpuMilliseconds() - start;
}

// The plain scan a fixed-step bound-state search makes of the finite wall's energy
// range for L = 5, m = 100, U = 4: f(E) = tan(L sqrt(2mE)) + sqrt(E/(U - E)) once on
// each point of the single-precision grid E = 1e-5, 2e-5, ... up to U - 2e-5, a level
// counted where f turns from negative to positive, nothing refined. Returns the number
// of levels, 45. The yardstick for the finite wall's press: it is the work the press
// would do without a search that skips ahead.
int plainScan();

// Pairs of measurements, one of the program and one of its reference, taken in turns.
class Pairs {
 public:
  void add(double program, double reference);
  // Sets the counters NAME (the program's median), REFERENCE (the reference's median),
  // "ratio" (the median of the pairs' ratios) and "ratio_low" and "ratio_high" (its
  // first and third quartiles: the noise), and "pairs".
  void report(benchmark::State& state, const std::string& name, const std::string& reference) const;
  bool empty() const { return program_.empty(); }

 private:
  std::vector<double> program_;
  std::vector<double> reference_;
};

// The median and the quartiles of a sample.
struct Spread {
  double low = 0;
  double median = 0;
  double high = 0;
};
Spread spreadOf(std::vector<double> sample);

// What a program run to its end used by itself, measured from a separate small
// process: its peak resident size and its CPU time (user and system).
struct ChildUsage {
  bool ran = false;  // it ran and exited with status 0
  double peakMegabytes = 0;
  double cpuMilliseconds = 0;
};
// `input` becomes the program's standard input; its output is discarded.
ChildUsage runChild(const std::vector<std::string>& command, const std::string& input);

}  // namespace quellor::bench
