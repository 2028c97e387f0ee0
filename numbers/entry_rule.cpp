// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/entry_rule.h"

#include "numbers/decimal_separator.h"
#include "numbers/number_text.h"
#include "numbers/reading_rule.h"
#include "numbers/rounding.h"
#include "numbers/single_precision.h"

namespace quellor {

namespace {

// The exact value and its single. A whole number beyond the single-precision range
// becomes an infinity there, which every limit replaces.
EntryReading rounded(double read, EntryRounding rounding) {
  EntryReading reading;
  switch (rounding) {
    case EntryRounding::WholePart:
      reading.exact = wholePart(read);
      reading.value = toSingle(reading.exact);
      break;
    case EntryRounding::NearestInteger:
      reading.exact = roundHalfEven(read);
      reading.value = toSingle(reading.exact);
      break;
    case EntryRounding::TwoDecimals:
      reading.value = round2(read);
      reading.exact = wholePart(read * 100 + 0.5) / 100;
      break;
  }
  return reading;
}

// The limit written into the entry, with the language's decimal separator.
EntryReading replacedBy(const EntryLimit& limit) {
  std::string text(limit.text);
  for (char& c : text) {
    if (c == '.') {
      c = decimalSeparator();
    }
  }
  return {toSingle(limit.value), limit.value, std::move(text), true};
}

}  // namespace

EntryReading readByRule(std::string_view typed, const EntryRule& rule) {
  EntryReading reading = rounded(readNumber(typed), rule.rounding);
  if (rule.high && reading.value > rule.high->bound) {
    return replacedBy(*rule.high);
  }
  const bool low =
      rule.lowBoundUsable ? reading.value < rule.low.bound : reading.value <= rule.low.bound;
  if (low) {
    return replacedBy(rule.low);
  }
  reading.text = rule.keepsTypedText ? std::string(typed) : shortNumber(reading.value);
  return reading;
}

}  // namespace quellor
