// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "superview/square_box_beat.h"

#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "boxes/eigenstates.h"
#include "i18n/translate.h"
#include "plot/palette.h"
#include "render3d/obj_grid_3d.h"
#include "render3d/obj_picture.h"
#include "twodim/axis_arrows.h"
#include "twodim/quantum_number_entry.h"
#include "twodim/surface_fill.h"

namespace quellor {

namespace {

// The square box of the view: side 1 bohr, mass 1, as the model screen's unit box.
constexpr double kSquareSide = 1;
constexpr double kSquareMass = 1;
// The density panel's pixels, in which the texts over the surface are placed.
constexpr int kSurfacePanelWidth = 369;
constexpr int kSurfacePanelHeight = 225;

// The ground state and the first excited state along x.
constexpr StartingText kStartingTexts[] = {
    {Role::w1, " 50"}, {Role::phase, " 0"}, {Role::Speed, " 2"}, {Role::nx1, " 1"},
    {Role::ny1, " 1"}, {Role::nx2, " 2"},   {Role::ny2, " 1"},
};

}  // namespace

std::span<const StartingText> SquareBoxBeatView::startingTexts() const {
  return kStartingTexts;
}

void SquareBoxBeatView::readEntries() {
  const BeatControls& ui = this->ui();
  nx1_ = readQuantumNumberEntry(ui.nx1);
  ny1_ = readQuantumNumberEntry(ui.ny1);
  nx2_ = readQuantumNumberEntry(ui.nx2);
  ny2_ = readQuantumNumberEntry(ui.ny2);
}

void SquareBoxBeatView::superpose(double phaseRadians, BusyScope&) {
  square_ = squareBoxSuperposition(kSquareSide, kSquareMass, nx1_, ny1_, nx2_, ny2_, weight(),
                                   phaseRadians);
}

std::string SquareBoxBeatView::tracedName() const {
  return translate("BeatView", "<x>");
}

double SquareBoxBeatView::tracedTop() const {
  return kSquareSide;
}

std::string SquareBoxBeatView::secondName() const {
  return translate("BeatView", "<y>");
}

std::string SquareBoxBeatView::setWords() const {
  const auto [w, phase] = weightAndPhaseWords();
  const auto [first, second] = levelNames();
  return fillIn(translate("BeatView",
                          "states %1 and %2 of the square box, L = %3, m = %4, "
                          "w1 = %5%, phase = %6\u00B0"),
                {first, second, fourDigits(kSquareSide), fourDigits(kSquareMass), w, phase});
}

std::pair<std::string, std::string> SquareBoxBeatView::levelNames() const {
  // A state by its quantum numbers: "(1, 2)"; a language with the decimal comma writes
  // "(1; 2)", so that a state never reads like the number 1,2.
  const auto name = [](int nx, int ny) {
    return fillIn(translate("BeatView", "(%1, %2)"), {std::to_string(nx), std::to_string(ny)});
  };
  return {name(nx1_, ny1_), name(nx2_, ny2_)};
}

std::string SquareBoxBeatView::movingWords(double T) const {
  return oscillationWords(T) + " " + swingWords(tracedName(), tracedBeat(), false);
}

std::string SquareBoxBeatView::nowWords(double t) const {
  return fillIn(translate("BeatView", "Now %1: <x> = %2."),
                {clockText(t), valueWords(tracedBeat().at(t))});
}

bool SquareBoxBeatView::sameEnergy() const {
  return square_.stationary() && !(square_.first == square_.second) && square_.crossWeight() > 0;
}

void SquareBoxBeatView::drawDensity(PlotSurface& panel, bool) {
  const double t = time();
  auto scene = std::make_shared<objPicture>();
  auto grid = std::make_shared<ObjGrid3D>();
  layOutSurfaceGrid(*grid);
  // In the red of the model screen's density surface; the panel's captions stay black.
  grid->SetInk(kLightRed);
  scene->objects.push_back(grid);
  const double ceiling = std::isfinite(square_.densityCeiling()) && square_.densityCeiling() > 0
                             ? square_.densityCeiling()
                             : 1;
  // The model square's -5..5 is the box's 0..L; the highest density the beat reaches is
  // the height 2.5 of the model screen's density surface.
  float x = kSurfaceStart;
  for (int i = 1; i <= kSurfaceNodes; ++i) {
    float z = kSurfaceStart;
    const double bx = (static_cast<double>(x) + 5) / 10 * kSquareSide;
    for (int j = 1; j <= kSurfaceNodes; ++j) {
      const double by = (static_cast<double>(z) + 5) / 10 * kSquareSide;
      grid->SetValue(x, static_cast<float>(2.5 * square_.density(bx, by, t) / ceiling), z);
      z = static_cast<float>(z + kSurfaceStep);
    }
    x = static_cast<float>(x + kSurfaceStep);
  }
  panel.setDrawWidth(1);
  surfaceWindow_.setScene(std::move(scene));
  surfaceWindow_.RenderScene(panel);
  drawAxisArrows(panel);
  panel.setDrawWidth(1);
  panel.setScale(0, 0, static_cast<float>(kSurfacePanelWidth),
                 static_cast<float>(kSurfacePanelHeight));
  panel.printAt(6, 4, "|\u03A8(x, y, t)|\u00B2");
  if (square_.stationary() && square_.crossWeight() > 0) {
    panel.printAt(6, 200, translate("BeatView", "E1 = E2: this density does not move"));
  }
}

std::vector<double> SquareBoxBeatView::otherLevels(double top) const {
  // Every state of the box once, a degenerate level once per state, in the order of the
  // quantum numbers.
  const SquareBoxEigenstates box(kSquareSide, kSquareMass);
  std::vector<double> levels;
  for (std::int16_t nx = kMinQuantumNumber; nx <= kMaxQuantumNumber; ++nx) {
    for (std::int16_t ny = kMinQuantumNumber; ny <= kMaxQuantumNumber; ++ny) {
      const double e = box.energyOf({nx, ny});
      if (e < top) {
        levels.push_back(e);
      }
    }
  }
  return levels;
}

std::string SquareBoxBeatView::fileStemOfSet() const {
  return "_" + std::to_string(nx1_) + std::to_string(ny1_) + "_" + std::to_string(nx2_) +
         std::to_string(ny2_);
}

}  // namespace quellor
