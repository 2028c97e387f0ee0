// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "e2e/ops_queries.h"

#include <QJsonValue>
#include <QLatin1String>

namespace quellor::e2e {

// The original order is kept. A non-object element becomes an empty object whose "op" matches no
// kind.
std::vector<QJsonObject> opsOfKind(const QJsonArray& ops, const char* kind) {
  std::vector<QJsonObject> result;
  for (const QJsonValue& op : ops) {
    if (op.toObject()["op"].toString() == QLatin1String(kind)) {
      result.push_back(op.toObject());
    }
  }
  return result;
}

std::vector<std::string> printedTexts(const QJsonArray& ops) {
  std::vector<std::string> texts;
  for (const QJsonObject& op : opsOfKind(ops, "print")) {
    texts.push_back(op["text"].toString().toStdString());
  }
  return texts;
}

// True only for an array with exactly one element, and that element a clear.
bool isBlank(const QJsonArray& ops) {
  return ops.size() == 1 && opsOfKind(ops, "clear").size() == 1;
}

// y1 is compared with == and no tolerance. The condition x1 > 0 leaves out lines that start at or
// left of the axis.
std::vector<QJsonObject> levelLinesAt(const QJsonArray& ops, double energy) {
  std::vector<QJsonObject> lines;
  for (const QJsonObject& op : opsOfKind(ops, "line")) {
    if (op["y1"].toDouble() == energy && op["x1"].toDouble() > 0) {
      lines.push_back(op);
    }
  }
  return lines;
}

}  // namespace quellor::e2e
