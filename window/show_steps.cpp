// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/show_steps.h"

#include "numbers/reading_rule.h"

namespace quellor {

// Reads the entry's current text through the shared reading rule.
double readEntry(const TextField& entry) {
  return readNumber(entry.text());
}

void emptyFields(std::initializer_list<std::reference_wrapper<TextField>> fields) {
  for (TextField& field : fields) {
    field.setText("");
  }
}

void clearPanels(std::initializer_list<std::reference_wrapper<PlotSurface>> panels) {
  for (PlotSurface& panel : panels) {
    panel.clear();
  }
}

// Controls are found by name through the window, so a control the table lists but the window lacks
// throws std::out_of_range. The order is the button, then the panels, then the blanks.
void resetScreen(NamedControls& window, Screen screen) {
  window.button(nameOf(screen, Row::Lower, Role::Show, ControlKind::Button)).setEnabled(false);
  for (const ControlDesign* panel : panelsOf(screen)) {
    window.panel(panel->name).clear();
  }
  for (const ControlDesign* blank : blanksOf(screen)) {
    // A single blank, not the empty text that emptyFields writes.
    window.field(blank->name).setText(" ");
  }
}

void resetForUpperShow(PlotSurface& upperPlot, PlotSurface& lowerPlot, PlotSurface& upperLevels,
                       PlotSurface& lowerLevels,
                       std::initializer_list<std::reference_wrapper<TextField>> lowerFields) {
  // Clearing happens before the lower fields are emptied, in the order the header gives.
  clearPanels({upperPlot, lowerPlot, upperLevels, lowerLevels});
  emptyFields(lowerFields);
}

}  // namespace quellor
