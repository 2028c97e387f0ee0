// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/measure.h"

#include <QProcess>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <ctime>
#include <sstream>

#include "numbers/single_precision.h"

namespace quellor::bench {

// Adds whole seconds and nanoseconds as milliseconds, e.g. 2 s and 500000000 ns give 2500 ms.
double processCpuMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

int plainScan() {
  const double L = 5;
  const double twoM = 2.0 * 100;
  const double U = 4;
  // The step and the end are rounded to single precision, and each E is advanced in double and
  // rounded back, so the grid is the one a single-precision scan visits.
  const float step = toSingle(0.00001);
  const float end = toSingle(U - 0.00002);
  int count = 0;
  float previous = 0;
  for (float E = step; E <= end; E = toSingle(static_cast<double>(E) + step)) {
    const float f = toSingle(std::tan(L * std::sqrt(twoM * E)) + std::sqrt(E / (U - E)));
    // The bool adds 1 only on a change from strictly negative to strictly positive; because
    // previous starts at 0, the first point can never count.
    count += previous < 0 && f > 0;
    previous = f;
  }
  return count;
}

void Pairs::add(double program, double reference) {
  program_.push_back(program);
  reference_.push_back(reference);
}

// The sample is taken by value, so sorting leaves the caller's vector untouched; an empty sample
// gives all zeros.
Spread spreadOf(std::vector<double> sample) {
  if (sample.empty()) {
    return {};
  }
  std::sort(sample.begin(), sample.end());
  // Quartiles by linear interpolation between the order statistics.
  const auto at = [&](double q) {
    // With five values, q = 0.25 gives position 1.0 and so exactly sample[1]; with four values, q
    // = 0.5 gives 1.5, the mean of sample[1] and sample[2]; with one value, above is clamped to
    // index 0.
    const double position = q * static_cast<double>(sample.size() - 1);
    const auto below = static_cast<std::size_t>(std::floor(position));
    const std::size_t above = std::min(below + 1, sample.size() - 1);
    const double part = position - static_cast<double>(below);
    return sample[below] * (1 - part) + sample[above] * part;
  };
  return {at(0.25), at(0.5), at(0.75)};
}

void Pairs::report(benchmark::State& state, const std::string& name,
                   const std::string& reference) const {
  // A pair whose reference is not positive is left out of the ratios but still counts in both
  // medians and in "pairs".
  std::vector<double> ratios;
  for (std::size_t i = 0; i < program_.size(); ++i) {
    if (reference_[i] > 0) {
      ratios.push_back(program_[i] / reference_[i]);
    }
  }
  const Spread ratio = spreadOf(ratios);
  state.counters[name] = spreadOf(program_).median;
  state.counters[reference] = spreadOf(reference_).median;
  state.counters["ratio"] = ratio.median;
  state.counters["ratio_low"] = ratio.low;
  state.counters["ratio_high"] = ratio.high;
  state.counters["pairs"] = static_cast<double>(program_.size());
}

// The helper gets the input file first and the command after it; waitForFinished(-1) waits with no
// time limit, and any failure returns a ChildUsage with ran false.
ChildUsage runChild(const std::vector<std::string>& command, const std::string& input) {
  QStringList arguments{QString::fromStdString(input)};
  for (const std::string& word : command) {
    arguments << QString::fromStdString(word);
  }
  QProcess helper;
  helper.start(QStringLiteral(CHILD_USAGE_EXE), arguments);
  if (!helper.waitForFinished(-1) || helper.exitStatus() != QProcess::NormalExit ||
      helper.exitCode() != 0) {
    return {};
  }
  std::istringstream line(helper.readAllStandardOutput().toStdString());
  long peakKib = 0;
  long user = 0;
  long system = 0;
  int exitCode = -1;
  // The measured program's own exit code must be 0 as well, not just the helper's.
  if (!(line >> peakKib >> user >> system >> exitCode) || exitCode != 0) {
    return {};
  }
  // KiB times 1024 over 1e6 gives decimal megabytes, e.g. 51200 KiB is 52.4288 MB; user plus
  // system microseconds over 1e3 gives milliseconds.
  return {true, static_cast<double>(peakKib) * 1024 / 1e6,
          static_cast<double>(user + system) / 1e3};
}

}  // namespace quellor::bench
