// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/window_controls.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <algorithm>
#include <stdexcept>
#include <string>

#include "app/window/plot_panel.h"
#include "app/window/scaled_layout.h"
#include "window/control_table.h"

namespace quellor {

WindowControls::~WindowControls() = default;

// Keyed by objectName, so the name must be set before this call. The list keeps the order of
// adding, which putFirst later rotates.
void WindowControls::add(QWidget* widget) {
  byName_.insert(widget->objectName(), widget);
  controls_.push_back(widget);
}

void WindowControls::addPanel(PlotPanel* panel) {
  panels_.insert(panel->objectName(), panel);
}

// A box becomes an echo field only if the control table designs a control of this name as
// EchoValue and the widget is a QLabel; otherwise it gets a plain text field. A second call with
// the same name replaces the first field.
void WindowControls::addTextBox(QWidget* widget) {
  const QString name = widget->objectName();
  const auto& designs = layoutControls();
  const bool echo = std::any_of(designs.begin(), designs.end(), [&name](const ControlDesign& c) {
    return c.kind == ControlKind::EchoValue && name == QLatin1String(c.name);
  });
  auto* label = qobject_cast<QLabel*>(widget);
  if (echo && label != nullptr) {
    fields_[name] = std::make_unique<EchoBoxField>(label);
  } else {
    fields_[name] = std::make_unique<WidgetTextField>(widget);
  }
}

void WindowControls::addButton(QAbstractButton* button) {
  buttons_[button->objectName()] = std::make_unique<WidgetButton>(button);
}

void WindowControls::addMenuItem(QAction* action) {
  menuByName_.insert(action->objectName(), action);
  menuItems_.push_back(action);
}

// Rotates so that the control at index `first` leads and the ones before it go to the end, in
// order: [a, b, c, d] with first 2 becomes [c, d, a, b]. An index past the end is clamped and
// leaves the order unchanged.
void WindowControls::putFirst(std::size_t first) {
  std::rotate(controls_.begin(),
              controls_.begin() + static_cast<std::ptrdiff_t>(std::min(first, controls_.size())),
              controls_.end());
}

// Null for an unknown name; widget() and action() throw out_of_range instead.
QWidget* WindowControls::control(const QString& name) const {
  return byName_.value(name, nullptr);
}

QAction* WindowControls::menuItem(const QString& name) const {
  return menuByName_.value(name, nullptr);
}

PlotPanel* WindowControls::plotPanel(const QString& name) const {
  return panels_.value(name, nullptr);
}

QWidget& WindowControls::widget(const QString& name) const {
  QWidget* found = control(name);
  if (found == nullptr) {
    throw std::out_of_range("no control named " + name.toStdString());
  }
  return *found;
}

QAction& WindowControls::action(const QString& name) const {
  QAction* found = menuItem(name);
  if (found == nullptr) {
    throw std::out_of_range("no menu item named " + name.toStdString());
  }
  return *found;
}

// Filled in the container's iteration order, not the order of adding.
std::vector<PlotPanel*> WindowControls::panels() const {
  return {panels_.begin(), panels_.end()};
}

// Hands out the panel's display list: whatever is drawn into it reaches the screen through the
// list's change hook, which schedules the panel's update().
PlotSurface& WindowControls::panel(std::string_view name) {
  PlotPanel* found = plotPanel(toQString(name));
  if (found == nullptr) {
    throw std::out_of_range("no panel named " + std::string(name));
  }
  return found->list();
}

TextField& WindowControls::field(std::string_view name) {
  const auto it = fields_.find(toQString(name));
  if (it == fields_.end()) {
    throw std::out_of_range("no text box named " + std::string(name));
  }
  return *it->second;
}

CommandButton& WindowControls::button(std::string_view name) {
  const auto it = buttons_.find(toQString(name));
  if (it == buttons_.end()) {
    throw std::out_of_range("no button named " + std::string(name));
  }
  return *it->second;
}

// The name is set first because add() and later lookups go by objectName. The control is placed at
// its design through the layout, then hidden until a screen shows it.
void addLastingControl(WindowControls& controls, ScaledLayout& layout, QWidget* widget,
                       const QString& name, QRect design) {
  widget->setObjectName(name);
  layout.place(widget, design);
  widget->setVisible(false);
  controls.add(widget);
}

}  // namespace quellor
