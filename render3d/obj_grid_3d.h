// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "plot/plot_surface.h"
#include "render3d/horizon.h"
#include "render3d/matrix.h"
#include "render3d/obj_3d.h"

namespace quellor {

struct GridNode {
  Point4 Model;        // (x, height, z, 1)
  Point4 Transformed;  // after the last ApplyFull; zero before
};

// A surface y = f(x, z) sampled on a rectangular grid of nodes: xnum nodes along x
// from x1 in steps of deltax, znum along z from z1 in steps of deltaz. It draws its
// wire mesh from the nodes' transformed x and y (panel pixels after a render pass),
// front corner (xnum, znum) first, with hidden lines removed by a floating horizon.
class ObjGrid3D final : public Obj3D {
 public:
  // Lays out xnum x znum fresh nodes of height 0 at running single-precision sums of
  // the steps. Fewer than one node along either axis is refused: false, and the grid
  // keeps what it had.
  bool SetBounds(float x1, float deltax, std::int16_t xnum, float z1, float deltaz,
                 std::int16_t znum);
  // Stores height y at the node nearest to (x, z) (indices rounded, halves to even).
  // A point whose nearest node lies outside the grid is refused: false, nothing changes.
  bool SetValue(float x, float y, float z);
  // Stores height y at node (i, j), i in 1..xnum along x, j in 1..znum along z; the
  // node must exist.
  void SetHeight(int i, int j, float y) { nodes_[index(i, j)].Model.y = y; }
  // Draws the runs that end the mesh's segments in palette colour `colour`, as a panel
  // whose own ink is that colour would, on a panel that shows other drawings in its ink.
  void SetInk(int colour) { ink_ = colour; }

  // Every node's Transformed becomes TransformPointFull of its Model by m.
  void ApplyFull(const Matrix4& m) override;
  // DrawWithoutHidden.
  void Draw(PlotSurface& canvas) const override;

  // The mesh with hidden lines removed. A node whose coordinates are not finite or do
  // not round into the 16-bit range has no panel column: the segments that touch it
  // are left out and the rest is drawn as usual.
  void DrawWithoutHidden(PlotSurface& canvas) const;

  // A front-edge segment: drawn whole in palette colour 0, both horizons set to it.
  static void DrawAndSetLine(PlotSurface& canvas, float x1, float y1, float x2, float y2,
                             Horizon& hi, Horizon& lo);
  // An interior segment: its parts outside the band lo..hi are drawn, one line per
  // visible run, and the horizons widened. The colour comes from the unrounded ends:
  // 9 if either y is above 0, else 12 if either is below 0, else 0.
  static void DrawLine(PlotSurface& canvas, float x1, float y1, float x2, float y2, Horizon& hi,
                       Horizon& lo);

  float x1() const { return x1_; }
  float z1() const { return z1_; }
  float deltax() const { return deltax_; }
  float deltaz() const { return deltaz_; }
  std::int16_t xnum() const { return xnum_; }
  std::int16_t znum() const { return znum_; }
  // Node (i, j), i in 1..xnum along x, j in 1..znum along z.
  const GridNode& node(int i, int j) const { return nodes_[index(i, j)]; }

 private:
  std::size_t index(int i, int j) const {
    return static_cast<std::size_t>(i - 1) * static_cast<std::size_t>(znum_) +
           static_cast<std::size_t>(j - 1);
  }

  float x1_ = 0;
  float z1_ = 0;
  float deltax_ = 0;
  float deltaz_ = 0;
  std::int16_t xnum_ = 0;
  std::int16_t znum_ = 0;
  std::vector<GridNode> nodes_;
  std::optional<int> ink_;
};

}  // namespace quellor
