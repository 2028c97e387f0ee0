#pragma once

#include "plot/screen_controls.h"
#include "render3d/surface_window.h"

namespace quellor {

// The two-dimensional screen's two "Show" actions (`Command5`, `Command6`).
class TwoDimScreen {
 public:
  explicit TwoDimScreen(SurfaceWindow& window) : window_(window) {}
  void showUpper(ScreenControls& ui);
  void showLower(ScreenControls& ui);

 private:
  SurfaceWindow& window_;
};

}  // namespace quellor
