// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/entry_rule.h"

#include <gtest/gtest.h>

#include <string>

#include "numbers/decimal_separator.h"

namespace quellor {
namespace {

// A rule with both limits, the one keeping the typed text and the one whose bound is usable.
constexpr EntryRule kTwoDecimals{
    EntryRounding::TwoDecimals, {0, 1, " 1"}, false, EntryLimit{20, 20, " 20"}};
// Identical to kTwoDecimals except for the final true. With it, a usable value keeps the typed
// text: "2.345" gives value 2.35 but text "2.345".
constexpr EntryRule kKeepsTyped{
    EntryRounding::TwoDecimals, {0, 1, " 1"}, false, EntryLimit{20, 20, " 20"}, true};
// The lower bound is 0 with the flag true, so a reading of exactly 0 is accepted and written " 0".
// The nullopt means no upper limit, so 1.7 passes, while -0.01 is replaced by the bound's own text
// "0", which has no blank.
constexpr EntryRule kFromZero{EntryRounding::TwoDecimals, {0, 0, "0"}, true, std::nullopt};
// WholePart takes the floor: 2.9 gives 2, and 0.9 gives 0, which lies below the bound, so it is
// replaced by "1".
constexpr EntryRule kWhole{
    EntryRounding::WholePart, {0, 1, "1"}, false, EntryLimit{1000, 1000, " 1000"}};
// Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. 7.5 gives 8, past the limit, so it
// becomes "7", and 0.5 gives 0, so it becomes "1".
constexpr EntryRule kNearest{
    EntryRounding::NearestInteger, {0, 1, "1"}, false, EntryLimit{7, 7, "7"}};

// value is the single the screens use and exact is the double. text is what the entry shows
// afterwards, and replaced tells whether a limit or a fallback took the reading's place.
struct Case {
  const char* name;
  const EntryRule* rule;
  const char* typed;
  float value;
  double exact;
  const char* text;
  bool replaced;
};

TEST(EntryRule, ReadsRoundsLimitsAndGivesTheTextAndTheExactValue) {
  // With kTwoDecimals' flag false, 0.004 rounds to 0 and lands on the lower bound, so it is
  // replaced by 1. 20.004 rounds to 20 and stays, while 20.006 rounds to 20.01 and is replaced.
  const Case cases[] = {
      {"rounded, written back", &kTwoDecimals, "4.949", 4.95f, 4.95, " 4.95", false},
      {"exact is the decimal, not its single", &kTwoDecimals, "19.99", 19.99f, 19.99, " 19.99",
       false},
      {"at the upper bound", &kTwoDecimals, "20.004", 20, 20, " 20", false},
      {"above it", &kTwoDecimals, "20.006", 20, 20, " 20", true},
      {"at the lower bound", &kTwoDecimals, "0.004", 1, 1, " 1", true},
      {"no number", &kTwoDecimals, "abc", 1, 1, " 1", true},
      {"usable keeps the typed text", &kKeepsTyped, "2.345", 2.35f, 2.35, "2.345", false},
      {"replaced does not", &kKeepsTyped, "-3", 1, 1, " 1", true},
      {"a usable bound", &kFromZero, "0", 0, 0, " 0", false},
      {"below it", &kFromZero, "-0.01", 0, 0, "0", true},
      {"no upper limit", &kFromZero, "1.7", 1.7f, 1.7, " 1.7", false},
      {"cut down", &kWhole, "2.9", 2, 2, " 2", false},
      {"cut below 1", &kWhole, "0.9", 1, 1, "1", true},
      {"whole above the limit", &kWhole, "1e300", 1000, 1000, " 1000", true},
      {"half to even", &kNearest, "2.5", 2, 2, " 2", false},
      {"half to even, up", &kNearest, "3.5", 4, 4, " 4", false},
      {"nearest above", &kNearest, "7.5", 7, 7, "7", true},
      {"nearest below", &kNearest, "0.5", 1, 1, "1", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const EntryReading r = readByRule(c.typed, *c.rule);
    EXPECT_EQ(r.value, c.value);
    EXPECT_EQ(r.exact, c.exact);
    EXPECT_EQ(r.text, c.text);
    EXPECT_EQ(r.replaced, c.replaced);
  }
}

// The write-back: an entry keeping its typed text is not written at all.
// In a language with a decimal comma the entry reads the comma, and what is written back
// (the value, or a limit that replaced it) is written with it.
TEST(EntryRule, WritesBackWithTheLanguagesSeparator) {
  // The lower limit is 0.1. Under this rule 0.05 keeps its two decimals, so it lies below the
  // limit and is replaced.
  constexpr EntryRule kHeight{
      EntryRounding::TwoDecimals, {0.1f, 0.1, "0.1"}, false, EntryLimit{4, 4, "4"}};
  // The separator is global state. It is reset before any expectation runs, so later tests read
  // periods whatever these checks find.
  setDecimalSeparator(',');
  const EntryReading typed = readByRule("2,357", kHeight);
  const EntryReading low = readByRule("0,05", kHeight);
  setDecimalSeparator('.');
  EXPECT_EQ(typed.value, 2.36f);
  EXPECT_EQ(typed.text, " 2,36");
  EXPECT_TRUE(low.replaced);
  // The limit's text "0.1" is written back with the comma.
  EXPECT_EQ(low.text, "0,1");
  EXPECT_EQ(readByRule("0.05", kHeight).text, "0.1");
}

TEST(EntryRule, TakingAnEntryWritesBackUnlessTheTypedTextStays) {
  // A minimal entry that only offers text() and setText() and counts its writes, so the test can
  // see whether takeEntry wrote back at all.
  struct Entry {
    std::string typed;
    int writes = 0;
    std::string text() const { return typed; }
    void setText(const std::string& t) {
      typed = t;
      ++writes;
    }
  };
  Entry kept{"2.345"};
  EXPECT_EQ(takeEntry(kept, kKeepsTyped).value, 2.35f);
  EXPECT_EQ(kept.writes, 0);
  Entry replaced{"-1"};
  // -1 falls below the bound, so even the rule that keeps typed text writes " 1" here.
  takeEntry(replaced, kKeepsTyped);
  EXPECT_EQ(replaced.typed, " 1");
  Entry rewritten{"2.345"};
  // The ordinary rule rewrites "2.345" exactly once, as " 2.35".
  takeEntry(rewritten, kTwoDecimals);
  EXPECT_EQ(rewritten.typed, " 2.35");
  EXPECT_EQ(rewritten.writes, 1);
}

}  // namespace
}  // namespace quellor
