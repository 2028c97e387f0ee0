#include "twodim/two_dim_screen.h"

namespace quellor {

void TwoDimScreen::showUpper(ScreenControls& ui) { ui.button("Command6").setEnabled(true); }
void TwoDimScreen::showLower(ScreenControls&) {}

}  // namespace quellor
