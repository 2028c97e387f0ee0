// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <span>

#include "superview/beat_controls.h"
#include "window/control_table.h"
#include "window/screen_controls.h"
#include "window/screen_logic.h"

// Every screen of the program, once: its number and how its logic is made over the
// window's controls. Adding a screen is a physics home, its screen logic, its rows in the
// layout table and one entry here; the window does not change.
namespace quellor {

// How a model screen's shown sets start its box's superposition view: the view's entry
// `view` takes the text that `row` of the model screen showed for `model`. Where that row
// shows nothing (the lower set not shown yet), it takes the text the rule for
// `otherwise` gave, one level higher when `next`, or keeps its own.
struct SeedRule {
  Role view;
  Row row;
  Role model;
  Role otherwise = Role::None;
  bool next = false;
};

struct ScreenRegistration {
  Screen screen;
  // The menu item that opens it (its public name), the menu it lies in, and its caption,
  // in English, marked for translation in `captionContext`.
  const char* menuItem;
  const char* menu;
  const char* captionContext;
  const char* caption;
  // Binds the screen's controls and makes its logic. The superposition views share one
  // set of controls, bound once.
  std::unique_ptr<ScreenLogic> (*make)(NamedControls& window, const BeatControls& views);
  // A model screen's superposition view and how its shown sets start it; the title for
  // a screen that has none.
  Screen watchedIn = Screen::Title;
  std::span<const SeedRule> seed = {};
};

std::span<const ScreenRegistration> screenRegistry();
// The registration of a screen; nullptr for the title.
const ScreenRegistration* registrationOf(Screen screen);

}  // namespace quellor
