// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/script/window_dump.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLineEdit>

#include "app/script/scripted_window.h"
#include "plot/json_text.h"

namespace quellor {

namespace {

// The final return covers a value that matches none of the listed enumerators.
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

}  // namespace

// The JsonWriter calls are chained, and each beginObject or beginArray is closed by its end call
// in nesting order. Controls come keyed by object name in the order controls() gives, then menu
// items in bar order, then the recorded messages in the order they were shown.
std::string windowDumpJson(const ScriptedWindow& window,
                           const std::vector<PromptRecord>& messages) {
  JsonWriter json;
  json.beginObject().key("screenMode").integer(window.ScreenMode());
  json.key("cursor").string(window.isBusy() ? "busy" : "normal");
  json.key("controls").beginObject();
  for (const QWidget* widget : window.controls()) {
    json.key(widget->objectName().toStdString()).beginObject();
    // isHidden reads the widget's own hidden flag, so a control inside a hidden parent still
    // reports visible.
    json.key("visible").boolean(!widget->isHidden()).key("enabled").boolean(widget->isEnabled());
    // The widget is tested as a QLineEdit first, then as a QLabel, then as a QAbstractButton; any
    // other control, such as a scroll bar, gets no "text" key.
    if (const auto* entry = qobject_cast<const QLineEdit*>(widget)) {
      json.key("text").string(entry->text().toStdString());
    } else if (const auto* label = qobject_cast<const QLabel*>(widget)) {
      json.key("text").string(label->text().toStdString());
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
      json.key("text").string(button->text().toStdString());
    }
    // Only pages carry "top", in twips.
    if (window.isPage(widget->objectName())) {
      json.key("top").number(window.pageTop(widget->objectName()));
    }
    json.endObject();
  }
  json.endObject().key("menus").beginObject();
  for (const QAction* action : window.menuItems()) {
    json.key(action->objectName().toStdString()).beginObject();
    json.key("enabled").boolean(action->isEnabled());
    json.key("caption").string(action->text().toStdString()).endObject();
  }
  json.endObject().key("messages").beginArray();
  for (const PromptRecord& message : messages) {
    json.beginObject().key("title").string(message.title).key("text").string(message.prompt);
    json.key("icon").string(iconName(message.icon));
    // Any button set other than OkCancel is written as "ok"; any answer other than Ok is written
    // as "cancel".
    json.key("buttons").string(message.buttons == PromptButtons::OkCancel ? "okcancel" : "ok");
    json.key("answer").string(message.answer == PromptAnswer::Ok ? "ok" : "cancel");
    json.endObject();
  }
  json.endArray().endObject();
  // The text has no line end; the caller adds one.
  return json.text();
}

}  // namespace quellor
