// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/display_list.h"
#include "plot/json_text.h"

namespace quellor {

namespace {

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
  // Reached only by a value outside the four named roles.
  return "plain";
}

}  // namespace

std::string displayListJson(std::string_view panelName, const DisplayList& list) {
  JsonWriter json;
  // Each operation becomes one object in recorded order, with keys chosen by its kind.
  json.beginObject().key("panel").string(panelName).key("ops").beginArray();
  const auto point = [&](const char* x, const char* y, float xv, float yv) {
    json.key(x).number(xv).key(y).number(yv);
  };
  const auto color = [&](const PlotOp& op) {
    json.key("color");
    // The fore colour (-1) is written as null; palette colours as their index.
    if (op.color < 0) {
      json.null();
    } else {
      json.integer(op.color);
    }
  };
  for (const PlotOp& op : list.ops()) {
    json.beginObject();
    switch (op.kind) {
      case OpKind::Clear:
        json.key("op").string("clear");
        break;
      case OpKind::Scale:
        json.key("op").string("scale");
        point("x1", "y1", op.x1, op.y1);
        point("x2", "y2", op.x2, op.y2);
        break;
      case OpKind::Line:
        json.key("op").string("line");
        point("x1", "y1", op.x1, op.y1);
        point("x2", "y2", op.x2, op.y2);
        color(op);
        json.key("box").boolean(op.box).key("width").integer(op.width);
        // Any style other than Dot is written as "solid".
        json.key("style").string(op.style == LineStyle::Dot ? "dot" : "solid");
        break;
      case OpKind::Point:
        json.key("op").string("point");
        point("x", "y", op.x1, op.y1);
        color(op);
        json.key("width").integer(op.width);
        break;
      case OpKind::Print:
        json.key("op").string("print");
        point("x", "y", op.x1, op.y1);
        json.key("text").string(list.textOf(op));
        // The role key is left out for plain text, so a reader takes its absence as plain.
        if (op.role != TextRole::Plain) {
          json.key("role").string(textRoleName(op.role));
        }
        break;
    }
    json.endObject();
  }
  json.endArray();
  // The summary and hints keys appear only when they have content, after the ops array inside the
  // same object.
  if (!list.facts().summary.empty()) {
    json.key("summary").string(list.facts().summary);
  }
  // What the pointer is told over each place of the drawing, as the panel's tooltips
  // show it, in the panel's pixels.
  if (!list.facts().hints.empty()) {
    json.key("hints").beginArray();
    for (const PanelHint& hint : list.facts().hints) {
      json.beginObject();
      // Hint rectangles are written in the panel pixels hint() converted them to, not in user
      // units.
      json.key("left").number(hint.left).key("top").number(hint.top);
      json.key("right").number(hint.right).key("bottom").number(hint.bottom);
      json.key("text").string(hint.text);
      json.endObject();
    }
    json.endArray();
  }
  json.endObject();
  // The text is taken once the outer object is closed.
  return json.text();
}

}  // namespace quellor
