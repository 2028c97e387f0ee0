// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "plot/plot_surface.h"
#include "window/screen_controls.h"

namespace quellor {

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

// Binds the screen's handles by role. Throws std::out_of_range when the window lacks a
// control.
StepWallControls bindStepWallControls(NamedControls& window);

}  // namespace quellor
