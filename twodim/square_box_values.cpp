// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "twodim/square_box_values.h"

#include "twodim/level_diagram.h"

namespace quellor {

namespace {

// "(nx, ny)".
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

// The states of a level: "(2, 3), (3, 2)".
std::string stateList(const SquareBoxLevel& level) {
  std::string states;
  for (const BoxState& state : level.states) {
    if (!states.empty()) {
      states += ", ";
    }
    states += stateText(state);
  }
  return states;
}

}  // namespace

ValueTable squareBoxTable(BoxState upper, std::optional<BoxState> lower) {
  ValueTable table;
  // Like the diagram, the table holds the states that can be chosen; its count is of
  // those, not the degeneracy (65 = 1 + 64 = 16 + 49 also has (1, 8), (8, 1)).
  table.caption = "square box (";
  table.caption += kLevelDiagramNote;
  table.caption += "), " + stateWords(upper);
  if (lower) {
    table.caption += "; lower " + stateWords(*lower);
  }
  table.columns = {"E / (h\u00b2/8mL\u00b2)", "states (nx, ny)",
                   "number of states nx, ny \u2264 7"};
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

std::string squareBoxSummary(std::string_view what, BoxState upper, std::optional<BoxState> lower) {
  const std::string unit = " h\u00b2/8mL\u00b2";
  if (what == "levels") {
    // As the diagram says on its top, it holds the states that can be chosen.
    std::string words = "Energy levels of the square box (";
    words += kLevelDiagramNote;
    words += ") in units of";
    words += unit;
    words += ", each with its states: ";
    bool first = true;
    for (const SquareBoxLevel& level : squareBoxLevels()) {
      words += first ? "" : "; ";
      first = false;
      words += std::to_string(level.energy);
      words += ":";
      for (const BoxState& state : level.states) {
        words += ' ';
        words += stateText(state);
      }
    }
    words += ". Marked: the upper state ";
    words += stateText(upper);
    words += " at ";
    words += std::to_string(boxEnergy(upper));
    if (lower) {
      words += ", the lower state ";
      words += stateText(*lower);
      words += " at ";
      words += std::to_string(boxEnergy(*lower));
    }
    words += ".";
    return words;
  }
  const bool density = what == "density";
  std::string words = density ? "Probability density" : "Wavefunction";
  words += " of the square box state ";
  words += stateWords(upper);
  words += ", drawn as a surface: ";
  words += std::to_string(upper.nx);
  words += " by ";
  words += std::to_string(upper.ny);
  words += density ? " peaks" : " lobes, neighbours of opposite sign";
  words += "; E = ";
  words += std::to_string(boxEnergy(upper));
  words += unit;
  words += ".";
  return words;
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
  panel.summarize(squareBoxSummary(what, upper, lower));
}

std::string squareBoxHintText(const SquareBoxLevel& level, BoxState upper,
                              std::optional<BoxState> lower) {
  std::string text = "E = " + std::to_string(level.energy) + " h\u00b2/8mL\u00b2\n";
  text += level.states.size() == 1 ? "state (nx, ny): " : "states (nx, ny): ";
  text += stateList(level);
  if (boxEnergy(upper) == level.energy) {
    text += "\nchosen by the upper set: " + stateText(upper);
  }
  if (lower && boxEnergy(*lower) == level.energy) {
    text += "\nchosen by the lower set: " + stateText(*lower);
  }
  return text;
}

}  // namespace quellor
