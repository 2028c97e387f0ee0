// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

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
  // Opens a view with the clock at t = 0. The first time, its entries get their starting
  // values (a beat worth watching) and that set is shown; after that, they get back what
  // they held when the view was left, typed or shown, and the set last shown there is
  // drawn again, without reading the entries. Opening a view leaves the one open.
  void open(View view, const BeatControls& ui);
  // Keeps the texts of the open view's entries and its shown set for its next opening.
  // The views share their controls: the window calls this before another screen uses
  // them or a view's entries may change unseen. Nothing happens when no view is open.
  void leave(const BeatControls& ui);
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
  // The panels' still parts (their axes and captions) are drawn again with the next
  // frame: the language changed while the clock runs.
  void redrawStillParts() { stillDrawn_ = false; }
  // One step of kStepsPerPeriod to a period, forward (+1) or back (-1), and draws.
  void step(int direction, const BeatControls& ui);
  // The clock's advance in atomic units per real second at the speed read now.
  double clockRate(const BeatControls& ui) const;

  // What the density panel tells a listener: what oscillates, between which values and
  // with which period, and, when `still`, the values now.
  std::string spokenSummary(bool still) const;

 private:
  void readEntries(const BeatControls& ui);
  void drawAt(const BeatControls& ui, bool still);
  void drawLineDensity(PlotSurface& panel, bool whole) const;
  void drawSquareDensity(PlotSurface& panel);
  void drawTrace(PlotSurface& panel, bool whole) const;
  void drawLevels(PlotSurface& panel) const;
  void describePanels(const BeatControls& ui) const;
  // The value the trace follows: P(x < A) on the infinite walls, P(x > L) on the finite
  // wall, <x> on the square box.
  Beat tracedBeat() const;
  std::string tracedName() const;
  std::string setWords() const;
  ValueTable periodTable() const;

  // What a show read from the entries, as written back, and the superposition it made.
  struct ShownSet {
    bool noLevels = false;
    int n1 = 1;
    int n2 = 2;
    int nx1 = 1;
    int ny1 = 1;
    int nx2 = 2;
    int ny2 = 1;
    double w = 0.5;
    double phaseDegrees = 0;
    double L = 1;
    double m = 1;
    double A = 0.5;
    double U = 4;
    LineSuperposition line;
    SquareSuperposition square;
    ValueTable periodTable;
  };
  // What a view had when it was left.
  struct KeptView {
    bool opened = false;
    std::vector<std::pair<ViewRole, std::string>> texts;
    ShownSet set;
  };

  View view_ = View::InfiniteWalls;
  bool open_ = false;
  double t_ = 0;
  bool levelsStale_ = true;
  // Whether the panels' still parts are drawn for the set and the language shown.
  bool stillDrawn_ = false;
  ShownSet set_;
  std::array<KeptView, std::size(kViews)> kept_;
  SurfaceWindow surfaceWindow_;
};

// Time in words and on the clock: "t = 0.1061 a.u. = 0.002567 fs".
std::string clockText(double t);
// A value with four significant digits in plain decimal form, whatever the locale.
std::string fourDigits(double value);

}  // namespace quellor
