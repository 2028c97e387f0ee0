// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "onedim/step_wall_controls.h"

#include "window/role_binder.h"

namespace quellor {

namespace {

// The braces fill StepWallRow's references in member order: level, L, m, U, plot, levels, echoL,
// echoM, echoU. Most of them are TextField&, so a swapped pair would still compile but bind the
// wrong control.
StepWallRow stepWallRow(RoleBinder& bind, Row row) {
  return {bind.entry(row, Role::Level), bind.entry(row, Role::L),    bind.entry(row, Role::m),
          bind.entry(row, Role::U),     bind.panel(row, Role::Plot), bind.panel(row, Role::Levels),
          bind.echo(row, Role::L),      bind.echo(row, Role::m),     bind.echo(row, Role::U)};
}

}  // namespace

// Every lookup goes through the FiniteWall screen's roles. Only the lower row's show button is
// bound here, and showUpper enables it.
StepWallControls bindStepWallControls(NamedControls& window) {
  RoleBinder bind(window, Screen::FiniteWall);
  return {
      .upper = stepWallRow(bind, Row::Upper),
      .lower = stepWallRow(bind, Row::Lower),
      .showLower = bind.show(Row::Lower),
      .window = window,
  };
}

}  // namespace quellor
