// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <span>

#include "window/layout_kinds.h"

// The superposition views as screens: which views there are and what belongs to each
// besides its controls, which are rows of the one layout table (window/control_table.h).
namespace quellor {

// The three views, one per box.
enum class View : std::uint8_t { InfiniteWalls, FiniteWall, SquareBox };

inline constexpr View kViews[] = {View::InfiniteWalls, View::FiniteWall, View::SquareBox};

// What belongs to each view besides its controls: the screen number the window reports
// while it shows, the model screen of its box and its name in words and in file names.
// Its menu item is the registry's (session/screen_registry.h), as every screen's.
struct ViewScreen {
  View view;
  Screen screen;
  Screen box;            // the model screen of the same box, whose page "Return" the view borrows
  const char* words;     // "two infinite walls"
  const char* fileStem;  // "beat-infinite-walls"
};

std::span<const ViewScreen> viewScreens();
const ViewScreen& viewScreen(View view);
// The view a screen number stands for; nullptr for the title and the model screens.
const ViewScreen* viewScreenOf(Screen screen);

}  // namespace quellor
