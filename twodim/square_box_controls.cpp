// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "twodim/square_box_controls.h"

#include "window/role_binder.h"

namespace quellor {

namespace {

// A row's two entries and its surface panel are bound with the same Row, so the upper and lower
// rows differ only in that argument.
SquareBoxRow squareBoxRow(RoleBinder& bind, Row row) {
  return {bind.entry(row, Role::nx), bind.entry(row, Role::ny), bind.panel(row, Role::Plot)};
}

}  // namespace

SquareBoxControls bindSquareBoxControls(NamedControls& window) {
  // The binder resolves every role on the two-dimensional screen; the levels panel is bound with
  // Row::None.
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
