// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "plot/plot_surface.h"
#include "window/screen_controls.h"

// Typed handles: each model screen's controls as a plain struct of references, bound
// from the window's named controls once, when the window is built. A screen's "Show"
// actions take their struct, so a misspelt control is a compile error, and a control the
// window lacks stops the program at start-up instead of at the first press.
namespace quellor {

// The infinite-walls screen. Both rows read n, L, m; the lower row also the interval
// end A. Each row draws on a plot and a level panel and echoes L and m.
struct InfiniteWallsRow {
  TextField& n;
  TextField& L;
  TextField& m;
  PlotSurface& plot;
  PlotSurface& levels;
  TextField& echoL;
  TextField& echoM;
};

struct InfiniteWallsControls {
  InfiniteWallsRow upper;
  InfiniteWallsRow lower;
  TextField& A;
  CommandButton& showLower;
  ScreenWindow& window;
};

// The finite-wall screen. Both rows read the level, L, m, U, draw on a plot and a level
// panel and echo L, m, U.
struct StepWallRow {
  TextField& level;
  TextField& L;
  TextField& m;
  TextField& U;
  PlotSurface& plot;
  PlotSurface& levels;
  TextField& echoL;
  TextField& echoM;
  TextField& echoU;
};

struct StepWallControls {
  StepWallRow upper;
  StepWallRow lower;
  CommandButton& showLower;
  ScreenWindow& window;
};

// The two-dimensional box. Each row reads a state nx, ny and draws its surface; both
// mark their states on the one level diagram.
struct SquareBoxRow {
  TextField& nx;
  TextField& ny;
  PlotSurface& surface;
};

struct SquareBoxControls {
  SquareBoxRow upper;
  SquareBoxRow lower;
  PlotSurface& levels;
  CommandButton& showLower;
  ScreenWindow& window;
};

// Binds a screen's handles. Throws std::out_of_range when the window lacks a control.
InfiniteWallsControls bindInfiniteWallsControls(NamedControls& window);
StepWallControls bindStepWallControls(NamedControls& window);
SquareBoxControls bindSquareBoxControls(NamedControls& window);

}  // namespace quellor
