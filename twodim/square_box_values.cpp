// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "twodim/square_box_values.h"

#include "i18n/translate.h"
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

// Spelled-out form for captions and descriptions: (3, 2) gives "nx = 3, ny = 2".
std::string stateWords(BoxState state) {
  return "nx = " + std::to_string(state.nx) + ", ny = " + std::to_string(state.ny);
}

// Form for file-name stems, with no blanks or commas: (3, 2) gives "nx3_ny2".
std::string stateName(BoxState state) {
  return "nx" + std::to_string(state.nx) + "_ny" + std::to_string(state.ny);
}

// The states of a level: "(2, 3), (3, 2)".
std::string stateList(const SquareBoxLevel& level) {
  std::string states;
  for (const BoxState& state : level.states) {
    // The comma goes only between states, so a one-state level lists just "(1, 1)".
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
  table.caption = lower ? fillIn(translate("SquareBox", "square box (%1), %2; lower %3"),
                                 {levelDiagramNote(), stateWords(upper), stateWords(*lower)})
                        : fillIn(translate("SquareBox", "square box (%1), %2"),
                                 {levelDiagramNote(), stateWords(upper)});
  // The energy heading is the same in every language; the other two headings are translated.
  table.columns = {"E / (h\u00b2/8mL\u00b2)", translate("SquareBox", "states (nx, ny)"),
                   translate("SquareBox", "number of states nx, ny \u2264 7")};
  for (const SquareBoxLevel& level : squareBoxLevels()) {
    // Unlike stateList, a table cell separates its states with a single blank: "(2, 3) (3, 2)".
    std::string states;
    for (const BoxState& state : level.states) {
      if (!states.empty()) {
        states += ' ';
      }
      states += stateText(state);
    }
    // The last cell counts the states listed, e.g. 2 for the level at 13.
    table.rows.push_back({integerCell(level.energy), textCell(states),
                          integerCell(static_cast<long long>(level.states.size()))});
  }
  return table;
}

std::string squareBoxSummary(std::string_view what, BoxState upper, std::optional<BoxState> lower) {
  // Any `what` other than "levels" or "density" gets the wavefunction text at the end.
  if (what == "levels") {
    // As the diagram says on its top, it holds the states that can be chosen.
    std::string list;
    for (const SquareBoxLevel& level : squareBoxLevels()) {
      // The translated separator goes between levels only, never before the first.
      if (!list.empty()) {
        list += translate("Levels", "; ", "separator between the levels of a list");
      }
      std::string states;
      for (const BoxState& state : level.states) {
        // Each state gets a leading blank, so a level reads "13: (2, 3) (3, 2)" once its energy is
        // prefixed.
        states += ' ';
        states += stateText(state);
      }
      list += std::to_string(level.energy) + ":" + states;
    }
    const std::string upperState = stateText(upper);
    const std::string upperEnergy = std::to_string(boxEnergy(upper));
    // With a lower state, the text adds that state and its energy after the upper one's.
    if (lower) {
      return fillIn(translate("SquareBox",
                              "Energy levels of the square box (%1) in units of h\u00b2/8mL\u00b2, "
                              "each with its states: %2. Marked: the upper state %3 at %4, the "
                              "lower state %5 at %6."),
                    {levelDiagramNote(), list, upperState, upperEnergy, stateText(*lower),
                     std::to_string(boxEnergy(*lower))});
    }
    return fillIn(translate("SquareBox",
                            "Energy levels of the square box (%1) in units of h\u00b2/8mL\u00b2, "
                            "each with its states: %2. Marked: the upper state %3 at %4."),
                  {levelDiagramNote(), list, upperState, upperEnergy});
  }
  // The surface texts describe only `upper`; `lower` plays no part on this path, and the peak or
  // lobe counts are nx and ny themselves, e.g. "3 by 2" for (3, 2).
  const std::string nx = std::to_string(upper.nx);
  const std::string ny = std::to_string(upper.ny);
  const std::string energy = std::to_string(boxEnergy(upper));
  if (what == "density") {
    return fillIn(translate("SquareBox",
                            "Probability density of the square box state %1, drawn as a "
                            "surface: %2 by %3 peaks; E = %4 h\u00b2/8mL\u00b2."),
                  {stateWords(upper), nx, ny, energy});
  }
  return fillIn(translate("SquareBox",
                          "Wavefunction of the square box state %1, drawn as a surface: %2 by "
                          "%3 lobes, neighbours of opposite sign; E = %4 h\u00b2/8mL\u00b2."),
                {stateWords(upper), nx, ny, energy});
}

void describeSquareBox(PlotSurface& panel, const char* what, BoxState upper,
                       std::optional<BoxState> lower) {
  // The stem joins picture and state, e.g. "square-box-levels_nx3_ny2", and "_lower_nx1_ny1" is
  // appended below when a lower state is given.
  std::string stem = std::string("square-box-") + what + "_" + stateName(upper);
  // What the panel shows, in the words of the description.
  const std::string shown = std::string_view(what) == "levels"
                                ? translate("SquareBox", "levels", "what a panel shows")
                            : std::string_view(what) == "density"
                                ? translate("SquareBox", "density", "what a panel shows")
                                : translate("SquareBox", "wavefunction", "what a panel shows");
  std::string description;
  if (lower) {
    stem += "_lower_" + stateName(*lower);
    description = fillIn(translate("SquareBox",
                                   "Particle in a square box with infinite walls, %1: %2; lower "
                                   "state %3"),
                         {shown, stateWords(upper), stateWords(*lower)});
  } else {
    description =
        fillIn(translate("SquareBox", "Particle in a square box with infinite walls, %1: %2"),
               {shown, stateWords(upper)});
  }
  // The table is built anew from the same states for every panel described, so the surface and
  // diagram panels of one action carry matching tables.
  panel.describe(std::move(stem), std::move(description), squareBoxTable(upper, lower));
  // The summary takes `what` and the states as given, so a density panel, passed its lower state
  // as `upper`, is summarised for that state.
  panel.summarize(squareBoxSummary(what, upper, lower));
}

std::string squareBoxHintText(const SquareBoxLevel& level, BoxState upper,
                              std::optional<BoxState> lower) {
  const std::string energy = std::to_string(level.energy);
  // The wording follows the number of states: a one-state level reads "state (nx, ny): (1, 1)",
  // the others use "states".
  std::string text =
      level.states.size() == 1
          ? fillIn(translate("SquareBox", "E = %1 h\u00b2/8mL\u00b2\nstate (nx, ny): %2"),
                   {energy, stateList(level)})
          : fillIn(translate("SquareBox", "E = %1 h\u00b2/8mL\u00b2\nstates (nx, ny): %2"),
                   {energy, stateList(level)});
  if (boxEnergy(upper) == level.energy) {
    text +=
        "\n" + fillIn(translate("SquareBox", "chosen by the upper set: %1"), {stateText(upper)});
  }
  // When both sets chose the same level, both lines are appended, upper first; the lower line
  // needs a lower state.
  if (lower && boxEnergy(*lower) == level.energy) {
    text +=
        "\n" + fillIn(translate("SquareBox", "chosen by the lower set: %1"), {stateText(*lower)});
  }
  return text;
}

}  // namespace quellor
