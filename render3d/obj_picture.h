// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <vector>

#include "plot/plot_surface.h"
#include "render3d/matrix.h"
#include "render3d/obj_3d.h"

namespace quellor {

// A scene: 3D objects transformed and drawn together, in the order they were added,
// each with its own horizons, so that no member hides another. The scene shares its
// members with whoever else refers to them; an empty reference is passed over.
class objPicture {
 public:
  std::vector<std::shared_ptr<Obj3D>> objects;

  void ApplyFull(const Matrix4& m);
  void Draw(PlotSurface& canvas) const;
};

}  // namespace quellor
