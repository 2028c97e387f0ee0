// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "onedim/step_wall_params.h"

#include "numbers/number_text.h"
#include "numbers/reading_rule.h"
#include "numbers/rounding.h"

namespace quellor {

namespace {

// The lower limits of m and U are compared as the single-precision value of 0.1, so
// that an entry of exactly 0.1 counts as being at the limit.
constexpr float kLowestMass = 0.1f;
constexpr float kLowestStepHeight = 0.1f;

LimitedEntry<float> limitRounded(std::string_view text, float lowest, const char* lowestText,
                                 float highest, const char* highestText) {
  const float value = round2(readNumber(text));
  if (value > highest) {
    return {highest, highestText};
  }
  if (value <= lowest) {
    return {lowest, lowestText};
  }
  return {value, shortNumber(value)};
}

}  // namespace

LimitedEntry<std::int16_t> limitLevelNumber(std::string_view text) {
  const double whole = roundHalfEven(readNumber(text));
  if (whole > 32767) {
    return {32767, "32767"};
  }
  if (whole <= 0) {
    return {1, "1"};
  }
  const auto n = static_cast<std::int16_t>(whole);
  return {n, shortNumber(static_cast<float>(n))};
}

LimitedEntry<float> limitLength(std::string_view text) {
  return limitRounded(text, 1.0f, "1", 5.0f, "5");
}

LimitedEntry<float> limitMass(std::string_view text) {
  return limitRounded(text, kLowestMass, "0.1", 100.0f, "100");
}

LimitedEntry<float> limitStepHeight(std::string_view text) {
  return limitRounded(text, kLowestStepHeight, "0.1", 4.0f, "4");
}

StepWallParams readStepWallParams(TextField& nEntry, TextField& lengthEntry, TextField& massEntry,
                                  TextField& heightEntry) {
  StepWallParams set;
  const auto n = limitLevelNumber(nEntry.text());
  nEntry.setText(n.text);
  set.n = n.value;
  const auto length = limitLength(lengthEntry.text());
  lengthEntry.setText(length.text);
  set.L = length.value;
  const auto mass = limitMass(massEntry.text());
  massEntry.setText(mass.text);
  set.m = mass.value;
  const auto height = limitStepHeight(heightEntry.text());
  heightEntry.setText(height.text);
  set.U = height.value;
  return set;
}

}  // namespace quellor
