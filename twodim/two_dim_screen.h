// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render3d/surface_window.h"
#include "twodim/square_box_controls.h"
#include "twodim/surface_fill.h"

namespace quellor {

// The two-dimensional screen's two "Show" actions. The upper one (`Command5`) draws
// the wavefunction surface of the upper state on the upper panel and starts a new
// comparison; the lower one (`Command6`) draws the probability density of the lower
// state on the lower panel. Both mark their states on the level diagram.
class TwoDimScreen {
 public:
  // Renders through its own surface window, or through the one given.
  TwoDimScreen() : window_(own_) {}
  explicit TwoDimScreen(SurfaceWindow& window) : window_(window) {}
  TwoDimScreen(const TwoDimScreen&) = delete;
  TwoDimScreen& operator=(const TwoDimScreen&) = delete;
  void showUpper(const SquareBoxControls& ui);
  void showLower(const SquareBoxControls& ui);

 private:
  // Builds a new scene holding one surface grid of the state, makes it the window's
  // current scene (releasing the previous scene and its grid) and renders it on the
  // panel.
  void renderSurface(PlotSurface& panel, BoxState state, SurfaceHeight height);

  SurfaceWindow own_;
  SurfaceWindow& window_;
};

}  // namespace quellor
