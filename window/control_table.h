// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "window/layout_kinds.h"
#include "window/twips.h"

// The one layout table of the model screens' controls. Each control is one row: its
// public name (`Text16`), its kind and place in twips, the row it belongs to and the role
// it plays on each screen that shows it (`Text16` is U on the finite wall, A on the
// infinite walls and ny on the square box). Everything else the window knows of a model
// screen's controls is derived from it: the typed handles, the accessible names, the
// entries blanked and panels cleared when a screen opens, the tab order and the order in
// which panels are offered for export. Adding a parameter to a screen is a row here.
namespace quellor {

// Which model screens show a control.
enum ScreenFlag : unsigned {
  kNoScreen = 0,
  kInfiniteWalls = 1,
  kFiniteWall = 2,
  kTwoDimensional = 4,
  kOneDimensional = kInfiniteWalls | kFiniteWall,
  kAllScreens = 7,
};

// The flag of a model screen; kNoScreen for the title.
ScreenFlag flagOf(Screen screen);

// What a control is on a screen. A parameter's entry, its label and its echo boxes share
// the parameter's role and differ by kind.
enum class Role : std::uint8_t {
  None,   // not on that screen, or a decoration (axis names)
  Level,  // the level n
  L,      // box length
  m,      // mass
  U,      // barrier height
  A,      // interval end
  nx,     // quantum numbers of the square box
  ny,
  Plot,    // the row's drawing: wavefunction, density or surface
  Levels,  // the row's energy levels, or the square box's one level diagram
  Show,    // the row's "Show" button
};

// A control's part on one model screen: its role and, for a panel, what a screen reader
// calls it there. The texts of the table (captions, spoken names) are English, marked for
// translation in the context kControlsContext; the window shows them translated.
struct Part {
  Role role = Role::None;
  const char* spoken = nullptr;
};

// One control of the model screens, in twips, in creation order (later ones lie on top
// of earlier ones where they overlap).
struct ControlDesign {
  const char* name;  // the public name the script mode and the window dump use
  ControlKind kind;
  int left;
  int top;
  int width;
  int height;
  Row row;
  Part infiniteWalls;
  Part finiteWall;
  Part twoDimensional;
  unsigned decorates = kNoScreen;  // the screens of a control without a role
  const char* text = "";           // caption of labels and buttons
  LabelFont font = LabelFont::Sans;
  unsigned foreRgb = 0x000000;  // panels only

  const Part& on(Screen screen) const;
  Role roleOn(Screen screen) const { return on(screen).role; }
  // The screens that show the control.
  unsigned screens() const;
};

std::span<const ControlDesign> modelScreenControls();

// The control of `kind` that plays `role` in `row` of `screen`. Throws std::out_of_range
// when the table has none, which is a fault of the program, found at start-up.
const ControlDesign& controlFor(Screen screen, Row row, Role role,
                                ControlKind kind = ControlKind::Entry);

// The name of that control.
inline const char* nameOf(Screen screen, Row row, Role role,
                          ControlKind kind = ControlKind::Entry) {
  return controlFor(screen, row, role, kind).name;
}

// The row of the named control; Row::None for a name the table does not have.
Row rowOf(std::string_view name);

// What a screen reader calls a parameter ("box length L"), in English; empty for other
// roles.
std::string_view spokenParameter(Role role);

// The drawing panels in the order in which they are offered and visited: the rows'
// plots (upper, then lower), then their level panels, then the shared level diagram.
std::vector<const ControlDesign*> panelOrder();

// The panels a screen shows, in panelOrder(); cleared when the screen is opened.
std::vector<const ControlDesign*> panelsOf(Screen screen);

// The entries and echo boxes a screen shows, which are blanked when it is opened.
std::vector<const ControlDesign*> blanksOf(Screen screen);

// The controls the keyboard visits, in that order: the entries row by row from the left,
// the "Show" buttons, then the panels in panelOrder(). Controls a screen does not show
// are passed over by the toolkit.
std::vector<const ControlDesign*> tabOrder();

// What a model screen shows of the layout: the smallest rectangle that holds every
// control it shows, with a margin of half an entry's height. The window fits this, not
// the whole layout, to a large screen.
TwipsRect contentOf(Screen screen);

// The first entry of a screen's upper row, where the keys go when it opens.
const char* firstEntryOf(Screen screen);

}  // namespace quellor
