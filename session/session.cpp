// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/session.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>

#include "numbers/decimal_separator.h"
#include "session/screen_registry.h"
#include "window/view_screens.h"

namespace quellor {

namespace {

// The whole number one higher than a level's text (" 3" gives " 4"); the text itself
// when it holds no whole number, which the view then reads by its rule.
std::string nextLevel(const std::string& text) {
  const std::size_t start = text.find_first_not_of(' ');
  int level = 0;
  if (start == std::string::npos) {
    return text;
  }
  const auto [end, error] = std::from_chars(text.data() + start, text.data() + text.size(), level);
  if (error != std::errc{} || end != text.data() + text.size() ||
      level == std::numeric_limits<int>::max()) {
    return text;
  }
  return text.substr(0, start) + std::to_string(level + 1);
}

}  // namespace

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

bool Session::canWatchInTime() const {
  const ScreenRegistration* registration = registrationOf(screen_);
  return current_ != nullptr && registration != nullptr && !registration->seed.empty() &&
         current_->shownText(registration->seed.front().row, registration->seed.front().model)
             .has_value();
}

bool Session::watchInTime() {
  if (!canWatchInTime()) {
    return false;
  }
  const ScreenRegistration& registration = *registrationOf(screen_);
  std::vector<std::pair<Role, std::string>> texts;
  for (const SeedRule& rule : registration.seed) {
    std::optional<std::string> text = current_->shownText(rule.row, rule.model);
    if (!text && rule.otherwise != Role::None) {
      for (const auto& [role, given] : texts) {
        if (role == rule.otherwise) {
          text = given;
        }
      }
      if (text && rule.next) {
        text = nextLevel(*text);
      }
    }
    if (text) {
      texts.emplace_back(rule.view, *text);
    }
  }
  ScreenLogic* view = open(registration.watchedIn);
  for (const auto& [role, text] : texts) {
    window_.field(controlOf(role, ControlKind::Entry, flagOf(registration.watchedIn)).name)
        .setText(text);
  }
  view->show(Row::Upper);
  return true;
}

}  // namespace quellor
