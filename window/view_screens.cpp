// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/view_screens.h"

#include <array>

namespace quellor {

namespace {

// Rows in View enum order, because viewScreen indexes this array by the enum's value.
constexpr auto kViewScreens = std::to_array<ViewScreen>({
    {View::InfiniteWalls, Screen::InfiniteWallsBeat, Screen::InfiniteWalls, "two infinite walls",
     "beat-infinite-walls"},
    {View::FiniteWall, Screen::FiniteWallBeat, Screen::FiniteWall, "one finite wall",
     "beat-finite-wall"},
    {View::SquareBox, Screen::SquareBoxBeat, Screen::TwoDimensional, "the square box",
     "beat-square-box"},
});

}  // namespace

std::span<const ViewScreen> viewScreens() {
  return kViewScreens;
}

const ViewScreen& viewScreen(View view) {
  // at() throws std::out_of_range for a value outside the three rows.
  return kViewScreens.at(static_cast<std::size_t>(view));
}

const ViewScreen* viewScreenOf(Screen screen) {
  // A linear scan by screen number; the title and the model screens match no row and get nullptr.
  for (const ViewScreen& v : kViewScreens) {
    if (v.screen == screen) {
      return &v;
    }
  }
  return nullptr;
}

}  // namespace quellor
