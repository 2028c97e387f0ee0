// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "plot/screen_controls.h"

namespace quellor {

// The finite-wall screen's two "Show" actions (`Command3`, `Command4`).
class StepWallScreen {
 public:
  // Reads the upper set, draws its frame and density profile on `Picture1` and its
  // energy axis and levels on `Picture3`, and starts a new comparison: the lower set,
  // its echo and both lower panels are emptied and `Command4` is enabled.
  void showUpper(ScreenControls& ui);
  // Reads the lower set and draws it on `Picture2`, and its levels on `Picture4` on the
  // energy scale of the upper U entry as it reads now.
  void showLower(ScreenControls& ui);

 private:
  // The U of the last upper press: the lower scale when the upper entry gives none.
  float lastUpperTop_ = 4;
};

}  // namespace quellor
