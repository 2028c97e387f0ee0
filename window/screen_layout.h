// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "window/layout_kinds.h"
#include "window/twips.h"

// What any screen shows of the layout, model screen or superposition view alike, from
// the two tables: a host asks these and never which kind of screen it shows.
namespace quellor {

// The names of the controls `screen` shows, in the tables' order; none for the title.
std::vector<const char*> controlsOfScreen(Screen screen);
// The entry where the keys go when `screen` opens; nullptr for the title.
const char* firstEntryOfScreen(Screen screen);
// The smallest rectangle that holds every control `screen` shows, with a margin of half
// an entry's height; empty for the title.
TwipsRect contentOfScreen(Screen screen);

}  // namespace quellor
