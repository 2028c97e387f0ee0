// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "superview/beat_controls.h"
#include "window/control_table.h"
#include "window/screen_controls.h"
#include "window/screen_logic.h"

// The floor between a host and the screens, without a toolkit. The host (the Qt window,
// a test's stand-in window, a web page) makes the controls of the layout tables, then
// forwards what the user does: a menu item opens a screen, a "Show" shows a row, the
// clock ticks, the language changes. The session owns every screen of the registry and
// knows which one is open; what each screen shows is that screen's own.
namespace quellor {

class Session {
 public:
  // Binds every screen of the registry to the window's controls. Throws
  // std::out_of_range when the window lacks one, a fault found at start-up.
  explicit Session(NamedControls& window);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Leaves the screen open and opens `screen`. Returns its logic, or nullptr for a screen
  // that is not registered (the title), which leaves nothing open.
  ScreenLogic* open(Screen screen);
  // The screen open, as the window reports it (0 the title), and its logic.
  Screen screen() const { return screen_; }
  ScreenLogic* current() const { return current_; }
  ScreenLogic* logic(Screen screen) const;

  // The "Show" of a row of the screen open; nothing when none is open.
  void show(Row row);
  // The language changed to one whose decimal separator is `separator`. Every entry of
  // every screen, on the window or kept by a screen, is rewritten so that it reads as it
  // was meant in the new language (a comma becomes the period when the new language
  // reads only the period), then the screen open draws what it shows again.
  void languageChanged(char separator);

  // Whether the screen open can start its box's superposition view from what it shows:
  // a model screen whose upper set is shown.
  bool canWatchInTime() const;
  // Opens that view with the levels and the box the model screen shows (the upper set's
  // box and level, the lower set's level or the next one up) and shows it. Nothing
  // happens, and false, when the screen open cannot.
  bool watchInTime();

 private:
  NamedControls& window_;
  BeatControls views_;
  std::vector<std::pair<Screen, std::unique_ptr<ScreenLogic>>> screens_;
  Screen screen_ = Screen::Title;
  ScreenLogic* current_ = nullptr;
  // The decimal separator the entries were last written with.
  char entrySeparator_;
};

}  // namespace quellor
