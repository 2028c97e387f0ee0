// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render3d/obj_grid_3d.h"

#include "numbers/rounding.h"
#include "numbers/single_precision.h"

namespace quellor {

bool ObjGrid3D::SetBounds(float x1, float deltax, std::int16_t xnum, float z1, float deltaz,
                          std::int16_t znum) {
  if (xnum < 1 || znum < 1) {
    return false;
  }
  // Built aside first, so a failed allocation leaves the grid as it was.
  std::vector<GridNode> nodes(static_cast<std::size_t>(xnum) * static_cast<std::size_t>(znum));
  // Node positions are running sums in single precision, as the steps add up.
  float x = x1;
  for (std::size_t i = 0; i < static_cast<std::size_t>(xnum); ++i) {
    float z = z1;
    for (std::size_t j = 0; j < static_cast<std::size_t>(znum); ++j) {
      nodes[i * static_cast<std::size_t>(znum) + j].Model = Point4{x, 0, z, 1};
      z = toSingle(double{z} + deltaz);
    }
    x = toSingle(double{x} + deltax);
  }
  x1_ = x1;
  z1_ = z1;
  deltax_ = deltax;
  deltaz_ = deltaz;
  xnum_ = xnum;
  znum_ = znum;
  nodes_ = std::move(nodes);
  return true;
}

bool ObjGrid3D::SetValue(float x, float y, float z) {
  const auto ix = roundToInt16((double{x} - x1_) / deltax_ + 1);
  const auto iz = roundToInt16((double{z} - z1_) / deltaz_ + 1);
  if (!ix || !iz || *ix < 1 || *ix > xnum_ || *iz < 1 || *iz > znum_) {
    return false;
  }
  nodes_[index(*ix, *iz)].Model.y = y;
  return true;
}

void ObjGrid3D::ApplyFull(const Matrix4& m) {
  for (GridNode& node : nodes_) {
    node.Transformed = TransformPointFull(node.Model, m);
  }
}

void ObjGrid3D::Draw(PlotSurface& canvas) const {
  DrawWithoutHidden(canvas);
}

}  // namespace quellor
