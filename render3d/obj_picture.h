// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "plot/plot_surface.h"
#include "render3d/matrix.h"
#include "render3d/obj_3d.h"

namespace quellor {

// A scene: 3D objects transformed and drawn together, in the order they were added.
// The scene shares its members with whoever else refers to them.
class objPicture {
 public:
  std::vector<std::shared_ptr<Obj3D>> objects;

  // Each member draws itself in turn, with its own horizons.
  void Draw(PlotSurface& canvas, std::optional<double> r) const;
  void ApplyFull(const Matrix4& m);
  void Apply(const Matrix4& m);
};

}  // namespace quellor
