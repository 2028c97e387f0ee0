#pragma once

#include <memory>

#include "plot/plot_surface.h"

namespace quellor {

class objPicture;
class ObjGrid3D;

// What the main window keeps for its surface panels: the viewing matrix set once at
// load, the scene and grid built by the last "Show", and the render pass.
class SurfaceWindow {
 public:
  SurfaceWindow();  // the window's load step: builds ViewMatrix
  void RenderScene(PlotSurface& canvas);

  std::shared_ptr<objPicture> CurrentScene;
  std::shared_ptr<ObjGrid3D> CurrentGrid;
};

}  // namespace quellor
