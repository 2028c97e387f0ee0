// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/script/scripted_window.h"

namespace quellor {

class Form1;

// The window as the script mode drives it: every question of ScriptedWindow asked of
// Form1's own parts. The window knows nothing of the script mode; this adapter knows the
// window.
class Form1Script final : public ScriptedWindow {
 public:
  explicit Form1Script(Form1& window) : window_(window) {}

  QWidget& topLevel() override;
  QWidget* control(const QString& name) const override;
  QAction* menuItem(const QString& name) const override;
  PlotPanel* plotPanel(const QString& name) const override;
  const std::vector<QWidget*>& controls() const override;
  const std::vector<QAction*>& menuItems() const override;
  std::int16_t ScreenMode() const override;
  bool isBusy() const override;
  bool isPage(const QString& name) const override;
  float pageTop(const QString& name) const override;
  void setScrollValue(const QString& name, int value) override;
  void setPrompt(MessagePrompt* prompt) override;
  QMetaObject::Connection onExitConfirmed(std::function<void()> then) override;
  bool setViewTime(double t) override;
  void setScripted(bool scripted) override;

 private:
  Form1& window_;
};

}  // namespace quellor
