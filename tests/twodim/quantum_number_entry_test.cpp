// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "twodim/quantum_number_entry.h"

#include <gtest/gtest.h>

#include "testing/memory_controls.h"

namespace quellor {
namespace {

struct EntryCase {
  const char* typed;
  int value;
  const char* shown;
};

TEST(QuantumNumberEntry, ReadsRoundsClampsAndWritesBack) {
  const EntryCase cases[] = {
      {"", 1, "1"},   // empty, as after an upper Show
      {" ", 1, "1"},  // a newly opened screen's single blank
      {"3", 3, " 3"},
      {"5", 5, " 5"},
      {" 3", 3, " 3"},   // a written-back text reads the same again
      {"2.5", 2, " 2"},  // halves go to the even neighbour
      {"3.5", 4, " 4"},
      {"1.5", 2, " 2"},
      {"6.5", 6, " 6"},
      {"0.4", 1, "1"},
      {"0.5", 1, "1"},
      {"0.51", 1, " 1"},
      {"7", 7, " 7"},
      {"7.49", 7, " 7"},
      {"7.5", 7, "7"},
      {"12", 7, "7"},
      {"-2", 1, "1"},
      {"-0.4", 1, "1"},
      {"abc", 1, "1"},
      {"4x", 4, " 4"},
      {"&H6", 6, " 6"},
      {"1e0", 1, " 1"},
      // Nearest integers outside the 16-bit range are clamped like any other.
      {"32767", 7, "7"},
      {"32767.5", 7, "7"},
      {"40000", 7, "7"},
      {"1e300", 7, "7"},
      {"-32768.5", 1, "1"},
      {"-40000", 1, "1"},
      {"-1e300", 1, "1"},
  };
  for (const EntryCase& c : cases) {
    SCOPED_TRACE(std::string("typed \"") + c.typed + "\"");
    const EntryReading reading = readByRule(c.typed, kQuantumNumberEntry);
    EXPECT_EQ(reading.value, c.value);
    EXPECT_EQ(reading.text, c.shown);
  }
}

TEST(QuantumNumberEntry, LeavesTheNormalisedTextInTheEntry) {
  MemoryTextField entry;
  entry.setText("3.5");
  EXPECT_EQ(readQuantumNumberEntry(entry), 4);
  EXPECT_EQ(entry.text(), " 4");
  entry.setText("-2");
  EXPECT_EQ(readQuantumNumberEntry(entry), 1);
  EXPECT_EQ(entry.text(), "1");
}

}  // namespace
}  // namespace quellor
