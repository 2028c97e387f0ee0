// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "superview/beat_controls.h"

#include <stdexcept>

namespace quellor {

BeatControls bindBeatControls(NamedControls& window) {
  const auto entry = [&window](ViewRole role) -> TextField& {
    return window.field(viewNameOf(role));
  };
  const auto panel = [&window](ViewRole role) -> PlotSurface& {
    return window.panel(viewNameOf(role, ControlKind::Panel));
  };
  return {
      .n1 = entry(ViewRole::n1),
      .n2 = entry(ViewRole::n2),
      .nx1 = entry(ViewRole::nx1),
      .ny1 = entry(ViewRole::ny1),
      .nx2 = entry(ViewRole::nx2),
      .ny2 = entry(ViewRole::ny2),
      .w1 = entry(ViewRole::w1),
      .phase = entry(ViewRole::phase),
      .L = entry(ViewRole::L),
      .m = entry(ViewRole::m),
      .A = entry(ViewRole::A),
      .U = entry(ViewRole::U),
      .speed = entry(ViewRole::Speed),
      .time = window.field(viewNameOf(ViewRole::Time, ControlKind::EchoValue)),
      .play = window.button(viewNameOf(ViewRole::Play, ControlKind::Button)),
      .density = panel(ViewRole::Density),
      .trace = panel(ViewRole::Trace),
      .levels = panel(ViewRole::Levels),
      .window = window,
  };
}

TextField& entryOf(const BeatControls& ui, ViewRole role) {
  switch (role) {
    case ViewRole::n1:
      return ui.n1;
    case ViewRole::n2:
      return ui.n2;
    case ViewRole::nx1:
      return ui.nx1;
    case ViewRole::ny1:
      return ui.ny1;
    case ViewRole::nx2:
      return ui.nx2;
    case ViewRole::ny2:
      return ui.ny2;
    case ViewRole::w1:
      return ui.w1;
    case ViewRole::phase:
      return ui.phase;
    case ViewRole::L:
      return ui.L;
    case ViewRole::m:
      return ui.m;
    case ViewRole::A:
      return ui.A;
    case ViewRole::U:
      return ui.U;
    case ViewRole::Speed:
      return ui.speed;
    default:
      break;
  }
  throw std::out_of_range("no view entry for that role");
}

}  // namespace quellor
