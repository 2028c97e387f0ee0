// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMetaObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class QAction;
class QWidget;

namespace quellor {

class MessagePrompt;
class PlotPanel;

// The window as the script mode sees it: what a script can name, read and drive.
class ScriptedWindow {
 public:
  virtual ~ScriptedWindow() = default;

  // The top-level window, to show and to read back from the screen.
  virtual QWidget& topLevel() = 0;
  // Null for a name the window does not have.
  virtual QWidget* control(const QString& name) const = 0;
  virtual QAction* menuItem(const QString& name) const = 0;
  virtual PlotPanel* plotPanel(const QString& name) const = 0;
  // Every named control in creation order, and every named menu item in bar order.
  virtual const std::vector<QWidget*>& controls() const = 0;
  virtual const std::vector<QAction*>& menuItems() const = 0;

  virtual std::int16_t ScreenMode() const = 0;
  virtual bool isBusy() const = 0;
  virtual bool isPage(const QString& name) const = 0;
  // Top of a page picture in twips.
  virtual float pageTop(const QString& name) const = 0;
  // Sets a page scroll bar as a user's scroll would (see PageStack::setScrollValue).
  virtual void setScrollValue(const QString& name, int value) = 0;

  // Message boxes go to `prompt` instead of the screen; null gives them back.
  virtual void setPrompt(MessagePrompt* prompt) = 0;
  // Calls `then` whenever "&Exit" is confirmed, until the connection is broken.
  virtual QMetaObject::Connection onExitConfirmed(std::function<void()> then) = 0;
  // Sets the clock of the superposition view shown to `t` atomic units and draws that
  // instant; false when no view is showing.
  virtual bool setViewTime(double t) = 0;
  // While a script drives the window, no clock runs on its own: "Play" does nothing and
  // only `time` and the step buttons move a view's clock.
  virtual void setScripted(bool scripted) = 0;
};

}  // namespace quellor
