// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "superview/finite_wall_beat.h"

#include <algorithm>

#include "boxes/eigenstates.h"
#include "i18n/translate.h"
#include "numbers/number_text.h"
#include "onedim/step_wall_drawing.h"
#include "onedim/step_wall_params.h"
#include "plot/palette.h"

namespace quellor {

namespace {

// Levels 1 and 2 of a box of three bohr under a step of 2 hartree: the second level
// tunnels visibly.
constexpr StartingText kStartingTexts[] = {
    {Role::w1, " 50"}, {Role::phase, " 0"}, {Role::Speed, " 2"}, {Role::n1, " 1"},
    {Role::n2, " 2"},  {Role::L, " 3"},     {Role::m, " 1"},     {Role::U, " 2"},
};

std::string noBoundStates() {
  return translate("StepWall", "There are no bound states (E<U) under these conditions");
}

}  // namespace

std::span<const StartingText> FiniteWallBeatView::startingTexts() const {
  return kStartingTexts;
}

void FiniteWallBeatView::readEntries() {
  const BeatControls& ui = this->ui();
  const StepWallParams params = readStepWallParams(ui.n1, ui.L, ui.m, ui.U);
  n1_ = params.n;
  n2_ = static_cast<int>(takeEntry(ui.n2, kStepWallEntries.n).value);
  L_ = params.exactL;
  m_ = params.exactM;
  U_ = params.exactU;
}

void FiniteWallBeatView::superpose(double phaseRadians, BusyScope& busy) {
  line_ = finiteWallSuperposition(L_, m_, U_, n1_, n2_, weight(), phaseRadians);
  noLevels_ = line_.first.n == 0;
  if (noLevels_) {
    busy.release();
    // As the finite-wall screen tells it.
    ui().window.prompt().ask(noBoundStates(), translate("StepWall", "WARNING"),
                             PromptIcon::Exclamation, PromptButtons::Ok);
    return;
  }
  // A level above the last bound one is the last, written back as the finite-wall screen
  // writes its n.
  if (line_.first.n != n1_) {
    ui().n1.setText(shortNumber(static_cast<float>(line_.first.n)));
  }
  if (line_.second.n != n2_) {
    ui().n2.setText(shortNumber(static_cast<float>(line_.second.n)));
  }
  n1_ = line_.first.n;
  n2_ = line_.second.n;
}

std::string FiniteWallBeatView::whyNothingShown() const {
  return noBoundStates();
}

std::string FiniteWallBeatView::tracedName() const {
  return translate("BeatView", "P(tunneling)");
}

std::string FiniteWallBeatView::setWords() const {
  const auto [w, phase] = weightAndPhaseWords();
  return fillIn(translate("BeatView",
                          "levels %1 and %2 in a box with one finite wall, L = %3, m = %4, "
                          "U = %5, w1 = %6%, phase = %7\u00B0"),
                {std::to_string(n1_), std::to_string(n2_), fourDigits(L_), fourDigits(m_),
                 fourDigits(U_), w, phase});
}

void FiniteWallBeatView::drawRightWall(PlotSurface& panel, double X, double ceiling) const {
  // The step as the finite-wall screen draws it: up at L and on to the right at a height
  // that stands for U (the density and the energy have no common scale), its value named.
  const auto f = [](double v) { return static_cast<float>(v); };
  const double step = 1.1 * ceiling;
  panel.setDrawWidth(2);
  panel.line(f(L_), 0, f(L_), f(step), kBlack);
  panel.line(f(L_), f(step), f(X), f(step), kBlack);
  panel.setDrawWidth(1);
  panel.printAt(f(L_ + 0.02 * X), f(step + 0.085 * ceiling),
                fillIn(translate("BeatView", "U = %1 hartree"), {fourDigits(U_)}));
}

void FiniteWallBeatView::drawProbability(PlotSurface& panel, double X, double ceiling,
                                         double t) const {
  // Left of the middle, so that a language's longer word for tunnelling stays inside.
  panel.printAt(static_cast<float>(0.45 * X), static_cast<float>(1.31 * ceiling),
                tunnellingText(line().probabilityBeyondL().at(t)));
}

double FiniteWallBeatView::levelsTop(double top) const {
  return std::max(top, 1.1 * U_);
}

void FiniteWallBeatView::drawLevelMarks(PlotSurface& panel, double top) const {
  const auto f = [](double v) { return static_cast<float>(v); };
  panel.setDrawStyle(LineStyle::Dot);
  panel.line(1, f(U_), 9.5f, f(U_), kBlack);
  panel.setDrawStyle(LineStyle::Solid);
  panel.printAt(8.2f, f(U_ + 0.05 * top), "U");
}

std::vector<double> FiniteWallBeatView::otherLevels(double top) const {
  // Every bound level lies below U, and so below the top.
  (void)top;
  const StepWallEigenstates box(L_, m_, U_);
  std::vector<double> levels;
  for (int k = 1; k <= box.levelCount(); ++k) {
    levels.push_back(box.energy(k));
  }
  return levels;
}

}  // namespace quellor
