// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The "About Quellor" item: last in the Help menu, reached from the keyboard alone, and
// telling the version, the licence and what the program is for.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <vector>

#include "app/window/form1.h"

namespace quellor {
namespace {

// What a message box showed, read while it is open, before a key closes it.
struct SeenBox {
  bool seen = false;
  QString title;
  QString text;
};

// Watches for a modal message box, notes what it says and closes it with Return, as
// the user would; a box that never opens leaves `seen` false.
void closeTheNextBoxWithReturn(SeenBox& seen, QTimer& watch) {
  QObject::connect(&watch, &QTimer::timeout, [&seen, &watch] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) {
      return;
    }
    watch.stop();
    seen = {true, box->windowTitle(), box->text()};
    QTest::keyClick(box, Qt::Key_Return);
  });
  watch.start(20);
}

TEST(About, IsTheLastHelpItemAfterThePagesUnchanged) {
  Form1 window;
  QAction* about = window.menuItem(QStringLiteral("mnuabout"));
  ASSERT_NE(about, nullptr);
  EXPECT_EQ(about->text(), QStringLiteral("&About Quellor"));
  EXPECT_TRUE(about->isEnabled());
  auto* help = qobject_cast<QMenu*>(about->parent());
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->menuAction(), window.menuItem(QStringLiteral("mnuajuda")));
  std::vector<QString> items;
  for (QAction* action : help->actions()) {
    if (!action->isSeparator()) {
      items.push_back(action->objectName());
    }
  }
  const std::vector<QString> expected = {"mnuinfinitas", "mnufinitas",       "mnubidimensionais",
                                         "mnuconstants", "mnusuperposition", "mnuabout"};
  EXPECT_EQ(items, expected);
}

TEST(About, OpensFromTheKeyboardWithTheVersionAndTheLicence) {
  // Alt+H opens Help on the title screen, where the page items are greyed out; then the
  // item's mnemonic, or the Up arrow (to the last item) and Return.
  const std::vector<std::vector<Qt::Key>> ways = {{Qt::Key_A}, {Qt::Key_Up, Qt::Key_Return}};
  for (const std::vector<Qt::Key>& keys : ways) {
    SCOPED_TRACE(keys.size() == 1 ? "mnemonic" : "arrow and Return");
    Form1 window;
    window.resize(Form1::layoutSize() + QSize(0, window.menuBar()->sizeHint().height()));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    QTest::keyClick(&window, Qt::Key_H, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->menuAction(), window.menuItem(QStringLiteral("mnuajuda")));

    SeenBox seen;
    QTimer watch;
    closeTheNextBoxWithReturn(seen, watch);
    for (const Qt::Key key : keys) {
      QTest::keyClick(QApplication::activePopupWidget(), key);
    }
    EXPECT_TRUE(QTest::qWaitFor([&seen] { return seen.seen; }, 5000));
    watch.stop();
    EXPECT_EQ(seen.title, QStringLiteral("About Quellor"));
    EXPECT_TRUE(seen.text.startsWith(QStringLiteral("Quellor " QUELLOR_VERSION "\n")))
        << seen.text.toStdString();
    EXPECT_TRUE(seen.text.contains(QStringLiteral("GPL-3.0-or-later")));
    EXPECT_TRUE(seen.text.contains(QStringLiteral("particle in a box")));
    // Return closed it, and the window is as it was.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(window.ScreenMode(), 0);
  }
}

}  // namespace
}  // namespace quellor
