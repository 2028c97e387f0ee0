// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "numbers/entry_rule.h"
#include "plot/panel_facts.h"
#include "render3d/surface_window.h"
#include "superpose/superposition.h"
#include "superview/beat_controls.h"
#include "window/view_table.h"

// The screen logic of the superposition views, without a toolkit: the entries read by the
// program's reading rule with their limits written back, the superposition they ask for
// (superpose/), the clock, and the three panels drawn at one instant. The window calls
// it from its menu items, its buttons and its animation timer; the script mode through
// the same controls and its `time` command.
namespace quellor {

// The entries of the views and their limits beyond those of the model screens' rules,
// which the views take as they are (n, L, m, A of the infinite walls; n, L, m, U of the
// finite wall; nx, ny of the square box).
// clang-format off
inline constexpr EntryRule kWeightEntry{EntryRounding::TwoDecimals, {0, 0, "0"}, true, EntryLimit{100, 100, "100"}};
inline constexpr EntryRule kPhaseEntry{EntryRounding::TwoDecimals, {-360, -360, "-360"}, true, EntryLimit{360, 360, "360"}};
inline constexpr EntryRule kSpeedEntry{EntryRounding::TwoDecimals, {0.1f, 0.1, "0.1"}, true, EntryLimit{50, 50, "50"}};
// clang-format on

// One step of the step buttons: this fraction of a period.
inline constexpr double kStepsPerPeriod = 40;

class BeatView {
 public:
  // Opens a view: its entries get their starting values (a beat worth watching), the
  // clock stands at t = 0 and the panels show that instant.
  void open(View view, const BeatControls& ui);
  // Reads the entries, writes back what was used, sets the clock to t = 0 and draws.
  void show(const BeatControls& ui);

  View view() const { return view_; }
  double time() const { return t_; }
  // The period in atomic units; +infinity when the density does not move.
  double period() const;
  bool moves() const;

  // Sets the clock and draws that instant. `still` says the clock stands (a pause, a
  // step, a script's `time`, a show): then the density panel's summary also tells the
  // values at this instant; while playing it tells only what oscillates, so that it does
  // not change with every frame.
  void setTime(double t, const BeatControls& ui, bool still);
  // Moves the clock on by `seconds` of real time at the speed of the entry, and draws.
  void advance(double seconds, const BeatControls& ui);
  // One step of kStepsPerPeriod to a period, forward (+1) or back (-1), and draws.
  void step(int direction, const BeatControls& ui);
  // The clock's advance in atomic units per real second at the speed read now.
  double clockRate(const BeatControls& ui) const;

  // What the density panel tells a listener: what oscillates, between which values and
  // with which period, and, when `still`, the values now.
  std::string spokenSummary(bool still) const;

 private:
  struct Reading;
  void readEntries(const BeatControls& ui);
  void drawAt(const BeatControls& ui, bool still);
  void drawLineDensity(PlotSurface& panel) const;
  void drawSquareDensity(PlotSurface& panel);
  void drawTrace(PlotSurface& panel) const;
  void drawLevels(PlotSurface& panel) const;
  void describePanels(const BeatControls& ui) const;
  // The value the trace follows: P(x < A) on the infinite walls, P(x > L) on the finite
  // wall, <x> on the square box.
  Beat tracedBeat() const;
  std::string tracedName() const;
  std::string setWords() const;
  ValueTable periodTable() const;

  View view_ = View::InfiniteWalls;
  double t_ = 0;
  bool levelsStale_ = true;
  bool noLevels_ = false;
  // What the last show read.
  int n1_ = 1;
  int n2_ = 2;
  int nx1_ = 1;
  int ny1_ = 1;
  int nx2_ = 2;
  int ny2_ = 1;
  double w_ = 0.5;
  double phaseDegrees_ = 0;
  double L_ = 1;
  double m_ = 1;
  double A_ = 0.5;
  double U_ = 4;
  LineSuperposition line_;
  SquareSuperposition square_;
  ValueTable periodTable_;
  SurfaceWindow surfaceWindow_;
};

// Time in words and on the clock: "t = 0.1061 a.u. = 0.002567 fs".
std::string clockText(double t);
// A value with four significant digits in plain decimal form, whatever the locale.
std::string fourDigits(double value);

}  // namespace quellor
