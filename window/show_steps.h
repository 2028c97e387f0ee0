// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <initializer_list>

#include "plot/plot_surface.h"
#include "window/control_table.h"
#include "window/screen_controls.h"

// The steps every screen's "Show" shares, whatever its model: reading an entry, emptying
// entries and echo boxes, clearing panels, and the reset with which an upper "Show"
// starts a new comparison.
namespace quellor {

// The entry's text by the reading rule (double precision, always finite).
double readEntry(const TextField& entry);

// Sets each entry or echo box to the empty text.
void emptyFields(std::initializer_list<std::reference_wrapper<TextField>> fields);

// Clears each panel, in the order given.
void clearPanels(std::initializer_list<std::reference_wrapper<PlotSurface>> panels);

// What opening a model screen does to its controls, in the window and in the stand-in
// window of the tests alike: its lower "Show" disabled, its panels cleared, its entries
// and echo boxes set to a single blank, all as the layout table lists them.
void resetScreen(NamedControls& window, Screen screen);

// How every upper "Show" of a one-dimensional screen begins: clears the four panels
// (upper plot, lower plot, upper levels, lower levels, in that order) and empties the
// lower entries and lower echo boxes given, so that after it the lower set must be
// entered again.
void resetForUpperShow(PlotSurface& upperPlot, PlotSurface& lowerPlot, PlotSurface& upperLevels,
                       PlotSurface& lowerLevels,
                       std::initializer_list<std::reference_wrapper<TextField>> lowerFields);

}  // namespace quellor
