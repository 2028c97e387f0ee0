// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

namespace quellor {

// One floating horizon of the hidden-line drawing: a 16-bit value per panel column,
// for the columns first..last inclusive, every value 0 to start with.
class Horizon {
 public:
  Horizon(int firstColumn, int lastColumn)
      : first_(firstColumn),
        values_(
            lastColumn >= firstColumn ? static_cast<std::size_t>(lastColumn - firstColumn + 1) : 0,
            0) {}

  int firstColumn() const { return first_; }
  int lastColumn() const { return first_ + static_cast<int>(values_.size()) - 1; }
  bool covers(int column) const { return column >= first_ && column <= lastColumn(); }

  // The column must be covered.
  std::int16_t& operator[](int column) {
    return values_[static_cast<std::size_t>(column - first_)];
  }
  std::int16_t operator[](int column) const {
    return values_[static_cast<std::size_t>(column - first_)];
  }

 private:
  int first_;
  std::vector<std::int16_t> values_;
};

}  // namespace quellor
