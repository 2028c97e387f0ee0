// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "i18n/translate.h"

#include <gtest/gtest.h>

#include <string>

namespace quellor {
namespace {

// fillIn is given the values "a" and "b" for %1 and %2. Each case shows what stays literal: a
// placeholder may repeat, "%3" with no third value is left as written, and "%n", "%L1", a lone "%"
// and a trailing "%" are never touched.
TEST(FillIn, PutsEachValueWhereItsNumberStands) {
  struct Case {
    const char* pattern;
    const char* expected;
  };
  const Case cases[] = {
      {"level %1 of %2", "level a of b"},
      {"%2 before %1", "b before a"},
      {"%1%1", "aa"},
      {"no placeholder", "no placeholder"},
      {"100% sure, %n kept, %L1 kept", "100% sure, %n kept, %L1 kept"},
      {"%3 has no value", "%3 has no value"},
      {"ends with %", "ends with %"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(fillIn(c.pattern, {"a", "b"}), c.expected) << c.pattern;
  }
}

// With no translator installed, translate returns the source text. Passing 12 as the count fills
// every "%n" with 12, while a call without a count leaves "%n" as it is.
TEST(Translate, WithoutATranslatorGivesTheEnglishWithTheCountFilledIn) {
  setTranslator(nullptr);
  EXPECT_EQ(translate("Test", "plain"), "plain");
  EXPECT_EQ(translate("Test", "%n maxima, %n in all", nullptr, 12), "12 maxima, 12 in all");
  EXPECT_EQ(translate("Test", "%n stays without a count"), "%n stays without a count");
}

// Joins context, source and count with colons, so each expectation shows which arguments reached
// the installed translator; the third argument is ignored.
std::string shouting(const char* context, const char* source, const char*, int n) {
  return std::string(context) + ":" + source + ":" + std::to_string(n);
}

TEST(Translate, AsksTheInstalledTranslatorWithContextAndCount) {
  setTranslator(&shouting);
  // The translator's text comes back unchanged: its "%n" is not filled in afterwards, and the 3
  // appears only because this translator wrote it.
  EXPECT_EQ(translate("StepWall", "%n maxima", nullptr, 3), "StepWall:%n maxima:3");
  // The translator stays installed for the whole process, so it is removed before this test ends.
  setTranslator(nullptr);
  EXPECT_EQ(translate("StepWall", "text"), "text");
}

}  // namespace
}  // namespace quellor
