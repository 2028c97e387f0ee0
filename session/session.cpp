// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/session.h"

#include <algorithm>

#include "numbers/decimal_separator.h"
#include "session/screen_registry.h"
#include "window/view_screens.h"

namespace quellor {

namespace {

std::string withPeriod(std::string text) {
  std::replace(text.begin(), text.end(), ',', '.');
  return text;
}

}  // namespace

Session::Session(NamedControls& window)
    : window_(window), views_(bindBeatControls(window)), entrySeparator_(decimalSeparator()) {
  for (const ScreenRegistration& registration : screenRegistry()) {
    screens_.emplace_back(registration.screen, registration.make(window, views_));
  }
}

Session::~Session() = default;

ScreenLogic* Session::logic(Screen screen) const {
  for (const auto& [registered, logic] : screens_) {
    if (registered == screen) {
      return logic.get();
    }
  }
  return nullptr;
}

ScreenLogic* Session::open(Screen screen) {
  if (current_ != nullptr) {
    current_->leave();
  }
  current_ = logic(screen);
  screen_ = current_ != nullptr ? screen : Screen::Title;
  if (current_ != nullptr) {
    current_->open();
  }
  return current_;
}

void Session::show(Row row) {
  if (current_ != nullptr) {
    current_->show(row);
  }
}

void Session::languageChanged(char separator) {
  // What the entries hold was written with the separator of the language before; from a
  // language with a decimal comma back to the period, the comma becomes the period, so
  // that every number reads as it was meant (the period reads in every language).
  if (entrySeparator_ == ',' && separator != ',') {
    const auto rewrite = [this](const char* name) {
      TextField& entry = window_.field(name);
      entry.setText(withPeriod(entry.text()));
    };
    for (const ControlDesign& design : layoutControls()) {
      if (design.kind == ControlKind::Entry) {
        rewrite(design.name);
      }
    }
    for (const auto& screen : screens_) {
      screen.second->rewriteKeptTexts(&withPeriod);
    }
  }
  entrySeparator_ = separator;
  if (current_ != nullptr) {
    current_->redraw();
  }
}

}  // namespace quellor
