// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The one rule by which every entry of the box screens is read, limited and written
// back. A screen states its entries as a table of rules (how the number read is made
// whole or rounded, the limits with the value and text that replace what lies beyond
// them); this file applies any such rule.

#include <optional>
#include <string>
#include <string_view>

namespace quellor {

// How the number read becomes the value before it is limited.
enum class EntryRounding {
  WholePart,       // Int: the largest integer not above it (2.9 -> 2)
  NearestInteger,  // halves to the even neighbour (2.5 -> 2, 3.5 -> 4)
  TwoDecimals,     // round2: Int(v * 100 + 0.5) / 100
};

// A limit: the single-precision value read is compared with `bound`; beyond it the
// value becomes `value` and the entry shows `text`.
struct EntryLimit {
  float bound = 0;
  double value = 0;
  std::string_view text;
};

struct EntryRule {
  EntryRounding rounding = EntryRounding::TwoDecimals;
  // Replaces a value at or below its bound (only below it when `lowBoundUsable`).
  EntryLimit low;
  bool lowBoundUsable = false;
  // Replaces a value above its bound; none for an entry limited elsewhere.
  std::optional<EntryLimit> high;
  // A usable value leaves the entry as typed (the infinite walls' L and m, which keep
  // what the student typed also when rounding changed the value); otherwise the entry
  // always gets the value in the short number style.
  bool keepsTypedText = false;
};

// An entry read by its rule.
struct EntryReading {
  // The value in single precision, as it is stored and drawn.
  float value = 0;
  // The same value as the student reads it, in double precision: the whole number, or
  // the two-decimal value Int(v * 100 + 0.5) / 100 itself rather than its nearest
  // single (4.95, not 4.9499998). Physics that amplifies small errors is evaluated on it.
  double exact = 0;
  // What the entry shows afterwards.
  std::string text;
  // Whether a limit replaced the value.
  bool replaced = false;
};

EntryReading readByRule(std::string_view typed, const EntryRule& rule);

// Reads an entry (anything with text() and setText()) by its rule and writes the text
// back, unless the rule keeps the typed text of a usable value.
template <typename Entry>
EntryReading takeEntry(Entry& entry, const EntryRule& rule) {
  EntryReading reading = readByRule(entry.text(), rule);
  if (!rule.keepsTypedText || reading.replaced) {
    entry.setText(reading.text);
  }
  return reading;
}

}  // namespace quellor
