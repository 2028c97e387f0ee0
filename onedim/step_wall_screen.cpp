// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "onedim/step_wall_screen.h"

#include "boxes/step_wall.h"
#include "i18n/translate.h"
#include "numbers/number_text.h"
#include "onedim/level_values.h"
#include "onedim/show_protocol.h"
#include "onedim/step_wall_drawing.h"
#include "onedim/step_wall_levels.h"
#include "onedim/step_wall_params.h"

namespace quellor {

namespace {

// Where the density's tail ends: in the lower plot it runs on 0.2 past the arrow head
// of the step.
constexpr float kUpperTailEnd = 6.5f;
// The upper row uses kUpperTailEnd and the lower row uses kLowerTailEnd, through drawPlot's
// tailEnd argument.
constexpr float kLowerTailEnd = 6.7f;

StepWallParams readSet(const StepWallRow& row) {
  // The fields are passed in the order readStepWallParams reads them: level, L, m, U.
  return readStepWallParams(row.level, row.L, row.m, row.U);
}

// The warning that replaces the drawing, after which the set's panels are cleared and
// its entries emptied; the echo keeps what it showed.
void reportNoBoundStates(ScreenWindow& window, const StepWallRow& row) {
  window.prompt().ask(
      translate("StepWall", "There are no bound states (E<U) under these conditions"),
      translate("StepWall", "WARNING"), PromptIcon::Exclamation, PromptButtons::Ok);
  clearPanels({row.plot, row.levels});
  emptyFields({row.level, row.L, row.m, row.U});
}

// The level to show: n, or the highest level when n asks for more, in which case the n
// entry is rewritten.
int chooseLevel(TextField& levelEntry, int n, int count) {
  const int chosen = chosenLevel(n, count);
  // The entry is rewritten only when the level changed. For n = 5 with 3 bound levels it then
  // reads "3".
  if (chosen != n) {
    levelEntry.setText(shortNumber(static_cast<float>(chosen)));
  }
  return chosen;
}

// Draws the plot of a set whose scan found levels; returns the level shown.
int drawPlot(const StepWallRow& row, float tailEnd, const StepWallParams& params,
             const BoundLevels& levels) {
  const int n = chooseLevel(row.level, params.n, levels.count);
  // The state is built from the exact double values, not the rounded single copies.
  const StepWallState state =
      MakeStepWallState(params.exactL, params.exactM, params.exactU, levels, n);
  PlotSurface& plot = row.plot;
  drawStepWallProfile(plot, state, tailEnd);
  plot.printAt(2.5f, 5.5f, tunnellingText(state.P));
  return n;
}

// Both panels of a drawn set tell its parameters and the exact energy and tunnelling
// probability of every level.
void describeSet(const StepWallRow& row, const StepWallParams& params, const BoundLevels& levels,
                 int n) {
  std::vector<LevelRow> rows;
  for (int i = 1; i <= levels.count; ++i) {
    const double energy = levels.energy[static_cast<std::size_t>(i)];
    // Each level gets its own state so that its P can be filled in. This costs one
    // MakeStepWallState call per bound level.
    rows.push_back(
        {i, energy, MakeStepWallState(params.exactL, params.exactM, params.exactU, levels, i).P});
  }
  const std::string level = std::to_string(n);
  // File-name numbers always use the period: L = 1.5, m = 1, U = 2, level 3 gives
  // "finite-wall_L1.5_m1_U2_level3".
  const std::string stem = "finite-wall_L" + fileNameNumber(params.L) + "_m" +
                           fileNameNumber(params.m) + "_U" + fileNameNumber(params.U) + "_level" +
                           level;
  // Reader-facing texts use the language's decimal separator instead.
  const std::string L = parameterNumber(params.L);
  const std::string m = parameterNumber(params.m);
  const std::string U = parameterNumber(params.U);
  const std::string caption = fillIn(
      translate("StepWall", "one finite wall, L = %1, m = %2, U = %3, level %4"), {L, m, U, level});
  const std::string description = fillIn(
      translate("StepWall",
                "Particle in a box with one finite wall (atomic units): L = %1, m = %2, U = %3, "
                "level %4"),
      {L, m, U, level});
  // Both panels get the same stem, description and table.
  for (PlotSurface* panel : {&row.plot, &row.levels}) {
    panel->describe(stem, description, levelTable(caption, rows, "P(x > L) / %"));
  }
  const std::string tunnelling =
      percentText(rows[static_cast<std::size_t>(n - 1)].probability.value_or(0));
  row.plot.summarize(
      fillIn(translate("StepWall",
                       "Probability density of level %1 in a box with one finite wall, L = %2, "
                       "m = %3, U = %4: %5; P(tunneling) = %6 beyond the step."),
             {level, L, m, U, spokenMaxima(n), tunnelling}));
  const int count = levels.count;
  row.levels.summarize(fillIn(
      count == 1 ? translate("StepWall",
                             "%n bound level in a box with one finite wall, L = %1, m = %2, "
                             "U = %3, in hartree: %4.",
                             nullptr, count)
                 : translate("StepWall",
                             "%n bound levels in a box with one finite wall, L = %1, m = %2, "
                             "U = %3, in hartree: %4.",
                             nullptr, count),
      {L, m, U, spokenLevels(rows, n)}));
}

void writeEcho(const StepWallRow& row, const StepWallParams& params) {
  // The echoes show the exact values used for the physics.
  row.echoL.setText(echoText(params.exactL));
  row.echoM.setText(echoText(params.exactM));
  row.echoU.setText(echoText(params.exactU));
}

}  // namespace

bool StepWallScreen::showUpper(const StepWallControls& ui) {
  const StepWallRow& row = ui.upper;
  const StepWallRow& lower = ui.lower;
  // A new upper show also resets the lower row's panels and its entries and echoes, handed over
  // here.
  resetForUpperShow(
      row.plot, lower.plot, row.levels, lower.levels,
      {lower.level, lower.L, lower.m, lower.U, lower.echoL, lower.echoM, lower.echoU});

  const StepWallParams params = readSet(row);
  // The fallback top is stored before the scan, so an upper set without bound states still becomes
  // the lower panel's fallback scale.
  lastUpperTop_ = params.U;
  bool drawn = false;
  drawStepWallFrame(row.plot, params.L, params.U);
  {
    // The busy cursor lasts only for the inner block and is released before the lower show button
    // is enabled.
    BusyScope busy(ui.window.cursor());
    BoundLevels levels = FindBoundLevels(params.exactL, params.exactM, params.exactU);
    drawn = levels.count > 0;
    if (!drawn) {
      reportNoBoundStates(ui.window, row);
    } else {
      const int n = drawPlot(row, kUpperTailEnd, params, levels);
      drawUpperLevelDiagram(row.levels, levels, n, params.U);
      describeSet(row, params, levels, n);
      writeEcho(row, params);
    }
  }
  // The button is enabled whether or not levels were found.
  ui.showLower.setEnabled(true);
  return drawn;
}

bool StepWallScreen::showLower(const StepWallControls& ui) {
  const StepWallRow& row = ui.lower;
  // The lower row clears only its own panels. Its busy cursor stays until the function returns.
  clearPanels({row.plot, row.levels});
  BusyScope busy(ui.window.cursor());

  const StepWallParams params = readSet(row);
  // The scale comes from the upper U entry's current text, not from the last upper show, so
  // editing that entry changes the lower panel's scale.
  const float top = commonLevelScale(ui.upper.U.text(), lastUpperTop_);
  drawStepWallFrame(row.plot, params.L, params.U);
  BoundLevels levels = FindBoundLevels(params.exactL, params.exactM, params.exactU);
  if (levels.count == 0) {
    reportNoBoundStates(ui.window, row);
    // Returns early, so the echoes keep what they showed.
    return false;
  }
  const int n = drawPlot(row, kLowerTailEnd, params, levels);
  // The lower levels share the upper set's y scale. The lower U only places the levels, and with
  // false no axis tick or energy is drawn.
  setStepWallLevelScale(row.levels, top);
  drawStepWallLevels(row.levels, levels, n, params.U, false);
  describeSet(row, params, levels, n);
  writeEcho(row, params);
  return true;
}

}  // namespace quellor
