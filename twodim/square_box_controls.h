// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "plot/plot_surface.h"
#include "window/screen_controls.h"

namespace quellor {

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

// Binds the screen's handles by role. Throws std::out_of_range when the window lacks a
// control.
SquareBoxControls bindSquareBoxControls(NamedControls& window);

}  // namespace quellor
