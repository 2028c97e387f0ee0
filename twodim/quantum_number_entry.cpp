// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "twodim/quantum_number_entry.h"

#include "numbers/reading_rule.h"
#include "numbers/rounding.h"

namespace quellor {

QuantumNumberReading readQuantumNumber(std::string_view text) {
  const double nearest = roundHalfEven(readNumber(text));
  // Below 1 (including anything under the 16-bit range, and a non-number) gives 1;
  // above 7 (including anything over the 16-bit range) gives 7. The clamped value is
  // written back without a leading blank.
  if (!(nearest >= kMinQuantumNumber)) {
    return {kMinQuantumNumber, "1"};
  }
  if (nearest > kMaxQuantumNumber) {
    return {kMaxQuantumNumber, "7"};
  }
  const auto n = static_cast<std::int16_t>(nearest);
  // Appended rather than prefixed: " " + string makes GCC 12 at -O3 report a false
  // overlap of the copies (-Wrestrict).
  std::string written = " ";
  written += std::to_string(n);
  return {n, written};
}

std::int16_t readQuantumNumberEntry(TextField& entry) {
  QuantumNumberReading reading = readQuantumNumber(entry.text());
  entry.setText(reading.text);
  return reading.value;
}

}  // namespace quellor
