// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <utility>

#include "superview/beat_view.h"

// What the two one-dimensional views share: two levels n1, n2 of a box of length L and
// mass m, the density along x with its shaded probability, its dotted mean and <x>(t)
// marked on the axis. What a box adds (its right wall, its shaded range, its probability
// text) is its own view's.
namespace quellor {

class LineBeatView : public BeatView {
 public:
  using BeatView::BeatView;

 protected:
  const LineSuperposition& line() const { return line_; }
  LineSuperposition line_;
  int n1_ = 1;
  int n2_ = 2;
  double L_ = 1;
  double m_ = 1;

  // The box's wall or step at L, drawn up to `height`.
  virtual void drawRightWall(PlotSurface& panel, float height) const = 0;
  // The names of the box's own places on the axis besides 0 and L, at `below`.
  virtual void drawPlaceNames(PlotSurface& panel, double X, float below) const {
    (void)panel;
    (void)X;
    (void)below;
  }
  // The shaded range of x, within [0, X].
  virtual std::pair<double, double> shadedRange(double X) const = 0;
  // The shaded probability's text, at the instant t, and what marks it.
  virtual void drawProbability(PlotSurface& panel, double X, double ceiling, double t) const = 0;

  void drawDensity(PlotSurface& panel, bool whole) override;
  double periodOfSet() const override { return line_.period(); }
  double crossWeight() const override { return line_.crossWeight(); }
  bool tracedIsProbability() const override { return true; }
  double tracedTop() const override { return 1; }
  Beat secondBeat() const override { return line_.meanX(); }
  std::string secondName() const override;
  std::string movingWords(double T) const override;
  std::string nowWords(double t) const override;
  std::pair<double, double> energies() const override { return {line_.E1, line_.E2}; }
  std::string fileStemOfSet() const override;
  std::pair<std::string, std::string> stateNames() const override {
    return {std::to_string(n1_), std::to_string(n2_)};
  }
};

}  // namespace quellor
