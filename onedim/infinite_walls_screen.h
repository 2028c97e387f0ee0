// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "onedim/infinite_walls_controls.h"

namespace quellor {

// The infinite-walls screen's two "Show" actions (`Command1`, `Command2`).
class InfiniteWallsScreen {
 public:
  // Reads the upper n, L, m; draws ψ on the upper plot and the energy axis with levels
  // 1 to n + 1 on the upper level panel; echoes L and m; enables the lower "Show".
  void showUpper(const InfiniteWallsControls& ui);
  // Reads the lower n, L, m and A; draws |ψ|² with the shaded P(x < A) on the lower plot
  // and the lower levels on the lower level panel, on the energy scale of the upper
  // entries; echoes L and m.
  void showLower(const InfiniteWallsControls& ui);
};

}  // namespace quellor
