// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What tests read back from a display list. Each query answers one question about the
// recorded operations and asserts nothing, so that the benchmarks and the fuzzers can use
// it too; a test decides what to expect of the answer.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <utility>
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

// The texts printed at exactly `x`, in order: on a level panel, the values written left
// of its energy axis.
inline std::vector<std::string> textsPrintedAt(const DisplayList& list, float x) {
  std::vector<std::string> found;
  for (PrintedText& p : printsOf(list)) {
    if (p.x == x) {
      found.push_back(std::move(p.text));
    }
  }
  return found;
}

// Only the clear that starts every list: nothing drawn.
inline bool isBlank(const DisplayList& list) {
  return list.ops().size() == 1 && list.ops()[0].kind == OpKind::Clear;
}

// The operations of one kind in one palette colour (-1: the panel's fore colour), in
// order. Lines drawn as boxes are among them.
inline std::vector<PlotOp> opsOf(const DisplayList& list, OpKind kind, int color) {
  std::vector<PlotOp> found;
  for (const PlotOp& op : list.ops()) {
    if (op.kind == kind && op.color == color) {
      found.push_back(op);
    }
  }
  return found;
}

// The lines in one palette colour, boxes left out, in order.
inline std::vector<PlotOp> linesOfColor(const DisplayList& list, int color) {
  std::vector<PlotOp> found;
  for (const PlotOp& op : opsOf(list, OpKind::Line, color)) {
    if (!op.box) {
      found.push_back(op);
    }
  }
  return found;
}

// The height each operation starts at (y1), in order: for the level lines of a level
// panel, the energies they stand for, in single precision as drawn.
inline std::vector<float> heightsOf(const std::vector<PlotOp>& ops) {
  std::vector<float> heights;
  heights.reserve(ops.size());
  for (const PlotOp& op : ops) {
    heights.push_back(op.y1);
  }
  return heights;
}

// Every coordinate system the list set, in order. A panel sets one after its clear; a
// test says which it reads and what it expects when there is none.
inline std::vector<PlotOp> scalesOf(const DisplayList& list) {
  std::vector<PlotOp> found;
  for (const PlotOp& op : list.ops()) {
    if (op.kind == OpKind::Scale) {
      found.push_back(op);
    }
  }
  return found;
}

// The lines of a level diagram at height `energy` right of its energy axis (x1 > 0), in
// drawing order: the level's segments and the highlights drawn over them.
inline std::vector<PlotOp> levelLinesAt(const DisplayList& diagram, float energy) {
  std::vector<PlotOp> found;
  for (const PlotOp& op : diagram.ops()) {
    if (op.kind == OpKind::Line && op.y1 == energy && op.x1 > 0) {
      found.push_back(op);
    }
  }
  return found;
}

// A drawn line as the tests compare it, boxes and widths aside; color -1 is the panel's
// fore colour.
struct RecordedLine {
  float x1, y1, x2, y2;
  int color;
  friend bool operator==(const RecordedLine&, const RecordedLine&) = default;
  friend std::ostream& operator<<(std::ostream& out, const RecordedLine& l) {
    return out << "(" << l.x1 << "," << l.y1 << ")-(" << l.x2 << "," << l.y2 << ") c" << l.color;
  }
};

// Every line among `ops`, in order (from a list, or from a copy of its operations kept
// after the list is gone).
inline std::vector<RecordedLine> recordedLines(const std::vector<PlotOp>& ops) {
  std::vector<RecordedLine> lines;
  for (const PlotOp& op : ops) {
    if (op.kind == OpKind::Line) {
      lines.push_back({op.x1, op.y1, op.x2, op.y2, op.color});
    }
  }
  return lines;
}

inline std::vector<RecordedLine> recordedLines(const DisplayList& list) {
  return recordedLines(list.ops());
}

}  // namespace quellor
