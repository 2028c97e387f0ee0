// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// The drawing panels' sizes, from both layout tables.
namespace quellor {

struct PixelSize {
  int width;
  int height;
};

// A drawing panel's size in pixels at the designed scale (its twips at 15 twips a pixel),
// so that a window without a toolkit draws exactly as the real one; the superposition
// views' panels too. Any other name gets the size of a plot panel.
PixelSize windowPanelSize(std::string_view name);

}  // namespace quellor
