// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "plot/panel_facts.h"
#include "plot/plot_surface.h"

namespace quellor {

// One hartree, the atomic unit of energy, in electron-volts (CODATA 2018).
inline constexpr double kHartreeInElectronVolts = 27.211386245988;

// A parameter in a file name: the shortest text that reads back as the same single,
// with no blanks ("1.5", "0.02", "1e+06"), always with the period.
std::string fileNameNumber(float value);

// The same number for a reader (in a caption or a spoken summary), with the language's
// decimal separator ("1,5" in German).
std::string parameterNumber(float value);

// What a pointer over a level line is told: its number and its energy in hartree and
// electron-volts.
std::string levelHintText(int n, double energy);

// Makes the level line from (x1, e) to (x2, e) of level n, and its label standing at
// labelY to its right, tell the level's number and exact energy.
void hintLevel(PlotSurface& panel, float x1, float x2, float e, float labelY, int n, double energy);

// The right edge of a level panel's coordinates, where the level labels end.
inline constexpr float kLabelRight = 10;

// A values table of one-dimensional levels: n, E in hartree and in eV, and, when given,
// one probability column in percent under `probabilityHeading`.
struct LevelRow {
  int n = 0;
  double energy = 0;
  std::optional<double> probability;  // 0..1
};
ValueTable levelTable(std::string caption, const std::vector<LevelRow>& rows,
                      const char* probabilityHeading = nullptr);

// An energy in hartree as a listener is told it: at the precision the level labels print
// energies (two decimals, two significant digits below 0.1), with its leading zero
// ("0.13", "0.00031").
std::string spokenEnergy(double energy);

// The levels of a drawn set for a listener: "n = 1: 0.13; n = 2: 0.51; n = 3, shown: 1.15"
// (each entry a translated whole, "; " the language's list separator)
// (energies in hartree, see spokenEnergy), the level `shown` marked.
std::string spokenLevels(const std::vector<LevelRow>& rows, int shown);

// What the density of level n looks like inside a box: "3 maxima inside the box", in the
// language shown.
std::string spokenMaxima(int n);

}  // namespace quellor
