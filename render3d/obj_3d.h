// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "plot/plot_surface.h"
#include "render3d/matrix.h"

namespace quellor {

// A member of a scene: something the render pass transforms onto a panel's pixels and
// then draws there, with its own hidden lines removed.
class Obj3D {
 public:
  virtual ~Obj3D() = default;

  // Transform with m, with the projective divide, starting from the model coordinates.
  virtual void ApplyFull(const Matrix4& m) = 0;
  // Draw on the panel from the transformed coordinates.
  virtual void Draw(PlotSurface& canvas) const = 0;
};

}  // namespace quellor
