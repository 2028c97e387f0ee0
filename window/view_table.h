// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "window/layout_kinds.h"
#include "window/twips.h"

// The layout table of the superposition views, beside the model screens' table and
// apart from it: the views add controls and never change a model screen's. Each control
// is one row: its public name (`n1`, `Density`, `Play`), its kind and place in twips, the
// views that show it and its role there. A control that several views show is one
// control with one place (`L` on the infinite walls and on the finite wall), so a name
// always finds the control of the view that is showing. The accessible names, the tab
// order and the first entry are derived from it.
namespace quellor {

// The three views, one per box.
enum class View : std::uint8_t { InfiniteWalls, FiniteWall, SquareBox };

inline constexpr View kViews[] = {View::InfiniteWalls, View::FiniteWall, View::SquareBox};

// Which views show a control.
enum ViewFlag : unsigned {
  kNoView = 0,
  kInfiniteWallsView = 1,
  kFiniteWallView = 2,
  kSquareBoxView = 4,
  kLineViews = kInfiniteWallsView | kFiniteWallView,
  kAllViews = 7,
};

ViewFlag flagOf(View view);

// What a control is on the views that show it. An entry and its label share the role.
enum class ViewRole : std::uint8_t {
  None,
  n1,     // the level of the first state (one-dimensional views)
  n2,     // the level of the second state
  w1,     // the weight of the first state, in percent
  phase,  // the relative phase, in degrees
  L,
  m,
  A,  // the interval end of the infinite walls
  U,  // the step height of the finite wall
  nx1,
  ny1,
  nx2,
  ny2,
  Speed,        // how fast the clock runs while playing
  Time,         // the clock, in atomic units and femtoseconds
  Show,         // reads the entries and draws t = 0
  Play,         // starts or pauses the clock (Space)
  StepBack,     // one step of the clock back
  StepForward,  // one step of the clock on
  Reset,        // the clock back to t = 0
  Density,      // |Psi(x, t)|^2 with its probability; the surface on the square box
  Trace,        // P or <x> over one period, a marker at the current time
  Levels,       // the level diagram with the two levels marked
};

struct ViewControlDesign {
  const char* name;  // the public name the script mode and the window dump use
  ControlKind kind;
  int left;
  int top;
  int width;
  int height;
  unsigned views;  // ViewFlag bits
  ViewRole role;
  const char* text;    // caption of labels and buttons
  const char* spoken;  // what a screen reader calls an entry, button or panel

  bool shownOn(View view) const { return (views & flagOf(view)) != 0; }
};

std::span<const ViewControlDesign> viewControls();

// The control of `kind` that plays `role`. Throws std::out_of_range when the table has
// none, a fault of the program found at start-up.
const ViewControlDesign& viewControl(ViewRole role, ControlKind kind = ControlKind::Entry);
inline const char* viewNameOf(ViewRole role, ControlKind kind = ControlKind::Entry) {
  return viewControl(role, kind).name;
}

// Whether a name is one of the views' controls.
bool isViewControl(std::string_view name);

// What belongs to each view besides its controls: the screen number the window reports
// while it shows, the model screen of its box and its name in words and in file names.
// Its menu item is the registry's (session/screen_registry.h), as every screen's.
struct ViewScreen {
  View view;
  Screen screen;
  Screen box;            // the model screen of the same box, whose page "Return" the view borrows
  const char* words;     // "two infinite walls"
  const char* fileStem;  // "beat-infinite-walls"
};

std::span<const ViewScreen> viewScreens();
const ViewScreen& viewScreen(View view);
// The view a screen number stands for; nullptr for the title and the model screens.
const ViewScreen* viewScreenOf(Screen screen);

// The controls the keyboard visits on the views, in that order: the entries from the
// left, "Show", the time controls, then the panels. Hidden ones are passed over.
std::vector<const ViewControlDesign*> viewTabOrder();

// The first entry of a view, where the keys go when it opens.
const char* firstEntryOf(View view);

// What a view shows of the layout, with a margin of half an entry's height.
TwipsRect viewContent(View view);

}  // namespace quellor
