// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "onedim/step_wall_screen.h"
#include "window/model_screen_logic.h"

// The finite-wall screen as a screen of the session: its handles bound once, its rows'
// "Show" drawn by StepWallScreen; a box without bound states draws no set.
namespace quellor {

class StepWallLogic final : public ModelScreenLogic {
 public:
  explicit StepWallLogic(NamedControls& window)
      : ModelScreenLogic(Screen::FiniteWall, window), ui_(bindStepWallControls(window)) {}

 private:
  bool showRow(Row row) override {
    return row == Row::Upper ? screen_.showUpper(ui_) : screen_.showLower(ui_);
  }

  StepWallControls ui_;
  StepWallScreen screen_;
};

}  // namespace quellor
