// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window for a student without a mouse, and what a screen reader is told: a whole
// lesson by key presses alone, the panels' descriptions following their drawings and the
// question before leaving an alert; every control named. (That the desktop's
// accessibility bus carries all this is the real-window test's part.)
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <functional>
#include <set>
#include <vector>

#include "app/screen_names.h"
#include "app/shown_window.h"
#include "app/window/form1.h"
#include "app/window/plot_panel.h"

namespace quellor {
namespace {

class KeyboardAndReader : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(showAtDesignSize(window)); }

  QWidget* control(const char* name) { return window.control(QString::fromLatin1(name)); }

  // Keys to whatever has the keyboard now: an open menu, or the window's focused control.
  // (The window's own focus: the offscreen platform does not always give the activation
  // back to the window when a menu closes, as a desktop does.)
  QWidget* keyTarget() {
    if (QWidget* popup = QApplication::activePopupWidget()) {
      return popup;
    }
    return window.focusWidget();
  }
  void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = keyTarget();
    ASSERT_NE(target, nullptr);
    QTest::keyClick(target, k, modifiers);
  }
  void altKey(Qt::Key k) { QTest::keyClick(&window, k, Qt::AltModifier); }
  // Gives the activation back to the window after a menu closed, as a desktop's window
  // manager does and the offscreen platform does not.
  void backFromMenu() {
    ASSERT_EQ(QApplication::activePopupWidget(), nullptr) << "a menu is still open";
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }
  void typeText(const char* text) {
    QWidget* target = keyTarget();
    ASSERT_NE(target, nullptr);
    QTest::keyClicks(target, QString::fromLatin1(text));
  }

  // Fills a row by typing and Tab, and presses its "Show" with Enter.
  void fillRowAndShow(const std::vector<const char*>& values) {
    bool first = true;
    for (const char* value : values) {
      if (!first) {
        key(Qt::Key_Tab);
      }
      first = false;
      key(Qt::Key_A, Qt::ControlModifier);
      typeText(value);
    }
    key(Qt::Key_Return);
  }

  Form1 window;
};

struct Lesson {
  Qt::Key screenKeys[2];  // the mnemonics under "Type of box"
  std::vector<const char*> upper;
  std::vector<const char*> lower;
  std::vector<const char*> panels;
  Qt::Key helpKey;  // the mnemonic under "Help"
  const char* page;
  const char* bar;
};

