// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <charconv>

#include "plot/display_list.h"
#include "plot/json_text.h"

namespace quellor {

namespace {

void field(std::string& out, std::string_view name, float value) {
  out += ",\"";
  out += name;
  out += "\":";
  appendJsonNumber(out, value);
}

void colorField(std::string& out, const PlotOp& op) {
  out += ",\"color\":";
  if (op.color < 0) {
    out += "null";
  } else {
    out += std::to_string(op.color);
  }
}

const char* textRoleName(TextRole role) {
  switch (role) {
    case TextRole::Plain:
      return "plain";
    case TextRole::Tick:
      return "tick";
    case TextRole::Level:
      return "level";
    case TextRole::Marked:
      return "marked";
  }
  return "plain";
}

}  // namespace

std::string displayListJson(std::string_view panelName, const DisplayList& list) {
  std::string out = "{\"panel\":";
  appendJsonString(out, panelName);
  out += ",\"ops\":[";
  bool first = true;
  for (const PlotOp& op : list.ops()) {
    out += first ? "{" : ",{";
    first = false;
    switch (op.kind) {
      case OpKind::Clear:
        out += "\"op\":\"clear\"";
        break;
      case OpKind::Scale:
        out += "\"op\":\"scale\"";
        field(out, "x1", op.x1);
        field(out, "y1", op.y1);
        field(out, "x2", op.x2);
        field(out, "y2", op.y2);
        break;
      case OpKind::Line:
        out += "\"op\":\"line\"";
        field(out, "x1", op.x1);
        field(out, "y1", op.y1);
        field(out, "x2", op.x2);
        field(out, "y2", op.y2);
        colorField(out, op);
        out += op.box ? ",\"box\":true" : ",\"box\":false";
        out += ",\"width\":" + std::to_string(op.width);
        out += op.style == LineStyle::Dot ? ",\"style\":\"dot\"" : ",\"style\":\"solid\"";
        break;
      case OpKind::Point:
        out += "\"op\":\"point\"";
        field(out, "x", op.x1);
        field(out, "y", op.y1);
        colorField(out, op);
        out += ",\"width\":" + std::to_string(op.width);
        break;
      case OpKind::Print:
        out += "\"op\":\"print\"";
        field(out, "x", op.x1);
        field(out, "y", op.y1);
        out += ",\"text\":";
        appendJsonString(out, list.textOf(op));
        if (op.role != TextRole::Plain) {
          out += ",\"role\":\"";
          out += textRoleName(op.role);
          out += '"';
        }
        break;
    }
    out += "}";
  }
  out += "]";
  if (!list.facts().summary.empty()) {
    out += ",\"summary\":";
    appendJsonString(out, list.facts().summary);
  }
  out += "}";
  return out;
}

}  // namespace quellor
