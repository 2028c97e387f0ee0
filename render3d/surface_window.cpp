#include "render3d/surface_window.h"

namespace quellor {

SurfaceWindow::SurfaceWindow() = default;

void SurfaceWindow::RenderScene(PlotSurface& canvas) {
  canvas.clear();
  canvas.refresh();
}

}  // namespace quellor
