// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "onedim/step_wall_screen.h"

#include "numbers/number_text.h"
#include "onedim/level_values.h"
#include "onedim/show_protocol.h"
#include "onedim/step_wall.h"
#include "onedim/step_wall_drawing.h"
#include "onedim/step_wall_levels.h"
#include "onedim/step_wall_params.h"

namespace quellor {

namespace {

// Where the density's tail ends: in the lower plot it runs on 0.2 past the arrow head
// of the step.
constexpr float kUpperTailEnd = 6.5f;
constexpr float kLowerTailEnd = 6.7f;

StepWallParams readSet(const StepWallRow& row) {
  return readStepWallParams(row.level, row.L, row.m, row.U);
}

// The warning that replaces the drawing, after which the set's panels are cleared and
// its entries emptied; the echo keeps what it showed.
void reportNoBoundStates(ScreenWindow& window, const StepWallRow& row) {
  window.prompt().ask("There are no bound states (E<U) under these conditions", "WARNING",
                      PromptIcon::Exclamation, PromptButtons::Ok);
  clearPanels({row.plot, row.levels});
  emptyFields({row.level, row.L, row.m, row.U});
}

// The level to show: n, or the highest level when n asks for more, in which case the n
// entry is rewritten.
int chooseLevel(TextField& levelEntry, int n, int count) {
  const int chosen = chosenLevel(n, count);
  if (chosen != n) {
    levelEntry.setText(shortNumber(static_cast<float>(chosen)));
  }
  return chosen;
}

// Draws the plot of a set whose scan found levels; returns the level shown.
int drawPlot(const StepWallRow& row, float tailEnd, const StepWallParams& params,
             const BoundLevels& levels) {
  const int n = chooseLevel(row.level, params.n, levels.count);
  const StepWallState state =
      MakeStepWallState(params.exactL, params.exactM, params.exactU, levels.energy[n]);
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
    rows.push_back(
        {i, energy, MakeStepWallState(params.exactL, params.exactM, params.exactU, energy).P});
  }
  const std::string L = fileNameNumber(params.L);
  const std::string m = fileNameNumber(params.m);
  const std::string U = fileNameNumber(params.U);
  const std::string level = std::to_string(n);
  const std::string stem = "finite-wall_L" + L + "_m" + m + "_U" + U + "_level" + level;
  const std::string caption =
      "one finite wall, L = " + L + ", m = " + m + ", U = " + U + ", level " + level;
  const std::string description =
      "Particle in a box with one finite wall (atomic units): L = " + L + ", m = " + m +
      ", U = " + U + ", level " + level;
  for (PlotSurface* panel : {&row.plot, &row.levels}) {
    panel->describe(stem, description, levelTable(caption, rows, "P(x > L) / %"));
  }
  const std::string box = "in a box with one finite wall, L = " + L + ", m = " + m + ", U = " + U;
  row.plot.summarize("Probability density of level " + level + " " + box + ": " + spokenMaxima(n) +
                     "; P(tunneling) = " +
                     percentText(rows[static_cast<std::size_t>(n - 1)].probability.value_or(0)) +
                     " beyond the step.");
  row.levels.summarize(std::to_string(levels.count) +
                       (levels.count == 1 ? " bound level " : " bound levels ") + box +
                       ", in hartree: " + spokenLevels(rows, n) + ".");
}

void writeEcho(const StepWallRow& row, const StepWallParams& params) {
  row.echoL.setText(echoText(params.exactL));
  row.echoM.setText(echoText(params.exactM));
  row.echoU.setText(echoText(params.exactU));
}

}  // namespace

void StepWallScreen::showUpper(const StepWallControls& ui) {
  const StepWallRow& row = ui.upper;
  const StepWallRow& lower = ui.lower;
  resetForUpperShow(
      row.plot, lower.plot, row.levels, lower.levels,
      {lower.level, lower.L, lower.m, lower.U, lower.echoL, lower.echoM, lower.echoU});

  const StepWallParams params = readSet(row);
  lastUpperTop_ = params.U;
  drawStepWallFrame(row.plot, params.L, params.U);
  {
    BusyScope busy(ui.window.cursor());
    BoundLevels levels = FindBoundLevels(params.exactL, params.exactM, params.exactU);
    if (levels.count == 0) {
      reportNoBoundStates(ui.window, row);
    } else {
      const int n = drawPlot(row, kUpperTailEnd, params, levels);
      drawUpperLevelDiagram(row.levels, levels, n, params.U);
      describeSet(row, params, levels, n);
      writeEcho(row, params);
    }
  }
  ui.showLower.setEnabled(true);
}

void StepWallScreen::showLower(const StepWallControls& ui) {
  const StepWallRow& row = ui.lower;
  clearPanels({row.plot, row.levels});
  BusyScope busy(ui.window.cursor());

  const StepWallParams params = readSet(row);
  const float top = commonLevelScale(ui.upper.U.text(), lastUpperTop_);
  drawStepWallFrame(row.plot, params.L, params.U);
  BoundLevels levels = FindBoundLevels(params.exactL, params.exactM, params.exactU);
  if (levels.count == 0) {
    reportNoBoundStates(ui.window, row);
    return;
  }
  const int n = drawPlot(row, kLowerTailEnd, params, levels);
  setStepWallLevelScale(row.levels, top);
  drawStepWallLevels(row.levels, levels, n, params.U, false);
  describeSet(row, params, levels, n);
  writeEcho(row, params);
}

}  // namespace quellor
