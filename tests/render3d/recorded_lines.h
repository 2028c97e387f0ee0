// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>
#include <vector>

#include "plot/display_list.h"

namespace quellor {

// A drawn line as the tests compare it; color -1 is the panel's fore colour.
struct RecordedLine {
  float x1, y1, x2, y2;
  int color;
  friend bool operator==(const RecordedLine&, const RecordedLine&) = default;
  friend std::ostream& operator<<(std::ostream& out, const RecordedLine& l) {
    return out << "(" << l.x1 << "," << l.y1 << ")-(" << l.x2 << "," << l.y2 << ") c" << l.color;
  }
};

inline std::vector<RecordedLine> recordedLines(const DisplayList& list) {
  std::vector<RecordedLine> lines;
  for (const PlotOp& op : list.ops()) {
    if (op.kind == OpKind::Line) {
      lines.push_back({op.x1, op.y1, op.x2, op.y2, op.color});
    }
  }
  return lines;
}

}  // namespace quellor
