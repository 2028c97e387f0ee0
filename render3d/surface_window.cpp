// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render3d/surface_window.h"

#include <utility>

#include "render3d/viewing.h"

namespace quellor {

Matrix4 loadTimeView() {
  return SetViewSpherical(1, 30, 0.21991149f, 0.62831855f, 3, 0, 3, 0, 1, 0);
}

Matrix4 panelMatrix(const Matrix4& viewMatrix) {
  const Matrix4 s = SetScaling(25, -25, 1);
  const Matrix4 t = SetTranslation(160, 130, 0);
  const Matrix4 st = MultiplyFull(s, t);
  // Points are row vectors, so the view comes first, then the scale, then the shift: a projected
  // (1, 2) becomes (25, -50), then pixel (185, 80).
  return MultiplyFull(viewMatrix, st);
}

SurfaceWindow::SurfaceWindow() : ViewMatrix(loadTimeView()) {}

void SurfaceWindow::setScene(std::shared_ptr<objPicture> scene) {
  scene_ = std::move(scene);
}

void SurfaceWindow::RenderScene(PlotSurface& canvas) {
  // The matrix is rebuilt on every pass, so a changed ViewMatrix shows at the next render;
  // ApplyFull must precede Draw, which reads only transformed coordinates.
  const Matrix4 m = panelMatrix(ViewMatrix);
  if (scene_) {
    scene_->ApplyFull(m);
  }
  canvas.clear();
  if (scene_) {
    scene_->Draw(canvas);
  }
  canvas.refresh();
}

}  // namespace quellor
