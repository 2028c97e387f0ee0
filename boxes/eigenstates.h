// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "boxes/square_box.h"
#include "boxes/step_wall.h"

// What every box offers the screens, the views and the superpositions, whatever its
// shape: its bound levels in increasing energy, the value of a level's normalised state
// and how precise both are. A new well is one more implementation; a screen that draws
// levels or states asks this interface, never the formulas of one box.
namespace quellor {

class Eigenstates {
 public:
  virtual ~Eigenstates() = default;
  // The number of bound levels; for walls that rise without bound, the levels the
  // program offers.
  virtual int levelCount() const = 0;
  // E_n in hartree, n = 1..levelCount(), ascending (equal for a degenerate level).
  virtual double energy(int n) const = 0;
  // The normalised state of level n at x (a one-dimensional box; 0 outside where the
  // state lives). The square box's states are products along the two sides and come
  // from its own home instead.
  virtual double state(int n, double x) const = 0;
  // A bound on the relative error of energy() and state(), from the precision contract
  // of the box's home.
  virtual double relativePrecision() const = 0;

  // The levels below `top`, ascending, at most `most` of them.
  std::vector<double> levelsBelow(double top, int most) const;
};

// Two infinite walls at 0 and L (boxes/infinite_well.h): E_n = n^2 pi^2 / (2 m L^2),
// psi_n = sqrt(2/L) sin(n pi x / L). Offers the levels up to kMostLevels.
class InfiniteWallsEigenstates final : public Eigenstates {
 public:
  static constexpr int kMostLevels = 1000;
  InfiniteWallsEigenstates(double L, double m) : L_(L), m_(m) {}
  int levelCount() const override { return kMostLevels; }
  double energy(int n) const override;
  double state(int n, double x) const override;
  double relativePrecision() const override { return 1e-14; }

 private:
  double L_;
  double m_;
};

// The step wall (boxes/step_wall.h): its bound levels below U, each root refined to
// double precision; a state is sin(kx) inside and its exponential tail under the step,
// normalised in the form that holds for every level, however deep.
class StepWallEigenstates final : public Eigenstates {
 public:
  StepWallEigenstates(double L, double m, double U);
  int levelCount() const override { return levels_.count; }
  double energy(int n) const override;
  double state(int n, double x) const override;
  double relativePrecision() const override { return 1e-13; }
  const BoundLevels& levels() const { return levels_; }

 private:
  double L_;
  double m_;
  double U_;
  BoundLevels levels_;
};

// The square box of side L (boxes/square_box.h): every state (nx, ny) with nx, ny from
// 1 to kMaxQuantumNumber, one entry per state, ascending; a degenerate level appears
// once per state. E = (nx^2 + ny^2) pi^2 / (2 m L^2), exact in its whole-number factor.
class SquareBoxEigenstates final : public Eigenstates {
 public:
  SquareBoxEigenstates(double L, double m);
  int levelCount() const override { return static_cast<int>(energies_.size()); }
  double energy(int n) const override;
  // The states are products along the two sides: asked along one side, the factor
  // sqrt(2/L) sin(n pi x / L) of the side's quantum number n.
  double state(int n, double x) const override;
  double relativePrecision() const override { return 1e-15; }
  // The energy of one state, in hartree.
  double energyOf(BoxState state) const;

 private:
  double L_;
  double unit_;
  std::vector<double> energies_;
};

}  // namespace quellor
