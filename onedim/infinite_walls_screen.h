// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "plot/screen_controls.h"

namespace quellor {

// The infinite-walls screen's two "Show" actions (`Command1`, `Command2`).
class InfiniteWallsScreen {
 public:
  // Reads n, L, m from `Text2`, `Text4`, `Text6`; draws ψ on `Picture1` and the energy
  // axis with levels 1 to n + 1 on `Picture3`; echoes L and m; enables `Command2`.
  void showUpper(ScreenControls& ui);
  // Reads n, L, m, A from `Text10` to `Text16`; draws |ψ|² with the shaded P(x < A) on
  // `Picture2` and the lower levels on `Picture4`, on the energy scale of the upper
  // entries; echoes L and m.
  void showLower(ScreenControls& ui);
};

}  // namespace quellor
