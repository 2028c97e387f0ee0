// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "twodim/square_box_values.h"

namespace quellor {

namespace {

// Texts are built front to back: prefixing a temporary string with a literal makes
// GCC 12 at -O3 report a false overlap of the copies (-Wrestrict).
std::string stateText(BoxState state) {
  std::string text = "(";
  text += std::to_string(state.nx);
  text += ", ";
  text += std::to_string(state.ny);
  text += ")";
  return text;
}

std::string stateWords(BoxState state) {
  return "nx = " + std::to_string(state.nx) + ", ny = " + std::to_string(state.ny);
}

std::string stateName(BoxState state) {
  return "nx" + std::to_string(state.nx) + "_ny" + std::to_string(state.ny);
}

}  // namespace

ValueTable squareBoxTable(BoxState upper, std::optional<BoxState> lower) {
  ValueTable table;
  table.caption = "square box, " + stateWords(upper);
  if (lower) {
    table.caption += "; lower " + stateWords(*lower);
  }
  table.columns = {"E / (h\u00b2/8mL\u00b2)", "states (nx, ny)", "degeneracy"};
  for (const SquareBoxLevel& level : squareBoxLevels()) {
    std::string states;
    for (const BoxState& state : level.states) {
      if (!states.empty()) {
        states += ' ';
      }
      states += stateText(state);
    }
    table.rows.push_back({integerCell(level.energy), textCell(states),
                          integerCell(static_cast<long long>(level.states.size()))});
  }
  return table;
}

void describeSquareBox(PlotSurface& panel, const char* what, BoxState upper,
                       std::optional<BoxState> lower) {
  std::string stem = std::string("square-box-") + what + "_" + stateName(upper);
  std::string description = std::string("Particle in a square box with infinite walls, ") + what +
                            ": " + stateWords(upper);
  if (lower) {
    stem += "_lower_" + stateName(*lower);
    description += "; lower state " + stateWords(*lower);
  }
  panel.describe(std::move(stem), std::move(description), squareBoxTable(upper, lower));
}

std::string squareBoxHintText(int energy, BoxState state) {
  return "E = " + std::to_string(energy) +
         " h\u00b2/8mL\u00b2\nstate (nx, ny) = " + stateText(state);
}

}  // namespace quellor
