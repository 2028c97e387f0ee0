// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "twodim/quantum_number_entry.h"

namespace quellor {

std::int16_t readQuantumNumberEntry(TextField& entry) {
  return static_cast<std::int16_t>(takeEntry(entry, kQuantumNumberEntry).value);
}

}  // namespace quellor
