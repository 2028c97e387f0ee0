// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/screen_handles.h"

#include "window/control_table.h"

namespace quellor {

namespace {

// A screen's controls by role, as the layout table names them.
class RoleBinder {
 public:
  // Holds the window by reference, so the binder must not outlive it; it only builds names and
  // looks them up.
  RoleBinder(NamedControls& window, Screen screen) : window_(window), screen_(screen) {}

  // Each lookup builds a name with nameOf from the screen, row, role and kind, then asks the
  // window, which throws std::out_of_range for a name it lacks.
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

// The braced values follow the member order of InfiniteWallsRow: Role::Level binds `n`, then L, m,
// the plot and level panels, and the L and m echo boxes.
InfiniteWallsRow infiniteWallsRow(RoleBinder& bind, Row row) {
  return {bind.entry(row, Role::Level), bind.entry(row, Role::L),      bind.entry(row, Role::m),
          bind.panel(row, Role::Plot),  bind.panel(row, Role::Levels), bind.echo(row, Role::L),
          bind.echo(row, Role::m)};
}

// Same order as StepWallRow's members: level, L, m, U, both panels, then the three echo boxes.
StepWallRow stepWallRow(RoleBinder& bind, Row row) {
  return {bind.entry(row, Role::Level), bind.entry(row, Role::L),    bind.entry(row, Role::m),
          bind.entry(row, Role::U),     bind.panel(row, Role::Plot), bind.panel(row, Role::Levels),
          bind.echo(row, Role::L),      bind.echo(row, Role::m),     bind.echo(row, Role::U)};
}

// The surface member is bound from the row's Role::Plot panel.
SquareBoxRow squareBoxRow(RoleBinder& bind, Row row) {
  return {bind.entry(row, Role::nx), bind.entry(row, Role::ny), bind.panel(row, Role::Plot)};
}

}  // namespace

// Every lookup runs while the struct is built, so a missing control throws before any handle
// exists. The interval end A and the lower Show come from the lower row only.
InfiniteWallsControls bindInfiniteWallsControls(NamedControls& window) {
  RoleBinder bind(window, Screen::InfiniteWalls);
  return {
      .upper = infiniteWallsRow(bind, Row::Upper),
      .lower = infiniteWallsRow(bind, Row::Lower),
      .A = bind.entry(Row::Lower, Role::A),
      .showLower = bind.show(Row::Lower),
      .window = window,
  };
}

StepWallControls bindStepWallControls(NamedControls& window) {
  RoleBinder bind(window, Screen::FiniteWall);
  return {
      .upper = stepWallRow(bind, Row::Upper),
      .lower = stepWallRow(bind, Row::Lower),
      .showLower = bind.show(Row::Lower),
      .window = window,
  };
}

// The level panel is bound with Row::None: the screen has one level diagram that both rows share.
SquareBoxControls bindSquareBoxControls(NamedControls& window) {
  RoleBinder bind(window, Screen::TwoDimensional);
  return {
      .upper = squareBoxRow(bind, Row::Upper),
      .lower = squareBoxRow(bind, Row::Lower),
      .levels = bind.panel(Row::None, Role::Levels),
      .showLower = bind.show(Row::Lower),
      .window = window,
  };
}

}  // namespace quellor
