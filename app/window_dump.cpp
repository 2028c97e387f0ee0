// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window_dump.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLineEdit>

#include "app/form1.h"
#include "plot/json_text.h"

namespace quellor {

namespace {

// Maps each prompt icon to the lowercase word the dump's "icon" member carries; a value outside
// the listed enumerators falls through to "none".
const char* iconName(PromptIcon icon) {
  switch (icon) {
    case PromptIcon::None:
      return "none";
    case PromptIcon::Critical:
      return "critical";
    case PromptIcon::Question:
      return "question";
    case PromptIcon::Exclamation:
      return "exclamation";
    case PromptIcon::Information:
      return "information";
  }
  return "none";
}

// Writes the name as a JSON string followed by a colon, so the caller appends the member's value
// right after it.
void key(std::string& out, const QString& name) {
  appendJsonString(out, name.toStdString());
  out += ':';
}

}  // namespace

// Builds the whole dump as one JSON object in a single string: the screen mode, the cursor, every
// control keyed by objectName in all() order, every menu item keyed by objectName in bar order,
// and the messages in the order given.
std::string windowDumpJson(const Form1& window, const std::vector<PromptRecord>& messages) {
  std::string out = "{\"screenMode\":" + std::to_string(window.ScreenMode());
  out += window.isBusy() ? ",\"cursor\":\"busy\"" : ",\"cursor\":\"normal\"";
  out += ",\"controls\":{";
  // A comma goes before every entry except the first; the flag is reset before each of the three
  // collections.
  bool first = true;
  for (const QWidget* widget : window.controls()) {
    if (!first) {
      out += ',';
    }
    first = false;
    key(out, widget->objectName());
    // isHidden() is the widget's own hidden flag, so a control not explicitly hidden reports
    // visible even while its parent is hidden.
    out += widget->isHidden() ? "{\"visible\":false" : "{\"visible\":true";
    out += widget->isEnabled() ? ",\"enabled\":true" : ",\"enabled\":false";
    QString text;
    bool hasText = true;
    // Line edits, labels and buttons are tried in that order; any other kind of widget gets no
    // "text" member at all.
    if (const auto* entry = qobject_cast<const QLineEdit*>(widget)) {
      text = entry->text();
    } else if (const auto* label = qobject_cast<const QLabel*>(widget)) {
      text = label->text();
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
      text = button->text();
    } else {
      hasText = false;
    }
    if (hasText) {
      out += ",\"text\":";
      appendJsonString(out, text.toStdString());
    }
    // Only pages carry a "top" member, taken from the window's page position.
    if (window.isPage(widget->objectName())) {
      out += ",\"top\":";
      appendJsonNumber(out, window.pageTop(widget->objectName()));
    }
    out += '}';
  }
  out += "},\"menus\":{";
  first = true;
  for (const QAction* action : window.menuItems()) {
    if (!first) {
      out += ',';
    }
    first = false;
    key(out, action->objectName());
    out += action->isEnabled() ? "{\"enabled\":true" : "{\"enabled\":false";
    out += ",\"caption\":";
    appendJsonString(out, action->text().toStdString());
    out += '}';
  }
  out += "},\"messages\":[";
  first = true;
  for (const PromptRecord& message : messages) {
    if (!first) {
      out += ',';
    }
    first = false;
    out += "{\"title\":";
    appendJsonString(out, message.title);
    out += ",\"text\":";
    appendJsonString(out, message.prompt);
    out += ",\"icon\":\"";
    out += iconName(message.icon);
    // Any button set other than OkCancel is written as "ok", and any answer other than Ok as
    // "cancel".
    out += message.buttons == PromptButtons::OkCancel ? "\",\"buttons\":\"okcancel\""
                                                      : "\",\"buttons\":\"ok\"";
    out += message.answer == PromptAnswer::Ok ? ",\"answer\":\"ok\"}" : ",\"answer\":\"cancel\"}";
  }
  out += "]}";
  return out;
}

}  // namespace quellor
