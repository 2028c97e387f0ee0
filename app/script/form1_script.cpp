// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/script/form1_script.h"

#include "app/window/form1.h"

namespace quellor {

// Every method forwards to the Form1 given at construction; only a reference is kept, so that
// window must outlive this adapter.
QWidget& Form1Script::topLevel() {
  return window_;
}

QWidget* Form1Script::control(const QString& name) const {
  return window_.control(name);
}

QAction* Form1Script::menuItem(const QString& name) const {
  return window_.menuItem(name);
}

// The grammar's requirePanel and readSave rely on a null result here to refuse a name that is no
// drawing panel.
PlotPanel* Form1Script::plotPanel(const QString& name) const {
  return window_.plotPanel(name);
}

const std::vector<QWidget*>& Form1Script::controls() const {
  return window_.controls();
}

const std::vector<QAction*>& Form1Script::menuItems() const {
  return window_.menuItems();
}

std::int16_t Form1Script::ScreenMode() const {
  return window_.ScreenMode();
}

bool Form1Script::isBusy() const {
  return window_.isBusy();
}

bool Form1Script::isPage(const QString& name) const {
  return window_.isPage(name);
}

float Form1Script::pageTop(const QString& name) const {
  return window_.pageTop(name);
}

void Form1Script::setScrollValue(const QString& name, int value) {
  window_.setScrollValue(name, value);
}

void Form1Script::setPrompt(MessagePrompt* prompt) {
  window_.setPrompt(prompt);
}

// The callback is handed on unchanged; the returned connection is what a caller can use to
// disconnect it.
QMetaObject::Connection Form1Script::onExitConfirmed(std::function<void()> then) {
  return window_.onExitConfirmed(std::move(then));
}

bool Form1Script::setViewTime(double t) {
  return window_.setViewTime(t);
}

void Form1Script::setScripted(bool scripted) {
  window_.setScripted(scripted);
}

}  // namespace quellor
