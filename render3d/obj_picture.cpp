// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render3d/obj_picture.h"

namespace quellor {

void objPicture::ApplyFull(const Matrix4& m) {
  // The same matrix reaches every non-empty member, each transforming its own coordinates in
  // place.
  for (const auto& member : objects) {
    if (member) {
      member->ApplyFull(m);
    }
  }
}

void objPicture::Draw(PlotSurface& canvas) const {
  // Members draw in vector order onto one canvas.
  for (const auto& member : objects) {
    if (member) {
      member->Draw(canvas);
    }
  }
}

}  // namespace quellor
