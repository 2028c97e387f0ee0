#pragma once

#include "plot/screen_controls.h"

namespace quellor {

// The finite-wall screen's two "Show" actions (`Command3`, `Command4`).
class StepWallScreen {
 public:
  void showUpper(ScreenControls& ui);
  void showLower(ScreenControls& ui);
};

}  // namespace quellor
