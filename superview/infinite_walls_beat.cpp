// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "superview/infinite_walls_beat.h"

#include <algorithm>

#include "boxes/eigenstates.h"
#include "i18n/translate.h"
#include "numbers/number_text.h"
#include "onedim/infinite_walls_set.h"
#include "plot/palette.h"

namespace quellor {

namespace {

// Levels 1 and 2 of the unit box, half the box shaded.
constexpr StartingText kStartingTexts[] = {
    {Role::w1, " 50"}, {Role::phase, " 0"}, {Role::Speed, " 2"}, {Role::n1, " 1"},
    {Role::n2, " 2"},  {Role::L, " 1"},     {Role::m, " 1"},     {Role::A, " .5"},
};

// Reads L or m by the infinite-walls screen's rule. That screen leaves the typed text in
// its entry; the view writes back the two-decimal value it computes with, as it does for A,
// so that every energy and period it prints follows from the numbers in its entries.
double usedValue(TextField& entry, const EntryRule& rule) {
  const EntryReading reading = takeEntry(entry, rule);
  if (!reading.replaced) {
    entry.setText(shortNumber(reading.exact));
  }
  return reading.exact;
}

}  // namespace

std::span<const StartingText> InfiniteWallsBeatView::startingTexts() const {
  return kStartingTexts;
}

void InfiniteWallsBeatView::readEntries() {
  const BeatControls& ui = this->ui();
  n1_ = static_cast<int>(takeEntry(ui.n1, kInfiniteWallsEntries.n).value);
  n2_ = static_cast<int>(takeEntry(ui.n2, kInfiniteWallsEntries.n).value);
  L_ = usedValue(ui.L, kInfiniteWallsEntries.L);
  m_ = usedValue(ui.m, kInfiniteWallsEntries.m);
  // An interval end above L is taken as L, the entry as written back, as the infinite-walls
  // screen takes it.
  A_ = std::min(takeEntry(ui.A, kInfiniteWallsEntries.A).exact, L_);
}

void InfiniteWallsBeatView::superpose(double phaseRadians, BusyScope&) {
  line_ = infiniteWallsSuperposition(L_, m_, n1_, n2_, weight(), phaseRadians);
}

std::string InfiniteWallsBeatView::tracedName() const {
  return translate("BeatView", "P(x < A)");
}

std::string InfiniteWallsBeatView::setWords() const {
  const auto [w, phase] = weightAndPhaseWords();
  return fillIn(translate("BeatView",
                          "levels %1 and %2 between two infinite walls, L = %3, m = %4, "
                          "A = %5, w1 = %6%, phase = %7\u00B0"),
                {std::to_string(n1_), std::to_string(n2_), fourDigits(L_), fourDigits(m_),
                 fourDigits(A_), w, phase});
}

void InfiniteWallsBeatView::drawRightWall(PlotSurface& panel, double, double ceiling) const {
  panel.line(static_cast<float>(L_), 0, static_cast<float>(L_), static_cast<float>(1.22 * ceiling),
             kBlack);
}

void InfiniteWallsBeatView::drawPlaceNames(PlotSurface& panel, double X, float below) const {
  panel.printAt(static_cast<float>(A_ - 0.01 * X), below, "A");
}

std::pair<double, double> InfiniteWallsBeatView::shadedRange(double) const {
  return {0, A_};
}

void InfiniteWallsBeatView::drawProbability(PlotSurface& panel, double X, double ceiling,
                                            double t) const {
  const auto f = [](double v) { return static_cast<float>(v); };
  panel.line(f(A_), 0, f(A_), f(1.22 * ceiling), kLightRed);
  panel.printAt(f(0.45 * X), f(1.31 * ceiling),
                "P(x < A )=" + percentText(line().probabilityBelow(A_).at(t)));
}

std::vector<double> InfiniteWallsBeatView::otherLevels(double top) const {
  return InfiniteWallsEigenstates(L_, m_).levelsBelow(top, InfiniteWallsEigenstates::kMostLevels);
}

}  // namespace quellor
