// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMap>
#include <QRect>
#include <QString>
#include <cstddef>
#include <map>
#include <memory>
#include <vector>

#include "app/window/qt_controls.h"
#include "window/screen_controls.h"

class QAbstractButton;
class QAction;
class QWidget;

namespace quellor {

class PlotPanel;

// Every named control and menu item of the window, and the adapter the screens talk to:
// their panels, text boxes and buttons by name, with the window's busy cursor, message
// box and repaint passed through. The window registers each control as it makes it;
// names are the controls' objectNames.
class WindowControls final : public NamedControls {
 public:
  explicit WindowControls(ScreenWindow& window) : window_(window) {}
  ~WindowControls() override;

  // Registers a control of the model screens (shown on the screens of its flags) or of
  // the pages and the title (`screens` 0: no model screen shows it).
  void add(QWidget* widget);
  // A control the screens draw on, write or enable, registered with add() as well.
  void addPanel(PlotPanel* panel);
  // An echo box of the layout table gets the echo box's adapter, which keeps its value
  // whole, any other box the plain one.
  void addTextBox(QWidget* widget);
  void addButton(QAbstractButton* button);
  void addMenuItem(QAction* action);
  // The controls registered from the `first`th on go before those registered earlier in
  // all(), which keeps the designed order whatever order they were made in.
  void putFirst(std::size_t first);

  // Null for a name the window does not have.
  QWidget* control(const QString& name) const;
  QAction* menuItem(const QString& name) const;
  PlotPanel* plotPanel(const QString& name) const;
  // For names the window itself chose: a missing one is a programming error and throws
  // std::out_of_range rather than handing back a null.
  QWidget& widget(const QString& name) const;
  QAction& action(const QString& name) const;
  QWidget& widget(const char* name) const { return widget(QString::fromLatin1(name)); }
  QAction& action(const char* name) const { return action(QString::fromLatin1(name)); }

  // Every control in creation order, every menu item in bar order, every panel.
  const std::vector<QWidget*>& all() const { return controls_; }
  const std::vector<QAction*>& menuItems() const { return menuItems_; }
  const QMap<QString, QWidget*>& byName() const { return byName_; }
  std::vector<PlotPanel*> panels() const;

  // NamedControls.
  PlotSurface& panel(std::string_view name) override;
  TextField& field(std::string_view name) override;
  CommandButton& button(std::string_view name) override;
  BusyCursor& cursor() override { return window_.cursor(); }
  MessagePrompt& prompt() override { return window_.prompt(); }
  void refreshWindow() override { window_.refreshWindow(); }

  // The most an entry holds, in UTF-16 units, typed, pasted or set by a script.
  static constexpr int kEntryMaxLength = 32767;

 private:
  ScreenWindow& window_;
  std::vector<QWidget*> controls_;
  std::vector<QAction*> menuItems_;
  QMap<QString, QWidget*> byName_;
  QMap<QString, QAction*> menuByName_;
  QMap<QString, PlotPanel*> panels_;
  std::map<QString, std::unique_ptr<TextField>> fields_;
  std::map<QString, std::unique_ptr<WidgetButton>> buttons_;
};

class ScaledLayout;

// Names `widget`, places it at its designed rectangle (pixels at the design scale),
// hides it and registers it:
// how the window adds the controls no model screen shows (pages, frames, the title).
void addLastingControl(WindowControls& controls, ScaledLayout& layout, QWidget* widget,
                       const QString& name, QRect design);

}  // namespace quellor
