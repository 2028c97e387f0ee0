// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/accessible_names.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QVariant>
#include <QWidget>

#include "app/window/page_pictures.h"
#include "window/control_table.h"

namespace quellor {

namespace {

// The dynamic property through which a widget asks for a role of its own.
constexpr char kRoleProperty[] = "quellorAccessibleRole";

QAccessibleInterface* roleFactory(const QString& className, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (widget == nullptr) {
    return nullptr;
  }
  if (className == QLatin1String("quellor::PlotPanel")) {
    return new QAccessibleWidget(widget, QAccessible::Graphic);
  }
  const QVariant role = widget->property(kRoleProperty);
  if (!role.isValid()) {
    return nullptr;
  }
  return new QAccessibleWidget(widget, static_cast<QAccessible::Role>(role.toInt()));
}

struct EntryName {
  const char* entry;
  const char* label;
  unsigned screens;
  const char* parameter;
};

constexpr EntryName kEntries[] = {
    {"Text2", "Text1", kInfiniteWalls, "level n"},
    {"Text2", "Text38", kFiniteWall, "level n"},
    {"Text10", "Text9", kInfiniteWalls, "level n"},
    {"Text10", "Text50", kFiniteWall, "level n"},
    {"Text4", "Text3", kOneDimensional, "box length L"},
    {"Text12", "Text11", kOneDimensional, "box length L"},
    {"Text4", "Text30", kTwoDimensional, "quantum number nx"},
    {"Text12", "Text32", kTwoDimensional, "quantum number nx"},
    {"Text6", "Text5", kOneDimensional, "mass m"},
    {"Text14", "Text13", kOneDimensional, "mass m"},
    {"Text8", "Text7", kFiniteWall, "barrier height U"},
    {"Text16", "Text29", kFiniteWall, "barrier height U"},
    {"Text16", "Text15", kInfiniteWalls, "interval end A"},
    {"Text8", "Text31", kTwoDimensional, "quantum number ny"},
    {"Text16", "Text33", kTwoDimensional, "quantum number ny"},
};

struct PanelName {
  const char* panel;
  unsigned screens;
  const char* name;
};

constexpr PanelName kPanels[] = {
    {"Picture1", kInfiniteWalls, "wavefunction of the upper set"},
    {"Picture1", kFiniteWall, "probability density of the upper set"},
    {"Picture2", kOneDimensional, "probability density of the lower set"},
    {"Picture3", kOneDimensional, "energy levels of the upper set"},
    {"Picture4", kOneDimensional, "energy levels of the lower set"},
    {"Picture6", kTwoDimensional, "wavefunction surface of the upper state"},
    {"Picture7", kTwoDimensional, "probability density surface of the lower state"},
    {"Picture8", kTwoDimensional, "energy level diagram"},
};

QWidget* find(const QMap<QString, QWidget*>& byName, const char* name) {
  return byName.value(QString::fromLatin1(name), nullptr);
}

void name(const QMap<QString, QWidget*>& byName, const char* control, const QString& text,
          const QString& description = {}) {
  if (QWidget* widget = find(byName, control)) {
    widget->setAccessibleName(text);
    if (!description.isEmpty()) {
      widget->setAccessibleDescription(description);
    }
  }
}

void setRole(QWidget* widget, QAccessible::Role role) {
  if (widget != nullptr) {
    widget->setProperty(kRoleProperty, static_cast<int>(role));
  }
}

}  // namespace

void installAccessibleRoles() {
  static const bool installed = [] {
    QAccessible::installFactory(roleFactory);
    return true;
  }();
  (void)installed;
}

void nameModelScreenControls(const QMap<QString, QWidget*>& byName, unsigned screen) {
  for (const EntryName& e : kEntries) {
    if ((e.screens & screen) == 0) {
      continue;
    }
    const QString row =
        inUpperRow(e.entry) ? QStringLiteral("upper set, ") : QStringLiteral("lower set, ");
    name(byName, e.entry, row + QString::fromLatin1(e.parameter));
    if (auto* label = qobject_cast<QLabel*>(find(byName, e.label))) {
      label->setBuddy(find(byName, e.entry));
    }
  }
  for (const PanelName& p : kPanels) {
    if ((p.screens & screen) != 0) {
      name(byName, p.panel, QString::fromLatin1(p.name));
    }
  }
}

void nameLastingControls(const QMap<QString, QWidget*>& byName) {
  for (const Screen screen : kModelScreens) {
    const ModelScreen* model = modelScreen(screen);
    name(byName, model->showUpper, QStringLiteral("Show upper set"));
    name(byName, model->showLower, QStringLiteral("Show lower set"));
    name(byName, model->returnButton, QStringLiteral("Return to the screen"));
  }
  // The echo boxes keep their text as their name (the value); the description says
  // which set and parameter it is.
  const std::pair<const char*, const char*> echoes[] = {
      {"Text23", "upper set as drawn in the levels, L"},
      {"Text24", "upper set as drawn in the levels, m"},
      {"Text25", "upper set as drawn in the levels, U"},
      {"Text26", "lower set as drawn in the levels, L"},
      {"Text27", "lower set as drawn in the levels, m"},
      {"Text28", "lower set as drawn in the levels, U"},
  };
  for (const auto& [echo, words] : echoes) {
    if (QWidget* widget = find(byName, echo)) {
      widget->setAccessibleDescription(QString::fromLatin1(words));
    }
  }
  const std::pair<const char*, const char*> pages[] = {
      {"Picture9", "help: two infinite walls"},
      {"Picture10", "help: one finite wall"},
      {"Picture11", "help: two-dimensional box"},
      {"Picture18", "useful constants"},
  };
  for (const auto& [page, words] : pages) {
    setRole(find(byName, page), QAccessible::Document);
    name(byName, page, QString::fromLatin1(words));
  }
  for (const char* bar : {"VScroll1", "VScroll2", "VScroll3"}) {
    name(byName, bar, QStringLiteral("position in the help page"));
  }
  setRole(find(byName, "Picture5"), QAccessible::Graphic);
  name(byName, "Picture5", QStringLiteral("Quellor title"),
       QStringLiteral("The name Quellor over the probability density of the square box "
                      "state nx = 3, ny = 2"));
}

void describePage(QWidget& page, PageId id) {
  if (page.accessibleDescription().isEmpty()) {
    page.setAccessibleDescription(pageText(id));
  }
}

}  // namespace quellor
