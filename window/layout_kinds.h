// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// What the layout tables share: the screens the window shows, the kinds of control, the
// rows of a screen and the translation context of the tables' texts. Each table includes
// this and never another table.
namespace quellor {

// The screen the window shows; its number is the window's ScreenMode.
enum class Screen : std::int16_t {
  Title = 0,
  InfiniteWalls = 1,
  FiniteWall = 2,
  TwoDimensional = 3,
  // The superposition views, one per box (window/view_screens.h).
  InfiniteWallsBeat = 4,
  FiniteWallBeat = 5,
  SquareBoxBeat = 6,
};

inline constexpr Screen kModelScreens[] = {Screen::InfiniteWalls, Screen::FiniteWall,
                                           Screen::TwoDimensional};

enum class ControlKind {
  Panel,       // drawing surface
  Entry,       // editable one-line box
  Label,       // parameter name: dark blue, yellow bold text
  EchoHeader,  // pale yellow, dark-blue bold text
  EchoValue,   // pale yellow, written only by the program
  Readout,     // pale yellow, a line its screen writes and fits (a view's clock)
  AxisLabel,   // axis name left of a panel: dark blue, pale-yellow bold text
  Button,
};

enum class LabelFont { Sans, Symbol14, Symbol20 };

// The parameter set a control belongs to: the upper or the lower row of entries with
// their "Show", their panels and their echo boxes; None for what serves the screen as a
// whole (the square box's level diagram, the axis names).
enum class Row : std::uint8_t { None, Upper, Lower };

// The translation context of the table's texts.
inline constexpr const char* kControlsContext = "Controls";

}  // namespace quellor
