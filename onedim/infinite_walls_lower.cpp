// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The lower "Show" of the infinite-walls screen: the density of level n, the
// probability P(x < A) of the interval [0, A] with its shading, and the lower levels on
// the energy scale of the upper set.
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

// The lower levels stop at the top of the scale, and after this many at the latest: as
// many as an upper set draws at its largest n, so that a lower set equal to the upper
// one shows every level the upper one does.
constexpr float kMaxLowerLevels = kMaxLevel + 1;

void drawDensityFrame(PlotSurface& panel, double L) {
  drawInfiniteBoxFrame(panel, L, {2.3 / L, -0.33 / L, 2.1 / L, -0.15 / L, 1.9 / L, 2.27 / L},
                       kLightRed);
}

// A, the end of the interval, by its rule; above L it is taken as L with the entry left
// as written back.
EntryReading readIntervalEnd(TextField& entry, const InfiniteWallsSet& set) {
  EntryReading a = takeEntry(entry, kInfiniteWallsEntries.A);
  if (a.value > set.L) {
    a.value = set.L;
    a.exact = set.exactL;
  }
  return a;
}

// The upper set's scale height, formed from the upper entries as they read now, read and
// checked as the upper "Show" reads them (without writing back): while they hold what
// the upper "Show" used, this is exactly the scale of the upper level panel, and an
// entry edited since gives the scale that entry would give there.
float sharedTop(const InfiniteWallsRow& upper) {
  return topEnergy(peekInfiniteWallsSet(upper));
}

}  // namespace

void InfiniteWallsScreen::showLower(const InfiniteWallsControls& ui) {
  const InfiniteWallsRow& row = ui.lower;
  clearPanels({row.plot, row.levels});
  BusyScope busy(ui.window.cursor());

  const InfiniteWallsSet set = readInfiniteWallsSet(row);
  const double n = set.n;
  const double L = set.L;
  const EntryReading interval = readIntervalEnd(ui.A, set);
  const float a = interval.value;
  const double exactA = interval.exact;

  PlotSurface& plot = row.plot;
  drawDensityFrame(plot, L);
  const auto densityAt = [&](float x) { return toSingle(density(n, L, x)); };
  plotCurve(plot, 0, set.L, kLightRed, densityAt);

  const double p = probabilityBelow(n, set.exactL, exactA);
  plot.printAt(toSingle(0.4 * L), toSingle(2.2 / L),
               fillIn(translate("InfiniteWalls", "P(x < A )=%1"), {percentText(p)}));
  shadeUnder(plot, 0, a, kLightRed, densityAt);

  const float top = sharedTop(ui.upper);
  PlotSurface& levels = row.levels;
  levels.setScale(0, top, 10, toSingle(-0.0769231 * top));
  const float nEntry = toSingle(readEntry(row.n));
  std::vector<LevelRow> rows;
  for (float k = 1; k <= kMaxLowerLevels; k += 1) {
    const double energy = levelEnergy(k, set.exactM, set.exactL);
    const float e = toSingle(energy);
    if (e >= top) {
      break;
    }
    const float labelY = toSingle(e + 0.018 * top);
    const bool marked = k == nEntry;
    drawLevel(levels, 3, 6, e, marked);
    hintLevel(levels, 3, 6, e, labelY, static_cast<int>(k), energy);
    rows.push_back({static_cast<int>(k), energy, probabilityBelow(k, set.exactL, exactA)});
    if (marked) {
      levels.printAt(6.5f, labelY, levelLabel(k), TextRole::Marked);
    }
    if (set.n <= 8) {
      levels.printAt(6.5f, labelY, levelLabel(k), TextRole::Level);
    }
  }

  const std::string words = infiniteWallsWords(set, a);
  for (PlotSurface* panel : {&plot, &levels}) {
    panel->describe(
        infiniteWallsFileStem(set, a),
        fillIn(translate("InfiniteWalls", "Particle between two infinite walls (atomic units): %1"),
               {words}),
        levelTable(fillIn(translate("InfiniteWalls", "two infinite walls, %1"), {words}), rows,
                   "P(x < A) / %"));
  }
  const int level = static_cast<int>(set.n);
  plot.summarize(fillIn(translate("InfiniteWalls",
                                  "Probability density between two infinite walls, %1: %2; "
                                  "P(x < A) = %3."),
                        {words, spokenMaxima(level), percentText(p)}));
  levels.summarize(fillIn(
      translate("InfiniteWalls", "Energy levels between two infinite walls, %1, in hartree: %2."),
      {words, spokenLevels(rows, level)}));

  row.echoL.setText(echoText(set.exactL));
  row.echoM.setText(echoText(set.exactM));
}

}  // namespace quellor
