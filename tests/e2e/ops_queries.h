// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What end-to-end tests read back from the ops of a panel, as the script mode's `ops`
// command writes them. Each query answers one question and asserts nothing; the test
// decides what to expect of the answer.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <limits>
#include <string>
#include <vector>

namespace quellor::e2e {

// The ops of one kind ("line", "point", "print", "scale", "clear") from an ops array.
std::vector<QJsonObject> opsOfKind(const QJsonArray& ops, const char* kind);
// The texts of all print ops, in order.
std::vector<std::string> printedTexts(const QJsonArray& ops);

// Nothing but the clear that empties a panel.
bool isBlank(const QJsonArray& ops);

// The lines of a level diagram at height `energy` right of its energy axis (x1 > 0), in
// drawing order: the level's segments and the highlights drawn over them.
std::vector<QJsonObject> levelLinesAt(const QJsonArray& ops, double energy);

// The heights (y1) of the lines in palette colour `color` that start at an x from `fromX`
// to `toX`: on a level panel, whose energy axis lies left of x = 3 and whose level lines
// start at x = 4, its levels. Read as `Number`: float gives back the single-precision
// value the panel drew, double the number as the ops wrote it.
template <typename Number = double>
std::vector<Number> levelHeights(const QJsonArray& ops, int color, double fromX = 3,
                                 double toX = std::numeric_limits<double>::infinity()) {
  std::vector<Number> heights;
  for (const QJsonObject& op : opsOfKind(ops, "line")) {
    const double x1 = op["x1"].toDouble();
    if (!op["color"].isNull() && op["color"].toInt() == color && x1 >= fromX && x1 <= toX) {
      heights.push_back(static_cast<Number>(op["y1"].toDouble()));
    }
  }
  return heights;
}

// The top (y1) of the last coordinate system the panel set, read as `Number`; -1 when it
// set none, which no level panel's top is.
template <typename Number = double>
Number scaleTop(const QJsonArray& ops) {
  const std::vector<QJsonObject> scales = opsOfKind(ops, "scale");
  return scales.empty() ? Number(-1) : static_cast<Number>(scales.back()["y1"].toDouble());
}

}  // namespace quellor::e2e
