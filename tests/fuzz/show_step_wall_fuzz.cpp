// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Any texts in the finite-wall screen's entries, then both "Show" buttons.
#include "onedim/step_wall_screen.h"
#include "show_actions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  quellor::StepWallScreen screen;
  quellor::fuzz::pressBothShows(screen, quellor::bindStepWallControls, data, size);
  return 0;
}
