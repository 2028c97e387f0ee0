// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Any texts in a superposition view's entries, through the session as the window drives
// it: the view opened, its entries typed, "Show", the clock moved, a step, a change of the
// decimal separator both ways, "Show" again. Nothing may crash or hang, no panel may be
// handed a coordinate that is not finite, and nothing the program writes (the entries
// written back, the clock, the panels' summaries) may show an infinity or a NaN as text.
#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "numbers/decimal_separator.h"
#include "session/session.h"
#include "testing/memory_controls.h"
#include "window/control_table.h"
#include "window/view_screens.h"

namespace {

using quellor::ControlKind;
using quellor::MemoryControls;

constexpr const char* kPanels[] = {"Density", "Trace", "Levels"};

void typeEntries(MemoryControls& ui, std::string_view input) {
  for (const quellor::ControlDesign& c : quellor::layoutControls()) {
    if (c.kind != ControlKind::Entry || (c.screens() & quellor::kAllBeats) == 0) {
      continue;
    }
    const std::size_t end = std::min(input.find('\n'), input.size());
    ui.field(c.name).setText(input.substr(0, end));
    input.remove_prefix(end < input.size() ? end + 1 : end);
  }
}

// Whether a text holds "inf" or "nan" as a word of its own, as a number that is not one
// is written ("infinite walls" is a word of the summaries).
bool showsNoNumber(const std::string& text) {
  for (const char* bad : {"inf", "INF", "nan", "NAN", "NaN"}) {
    for (std::size_t at = text.find(bad); at != std::string::npos; at = text.find(bad, at + 1)) {
      const std::size_t after = at + 3;
      if (after == text.size() || std::isalpha(static_cast<unsigned char>(text[after])) == 0) {
        return false;
      }
    }
  }
  return true;
}

void check(MemoryControls& ui, std::string_view input) {
  for (const char* name : kPanels) {
    if (ui.panel(name).droppedOps() != 0 || !showsNoNumber(ui.panel(name).facts().summary)) {
      std::abort();
    }
  }
  MemoryControls typed;
  typeEntries(typed, input);
  for (const quellor::ControlDesign& c : quellor::layoutControls()) {
    if ((c.screens() & quellor::kAllBeats) == 0 ||
        (c.kind != ControlKind::Entry && c.kind != ControlKind::Readout)) {
      continue;
    }
    const std::string text = ui.field(c.name).text();
    if (text != typed.field(c.name).text() && !showsNoNumber(text)) {
      std::abort();
    }
  }
}

}  // namespace

// The first byte chooses the view; the rest is one line per view entry, in the table's
// order.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) {
    return 0;
  }
  const auto views = quellor::viewScreens();
  const quellor::Screen screen = views[data[0] % views.size()].screen;
  const std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);
  quellor::setDecimalSeparator('.');
  MemoryControls ui;
  quellor::Session session(ui);
  quellor::ScreenLogic& view = *session.open(screen);
  typeEntries(ui, input);
  session.show(quellor::Row::Upper);
  check(ui, input);
  view.startClock();
  view.advance(0.25);
  view.step(-1);
  check(ui, input);
  quellor::setDecimalSeparator(',');
  session.languageChanged(',');
  typeEntries(ui, input);
  session.show(quellor::Row::Upper);
  quellor::setDecimalSeparator('.');
  session.languageChanged('.');
  check(ui, input);
  quellor::setDecimalSeparator('.');
  return 0;
}
