// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "plot/plot_surface.h"
#include "window/screen_controls.h"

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

// Binds the screen's handles by role. Throws std::out_of_range when the window lacks a
// control.
InfiniteWallsControls bindInfiniteWallsControls(NamedControls& window);

}  // namespace quellor
