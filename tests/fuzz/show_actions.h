// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Shared by the fuzzers of the three screens' "Show" actions: any texts in a screen's
// entries, then both "Show" buttons; nothing may crash or hang, no panel may be handed
// a coordinate that is not finite, and no entry or echo box may show an infinity or a
// NaN. One fuzzer per screen, so that the cheap screens are not held back by the
// bound-state scans of the step wall.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "testing/memory_controls.h"

namespace quellor::fuzz {

inline constexpr std::array<const char*, 8> kEntries = {"Text2",  "Text4",  "Text6",  "Text8",
                                                        "Text10", "Text12", "Text14", "Text16"};
inline constexpr std::array<const char*, 14> kBoxes = {
    "Text2",  "Text4",  "Text6",  "Text8",  "Text10", "Text12", "Text14",
    "Text16", "Text23", "Text24", "Text25", "Text26", "Text27", "Text28"};
inline constexpr std::array<const char*, 7> kPanels = {
    "Picture1", "Picture2", "Picture3", "Picture4", "Picture6", "Picture7", "Picture8"};

// One line of the input per entry, upper row first.
inline void typeEntries(MemoryControls& ui, std::string_view input) {
  for (const char* name : kEntries) {
    const std::size_t end = std::min(input.find('\n'), input.size());
    ui.field(name).setText(input.substr(0, end));
    input.remove_prefix(end < input.size() ? end + 1 : end);
  }
}

// What the program wrote, not what was typed: an entry left as typed may hold any text.
inline void check(MemoryControls& ui, std::string_view input) {
  for (const char* name : kPanels) {
    if (ui.panel(name).droppedOps() != 0) {
      std::abort();
    }
  }
  MemoryControls typed;
  typeEntries(typed, input);
  for (const char* name : kBoxes) {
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
