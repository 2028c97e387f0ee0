// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "onedim/step_wall_controls.h"

namespace quellor {

// The finite-wall screen's two "Show" actions (`Command3`, `Command4`).
class StepWallScreen {
 public:
  // Reads the upper set, draws its frame and density profile on the upper plot and its
  // energy axis and levels on the upper level panel, and starts a new comparison: the
  // lower set, its echo and both lower panels are emptied and the lower "Show" is enabled.
  // Each returns whether it drew a set (false: the box has no bound state).
  bool showUpper(const StepWallControls& ui);
  // Reads the lower set and draws it on the lower plot, and its levels on the lower level
  // panel on the energy scale of the upper U entry as it reads now.
  bool showLower(const StepWallControls& ui);

 private:
  // The U of the last upper press: the lower scale when the upper entry gives none.
  float lastUpperTop_ = 4;
};

}  // namespace quellor
