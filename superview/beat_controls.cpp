// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "superview/beat_controls.h"

#include "window/view_table.h"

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

}  // namespace quellor
