// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "plot/plot_surface.h"
#include "window/control_table.h"
#include "window/screen_controls.h"
#include "window/view_screens.h"

// The superposition views' typed handles: their controls as a struct of references,
// bound by role from the layout table (window/control_table.h) once, when the session
// is made. The three views share one set: a view uses the entries it shows.
namespace quellor {

struct BeatControls {
  TextField& n1;
  TextField& n2;
  TextField& nx1;
  TextField& ny1;
  TextField& nx2;
  TextField& ny2;
  TextField& w1;
  TextField& phase;
  TextField& L;
  TextField& m;
  TextField& A;
  TextField& U;
  TextField& speed;
  TextField& time;
  CommandButton& play;
  PlotSurface& density;
  PlotSurface& trace;
  PlotSurface& levels;
  ScreenWindow& window;
};

// Throws std::out_of_range when the window lacks a control of the table.
BeatControls bindBeatControls(NamedControls& window);

// The entry that plays `role`. Throws std::out_of_range for a role that has no entry.
TextField& entryOf(const BeatControls& ui, Role role);

}  // namespace quellor
