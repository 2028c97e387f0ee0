// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/label_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quellor {
namespace {

// A panel 100 x 200 pixels; texts 30 x 10 unless said otherwise.
constexpr double kWidth = 100;
constexpr double kHeight = 200;

LabelBox at(double left, double top, TextRole role, std::string_view text = "t",
            double width = 30) {
  return {left, top, left + width, top + 10, role, text};
}

struct Case {
  const char* name;
  std::vector<LabelBox> boxes;
  std::vector<bool> shown;
  std::vector<std::pair<double, double>> moves;  // (dx, dy) of each, empty: none moved
};

const TextRole P = TextRole::Plain;
const TextRole T = TextRole::Tick;
const TextRole L = TextRole::Level;
const TextRole M = TextRole::Marked;

// Each text is drawn or left out as the case says, and moved by its move (not at all
// when the case gives none).
void expectPlacements(const Case& c) {
  SCOPED_TRACE(c.name);
  const std::vector<LabelPlacement> places = placeLabels(c.boxes, kWidth, kHeight);
  ASSERT_EQ(places.size(), c.boxes.size());
  for (std::size_t i = 0; i < places.size(); ++i) {
    const auto [dx, dy] = c.moves.empty() ? std::pair{0.0, 0.0} : c.moves[i];
    EXPECT_EQ(places[i].shown, c.shown[i]) << "text " << i;
    EXPECT_DOUBLE_EQ(places[i].dx, dx) << "text " << i;
    EXPECT_DOUBLE_EQ(places[i].dy, dy) << "text " << i;
  }
}

TEST(PlaceLabels, LeavesOutWhatWouldOverprintKeepingMarkedLowestAndHighest) {
  const Case cases[] = {
      {"apart, all drawn",
       {at(60, 100, L), at(60, 120, L), at(60, 140, L)},
       {true, true, true},
       {}},
      {"crowded levels: the lowest, the highest and those clear of them",
       // From the bottom, 6 pixels apart: tops 120, 114, 108, 102, 96, 90 (10 high each).
       {at(60, 120, L, "1"), at(60, 114, L, "2"), at(60, 108, L, "3"), at(60, 102, L, "4"),
        at(60, 96, L, "5"), at(60, 90, L, "6")},
       {true, false, true, false, false, true},
       {}},
      {"the marked level wins over the lowest",
       {at(60, 120, L, "1"), at(60, 115, M, "2"), at(60, 90, L, "3")},
       {false, true, true},
       {}},
      {"a tick label gives way to a level value",
       {at(0, 50, T, "2006.3"), at(0, 55, M, "1973.92")},
       {false, true},
       {}},
      {"a tick label clear of everything stays",
       {at(0, 10, T, "0"), at(0, 55, M, "1")},
       {true, true},
       {}},
      {"a level label gives way to a caption",
       {at(10, 10, P, "E /a.u."), at(20, 15, L)},
       {true, false},
       {}},
      {"captions overlap as designed",
       {at(10, 10, P, "E / (h   /8mL  )", 60), at(20, 5, P, "2", 5)},
       {true, true},
       {}},
      {"the same label printed twice is drawn once",
       {at(60, 100, M, "n= 3 "), at(60, 100, L, "n= 3 ")},
       {true, false},
       {}},
  };
  for (const Case& c : cases) {
    expectPlacements(c);
  }
}

TEST(PlaceLabels, MovesLabelsInsideThePanelAndMarkedLabelsClearOfEachOther) {
  const Case cases[] = {
      {"past the right edge", {at(80, 100, L, "n= 45 ")}, {true}, {{-10, 0}}},
      {"above the top", {at(10, -4, M)}, {true}, {{0, 4}}},
      {"below the bottom and left of the left edge", {at(-3, 195, T)}, {true}, {{3, -5}}},
      {"a caption stays where it was designed, even outside", {at(90, -5, P)}, {true}, {{0, 0}}},
      // Two marked values 4 pixels apart: the upper one moves up clear of the lower.
      {"two marked labels",
       {at(0, 100, M, "25"), at(0, 96, M, "26")},
       {true, true},
       {{0, 0}, {0, -6}}},
      // No room above, at the top edge: it moves below the other instead.
      {"two marked labels at the top",
       {at(0, 3, M, "97"), at(0, 0, M, "98")},
       {true, true},
       {{0, 0}, {0, 13}}},
  };
  for (const Case& c : cases) {
    expectPlacements(c);
  }
}

}  // namespace
}  // namespace quellor
