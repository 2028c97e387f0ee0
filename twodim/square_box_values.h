// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "plot/panel_facts.h"
#include "plot/plot_surface.h"
#include "twodim/square_box.h"

namespace quellor {

// The levels of the square box's diagram as a values table: each energy in units of
// h²/8mL² with its states (nx, ny), for the chosen state (and the lower one, if any).
ValueTable squareBoxTable(BoxState upper, std::optional<BoxState> lower);

// Tells a surface or diagram panel what it shows: `what` names the picture ("wavefunction",
// "density", "levels"), the states its parameters.
void describeSquareBox(PlotSurface& panel, const char* what, BoxState upper,
                       std::optional<BoxState> lower);

// What a pointer over a state's segment of the diagram is told.
std::string squareBoxHintText(int energy, BoxState state);

}  // namespace quellor
