// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "plot/display_list.h"

namespace quellor {

// A text of a display list where it was printed, in the panel's user coordinates.
struct PrintedText {
  float x;
  float y;
  std::string text;
  friend bool operator==(const PrintedText&, const PrintedText&) = default;
};

inline std::ostream& operator<<(std::ostream& out, const PrintedText& p) {
  return out << '"' << p.text << "\" at (" << p.x << ", " << p.y << ')';
}

// Every text the list prints, in order.
inline std::vector<PrintedText> printsOf(const DisplayList& list) {
  std::vector<PrintedText> found;
  for (const PlotOp& op : list.ops()) {
    if (op.kind == OpKind::Print) {
      found.push_back({op.x1, op.y1, list.textOf(op)});
    }
  }
  return found;
}

// The texts that start with `prefix`, in order.
inline std::vector<PrintedText> printsStartingWith(const DisplayList& list,
                                                   std::string_view prefix) {
  std::vector<PrintedText> found;
  for (PrintedText& p : printsOf(list)) {
    if (std::string_view(p.text).substr(0, prefix.size()) == prefix) {
      found.push_back(std::move(p));
    }
  }
  return found;
}

}  // namespace quellor
