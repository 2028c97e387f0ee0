// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

#include "plot/plot_surface.h"
#include "render3d/matrix.h"

namespace quellor {

// A member of a scene: something that can be transformed and drawn on a panel.
class Obj3D {
 public:
  virtual ~Obj3D() = default;

  // The kind of object, as text.
  virtual std::string_view ObjectType() const = 0;
  // Transform with m, with the projective divide.
  virtual void ApplyFull(const Matrix4& m) = 0;
  // Transform with the affine m, without a divide.
  virtual void Apply(const Matrix4& m) = 0;
  // Draw on the panel; r is an optional number passed through from the caller.
  virtual void Draw(PlotSurface& canvas, std::optional<double> r) const = 0;
};

}  // namespace quellor
