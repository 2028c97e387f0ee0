// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The upper "Show" of the infinite-walls screen: the wavefunction of level n between the
// walls at 0 and L, and the levels 1 to n + 1 on the energy axis.
#include <cmath>

#include "boxes/infinite_well.h"
#include "i18n/translate.h"
#include "numbers/number_text.h"
#include "numbers/single_precision.h"
#include "onedim/infinite_box_frame.h"
#include "onedim/infinite_walls_screen.h"
#include "onedim/infinite_walls_set.h"
#include "onedim/level_values.h"
#include "onedim/show_protocol.h"
#include "plot/palette.h"

namespace quellor {

namespace {

void drawWavefunctionFrame(PlotSurface& panel, double L) {
  const double s = std::sqrt(L);
  drawInfiniteBoxFrame(panel, L, {1.84 / s, -1.84 / s, 1.6 / s, -1.6 / s, 1.4 / s, 1.82 / s},
                       kLightBlue);
}

// The axis of the upper level panel: arrow, the 0 tick and the tick at 0.84·top labelled with the
// energy there cut down to one decimal (a label never above its tick), and the caption.
// `top` is the scale's single-precision height, `exactTop` the energy it stands for.
void drawEnergyAxis(PlotSurface& panel, float top, double exactTop) {
  const double t = top;
  panel.line(2.35f, 0, 2.35f, toSingle(0.92 * t));
  panel.line(2.35f, toSingle(0.92 * t), 2, toSingle(0.89 * t));
  panel.line(2.35f, toSingle(0.92 * t), 2.7f, toSingle(0.89 * t));
  panel.line(2.1f, 0, 2.6f, 0);
  panel.printAt(0.5f, toSingle(0.02 * t), printNumber(0.0f), TextRole::Tick);
  panel.line(2.25f, toSingle(0.84 * t), 2.45f, toSingle(0.84 * t));
  panel.printAt(0, toSingle(0.855 * t), printCutDown(0.84 * exactTop, 1), TextRole::Tick);
  panel.printAt(1.2f, toSingle(0.97 * t), translate("InfiniteWalls", " E /a.u. "));
}

}  // namespace

void InfiniteWallsScreen::showUpper(const InfiniteWallsControls& ui) {
  const InfiniteWallsRow& row = ui.upper;
  resetForUpperShow(row.plot, ui.lower.plot, row.levels, ui.lower.levels,
                    {ui.lower.n, ui.lower.L, ui.lower.m, ui.A, ui.lower.echoL, ui.lower.echoM});
  BusyScope busy(ui.window.cursor());

  const InfiniteWallsSet set = readInfiniteWallsSet(row);
  const double n = set.n;
  const double L = set.L;

  PlotSurface& plot = row.plot;
  drawWavefunctionFrame(plot, L);
  plotCurve(plot, 0, set.L, kLightBlue, [&](float x) { return toSingle(wavefunction(n, L, x)); });

  const float top = topEnergy(set);
  PlotSurface& levels = row.levels;
  levels.setScale(0, top, 10, toSingle(-0.0769231 * top));
  drawEnergyAxis(levels, top, exactTopEnergy(set));

  // Each level at its energy on the values the student reads, drawn at its single;
  // only the printed value is rounded. The marked level is the one equal to the n entry
  // as it reads now.
  const float nEntry = toSingle(readEntry(row.n));
  std::vector<LevelRow> rows;
  for (float k = 1; k <= set.n + 1; k += 1) {
    const double energy = levelEnergy(k, set.exactM, set.exactL);
    const float e = toSingle(energy);
    const float labelY = toSingle(energy + 0.018 * top);
    const bool marked = k == nEntry;
    drawLevel(levels, 4, 7, e, marked);
    hintLevel(levels, 4, 7, e, labelY, static_cast<int>(k), energy);
    rows.push_back({static_cast<int>(k), energy, std::nullopt});
    if (marked) {
      levels.line(2.25f, e, 2.45f, e);
      levels.printAt(0, labelY, printRounded(energy, 2), TextRole::Marked);
      levels.printAt(7.5f, labelY, levelLabel(k), TextRole::Marked);
    }
    if (set.n <= 8) {
      levels.printAt(7.5f, labelY, levelLabel(k), TextRole::Level);
    }
  }

  const std::string words = infiniteWallsWords(set, std::nullopt);
  for (PlotSurface* panel : {&plot, &levels}) {
    panel->describe(
        infiniteWallsFileStem(set, std::nullopt),
        fillIn(translate("InfiniteWalls", "Particle between two infinite walls (atomic units): %1"),
               {words}),
        levelTable(fillIn(translate("InfiniteWalls", "two infinite walls, %1"), {words}), rows));
  }
  const int level = static_cast<int>(set.n);
  const int nodes = level - 1;
  const std::string nodeWords = nodes == 1 ? translate("InfiniteWalls", "%n node", nullptr, nodes)
                                           : translate("InfiniteWalls", "%n nodes", nullptr, nodes);
  const std::string energy = spokenEnergy(levelEnergy(n, set.exactM, set.exactL));
  plot.summarize(fillIn(level == 1 ? translate("InfiniteWalls",
                                               "Wavefunction between two infinite walls, %1: %n "
                                               "half-wave, %2 inside the box; E = %3 hartree.",
                                               nullptr, level)
                                   : translate("InfiniteWalls",
                                               "Wavefunction between two infinite walls, %1: %n "
                                               "half-waves, %2 inside the box; E = %3 hartree.",
                                               nullptr, level),
                        {words, nodeWords, energy}));
  levels.summarize(fillIn(
      translate("InfiniteWalls", "Energy levels between two infinite walls, %1, in hartree: %2."),
      {words, spokenLevels(rows, level)}));

  row.echoL.setText(echoText(set.exactL));
  row.echoM.setText(echoText(set.exactM));
  busy.release();
  ui.showLower.setEnabled(true);
}

}  // namespace quellor
