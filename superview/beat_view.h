// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "numbers/entry_rule.h"
#include "plot/panel_facts.h"
#include "superpose/superposition.h"
#include "superview/beat_controls.h"
#include "window/screen_logic.h"
#include "window/view_screens.h"

// The screen logic the superposition views share, without a toolkit: the clock, the
// entries every view has (weight, phase, speed), what a view keeps while another screen
// uses the controls, the trace and the level panel at one instant, and what the panels
// tell a listener. What differs from box to box (its entries, its superposition, its
// density panel, its words) is each view's own, in its own file (infinite_walls_beat,
// finite_wall_beat, square_box_beat); nothing here asks which view it is.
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

// The text an entry holds when its view is opened for the first time.
struct StartingText {
  Role role;
  const char* text;
};

class BeatView : public ScreenLogic {
 public:
  BeatView(View view, const BeatControls& ui) : view_(view), ui_(ui) {}

  // Opens the view with the clock at t = 0. The first time, its entries get their
  // starting values (a beat worth watching) and that set is shown; after that, they get
  // back what they held when the view was left, typed or shown, and the set last shown
  // there is drawn again, without reading the entries.
  void open() override;
  // Keeps the texts of the view's entries for its next opening: the views share their
  // controls, so another screen may change them unseen.
  void leave() override;
  // Reads the entries, writes back what was used, sets the clock to t = 0 and draws.
  void show(Row row) override;
  // Draws the shown set again at the same instant, every panel in the language spoken.
  void redraw() override;
  void rewriteKeptTexts(std::string (*rewrite)(std::string)) override;

  bool hasClock() const override { return true; }
  double time() const override { return t_; }
  // Sets the clock and draws that instant. `still` says the clock stands (a pause, a
  // step, a script's `time`, a show): then the density panel's summary also tells the
  // values at this instant; while playing it tells only what oscillates, so that it does
  // not change with every frame.
  void setTime(double t, bool still) override;
  // Reads the speed entry: the rate at which the clock runs from now on.
  void startClock() override;
  // Moves the clock on by `seconds` of real time at the speed last read, and draws.
  void advance(double seconds) override;
  // One step of kStepsPerPeriod to a period, forward (+1) or back (-1), and draws.
  void step(int direction) override;
  // What the density panel tells a listener: what oscillates, between which values and
  // with which period, and, when `still`, the values now.
  std::string spokenSummary(bool still) const override;

  View view() const { return view_; }
  // The period in atomic units; +infinity when the density does not move.
  double period() const;
  bool moves() const;
  // The clock's advance in atomic units per real second, at the speed read when the set
  // was shown or the clock last started.
  double clockRate() const { return rate_; }
  // The panels' still parts (their axes and captions) are drawn again with the next
  // frame.
  void redrawStillParts() { stillDrawn_ = false; }

 protected:
  const BeatControls& ui() const { return ui_; }
  // The weight of the first state (0..1) and the phase in degrees, as the last show read
  // them.
  double weight() const { return w_; }
  double phaseDegrees() const { return phaseDegrees_; }
  // "w1 = 50%, phase = 0°" of a set's words.
  std::pair<std::string, std::string> weightAndPhaseWords() const;

  // What each view says of itself.
  virtual std::span<const StartingText> startingTexts() const = 0;
  // Reads the view's own entries (not the weight, phase and speed) and writes back the
  // values used.
  virtual void readEntries() = 0;
  // Makes the superposition of the values read, with the phase in radians, under the
  // busy cursor; a view that must tell something first releases it.
  virtual void superpose(double phaseRadians, BusyScope& busy) = 0;
  virtual double periodOfSet() const = 0;
  virtual double crossWeight() const = 0;
  // The value the trace follows, with its name and whether it is a probability.
  virtual Beat tracedBeat() const = 0;
  virtual std::string tracedName() const = 0;
  virtual bool tracedIsProbability() const = 0;
  // The top of the trace's scale when the traced value is not a probability.
  virtual double tracedTop() const = 0;
  // The second value the copied table follows, with its column's name.
  virtual Beat secondBeat() const = 0;
  virtual std::string secondName() const = 0;
  // The set in words: "levels 1 and 2 between two infinite walls, L = 1, …".
  virtual std::string setWords() const = 0;
  // The summary of a density that moves, and its values at the instant t.
  virtual std::string movingWords(double T) const = 0;
  virtual std::string nowWords(double t) const = 0;
  // The two states are different but of one energy: the density stands although both
  // are present.
  virtual bool sameEnergy() const { return false; }
  virtual void drawDensity(PlotSurface& panel, bool whole) = 0;
  // The two marked energies; the top of the level panel's scale, from 1.3 times the
  // higher of them (a view may raise it to show what its box has above the levels);
  // what the box draws on the level panel besides its levels; the box's other levels
  // below the top.
  virtual std::pair<double, double> energies() const = 0;
  // The names of the two marked levels by their quantum numbers: "n = 3", "(1, 2)".
  virtual std::pair<std::string, std::string> levelNames() const = 0;
  virtual double levelsTop(double top) const { return top; }
  virtual void drawLevelMarks(PlotSurface& panel, double top) const {
    (void)panel;
    (void)top;
  }
  virtual std::vector<double> otherLevels(double top) const = 0;
  // The part of a picture's file name that names the set: "_n1_n2_L1_m1".
  virtual std::string fileStemOfSet() const = 0;
  // The view has nothing to show (the finite wall without a bound state), and why.
  virtual bool nothingShown() const { return false; }
  virtual std::string whyNothingShown() const { return {}; }

  // A probability in words, or a value with four digits.
  std::string valueWords(double v) const;
  // "%1 swings between %2 and %3." of a value that moves, "%1 stays at %2." of one that
  // cannot (its beat term vanishes), as one sentence; a probability in percent.
  std::string swingWords(const std::string& name, const Beat& beat, bool probability) const;
  // "Probability density of the superposition of …: it oscillates with the period …".
  std::string oscillationWords(double T) const;

 private:
  void readCommonEntries();
  void drawAt(bool still);
  void drawTrace(PlotSurface& panel, bool whole) const;
  void drawLevels(PlotSurface& panel) const;
  void describePanels() const;
  ValueTable periodTable() const;
  ValueTable levelsTable() const;

  View view_;
  const BeatControls& ui_;
  bool opened_ = false;
  bool open_ = false;
  double t_ = 0;
  double w_ = 0.5;
  double phaseDegrees_ = 0;
  double rate_ = 0;
  bool levelsStale_ = true;
  // Whether the panels' still parts are drawn for the set and the language shown.
  bool stillDrawn_ = false;
  ValueTable periodTable_;
  // The entries' texts when the view was left.
  std::vector<std::pair<Role, std::string>> keptTexts_;
};

// Time in words and on the clock: "t = 0.1061 a.u. = 0.002567 fs".
std::string clockText(double t);
// A value with four significant digits, in plain decimal form or, far from 1, with an
// exponent ("5.093e-12"): never 0 unless it is 0. In the decimal style of the language
// spoken.
std::string fourDigits(double value);

}  // namespace quellor
