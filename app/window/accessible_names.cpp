// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/accessible_names.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>
#include <QVariant>
#include <QWidget>
#include <string>

#include "app/window/page_pictures.h"
#include "window/control_table.h"
#include "window/page_table.h"

namespace quellor {

namespace {

// The dynamic property through which a widget asks for a role of its own.
constexpr char kRoleProperty[] = "quellorAccessibleRole";

// Gives the toolkit an accessible interface for a widget, or null to let it build its default one.
// Any PlotPanel is a Graphic whatever its property says. Other widgets take the role that setRole
// stored as an int, if one was stored.
QAccessibleInterface* roleFactory(const QString& className, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (widget == nullptr) {
    return nullptr;
  }
  if (className == QLatin1String("quellor::PlotPanel")) {
    return new QAccessibleWidget(widget, QAccessible::Graphic);
  }
  const QVariant role = widget->property(kRoleProperty);
  // A widget that was never given a role through setRole has no such property, so the toolkit's
  // own guess stands.
  if (!role.isValid()) {
    return nullptr;
  }
  return new QAccessibleWidget(widget, static_cast<QAccessible::Role>(role.toInt()));
}

// A name missing from the map gives null, so the helpers below skip controls that have not been
// made yet.
QWidget* find(const QMap<QString, QWidget*>& byName, const char* name) {
  return byName.value(QString::fromLatin1(name), nullptr);
}

// An empty description leaves the widget's present description alone, such as the row hint set
// elsewhere.
void name(const QMap<QString, QWidget*>& byName, const char* control, const QString& text,
          const QString& description = {}) {
  if (QWidget* widget = find(byName, control)) {
    widget->setAccessibleName(text);
    if (!description.isEmpty()) {
      widget->setAccessibleDescription(description);
    }
  }
}

// A text of the layout tables, in the language shown.
QString tableText(const char* english) {
  // The layout tables' texts are translated under kControlsContext, not under this file's own
  // context.
  return QCoreApplication::translate(kControlsContext, english);
}

// The role must be set before the widget's accessible object is first made, because the toolkit
// keeps the first answer it gets.
void setRole(QWidget* widget, QAccessible::Role role) {
  if (widget != nullptr) {
    widget->setProperty(kRoleProperty, static_cast<int>(role));
  }
}

}  // namespace

void installAccessibleRoles() {
  // Being a static local, the lambda runs only on the first call, so the factory is installed once
  // however often this is called.
  static const bool installed = [] {
    QAccessible::installFactory(roleFactory);
    return true;
  }();
  (void)installed;
}

void nameScreenControls(const QMap<QString, QWidget*>& byName, Screen screen) {
  // Controls with no role on this screen are skipped. A non-label with spoken text is named by it.
  // An entry without spoken text is named by its row and parameter. A label becomes the buddy of
  // the entry of its row and role.
  for (const ControlDesign& c : layoutControls()) {
    const Role role = c.roleOn(screen);
    if (role == Role::None) {
      continue;
    }
    if (c.kind != ControlKind::Label && c.on(screen).spoken != nullptr) {
      name(byName, c.name, tableText(c.on(screen).spoken));
    } else if (c.kind == ControlKind::Entry) {
      // The copy into a std::string gives translate a NUL-terminated text.
      const QString words = tableText(std::string(spokenParameter(role)).c_str());
      name(byName, c.name,
           (c.row == Row::Upper ? QCoreApplication::translate("AccessibleNames", "upper set, %1")
                                : QCoreApplication::translate("AccessibleNames", "lower set, %1"))
               .arg(words));
    } else if (c.kind == ControlKind::Label) {
      if (auto* label = qobject_cast<QLabel*>(find(byName, c.name))) {
        label->setBuddy(find(byName, nameOf(screen, c.row, role)));
      }
    }
  }
}

void nameLastingControls(const QMap<QString, QWidget*>& byName) {
  // Each model screen has its own two Show buttons and Return button, all named alike.
  for (const Screen screen : kModelScreens) {
    name(byName, nameOf(screen, Row::Upper, Role::Show, ControlKind::Button),
         QCoreApplication::translate("AccessibleNames", "Show upper set"));
    name(byName, nameOf(screen, Row::Lower, Role::Show, ControlKind::Button),
         QCoreApplication::translate("AccessibleNames", "Show lower set"));
    name(byName, modelScreen(screen)->returnButton,
         QCoreApplication::translate("AccessibleNames", "Return to the screen"));
  }
  // The echo boxes keep their text as their name (the value); the description says
  // which set and parameter it is, as the header above the box shows it.
  for (const ControlDesign& c : layoutControls()) {
    QWidget* widget = c.kind == ControlKind::EchoValue ? find(byName, c.name) : nullptr;
    if (widget == nullptr) {
      continue;
    }
    // The parameter words come from the FiniteWall screen's echo header for the same row and role,
    // whichever screen shows the box.
    const QString parameter = tableText(
        controlFor(Screen::FiniteWall, c.row, c.roleOn(Screen::FiniteWall), ControlKind::EchoHeader)
            .text);
    widget->setAccessibleDescription(
        (c.row == Row::Upper ? QCoreApplication::translate("AccessibleNames",
                                                           "upper set as drawn in the levels, %1")
                             : QCoreApplication::translate("AccessibleNames",
                                                           "lower set as drawn in the levels, %1"))
            .arg(parameter));
  }
  for (const PageDesign& page : pageDesigns()) {
    setRole(find(byName, page.name), QAccessible::Document);
    name(byName, page.name, tableText(page.spoken));
    // An empty scroll name means the page has no scroll bar to name.
    if (page.scroll[0] != '\0') {
      name(byName, page.scroll,
           QCoreApplication::translate("AccessibleNames", "position in the help page"));
    }
  }
  setRole(find(byName, kTitle), QAccessible::Graphic);
  name(byName, kTitle, QCoreApplication::translate("AccessibleNames", "Quellor title"),
       QCoreApplication::translate(
           "AccessibleNames",
           "The name Quellor over the probability density of the square box state nx = 3, ny = 2"));
}

void describePage(QWidget& page, PageId id) {
  // Only an empty description is filled, so the page text is laid out once, on first showing.
  // Later calls keep it.
  if (page.accessibleDescription().isEmpty()) {
    page.setAccessibleDescription(pageText(id));
  }
}

}  // namespace quellor
