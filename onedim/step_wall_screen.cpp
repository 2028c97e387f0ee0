#include "onedim/step_wall_screen.h"

namespace quellor {

void StepWallScreen::showUpper(ScreenControls& ui) { ui.button("Command4").setEnabled(true); }
void StepWallScreen::showLower(ScreenControls&) {}

}  // namespace quellor
