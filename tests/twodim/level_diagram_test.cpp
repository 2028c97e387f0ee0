// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "twodim/level_diagram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "plot/display_list.h"
#include "testing/display_list_queries.h"

namespace quellor {
namespace {

// The colour recorded for every plain segment, axis mark and frame line; highlights carry other
// colours.
constexpr int kFore = -1;

// One expected level: its energy nx² + ny² and its states as (nx, ny) pairs, in increasing nx.
struct TableRow {
  int energy;
  std::vector<BoxState> states;
};

TEST(SquareBoxLevels, AreTheTwentySevenLevelsOfTheTable) {
  // The 27 distinct energies of nx, ny in 1..7, ascending: 6 single-state levels, 20 with two
  // states, and 50 with three, (1,7), (5,5), (7,1), which makes 49 states in all.
  const std::vector<TableRow> table = {
      {2, {{1, 1}}},          {5, {{1, 2}, {2, 1}}},  {8, {{2, 2}}},
      {10, {{1, 3}, {3, 1}}}, {13, {{2, 3}, {3, 2}}}, {17, {{1, 4}, {4, 1}}},
      {18, {{3, 3}}},         {20, {{2, 4}, {4, 2}}}, {25, {{3, 4}, {4, 3}}},
      {26, {{1, 5}, {5, 1}}}, {29, {{2, 5}, {5, 2}}}, {32, {{4, 4}}},
      {34, {{3, 5}, {5, 3}}}, {37, {{1, 6}, {6, 1}}}, {40, {{2, 6}, {6, 2}}},
      {41, {{4, 5}, {5, 4}}}, {45, {{3, 6}, {6, 3}}}, {50, {{1, 7}, {5, 5}, {7, 1}}},
      {52, {{4, 6}, {6, 4}}}, {53, {{2, 7}, {7, 2}}}, {58, {{3, 7}, {7, 3}}},
      {61, {{5, 6}, {6, 5}}}, {65, {{4, 7}, {7, 4}}}, {72, {{6, 6}}},
      {74, {{5, 7}, {7, 5}}}, {85, {{6, 7}, {7, 6}}}, {98, {{7, 7}}},
  };
  const std::vector<SquareBoxLevel>& levels = squareBoxLevels();
  // Asserted rather than expected so the indexing below never runs past either vector.
  ASSERT_EQ(levels.size(), table.size());
  for (std::size_t i = 0; i < table.size(); ++i) {
    SCOPED_TRACE("E = " + std::to_string(table[i].energy));
    EXPECT_EQ(levels[i].energy, table[i].energy);
    EXPECT_EQ(levels[i].states, table[i].states);
  }
}

// Up to 64 every level of the box is drawn whole: the segments are all its states, of
// any quantum numbers. Above it a level may have states with a quantum number of 8 or
// more (65 = 1 + 64 = 16 + 49), so there the diagram shows the states that can be
// chosen and says so; the count of all states is the box's own.
TEST(SquareBoxLevels, AreCompleteUpToSixtyFourAndSayWhatTheyShowAbove) {
  // Counts every box state of this energy; nx, ny up to 10 reach every state of any energy up to
  // 101, since 11² alone is 121.
  const auto allStates = [](int energy) {
    int count = 0;
    for (int nx = 1; nx <= 10; ++nx) {
      for (int ny = 1; ny <= 10; ++ny) count += nx * nx + ny * ny == energy;
    }
    return count;
  };
  std::vector<int> drawnEnergies;
  for (const SquareBoxLevel& level : squareBoxLevels()) {
    drawnEnergies.push_back(level.energy);
    // stateCount counts states of any quantum number; for 65 = 1 + 64 = 16 + 49 that is (1,8),
    // (8,1), (4,7), (7,4), four, though the diagram holds two.
    EXPECT_EQ(stateCount(level.energy), allStates(level.energy)) << level.energy;
    // Below 65 no state can have a quantum number of 8, since 8² + 1 = 65, so the drawn segments
    // must be every state.
    if (level.energy <= 64) {
      EXPECT_EQ(static_cast<int>(level.states.size()), allStates(level.energy)) << level.energy;
    }
  }
  // Each energy from 1 to 64 has a level exactly when some pair (nx, ny) reaches it.
  for (int energy = 1; energy <= 64; ++energy) {
    const bool drawnHere =
        std::find(drawnEnergies.begin(), drawnEnergies.end(), energy) != drawnEnergies.end();
    EXPECT_EQ(drawnHere, allStates(energy) > 0) << energy;
  }
  // Energies only reachable with a quantum number of 8 or 9, such as 68 = 4 + 64 or 97 = 16 + 81;
  // they have states yet are absent from the table above.
  const int missing[] = {68, 73, 80, 82, 89, 90, 97};
  for (int energy : missing) EXPECT_GT(stateCount(energy), 0) << energy;
  EXPECT_EQ(stateCount(65), 4);
  // 85 = 36 + 49 = 4 + 81 gives (6,7), (7,6), (2,9), (9,2).
  EXPECT_EQ(stateCount(85), 4);

  // The panel size every diagram here is drawn on.
  DisplayList list(339, 577);
  drawLevelDiagram(list, {1, 1});
  bool noted = false;
  for (const PlotOp& op : list.ops()) {
    noted = noted || (op.kind == OpKind::Print && list.textOf(op) == "states nx, ny \u2264 7");
  }
  EXPECT_TRUE(noted);
}

TEST(SquareBoxLevels, SegmentsAreThreeUnitsSideBySide) {
  // A segment's 1-based index among count segments and the x range it must span.
  struct Case {
    int index, count;
    float from, to;
  };
  // Segments are 3 wide and 5 apart, centred as a group on x = 10: one at 8.5..11.5, two at 6..9
  // and 11..14, three centred at 5, 10 and 15.
  const Case cases[] = {
      {1, 1, 8.5f, 11.5f}, {1, 2, 6, 9},        {2, 2, 11, 14},
      {1, 3, 3.5f, 6.5f},  {2, 3, 8.5f, 11.5f}, {3, 3, 13.5f, 16.5f},
  };
  for (const Case& c : cases) {
    const SegmentSpan span = segmentSpan(c.index, c.count);
    EXPECT_EQ(span.from, c.from) << c.index << " of " << c.count;
    EXPECT_EQ(span.to, c.to) << c.index << " of " << c.count;
  }
}

// A segment line of the diagram as recorded: extent, colour and width.
struct Seg {
  float from, to;
  int color, width;
  // The defaulted equality lets EXPECT_EQ compare whole vectors of segments.
  friend bool operator==(const Seg&, const Seg&) = default;
};

// Lets gtest print a mismatching segment readably.
std::ostream& operator<<(std::ostream& os, const Seg& s) {
  return os << "(" << s.from << ".." << s.to << " colour " << s.color << " width " << s.width
            << ")";
}

// The lines drawn at height `energy` right of the axis, in drawing order.
std::vector<Seg> segmentsAt(const DisplayList& list, int energy) {
  std::vector<Seg> result;
  for (const PlotOp& op : levelLinesAt(list, static_cast<float>(energy))) {
    // Every level line is horizontal.
    EXPECT_EQ(op.y2, op.y1);
    result.push_back({op.x1, op.x2, op.color, op.width});
  }
  return result;
}

// The two-set form clears the panel itself; the one-set form is given a cleared one here, so both
// lists start with a Clear op.
DisplayList drawn(BoxState upper, std::optional<BoxState> lower) {
  DisplayList list(339, 577);
  if (!lower) {
    list.clear();  // the one-set form draws on a panel its caller has cleared
  }
  drawLevelDiagram(list, upper, lower);
  EXPECT_EQ(list.droppedOps(), 0u);
  // The drawing must leave the line width at 1 after its width-2 highlights.
  EXPECT_EQ(list.drawWidth(), 1);
  return list;
}

// The plain segments of levels with one, two and three states.
const Seg kOne{8.5f, 11.5f, kFore, 1};
const Seg kLeft{6, 9, kFore, 1};
const Seg kRight{11, 14, kFore, 1};
const Seg k3Left{3.5f, 6.5f, kFore, 1};
const Seg k3Mid{8.5f, 11.5f, kFore, 1};
const Seg k3Right{13.5f, 16.5f, kFore, 1};

// A copy of s drawn as a highlight of the given colour and width.
Seg in(Seg s, int color, int width) {
  s.color = color;
  s.width = width;
  return s;
}

struct HighlightCase {
  const char* name;
  BoxState upper;
  std::optional<BoxState> lower;
  // Every level with a highlight, with all its lines in order; every other level
  // must show only its plain segments.
  std::vector<std::pair<int, std::vector<Seg>>> marked;
};

TEST(LevelDiagram, HighlightsTheChosenLevelsInOrderColourAndWidth) {
  // Upper highlights are colour 9, lower ones 12, both width 2; when both sets choose the same
  // state the lower line is colour 0, width 1. In these cases the upper highlight always sits on a
  // level's first segment and the lower on its second where there is one. At levels 65 and 85 a
  // highlight line comes before its plain segment instead of after it.
  const std::vector<HighlightCase> cases = {
      {"ground state", {1, 1}, std::nullopt, {{2, {kOne, in(kOne, 9, 2)}}}},
      {"top level", {7, 7}, std::nullopt, {{98, {kOne, in(kOne, 9, 2)}}}},
      {"(5,5) colours the first of three",
       {5, 5},
       std::nullopt,
       {{50, {k3Left, in(k3Left, 9, 2), k3Mid, k3Right}}}},
      {"(1,7)", {1, 7}, std::nullopt, {{50, {k3Left, in(k3Left, 9, 2), k3Mid, k3Right}}}},
      {"(7,1)", {7, 1}, std::nullopt, {{50, {k3Left, in(k3Left, 9, 2), k3Mid, k3Right}}}},
      {"(2,1) colours the first segment",
       {2, 1},
       std::nullopt,
       {{5, {kLeft, in(kLeft, 9, 2), kRight}}}},
      {"upper (1,2) lower (2,1)",
       {1, 2},
       BoxState{2, 1},
       {{5, {kLeft, in(kLeft, 9, 2), kRight, in(kRight, 12, 2)}}}},
      {"same state (1,2) twice",
       {1, 2},
       BoxState{1, 2},
       {{5, {kLeft, in(kLeft, 9, 2), kRight, in(kRight, 0, 1)}}}},
      {"same state (3,3) twice",
       {3, 3},
       BoxState{3, 3},
       {{18, {kOne, in(kOne, 9, 2), in(kOne, 0, 1)}}}},
      {"lower on the middle of three",
       {1, 1},
       BoxState{5, 5},
       {{2, {kOne, in(kOne, 9, 2)}}, {50, {k3Left, k3Mid, in(k3Mid, 12, 2), k3Right}}}},
      {"lower on a single segment",
       {1, 1},
       BoxState{7, 7},
       {{2, {kOne, in(kOne, 9, 2)}}, {98, {kOne, in(kOne, 12, 2)}}}},
      {"level 65 draws its highlight first",
       {4, 7},
       std::nullopt,
       {{65, {in(kLeft, 9, 2), kLeft, kRight}}}},
      {"level 65 for (7,4)", {7, 4}, std::nullopt, {{65, {in(kLeft, 9, 2), kLeft, kRight}}}},
      {"level 85 with both highlights first",
       {6, 7},
       BoxState{7, 6},
       {{85, {in(kLeft, 9, 2), kLeft, in(kRight, 12, 2), kRight}}}},
      {"level 85 lower only",
       {1, 1},
       BoxState{7, 6},
       {{2, {kOne, in(kOne, 9, 2)}}, {85, {kLeft, in(kRight, 12, 2), kRight}}}},
      {"level 85 same state",
       {6, 7},
       BoxState{6, 7},
       {{85, {in(kLeft, 9, 2), kLeft, in(kRight, 0, 1), kRight}}}},
  };
  // Every level is checked, so a stray highlight on an unchosen level fails too.
  for (const HighlightCase& c : cases) {
    SCOPED_TRACE(c.name);
    const DisplayList list = drawn(c.upper, c.lower);
    for (const SquareBoxLevel& level : squareBoxLevels()) {
      SCOPED_TRACE("E = " + std::to_string(level.energy));
      std::vector<Seg> expected;
      // A plain level's lines depend only on how many states it has.
      if (level.states.size() == 1) {
        expected = {kOne};
      } else if (level.states.size() == 2) {
        expected = {kLeft, kRight};
      } else {
        expected = {k3Left, k3Mid, k3Right};
      }
      for (const auto& [energy, lines] : c.marked) {
        if (energy == level.energy) {
          expected = lines;
        }
      }
      EXPECT_EQ(segmentsAt(list, level.energy), expected);
    }
  }
}

// A print as recorded: position and text.
using Text = PrintedText;

// The energy marks on the axis, other than the one at 0.
std::vector<float> marksOf(const DisplayList& list) {
  std::vector<float> result;
  for (const PlotOp& op : list.ops()) {
    // Marks are told apart by their exact x extent; the mark at 0 belongs to the frame and is
    // skipped.
    if (op.kind == OpKind::Line && op.x1 == -1.7f && op.x2 == -2.3f && op.y1 != 0) {
      EXPECT_EQ(op.y2, op.y1);
      EXPECT_EQ(op.color, kFore);
      EXPECT_EQ(op.width, 1);
      result.push_back(op.y1);
    }
  }
  return result;
}

TEST(LevelDiagram, DrawsTheFrameInOrder) {
  const DisplayList list = drawn({1, 1}, std::nullopt);
  const std::vector<PlotOp>& ops = list.ops();
  ASSERT_GE(ops.size(), 10u);
  EXPECT_EQ(ops[0].kind, OpKind::Clear);  // the caller's
  // The world window: x from -5 to 23, y from 107 at the top down to -7.
  ASSERT_EQ(ops[1].kind, OpKind::Scale);
  EXPECT_EQ(ops[1].x1, -5);
  EXPECT_EQ(ops[1].y1, 107);
  EXPECT_EQ(ops[1].x2, 23);
  EXPECT_EQ(ops[1].y2, -7);

  struct Expected {
    OpKind kind;
    float x1, y1, x2, y2;
    const char* text;
  };
  // Axis at x = -2 from 0 to 102, the zero mark and its label, two arrowhead strokes, the axis
  // title with its two raised 2s, then the note on the states shown.
  const Expected frame[] = {
      {OpKind::Line, -2, 102, -2, 0, nullptr},
      {OpKind::Line, -1.7f, 0, -2.3f, 0, nullptr},
      {OpKind::Print, -3.75f, 0.5f, 0, 0, "0"},
      {OpKind::Line, -2, 102, -2.3f, 100, nullptr},
      {OpKind::Line, -2, 102, -1.7f, 100, nullptr},
      {OpKind::Print, -2.2f, 106, 0, 0, "E / (h   /8mL  )"},
      {OpKind::Print, 0, 107, 0, 0, "2"},
      {OpKind::Print, 2.6f, 107, 0, 0, "2"},
      {OpKind::Print, 9, 106, 0, 0, "states nx, ny \u2264 7"},
  };
  for (std::size_t i = 0; i < std::size(frame); ++i) {
    SCOPED_TRACE("frame step " + std::to_string(i + 1));
    // Offset by 2 past the Clear and Scale ops.
    const PlotOp& op = ops[i + 2];
    const Expected& e = frame[i];
    ASSERT_EQ(op.kind, e.kind);
    EXPECT_EQ(op.x1, e.x1);
    EXPECT_EQ(op.y1, e.y1);
    if (e.kind == OpKind::Line) {
      EXPECT_EQ(op.x2, e.x2);
      EXPECT_EQ(op.y2, e.y2);
      EXPECT_EQ(op.color, kFore);
      EXPECT_EQ(op.width, 1);
    } else {
      EXPECT_EQ(list.textOf(op), e.text);
    }
  }
  // The levels follow in ascending order of energy.
  EXPECT_EQ(ops[11].kind, OpKind::Line);
  EXPECT_EQ(ops[11].y1, 2);
  // The energy labels come last.
  EXPECT_EQ(ops.back().kind, OpKind::Print);
}

struct MarkCase {
  const char* name;
  BoxState upper;
  std::optional<BoxState> lower;
  std::vector<float> marks;
  std::vector<Text> labels;
};

TEST(LevelDiagram, MarksAndLabelsTheEnergiesOnTheAxis) {
  // Marks list the upper energy first, then the lower; one energy chosen twice gives a single
  // mark. The upper label sits at Eu + 1 and the lower at El + 2, except when Eu = El + 1: for Eu
  // = 26, El = 25 the labels go to 27 and 25, so they do not collide.
  const std::vector<MarkCase> cases = {
      {"one set", {1, 1}, std::nullopt, {2}, {{-4, 3, " 2 "}}},
      {"one set, top", {7, 7}, std::nullopt, {98}, {{-4, 99, " 98 "}}},
      {"d = -1", {3, 4}, BoxState{1, 5}, {25, 26}, {{-4, 26, " 25 "}, {-4, 28, " 26 "}}},
      {"d = 1", {1, 5}, BoxState{3, 4}, {26, 25}, {{-4, 27, " 26 "}, {-4, 25, " 25 "}}},
      {"d = 0, other state", {1, 2}, BoxState{2, 1}, {5}, {{-4, 6, " 5 "}}},
      {"d = 0, same state", {3, 3}, BoxState{3, 3}, {18}, {{-4, 19, " 18 "}}},
      {"d = -96", {1, 1}, BoxState{7, 7}, {2, 98}, {{-4, 3, " 2 "}, {-4, 100, " 98 "}}},
      {"d = 96", {7, 7}, BoxState{1, 1}, {98, 2}, {{-4, 99, " 98 "}, {-4, 4, " 2 "}}},
      {"d = 3", {2, 2}, BoxState{1, 2}, {8, 5}, {{-4, 9, " 8 "}, {-4, 7, " 5 "}}},
  };
  for (const MarkCase& c : cases) {
    SCOPED_TRACE(c.name);
    const DisplayList list = drawn(c.upper, c.lower);
    EXPECT_EQ(marksOf(list), c.marks);
    std::vector<Text> prints = printsOf(list);
    ASSERT_GE(prints.size(), 5u);
    // The frame prints "0", the axis title, its two 2s and the note before any label.
    prints.erase(prints.begin(), prints.begin() + 5);  // the frame's
    EXPECT_EQ(prints, c.labels);
  }
}

TEST(LevelDiagram, TwoSetFormClearsThePanelFirstOneSetFormDoesNot) {
  DisplayList list(339, 577);
  // A line in colour 13 stands for whatever the panel held before.
  list.line(0, 0, 1, 1, 13);
  drawLevelDiagram(list, {2, 3}, BoxState{3, 2});
  // The two-set form starts with its own Clear, so no colour-13 op survives.
  EXPECT_EQ(list.ops().front().kind, OpKind::Clear);
  EXPECT_EQ(list.ops()[1].kind, OpKind::Scale);
  for (const PlotOp& op : list.ops()) {
    EXPECT_NE(op.color, 13);
  }

  DisplayList kept(339, 577);
  kept.line(0, 0, 1, 1, 13);
  drawLevelDiagram(kept, {2, 3});
  // The one-set form appends after the old line, which stays first.
  EXPECT_EQ(kept.ops().front().color, 13);
  EXPECT_EQ(kept.ops()[1].kind, OpKind::Scale);
}

}  // namespace
}  // namespace quellor
