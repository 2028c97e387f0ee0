// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/screen_handles.h"

#include "window/control_table.h"

namespace quellor {

namespace {

// The "Show" of a screen's lower row, as the control table names it.
CommandButton& lowerShow(NamedControls& window, Screen screen) {
  return window.button(modelScreen(screen)->showLower);
}

}  // namespace

// The names are the window's: both one-dimensional screens share the entries, panels
// and echo boxes; the two-dimensional box uses the second and fourth entry of each row.
InfiniteWallsControls bindInfiniteWallsControls(NamedControls& window) {
  return {
      .upper = {window.field("Text2"), window.field("Text4"), window.field("Text6"),
                window.panel("Picture1"), window.panel("Picture3"), window.field("Text23"),
                window.field("Text24")},
      .lower = {window.field("Text10"), window.field("Text12"), window.field("Text14"),
                window.panel("Picture2"), window.panel("Picture4"), window.field("Text26"),
                window.field("Text27")},
      .A = window.field("Text16"),
      .showLower = lowerShow(window, Screen::InfiniteWalls),
      .window = window,
  };
}

StepWallControls bindStepWallControls(NamedControls& window) {
  return {
      .upper = {window.field("Text2"), window.field("Text4"), window.field("Text6"),
                window.field("Text8"), window.panel("Picture1"), window.panel("Picture3"),
                window.field("Text23"), window.field("Text24"), window.field("Text25")},
      .lower = {window.field("Text10"), window.field("Text12"), window.field("Text14"),
                window.field("Text16"), window.panel("Picture2"), window.panel("Picture4"),
                window.field("Text26"), window.field("Text27"), window.field("Text28")},
      .showLower = lowerShow(window, Screen::FiniteWall),
      .window = window,
  };
}

SquareBoxControls bindSquareBoxControls(NamedControls& window) {
  return {
      .upper = {window.field("Text4"), window.field("Text8"), window.panel("Picture6")},
      .lower = {window.field("Text12"), window.field("Text16"), window.panel("Picture7")},
      .levels = window.panel("Picture8"),
      .showLower = lowerShow(window, Screen::TwoDimensional),
      .window = window,
  };
}

}  // namespace quellor
