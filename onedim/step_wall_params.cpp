// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "onedim/step_wall_params.h"

namespace quellor {

StepWallParams readStepWallParams(TextField& nEntry, TextField& lengthEntry, TextField& massEntry,
                                  TextField& heightEntry) {
  StepWallParams set;
  // The n rule keeps the value within 1..32767, so the cast to int16 keeps it unchanged.
  set.n = static_cast<std::int16_t>(takeEntry(nEntry, kStepWallEntries.n).value);
  // Entries are read in the order n, L, m, U, and each one is rewritten with its limited text as
  // it is read.
  const EntryReading L = takeEntry(lengthEntry, kStepWallEntries.L);
  const EntryReading m = takeEntry(massEntry, kStepWallEntries.m);
  const EntryReading U = takeEntry(heightEntry, kStepWallEntries.U);
  set.L = L.value;
  set.m = m.value;
  set.U = U.value;
  // The exact values are what the physics uses. The single-precision copies above are for drawing.
  set.exactL = L.exact;
  set.exactM = m.exact;
  set.exactU = U.exact;
  return set;
}

}  // namespace quellor
