// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "window/layout_kinds.h"
#include "window/twips.h"

// The one layout table of every screen's controls, the model screens' and the
// superposition views' alike. Each control is one row: its public name (`Text16`, `n1`),
// its kind and place in twips, the row it belongs to and the role it plays on each screen
// that shows it (`Text16` is U on the finite wall, A on the infinite walls and ny on the
// square box). Everything else the window knows of a screen's controls is derived from
// it: the typed handles, the accessible names, the entries blanked and panels cleared when
// a screen opens, the tab order, the first entry and the order in which panels are
// offered for export. Adding a parameter to a screen is a row here.
namespace quellor {

// Which screens show a control: one bit per screen.
enum ScreenFlag : unsigned {
  kNoScreen = 0,
  kInfiniteWalls = 1,
  kFiniteWall = 2,
  kTwoDimensional = 4,
  kOneDimensional = kInfiniteWalls | kFiniteWall,
  kAllScreens = 7,  // the three model screens
  kInfiniteWallsBeat = 8,
  kFiniteWallBeat = 16,
  kSquareBoxBeat = 32,
  kLineBeats = kInfiniteWallsBeat | kFiniteWallBeat,
  kAllBeats = kLineBeats | kSquareBoxBeat,
};

// The flag of a screen, its own bit in the order of the screens' numbers; kNoScreen for
// the title.
constexpr ScreenFlag flagOf(Screen screen) {
  return screen == Screen::Title ? kNoScreen
                                 : static_cast<ScreenFlag>(1u << (static_cast<int>(screen) - 1));
}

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
  Levels,  // the row's energy levels, the square box's one level diagram, a view's levels
  Show,    // the row's "Show" button
  // The superposition views' parameters and clock.
  n1,   // the level of the first state (one-dimensional views)
  n2,   // the level of the second state
  nx1,  // the quantum numbers of the square box's two states
  ny1,
  nx2,
  ny2,
  w1,           // the weight of the first state, in percent
  phase,        // the relative phase, in degrees
  Speed,        // how fast the clock runs while playing
  Time,         // the clock, in atomic units and femtoseconds
  Play,         // starts or pauses the clock (Space)
  StepBack,     // one step of the clock back
  StepForward,  // one step of the clock on
  Reset,        // the clock back to t = 0
  Density,      // |Psi(x, t)|^2 with its probability; the surface on the square box
  Trace,        // P or <x> over one period, a marker at the current time
};

// A control's part on one screen: its role and what a screen reader calls it there (a
// model screen's entries are called by their role, spokenParameter()). The texts of the
// table (captions, spoken names) are English, marked for translation in the context
// kControlsContext; the window shows them translated.
struct Part {
  Role role = Role::None;
  const char* spoken = nullptr;
};

inline constexpr std::size_t kScreenCount = 7;  // the title, the model screens, the views

// One control, in twips, in creation order (later ones lie on top of earlier ones where
// they overlap).
struct ControlDesign {
  const char* name;  // the public name the script mode and the window dump use
  ControlKind kind;
  int left;
  int top;
  int width;
  int height;
  Row row;
  std::array<Part, kScreenCount> parts{};  // by screen number; the title's is empty
  unsigned decorates = kNoScreen;          // the screens of a control without a role
  const char* text = "";                   // caption of labels and buttons
  LabelFont font = LabelFont::Sans;
  unsigned foreRgb = 0x000000;  // panels only

  const Part& on(Screen screen) const { return parts[static_cast<std::size_t>(screen)]; }
  Role roleOn(Screen screen) const { return on(screen).role; }
  // The screens that show the control.
  unsigned screens() const;
  bool shownOn(Screen screen) const { return (screens() & flagOf(screen)) != 0; }
};

std::span<const ControlDesign> layoutControls();

// The control of `kind` that plays `role` in `row` of `screen`. Throws std::out_of_range
// when the table has none, which is a fault of the program, found at start-up.
const ControlDesign& controlFor(Screen screen, Row row, Role role,
                                ControlKind kind = ControlKind::Entry);

// The name of that control.
inline const char* nameOf(Screen screen, Row row, Role role,
                          ControlKind kind = ControlKind::Entry) {
  return controlFor(screen, row, role, kind).name;
}

// The control of `kind` that plays `role` on any of `screens` (ScreenFlag bits), in the
// table's order: the views' controls, which are one control on every view that shows
// them. Throws std::out_of_range when the table has none.
const ControlDesign& controlOf(Role role, ControlKind kind, unsigned screens);

// The row of the named control; Row::None for a name the table does not have.
Row rowOf(std::string_view name);

// Whether the table has a control of that name.
bool isLayoutControl(std::string_view name);

// What a screen reader calls a model screen's parameter ("box length L"), in English;
// empty for other roles.
std::string_view spokenParameter(Role role);

// The drawing panels in the order in which they are offered and visited: the rows'
// plots (upper, then lower), the panels of the screen as a whole, then the level panels.
std::vector<const ControlDesign*> panelOrder();

// The panels a screen shows, in panelOrder(); cleared when the screen is opened.
std::vector<const ControlDesign*> panelsOf(Screen screen);

// The entries and echo boxes a screen shows, which are blanked when it is opened.
std::vector<const ControlDesign*> blanksOf(Screen screen);

// The controls the keyboard visits, in that order: the entries of the parameter rows
// row by row from the left, the "Show" buttons, the clock's controls from the left, then
// the panels in panelOrder(). Controls a screen does not show are passed over by the
// toolkit, so each screen's order is this order's part on it.
std::vector<const ControlDesign*> tabOrder();

// The names of the controls `screen` shows, in the table's order; none for the title.
std::vector<const char*> controlsOf(Screen screen);

// What a screen shows of the layout: the smallest rectangle that holds every control it
// shows, with a margin of half an entry's height; empty for the title. The window fits
// this, not the whole layout, to a large screen.
TwipsRect contentOf(Screen screen);

// The first entry of a screen's upper row, where the keys go when it opens; nullptr for
// the title.
const char* firstEntryOf(Screen screen);

}  // namespace quellor
