// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "window/control_table.h"

// The one contract every screen of the program keeps, model screen and superposition view
// alike, without a toolkit. A host (the Qt window, a test's stand-in window, a web page)
// binds a screen's controls once, then only forwards what the user did: opening the
// screen from its menu item, a "Show", a tick of the clock, a change of language. What a
// screen shows is its own state: the values its last "Show" drew, kept by the screen and
// never read back from a widget.
namespace quellor {

class ScreenLogic {
 public:
  virtual ~ScreenLogic() = default;

  // The screen is opened from its menu item. A model screen starts empty; a view gives
  // back what it held when it was left, or its starting set the first time.
  virtual void open() = 0;
  // Another screen takes the window's controls: keep what must be given back.
  virtual void leave() {}
  // The "Show" of a row (a view has one row, the upper).
  virtual void show(Row row) = 0;
  // The language changed and every entry now reads in it: each set this screen has shown
  // is drawn again from its own values, so that words and numbers follow the language.
  // What has been typed since, not yet shown, stays in the entries.
  virtual void redraw() = 0;
  // Every entry text the screen keeps for later (a view's entries while another screen
  // uses the controls, the texts a "Show" wrote back) goes through `rewrite`: a change of
  // the decimal separator must reach them as it reaches the entries on the window.
  virtual void rewriteKeptTexts(std::string (*rewrite)(std::string)) { (void)rewrite; }

  // The clock of a screen that moves in time; a model screen has none.
  virtual bool hasClock() const { return false; }
  virtual double time() const { return 0; }
  // Sets the clock and draws that instant; `still` says the clock stands.
  virtual void setTime(double t, bool still) {
    (void)t;
    (void)still;
  }
  // The clock starts to run: how fast is read now, once, so that no frame reads an entry.
  virtual void startClock() {}
  // Moves the clock on by `seconds` of real time and draws a frame.
  virtual void advance(double seconds) { (void)seconds; }
  // One step of the clock, forward (+1) or back (-1).
  virtual void step(int direction) { (void)direction; }

  // The text a row's entry of `role` held when the row was last shown, as written back;
  // nothing when the row has not been shown since the screen opened, or has no such entry.
  virtual std::optional<std::string> shownText(Row row, Role role) const {
    (void)row;
    (void)role;
    return std::nullopt;
  }

  // What the screen's main panel tells a listener now; empty where the panels describe
  // themselves from their drawings.
  virtual std::string spokenSummary(bool still) const {
    (void)still;
    return {};
  }
};

}  // namespace quellor
