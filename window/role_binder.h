// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "plot/plot_surface.h"
#include "window/control_table.h"
#include "window/screen_controls.h"

// Typed handles: each model screen's controls as a plain struct of references, bound from
// the window's named controls once, when the screen's logic is made. A screen's "Show"
// actions take their struct, so a misspelt control is a compile error, and a control the
// window lacks stops the program at start-up instead of at the first press. Each screen's
// struct lives in its own folder (onedim/infinite_walls_controls.h, …) and is bound by
// role through this binder.
namespace quellor {

// A screen's controls by role, as the layout table names them.
class RoleBinder {
 public:
  RoleBinder(NamedControls& window, Screen screen) : window_(window), screen_(screen) {}

  TextField& entry(Row row, Role role) { return window_.field(nameOf(screen_, row, role)); }
  TextField& echo(Row row, Role role) {
    return window_.field(nameOf(screen_, row, role, ControlKind::EchoValue));
  }
  PlotSurface& panel(Row row, Role role) {
    return window_.panel(nameOf(screen_, row, role, ControlKind::Panel));
  }
  CommandButton& show(Row row) {
    return window_.button(nameOf(screen_, row, Role::Show, ControlKind::Button));
  }

 private:
  NamedControls& window_;
  Screen screen_;
};

}  // namespace quellor
