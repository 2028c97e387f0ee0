// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "onedim/infinite_walls_screen.h"
#include "window/model_screen_logic.h"

// The infinite-walls screen as a screen of the session: its handles bound once, its rows'
// "Show" drawn by InfiniteWallsScreen.
namespace quellor {

class InfiniteWallsLogic final : public ModelScreenLogic {
 public:
  explicit InfiniteWallsLogic(NamedControls& window)
      : ModelScreenLogic(Screen::InfiniteWalls, window), ui_(bindInfiniteWallsControls(window)) {}

 private:
  bool showRow(Row row) override {
    if (row == Row::Upper) {
      screen_.showUpper(ui_);
    } else {
      screen_.showLower(ui_);
    }
    return true;
  }

  InfiniteWallsControls ui_;
  InfiniteWallsScreen screen_;
};

}  // namespace quellor
