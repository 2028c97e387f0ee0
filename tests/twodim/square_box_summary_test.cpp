// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a listener is told the square box's drawings show: the state's lobes or peaks and
// its energy h²/8mL² · (nx² + ny²); the level diagram's every level with its states.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "boxes/square_box.h"
#include "twodim/square_box_values.h"

namespace quellor {
namespace {

// "3 by 2" and "(3, 2)", built front to back (GCC 12 at -O3 sees a false overlap when a
// literal is put before a temporary string).
std::string byText(int nx, int ny) {
  std::string text = std::to_string(nx);
  text += " by ";
  text += std::to_string(ny);
  return text;
}

std::string pairText(int nx, int ny) {
  std::string text = " (";
  text += std::to_string(nx);
  text += ", ";
  text += std::to_string(ny);
  text += ")";
  return text;
}

// The whole number after `before` in `text`, -1 when there is none.
long numberAfter(const std::string& text, const std::string& before) {
  const std::size_t at = text.find(before);
  return at == std::string::npos ? -1 : std::strtol(text.c_str() + at + before.size(), nullptr, 10);
}

TEST(SquareBoxSummary, StatesAndLevels) {
  for (std::int16_t nx = 1; nx <= 7; ++nx) {
    for (std::int16_t ny = 1; ny <= 7; ++ny) {
      const BoxState state{nx, ny};
      const std::string surface = squareBoxSummary("wavefunction", state, std::nullopt);
      EXPECT_NE(surface.find(byText(nx, ny) + " lobes"), std::string::npos) << surface;
      EXPECT_EQ(numberAfter(surface, "; E = "), nx * nx + ny * ny) << surface;
      const std::string density = squareBoxSummary("density", state, std::nullopt);
      EXPECT_NE(density.find(byText(nx, ny) + " peaks"), std::string::npos) << density;
    }
  }
  // Every level of the diagram with each of its states, and the marked ones.
  const std::string levels = squareBoxSummary("levels", {3, 2}, BoxState{2, 2});
  for (int nx = 1; nx <= 7; ++nx) {
    for (int ny = 1; ny <= 7; ++ny) {
      const std::string state = pairText(nx, ny);
      const std::size_t at = levels.find(state);
      ASSERT_NE(at, std::string::npos) << state;
      // The energy heading the group the state is listed in.
      const std::size_t colon = levels.rfind(':', at);
      const std::size_t start = levels.find_last_of(" ", colon - 1) + 1;
      EXPECT_EQ(std::stoi(levels.substr(start, colon - start)), nx * nx + ny * ny) << state;
    }
  }
  EXPECT_NE(levels.find("(states nx, ny \u2264 7)"), std::string::npos) << levels;
  EXPECT_NE(levels.find("the upper state (3, 2) at 13, the lower state (2, 2) at 8."),
            std::string::npos)
      << levels;
}

}  // namespace
}  // namespace quellor
