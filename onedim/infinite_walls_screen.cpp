/*
 * The upper Show only enables the button named Command2; the lower Show does nothing.
 */
#include "onedim/infinite_walls_screen.h"

namespace quellor {

void InfiniteWallsScreen::showUpper(ScreenControls& ui) { ui.button("Command2").setEnabled(true); }
void InfiniteWallsScreen::showLower(ScreenControls&) {}

}  // namespace quellor
