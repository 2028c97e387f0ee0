// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "onedim/step_wall_params.h"

#include <gtest/gtest.h>

#include <string>

#include "testing/memory_controls.h"

namespace quellor {
namespace {

struct EntryCase {
  const char* typed;
  double value;
  const char* text;
};

// Halves go to the even neighbour (2.5 to 2, 3.5 to 4), so 0.5 becomes 0 and is raised to the
// minimum 1. Empty, blank, negative and non-numeric text also become 1, and anything above 32767
// is held at 32767. Text written back with a leading space marks a number kept as read; text
// without one marks a number replaced by the minimum or the limit. "&H10" is read as hexadecimal
// 16.
TEST(StepWallParams, LevelNumberIsRoundedToEvenAndHeldInSixteenBits) {
  const EntryCase cases[] = {
      {"3", 3, " 3"},
      {"7", 7, " 7"},
      {"2.5", 2, " 2"},
      {"3.5", 4, " 4"},
      {"0.5", 1, "1"},
      {"0.6", 1, " 1"},
      {"", 1, "1"},
      {" ", 1, "1"},
      {"-3", 1, "1"},
      {"abc", 1, "1"},
      {"32767", 32767, " 32767"},
      {"32767.4", 32767, " 32767"},
      {"32768", 32767, "32767"},
      {"40000", 32767, "32767"},
      {"1e300", 32767, "32767"},
      {"-40000", 1, "1"},
      {"-1e300", 1, "1"},
      {"&H10", 16, " 16"},
  };
  for (const auto& c : cases) {
    const auto n = readByRule(c.typed, kStepWallEntries.n);
    EXPECT_EQ(n.value, c.value) << '"' << c.typed << '"';
    EXPECT_EQ(n.text, c.text) << '"' << c.typed << '"';
  }
}

// L is rounded to two decimals and held in 1 to 5, m in 0.1 to 100, U in 0.1 to 4. A value at or
// below the minimum, or above the maximum, is written as the bare limit ("1", "0.1", "5", "100",
// "4"). Values in range get a leading space and lose a leading zero (" .5"). "1.005" rounds down
// because its float lies just below 1.005, "5.004" rounds to 5 within range, "2,5" stops reading
// at the comma, and "1e400" overflows to the maximum.
TEST(StepWallParams, LengthMassAndHeightAreRoundedAndLimited) {
  const EntryCase lengths[] = {
      {"0.5", 1, "1"},
      {"1", 1, "1"},
      {"1.004", 1, "1"},
      {"1.005", 1, "1"},
      {"1.006", 1.01f, " 1.01"},
      {"2.345", 2.35f, " 2.35"},
      {"5.004", 5, " 5"},
      {"5.006", 5, "5"},
      {"1e1", 5, "5"},
      {"  7", 5, "5"},
      {"2,5", 2, " 2"},
      {"", 1, "1"},
      {"-3", 1, "1"},
      {"1e400", 5, "5"},
      {"-1e400", 1, "1"},
  };
  for (const auto& c : lengths) {
    const auto L = readByRule(c.typed, kStepWallEntries.L);
    // L, m and U are held as floats, so the expected doubles are narrowed before the exact
    // comparison.
    EXPECT_EQ(L.value, static_cast<float>(c.value)) << '"' << c.typed << '"';
    EXPECT_EQ(L.text, c.text) << '"' << c.typed << '"';
  }

  const EntryCase masses[] = {
      {"0.5", 0.5f, " .5"},   {"0.126", 0.13f, " .13"}, {"0.1", 0.1f, "0.1"},
      {"0.104", 0.1f, "0.1"}, {"0.11", 0.11f, " .11"},  {"100", 100, " 100"},
      {"100.01", 100, "100"}, {"", 0.1f, "0.1"},        {"-5", 0.1f, "0.1"},
  };
  for (const auto& c : masses) {
    const auto m = readByRule(c.typed, kStepWallEntries.m);
    EXPECT_EQ(m.value, static_cast<float>(c.value)) << '"' << c.typed << '"';
    EXPECT_EQ(m.text, c.text) << '"' << c.typed << '"';
  }

  const EntryCase heights[] = {
      {"4", 4, " 4"},       {"4.004", 4, " 4"},      {"4.006", 4, "4"}, {"1.245", 1.25f, " 1.25"},
      {"0.1", 0.1f, "0.1"}, {"0.11", 0.11f, " .11"}, {"", 0.1f, "0.1"}, {"9", 4, "4"},
  };
  for (const auto& c : heights) {
    const auto U = readByRule(c.typed, kStepWallEntries.U);
    EXPECT_EQ(U.value, static_cast<float>(c.value)) << '"' << c.typed << '"';
    EXPECT_EQ(U.text, c.text) << '"' << c.typed << '"';
  }
}

// One read of a set normalises all four boxes together. For example, blank boxes give the defaults
// n = 1, L = 1, m = 0.1, U = 0.1, and L = "1" is written back bare because it is the minimum.
TEST(StepWallParams, ReadingASetRewritesEveryEntry) {
  struct SetCase {
    const char* typed[4];
    StepWallParams expected;
    const char* texts[4];
  };
  const SetCase cases[] = {
      {{" ", " ", " ", " "}, {1, 1, 0.1f, 0.1f}, {"1", "1", "0.1", "0.1"}},
      {{"1", "1", "1", "4"}, {1, 1, 1, 4}, {" 1", "1", " 1", " 4"}},
      {{"3", "5", "1", "4"}, {3, 5, 1, 4}, {" 3", " 5", " 1", " 4"}},
      {{"  7", "2.5", "0.5", "1.245"}, {7, 2.5f, 0.5f, 1.25f}, {" 7", " 2.5", " .5", " 1.25"}},
  };
  for (const auto& c : cases) {
    // A fresh set of controls for each case, so no text carries over from the previous one.
    MemoryControls ui;
    const StepWallRow row = ui.stepWall().upper;
    // Same order as typed and texts: n, L, m, U.
    TextField* const entries[4] = {&row.level, &row.L, &row.m, &row.U};
    const char* names[4] = {"n", "L", "m", "U"};
    for (int i = 0; i < 4; ++i) entries[i]->setText(c.typed[i]);
    const StepWallParams set = readStepWallParams(row.level, row.L, row.m, row.U);
    EXPECT_EQ(set.n, c.expected.n);
    EXPECT_EQ(set.L, c.expected.L);
    EXPECT_EQ(set.m, c.expected.m);
    EXPECT_EQ(set.U, c.expected.U);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(entries[i]->text(), c.texts[i]) << names[i];
  }
}

}  // namespace
}  // namespace quellor
