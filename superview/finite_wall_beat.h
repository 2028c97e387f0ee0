// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "superview/line_beat.h"

// Two bound levels of the box with one finite wall, with the tunnelling probability
// P(x > L) under the step shaded and traced.
namespace quellor {

class FiniteWallBeatView final : public LineBeatView {
 public:
  explicit FiniteWallBeatView(const BeatControls& ui) : LineBeatView(View::FiniteWall, ui) {}

 private:
  double U_ = 4;
  bool noLevels_ = false;

  std::span<const StartingText> startingTexts() const override;
  void readEntries() override;
  void superpose(double phaseRadians, BusyScope& busy) override;
  bool nothingShown() const override { return noLevels_; }
  std::string whyNothingShown() const override;
  Beat tracedBeat() const override { return line().probabilityBeyondL(); }
  std::string tracedName() const override;
  std::string setWords() const override;
  void drawRightWall(PlotSurface& panel, double X, double ceiling) const override;
  std::pair<double, double> shadedRange(double X) const override { return {L_, X}; }
  void drawProbability(PlotSurface& panel, double X, double ceiling, double t) const override;
  double levelsTop(double top) const override;
  void drawLevelMarks(PlotSurface& panel, double top) const override;
  std::vector<double> otherLevels(double top) const override;
};

}  // namespace quellor
