// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "superview/beat_controls.h"

#include <stdexcept>

namespace quellor {

// Every control is found by the name controlOf gives its role and kind on kAllBeats, so the three
// views bind to the same controls. The struct holds references into `window`, which must outlive
// it.
BeatControls bindBeatControls(NamedControls& window) {
  // Shared lookup for the thirteen editable entries; each returns the window's own field by
  // reference.
  const auto entry = [&window](Role role) -> TextField& {
    return window.field(controlOf(role, ControlKind::Entry, kAllBeats).name);
  };
  const auto panel = [&window](Role role) -> PlotSurface& {
    return window.panel(controlOf(role, ControlKind::Panel, kAllBeats).name);
  };
  // The clock is a Readout, not an Entry, so entryOf never returns it.
  return {
      .n1 = entry(Role::n1),
      .n2 = entry(Role::n2),
      .nx1 = entry(Role::nx1),
      .ny1 = entry(Role::ny1),
      .nx2 = entry(Role::nx2),
      .ny2 = entry(Role::ny2),
      .w1 = entry(Role::w1),
      .phase = entry(Role::phase),
      .L = entry(Role::L),
      .m = entry(Role::m),
      .A = entry(Role::A),
      .U = entry(Role::U),
      .speed = entry(Role::Speed),
      .time = window.field(controlOf(Role::Time, ControlKind::Readout, kAllBeats).name),
      .play = window.button(controlOf(Role::Play, ControlKind::Button, kAllBeats).name),
      .density = panel(Role::Density),
      .trace = panel(Role::Trace),
      .levels = panel(Role::Levels),
      .window = window,
  };
}

// Only the thirteen editable roles map here. Time, Play and the three panels fall to default and
// throw, so any Entry role a screen shows must have a case.
TextField& entryOf(const BeatControls& ui, Role role) {
  switch (role) {
    case Role::n1:
      return ui.n1;
    case Role::n2:
      return ui.n2;
    case Role::nx1:
      return ui.nx1;
    case Role::ny1:
      return ui.ny1;
    case Role::nx2:
      return ui.nx2;
    case Role::ny2:
      return ui.ny2;
    case Role::w1:
      return ui.w1;
    case Role::phase:
      return ui.phase;
    case Role::L:
      return ui.L;
    case Role::m:
      return ui.m;
    case Role::A:
      return ui.A;
    case Role::U:
      return ui.U;
    case Role::Speed:
      return ui.speed;
    default:
      break;
  }
  throw std::out_of_range("no view entry for that role");
}

}  // namespace quellor
