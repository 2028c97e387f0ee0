// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Any texts in the two-dimensional screen's entries, then both "Show" buttons.
#include "render3d/surface_window.h"
#include "show_actions.h"
#include "twodim/two_dim_screen.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  quellor::SurfaceWindow surfaces;
  quellor::TwoDimScreen screen(surfaces);
  quellor::fuzz::pressBothShows(screen, quellor::bindSquareBoxControls, data, size);
  return 0;
}
