// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render3d/surface_window.h"
#include "twodim/two_dim_screen.h"
#include "window/model_screen_logic.h"

// The two-dimensional box as a screen of the session: its handles bound once, its rows'
// "Show" drawn by TwoDimScreen through the screen's own surface renderer.
namespace quellor {

class TwoDimLogic final : public ModelScreenLogic {
 public:
  explicit TwoDimLogic(NamedControls& window)
      : ModelScreenLogic(Screen::TwoDimensional, window), ui_(bindSquareBoxControls(window)) {}

 private:
  bool showRow(Row row) override {
    if (row == Row::Upper) {
      screen_.showUpper(ui_);
    } else {
      screen_.showLower(ui_);
    }
    return true;
  }

  SquareBoxControls ui_;
  SurfaceWindow surfaces_;
  TwoDimScreen screen_{surfaces_};
};

}  // namespace quellor
