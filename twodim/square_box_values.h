// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "boxes/square_box.h"
#include "plot/panel_facts.h"
#include "plot/plot_surface.h"

namespace quellor {

// The levels of the square box's diagram as a values table: each energy in units of
// h²/8mL² with its states (nx, ny), for the chosen state (and the lower one, if any).
ValueTable squareBoxTable(BoxState upper, std::optional<BoxState> lower);

// What a drawing of the square box shows, in words for a listener: `what` is
// "wavefunction" or "density" (a surface of the state `upper`) or "levels" (the level
// diagram with `upper` and, when given, `lower` marked).
std::string squareBoxSummary(std::string_view what, BoxState upper, std::optional<BoxState> lower);

// Tells a surface or diagram panel what it shows (file name, parameters, values table and
// summary): `what` names the picture ("wavefunction", "density", "levels"), the states its
// parameters.
void describeSquareBox(PlotSurface& panel, const char* what, BoxState upper,
                       std::optional<BoxState> lower);

// What a pointer over any segment of a level of the diagram is told: the level, all its
// states, and which set chose it. A segment stands for no state of its own: the diagram
// matches a chosen state to a level only through its energy, so the highlighted segment
// of (3, 2) may be the one drawn first.
//   E = 13 h²/8mL²
//   states (nx, ny): (2, 3), (3, 2)
//   chosen by the upper set: (3, 2)
std::string squareBoxHintText(const SquareBoxLevel& level, BoxState upper,
                              std::optional<BoxState> lower);

}  // namespace quellor
