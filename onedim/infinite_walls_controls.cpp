// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "onedim/infinite_walls_controls.h"

#include "window/role_binder.h"

namespace quellor {

namespace {

// Both rows bind the same seven roles in the order of InfiniteWallsRow's fields; only the row
// argument differs.
InfiniteWallsRow infiniteWallsRow(RoleBinder& bind, Row row) {
  return {bind.entry(row, Role::Level), bind.entry(row, Role::L),      bind.entry(row, Role::m),
          bind.panel(row, Role::Plot),  bind.panel(row, Role::Levels), bind.echo(row, Role::L),
          bind.echo(row, Role::m)};
}

}  // namespace

// A and the lower Show belong only to the lower row, so they are bound once here, outside the row
// helper.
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

}  // namespace quellor
