// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "window/control_table.h"

// The window's controls of one model screen by the role they play there, named as the
// window names them: tests say "the lower U entry of the finite wall", never `Text16`.
namespace quellor {

struct ScreenNames {
  Screen screen;

  const char* entry(Row row, Role role) const { return nameOf(screen, row, role); }
  const char* show(Row row) const { return nameOf(screen, row, Role::Show, ControlKind::Button); }
  const char* plot(Row row) const { return nameOf(screen, row, Role::Plot, ControlKind::Panel); }
  // The row's level panel; Row::None for the square box's one level diagram.
  const char* levels(Row row) const {
    return nameOf(screen, row, Role::Levels, ControlKind::Panel);
  }
  const char* echo(Row row, Role role) const {
    return nameOf(screen, row, role, ControlKind::EchoValue);
  }
};

inline constexpr ScreenNames kInfiniteWallsNames{Screen::InfiniteWalls};
inline constexpr ScreenNames kFiniteWallNames{Screen::FiniteWall};
inline constexpr ScreenNames kSquareBoxNames{Screen::TwoDimensional};

}  // namespace quellor
