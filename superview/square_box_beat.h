// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render3d/surface_window.h"
#include "superview/beat_view.h"

// Two states (nx, ny) of the unit square box: the density as a surface with hidden lines
// removed, and <x>(t) traced.
namespace quellor {

// Shows a beat of two states (nx1, ny1) and (nx2, ny2) of the square box, whose side and mass are
// fixed at 1. readEntries takes the four quantum numbers, and superpose builds square_ from them
// with the weight and phase, so it must run before any override that reads square_. Period, cross
// weight, energies, <x> and <y> all come from square_. The traced beat is <x>, not a probability,
// with its top at the side, and drawDensity renders the density as a surface through
// surfaceWindow_.
class SquareBoxBeatView final : public BeatView {
 public:
  explicit SquareBoxBeatView(const BeatControls& ui) : BeatView(View::SquareBox, ui) {}

 private:
  // The defaults match the starting texts: state (1, 1) and state (2, 1).
  int nx1_ = 1;
  int ny1_ = 1;
  int nx2_ = 2;
  int ny2_ = 1;
  SquareSuperposition square_;
  SurfaceWindow surfaceWindow_;

  std::span<const StartingText> startingTexts() const override;
  void readEntries() override;
  void superpose(double phaseRadians, BusyScope& busy) override;
  double periodOfSet() const override { return square_.period(); }
  double crossWeight() const override { return square_.crossWeight(); }
  Beat tracedBeat() const override { return square_.meanX(); }
  std::string tracedName() const override;
  bool tracedIsProbability() const override { return false; }
  double tracedTop() const override;
  Beat secondBeat() const override { return square_.meanY(); }
  std::string secondName() const override;
  std::string setWords() const override;
  std::string movingWords(double T) const override;
  std::string nowWords(double t) const override;
  // True only for two different states that are stationary together while still mixing, with a
  // cross weight above 0.
  bool sameEnergy() const override;
  void drawDensity(PlotSurface& panel, bool whole) override;
  std::pair<double, double> energies() const override { return {square_.E1, square_.E2}; }
  std::vector<double> otherLevels(double top) const override;
  std::string fileStemOfSet() const override;
  std::pair<std::string, std::string> stateNames() const override;
};

}  // namespace quellor
