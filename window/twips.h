// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>

namespace quellor {

// The layout is given in twips; at the toolkit's logical resolution of 96 dpi a pixel
// is 15 twips. High-resolution screens scale logical pixels, so this stays exact.
inline constexpr double kTwipsPerPixel = 15.0;

// A rectangle of the layout, in twips.
struct TwipsRect {
  int left;
  int top;
  int width;
  int height;
};

inline int twipsToPixels(double twips) {
  return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

}  // namespace quellor
