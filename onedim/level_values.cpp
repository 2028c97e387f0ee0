// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "onedim/level_values.h"

#include <charconv>
#include <cstdio>

namespace quellor {

std::string fileNameNumber(float value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string levelHintText(int n, double energy) {
  char buffer[128];
  std::snprintf(buffer, sizeof buffer, "n = %d\nE = %.6g hartree = %.6g eV", n, energy,
                energy * kHartreeInElectronVolts);
  return buffer;
}

void hintLevel(PlotSurface& panel, float x1, float x2, float e, int n, double energy) {
  // A level line is one pixel high: the pointer may be a few pixels off.
  constexpr float kReachPixels = 3;
  panel.hint({x1, e}, {x2, e}, levelHintText(n, energy), kReachPixels);
}

ValueTable levelTable(std::string caption, const std::vector<LevelRow>& rows,
                      const char* probabilityHeading) {
  ValueTable table;
  table.caption = std::move(caption);
  table.columns = {"n", "E / hartree", "E / eV"};
  if (probabilityHeading != nullptr) {
    table.columns.emplace_back(probabilityHeading);
  }
  for (const LevelRow& row : rows) {
    std::vector<ValueCell> cells = {integerCell(row.n), numberCell(row.energy),
                                    numberCell(row.energy * kHartreeInElectronVolts)};
    if (probabilityHeading != nullptr) {
      cells.push_back(row.probability ? numberCell(100 * *row.probability) : textCell(""));
    }
    table.rows.push_back(std::move(cells));
  }
  return table;
}

}  // namespace quellor
