// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace quellor {

struct PixelSize {
  int width;
  int height;
};

// The drawing panels of the main window and their size in pixels (their twips at 15
// twips a pixel), so that a window without a toolkit draws exactly as the real one.
// Any other name gets the size of a plot panel.
constexpr PixelSize windowPanelSize(std::string_view name) {
  if (name == "Picture3") {
    return {145, 457};
  }
  if (name == "Picture4") {
    return {121, 457};
  }
  if (name == "Picture8") {
    return {339, 577};
  }
  return {369, 225};  // Picture1, Picture2, Picture6, Picture7
}

}  // namespace quellor
