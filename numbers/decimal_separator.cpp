// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/decimal_separator.h"

#include <atomic>

namespace quellor {

namespace {

std::atomic<char> separator{'.'};

}  // namespace

char decimalSeparator() {
  return separator.load(std::memory_order_relaxed);
}

void setDecimalSeparator(char separatorOfLanguage) {
  separator.store(separatorOfLanguage == ',' ? ',' : '.', std::memory_order_relaxed);
}

}  // namespace quellor
