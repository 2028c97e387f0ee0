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

// The controls of one parameter set.
struct SetControls {
  const char* entries[4];  // n, L, m, U
  const char* echo[3];     // L, m, U
  const char* plot;
  const char* levels;
  float tailEnd;  // the lower tail runs on 0.2 past the arrow head of the step
};

constexpr SetControls kUpperSet = {{"Text2", "Text4", "Text6", "Text8"},
                                   {"Text23", "Text24", "Text25"},
                                   "Picture1",
                                   "Picture3",
                                   6.5f};
constexpr SetControls kLowerSet = {{"Text10", "Text12", "Text14", "Text16"},
                                   {"Text26", "Text27", "Text28"},
                                   "Picture2",
                                   "Picture4",
                                   6.7f};

StepWallParams readSet(ScreenControls& ui, const SetControls& set) {
  return readStepWallParams(ui.field(set.entries[0]), ui.field(set.entries[1]),
                            ui.field(set.entries[2]), ui.field(set.entries[3]));
}

// The warning that replaces the drawing, after which the set's panels are cleared and
// its entries emptied; the echo keeps what it showed.
void reportNoBoundStates(ScreenControls& ui, const SetControls& set) {
  ui.prompt().ask("There are no bound states (E<U) under these conditions", "WARNING",
                  PromptIcon::Exclamation, PromptButtons::Ok);
  clearPanels(ui, {set.plot, set.levels});
  emptyFields(ui, {set.entries[0], set.entries[1], set.entries[2], set.entries[3]});
}

// The level to show: n, or the highest level when n asks for more, in which case the n
// entry is rewritten.
int chooseLevel(ScreenControls& ui, const SetControls& set, int n, int count) {
  const int chosen = chosenLevel(n, count);
  if (chosen != n) {
    ui.field(set.entries[0]).setText(shortNumber(static_cast<float>(chosen)));
  }
  return chosen;
}

// Draws the plot of a set whose scan found levels; returns the level shown.
int drawPlot(ScreenControls& ui, const SetControls& set, const StepWallParams& params,
             const BoundLevels& levels) {
  const int n = chooseLevel(ui, set, params.n, levels.count);
  const StepWallState state = MakeStepWallState(params.L, params.m, params.U, levels.energy[n]);
  PlotSurface& plot = ui.panel(set.plot);
  drawStepWallProfile(plot, state, set.tailEnd);
  plot.printAt(2.5f, 5.5f, tunnellingText(state.P));
  return n;
}

// Both panels of a drawn set tell its parameters and the exact energy and tunnelling
// probability of every level.
void describeSet(ScreenControls& ui, const SetControls& set, const StepWallParams& params,
                 const BoundLevels& levels, int n) {
  std::vector<LevelRow> rows;
  for (int i = 1; i <= levels.count; ++i) {
    const double energy = levels.energy[static_cast<std::size_t>(i)];
    rows.push_back({i, energy, MakeStepWallState(params.L, params.m, params.U, energy).P});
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
  for (const char* panel : {set.plot, set.levels}) {
    ui.panel(panel).describe(stem, description, levelTable(caption, rows, "P(x > L) / %"));
  }
  const std::string box = "in a box with one finite wall, L = " + L + ", m = " + m + ", U = " + U;
  ui.panel(set.plot).summarize(
      "Probability density of level " + level + " " + box + ": " + spokenMaxima(n) +
      "; P(tunneling) = " +
      percentText(rows[static_cast<std::size_t>(n - 1)].probability.value_or(0)) +
      " beyond the step.");
  ui.panel(set.levels)
      .summarize(std::to_string(levels.count) +
                 (levels.count == 1 ? " bound level " : " bound levels ") + box +
                 ", in hartree: " + spokenLevels(rows, n) + ".");
}

void writeEcho(ScreenControls& ui, const SetControls& set, const StepWallParams& params) {
  ui.field(set.echo[0]).setText(echoText(params.L));
  ui.field(set.echo[1]).setText(echoText(params.m));
  ui.field(set.echo[2]).setText(echoText(params.U));
}

}  // namespace

void StepWallScreen::showUpper(ScreenControls& ui) {
  resetForUpperShow(ui, {"Text10", "Text12", "Text14", "Text16", "Text26", "Text27", "Text28"});

  const StepWallParams params = readSet(ui, kUpperSet);
  lastUpperTop_ = params.U;
  drawStepWallFrame(ui.panel(kUpperSet.plot), params.L, params.U);
  {
    BusyScope busy(ui.cursor());
    BoundLevels levels = FindBoundLevels(params.L, params.m, params.U);
    if (levels.count == 0) {
      reportNoBoundStates(ui, kUpperSet);
    } else {
      const int n = drawPlot(ui, kUpperSet, params, levels);
      drawUpperLevelDiagram(ui.panel(kUpperSet.levels), levels, n, params.U);
      describeSet(ui, kUpperSet, params, levels, n);
      writeEcho(ui, kUpperSet, params);
    }
  }
  ui.button("Command4").setEnabled(true);
}

void StepWallScreen::showLower(ScreenControls& ui) {
  clearPanels(ui, {kLowerSet.plot, kLowerSet.levels});
  BusyScope busy(ui.cursor());

  const StepWallParams params = readSet(ui, kLowerSet);
  const float top = commonLevelScale(ui.field("Text8").text(), lastUpperTop_);
  drawStepWallFrame(ui.panel(kLowerSet.plot), params.L, params.U);
  BoundLevels levels = FindBoundLevels(params.L, params.m, params.U);
  if (levels.count == 0) {
    reportNoBoundStates(ui, kLowerSet);
    return;
  }
  const int n = drawPlot(ui, kLowerSet, params, levels);
  PlotSurface& levelPanel = ui.panel(kLowerSet.levels);
  setStepWallLevelScale(levelPanel, top);
  drawStepWallLevels(levelPanel, levels, n, params.U, false);
  describeSet(ui, kLowerSet, params, levels, n);
  writeEcho(ui, kLowerSet, params);
}

}  // namespace quellor
