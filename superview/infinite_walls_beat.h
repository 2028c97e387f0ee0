// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "superview/line_beat.h"

// Two levels between two infinite walls, with the probability P(x < A) of the interval
// [0, A] shaded and traced.
namespace quellor {

class InfiniteWallsBeatView final : public LineBeatView {
 public:
  explicit InfiniteWallsBeatView(const BeatControls& ui) : LineBeatView(View::InfiniteWalls, ui) {}

 private:
  double A_ = 0.5;

  std::span<const StartingText> startingTexts() const override;
  void readEntries() override;
  void superpose(double phaseRadians, BusyScope& busy) override;
  Beat tracedBeat() const override { return line().probabilityBelow(A_); }
  std::string tracedName() const override;
  std::string setWords() const override;
  void drawRightWall(PlotSurface& panel, double X, double ceiling) const override;
  void drawPlaceNames(PlotSurface& panel, double X, float below) const override;
  std::pair<double, double> shadedRange(double X) const override;
  void drawProbability(PlotSurface& panel, double X, double ceiling, double t) const override;
  std::vector<double> otherLevels(double top) const override;
};

}  // namespace quellor
