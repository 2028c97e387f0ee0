// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include "plot/plot_surface.h"
#include "render3d/matrix.h"
#include "render3d/obj_picture.h"

namespace quellor {

// The viewing matrix the window builds when it loads: perspective, the eye 30 units
// from the model origin at elevation 12.6 degrees and azimuth 36 degrees, looking at
// (3, 0, 3) with +y up.
Matrix4 loadTimeView();

// ViewMatrix followed by the surface panels' screen mapping: 25 pixels per unit of the
// projection plane, y pointing up on the panel, the focus at pixel (160, 130).
Matrix4 panelMatrix(const Matrix4& viewMatrix);

// What the main window keeps for its surface panels: the viewing matrix set once at
// load, the scene built by the last "Show" (it holds that press's surface grid), and
// the render pass.
class SurfaceWindow {
 public:
  SurfaceWindow();  // the window's load step: builds ViewMatrix

  // Makes `scene` the scene the render pass draws, releasing the previous one; it is
  // kept until the next call. The window shares it: changing it later changes the
  // next render.
  void setScene(std::shared_ptr<objPicture> scene);
  const std::shared_ptr<objPicture>& CurrentScene() const { return scene_; }

  // Transforms the current scene onto the panel's pixels, clears the panel, draws the
  // scene with hidden lines removed and refreshes the panel. Without a scene the panel
  // is only cleared and refreshed.
  void RenderScene(PlotSurface& canvas);

  Matrix4 ViewMatrix;

 private:
  std::shared_ptr<objPicture> scene_;
};

}  // namespace quellor
