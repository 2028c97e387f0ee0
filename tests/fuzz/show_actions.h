// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Shared by the fuzzers of the three screens' "Show" actions: any texts in a screen's
// entries, then both "Show" buttons; nothing may crash or hang, no panel may be handed
// a coordinate that is not finite, and no entry or echo box may show an infinity or a
// NaN. One fuzzer per screen, so that the cheap screens are not held back by the
// bound-state scans of the step wall.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "testing/memory_controls.h"
#include "window/control_table.h"

namespace quellor::fuzz {

// The model screens' controls of `kinds`, upper row first, each row from the left.
inline std::vector<const char*> controlsOf(std::initializer_list<ControlKind> kinds) {
  std::vector<const ControlDesign*> found;
  for (const ControlDesign& c : layoutControls()) {
    if ((c.screens() & kAllScreens) != 0 &&
        std::find(kinds.begin(), kinds.end(), c.kind) != kinds.end()) {
      found.push_back(&c);
    }
  }
  std::stable_sort(found.begin(), found.end(), [](const ControlDesign* a, const ControlDesign* b) {
    return std::pair(a->row, a->left) < std::pair(b->row, b->left);
  });
  std::vector<const char*> names;
  for (const ControlDesign* c : found) {
    names.push_back(c->name);
  }
  return names;
}

// Every entry of every screen, whichever screen is fuzzed: one that the screen does not
// show is never read.
inline const std::vector<const char*>& entries() {
  static const std::vector<const char*> names = controlsOf({ControlKind::Entry});
  return names;
}
// What the program may write: the entries (written back) and the echo boxes.
inline const std::vector<const char*>& writtenBoxes() {
  static const std::vector<const char*> names =
      controlsOf({ControlKind::Entry, ControlKind::EchoValue});
  return names;
}
inline const std::vector<const char*>& panels() {
  static const std::vector<const char*> names = controlsOf({ControlKind::Panel});
  return names;
}

// One line of the input per entry, upper row first, each row from the left.
inline void typeEntries(MemoryControls& ui, std::string_view input) {
  for (const char* name : entries()) {
    const std::size_t end = std::min(input.find('\n'), input.size());
    ui.field(name).setText(input.substr(0, end));
    input.remove_prefix(end < input.size() ? end + 1 : end);
  }
}

// What the program wrote, not what was typed: an entry left as typed may hold any text.
inline void check(MemoryControls& ui, std::string_view input) {
  for (const char* name : panels()) {
    if (ui.panel(name).droppedOps() != 0) {
      std::abort();
    }
  }
  MemoryControls typed;
  typeEntries(typed, input);
  for (const char* name : writtenBoxes()) {
    const std::string text = ui.field(name).text();
    if (text == typed.field(name).text()) {
      continue;
    }
    for (const char* bad : {"inf", "INF", "nan", "NAN"}) {
      if (text.find(bad) != std::string::npos) {
        std::abort();
      }
    }
  }
}

// The input in the entries, the upper "Show", the input again (the upper press emptied
// the lower row), the lower "Show", and the check.
// `bind` gives the screen's handles on the stand-in window.
template <typename Screen, typename Bind>
void pressBothShows(Screen& screen, Bind bind, const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  MemoryControls ui;
  typeEntries(ui, input);
  screen.showUpper(bind(ui));
  typeEntries(ui, input);
  screen.showLower(bind(ui));
  check(ui, input);
}

}  // namespace quellor::fuzz