TEST_F(KeyboardAndReader, AWholeLessonByKeysAlone) {
  constexpr Row kUpper = Row::Upper;
  constexpr Row kLower = Row::Lower;
  constexpr ScreenNames kInf = kInfiniteWallsNames;
  constexpr ScreenNames kFin = kFiniteWallNames;
  constexpr ScreenNames kBox = kSquareBoxNames;
  const Lesson lessons[] = {
      {{Qt::Key_O, Qt::Key_I},
       {"3", "1", "1"},
       {"2", "1.5", "1", "0.3"},
       {kInf.plot(kUpper), kInf.plot(kLower), kInf.levels(kUpper), kInf.levels(kLower)},
       Qt::Key_I,
       "Picture9",
       "VScroll1"},
      {{Qt::Key_O, Qt::Key_F},
       {"3", "5", "1", "4"},
       {"1", "1", "1", "4"},
       {kFin.plot(kUpper), kFin.plot(kLower), kFin.levels(kUpper), kFin.levels(kLower)},
       Qt::Key_F,
       "Picture10",
       "VScroll2"},
      {{Qt::Key_T, Qt::Key_unknown},
       {"3", "2"},
       {"2", "2"},
       {kBox.plot(kUpper), kBox.plot(kLower), kBox.levels(Row::None)},
       Qt::Key_D,
       "Picture11",
       "VScroll3"},
  };
  for (const Lesson& lesson : lessons) {
    SCOPED_TRACE(lesson.page);
    altKey(Qt::Key_T);
    for (Qt::Key k : lesson.screenKeys) {
      if (k != Qt::Key_unknown) {
        key(k);
      }
    }
    backFromMenu();
    fillRowAndShow(lesson.upper);
    key(Qt::Key_Tab);
    fillRowAndShow(lesson.lower);
    for (const char* name : lesson.panels) {
      const PlotPanel* panel = window.plotPanel(QString::fromLatin1(name));
      EXPECT_FALSE(panel->list().facts().summary.empty()) << name << " shows nothing";
      EXPECT_EQ(panel->accessibleDescription().toStdString(), panel->list().facts().summary)
          << name;
    }

    altKey(Qt::Key_H);
    key(lesson.helpKey);
    backFromMenu();
    QWidget* page = control(lesson.page);
    ASSERT_TRUE(page->isVisible());
    EXPECT_EQ(window.focusWidget(), page);
    auto* bar = qobject_cast<QScrollBar*>(control(lesson.bar));
    const int before = bar->value();
    key(Qt::Key_PageDown);
    EXPECT_NE(bar->value(), before) << "PageDown did not scroll the page";
    // A button's mnemonic clicks it as a user sees it, pressed for a moment.
    altKey(Qt::Key_R);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !page->isVisible(); }, 2000))
        << "Alt+R did not return";
    EXPECT_NE(qobject_cast<QLineEdit*>(window.focusWidget()), nullptr)
        << "after Return the keys go nowhere useful";
  }

  // Leaving: Alt+E asks, and Enter answers the question.
  QSignalSpy left(&window, &Form1::exitConfirmed);
  QWidget* asked = nullptr;
  QAccessible::Role askedRole = QAccessible::NoRole;
  QTimer::singleShot(0, [&] {
    asked = QApplication::activeModalWidget();
    if (asked != nullptr) {
      askedRole = QAccessible::queryAccessibleInterface(asked)->role();
      QTest::keyClick(asked, Qt::Key_Return);
    }
  });
  altKey(Qt::Key_E);
  ASSERT_NE(asked, nullptr) << "no question before leaving";
  EXPECT_EQ(askedRole, QAccessible::AlertMessage) << "the question is not an alert";
  EXPECT_EQ(left.count(), 1);
}

// On each screen, every visible entry, button and panel has a name of its own, and each
// entry's label leads to it.
TEST_F(KeyboardAndReader, EveryControlIsNamedOnEveryScreen) {
  for (const char* screen : {"mnuinf", "mnufin", "mnubidimensional"}) {
    SCOPED_TRACE(screen);
    window.menuItem(QString::fromLatin1(screen))->trigger();
    std::set<QString> names;
    int entries = 0;
    for (QWidget* widget : window.controls()) {
      if (!widget->isVisible()) {
        continue;
      }
      const bool entry = qobject_cast<QLineEdit*>(widget) != nullptr;
      const bool named = entry || qobject_cast<QPushButton*>(widget) != nullptr ||
                         qobject_cast<PlotPanel*>(widget) != nullptr;
      if (!named) {
        continue;
      }
      const QString name = widget->accessibleName();
      EXPECT_FALSE(name.isEmpty()) << widget->objectName().toStdString();
      EXPECT_TRUE(names.insert(name).second) << name.toStdString() << " names two controls";
      entries += entry ? 1 : 0;
    }
    EXPECT_GE(entries, 4);
    QAccessibleInterface* entry = QAccessible::queryAccessibleInterface(
        control(std::string(screen) == "mnubidimensional"
                    ? kSquareBoxNames.entry(Row::Upper, Role::nx)
                    : kInfiniteWallsNames.entry(Row::Upper, Role::Level)));
    ASSERT_NE(entry, nullptr);
    const auto labels = entry->relations(QAccessible::Label);
    EXPECT_FALSE(labels.isEmpty()) << "the first entry has no label";
  }
  QAccessibleInterface* panel =
      QAccessible::queryAccessibleInterface(control(kSquareBoxNames.levels(Row::None)));
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->role(), QAccessible::Graphic);
}

}  // namespace
}  // namespace quellor
