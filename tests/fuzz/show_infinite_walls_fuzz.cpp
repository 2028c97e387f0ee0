// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Any texts in the infinite-walls screen's entries, then both "Show" buttons.
#include "onedim/infinite_walls_screen.h"
#include "show_actions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  quellor::InfiniteWallsScreen screen;
  quellor::fuzz::pressBothShows(screen, quellor::bindInfiniteWallsControls, data, size);
  return 0;
}
