// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The square box's level diagram tells, over every segment, its level, all the level's
// states and which set chose it; the copied values count the states as the diagram does.
// The expected states are counted here from nx^2 + ny^2 = E, apart from the program's table.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "plot/display_list.h"
#include "twodim/level_diagram.h"
#include "twodim/square_box_values.h"

namespace quellor {
namespace {

// "(a, b)".
std::string pairText(int a, int b) {
  char text[32];
  std::snprintf(text, sizeof text, "(%d, %d)", a, b);
  return text;
}

// The states (nx, ny), each 1..7, of energy E, as "(a, b)" in increasing nx.
std::vector<std::string> statesOf(int E) {
  std::vector<std::string> states;
  for (int nx = 1; nx <= 7; ++nx) {
    for (int ny = 1; ny <= 7; ++ny) {
      if (nx * nx + ny * ny == E) {
        states.push_back(pairText(nx, ny));
      }
    }
  }
  return states;
}

bool has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(SquareBoxHints, EverySegmentNamesItsLevelAllStatesAndTheSetsThatChoseIt) {
  int checked = 0;
  for (int ux = 1; ux <= 7; ++ux) {
    for (int uy = 1; uy <= 7; ++uy) {
      for (int lx = 1; lx <= 7; ++lx) {
        for (int ly = 1; ly <= 7; ++ly) {
          const BoxState upper{static_cast<std::int16_t>(ux), static_cast<std::int16_t>(uy)};
          const BoxState lower{static_cast<std::int16_t>(lx), static_cast<std::int16_t>(ly)};
          DisplayList panel(339, 577);
          drawLevelDiagram(panel, upper, lower);
          const int Eu = ux * ux + uy * uy;
          const int El = lx * lx + ly * ly;
          for (const PanelHint& hint : panel.facts().hints) {
            const std::string& text = hint.text;
            const std::size_t space = text.find(' ', 4);
            const int E = std::stoi(text.substr(4, space - 4));
            SCOPED_TRACE(text);
            for (const std::string& state : statesOf(E)) {
              EXPECT_TRUE(has(text, state));
            }
            const std::string upperState = pairText(ux, uy);
            const std::string lowerState = pairText(lx, ly);
            EXPECT_EQ(has(text, std::string("chosen by the upper set: ").append(upperState)),
                      E == Eu);
            EXPECT_EQ(has(text, std::string("chosen by the lower set: ").append(lowerState)),
                      E == El);
            ++checked;
          }
          if (HasFailure()) {
            return;
          }
        }
      }
    }
  }
  // 2401 pairs, a hint over each of the 49 segments.
  EXPECT_EQ(checked, 2401 * 49);
}

TEST(SquareBoxHints, TheCopiedValuesCountTheStatesTheDiagramHolds) {
  const ValueTable table = squareBoxTable({3, 2}, std::nullopt);
  EXPECT_TRUE(has(table.caption, "\u2264 7"));
  EXPECT_TRUE(has(table.columns[2], "nx, ny \u2264 7"));
  int total = 0;
  for (const auto& row : table.rows) {
    const int E = static_cast<int>(*row[0].number);
    const std::vector<std::string> states = statesOf(E);
    EXPECT_EQ(*row[2].number, static_cast<double>(states.size())) << "E = " << E;
    total += static_cast<int>(states.size());
  }
  EXPECT_EQ(total, 49);
}

// The case a student met: (3, 2) chooses the level 13, whose segment drawn first is the
// one highlighted; its hint names both states and the chosen one.
TEST(SquareBoxHints, TheHighlightedSegmentOfThreeTwoTellsBothStates) {
  DisplayList panel(339, 577);
  drawLevelDiagram(panel, {3, 2}, std::nullopt);
  int at13 = 0;
  for (const PanelHint& hint : panel.facts().hints) {
    if (hint.text.rfind("E = 13 ", 0) == 0) {
      ++at13;
      EXPECT_EQ(hint.text,
                "E = 13 h\u00b2/8mL\u00b2\nstates (nx, ny): (2, 3), (3, 2)\n"
                "chosen by the upper set: (3, 2)");
    }
  }
  EXPECT_EQ(at13, 2);
}

}  // namespace
}  // namespace quellor
