// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render3d/obj_picture.h"

namespace quellor {

// An empty reference in the collection is passed over.

void objPicture::Draw(PlotSurface& canvas, std::optional<double> r) const {
  for (const auto& member : objects) {
    if (member) {
      member->Draw(canvas, r);
    }
  }
}

void objPicture::ApplyFull(const Matrix4& m) {
  for (const auto& member : objects) {
    if (member) {
      member->ApplyFull(m);
    }
  }
}

void objPicture::Apply(const Matrix4& m) {
  for (const auto& member : objects) {
    if (member) {
      member->Apply(m);
    }
  }
}

}  // namespace quellor
