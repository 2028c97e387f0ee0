#pragma once

#include "plot/screen_controls.h"

namespace quellor {

// The infinite-walls screen's two "Show" actions (`Command1`, `Command2`).
class InfiniteWallsScreen {
 public:
  void showUpper(ScreenControls& ui);
  void showLower(ScreenControls& ui);
};

}  // namespace quellor
