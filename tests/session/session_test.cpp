// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The session without a window: every screen of the registry behind one contract, and
// what a change of language does to the entries of screens open and left.
#include "session/session.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "numbers/decimal_separator.h"
#include "session/screen_registry.h"
#include "testing/memory_controls.h"
#include "window/control_table.h"
#include "window/view_screens.h"

namespace quellor {
namespace {

class SessionTest : public ::testing::Test {
 protected:
  void TearDown() override { setDecimalSeparator('.'); }
  // The language changes to one that writes `separator`, as the window tells the session.
  void switchTo(char separator) {
    setDecimalSeparator(separator);
    session.languageChanged(separator);
  }
  std::string summary(const char* panel) { return window.panel(panel).facts().summary; }
  MemoryControls window;
  Session session{window};
};

TEST_F(SessionTest, EveryScreenOfTheWindowIsRegisteredOnce) {
  for (const Screen screen : kModelScreens) {
    ASSERT_NE(session.logic(screen), nullptr) << static_cast<int>(screen);
    EXPECT_FALSE(session.logic(screen)->hasClock());
  }
  for (const ViewScreen& view : viewScreens()) {
    ASSERT_NE(session.logic(view.screen), nullptr) << view.words;
    EXPECT_TRUE(session.logic(view.screen)->hasClock());
  }
  // Each has one menu item of its own.
  std::set<std::string> items;
  for (const ScreenRegistration& registration : screenRegistry()) {
    EXPECT_TRUE(items.insert(registration.menuItem).second) << registration.menuItem;
    EXPECT_EQ(registrationOf(registration.screen), &registration);
  }
  EXPECT_EQ(items.size(), std::size(kModelScreens) + viewScreens().size());
  EXPECT_EQ(session.open(Screen::Title), nullptr);
  EXPECT_EQ(session.screen(), Screen::Title);
}

// A comma written in a language that reads it, on the view open and in the texts a view
// left behind keeps, reads as the same number once the language reads only the period.
TEST_F(SessionTest, ACommaInAnyViewsEntriesMeansTheSameNumberAfterTheSwitch) {
  switchTo(',');
  session.open(Screen::InfiniteWallsBeat);
  window.field("A").setText("0,25");
  session.show(Row::Upper);
  EXPECT_NE(summary("Density").find("A = 0,25"), std::string::npos) << summary("Density");
  session.open(Screen::FiniteWallBeat);
  window.field("U").setText("2,5");
  switchTo('.');
  // The view open draws again the set it showed (its starting set, U = 2), not what was
  // typed since, and reads its entry as it was meant at its next "Show".
  EXPECT_NE(summary("Density").find("U = 2, "), std::string::npos) << summary("Density");
  EXPECT_EQ(window.field("U").text(), "2.5");
  session.show(Row::Upper);
  EXPECT_NE(summary("Density").find("U = 2.5"), std::string::npos) << summary("Density");
  // The view left gets back what it kept, and reads it as it was meant.
  session.open(Screen::InfiniteWallsBeat);
  session.show(Row::Upper);
  EXPECT_NE(summary("Density").find("A = 0.25"), std::string::npos) << summary("Density");
}

// A model screen draws its shown sets again from the values they were drawn with; what
// was typed since, not yet shown, stays in the entries.
TEST_F(SessionTest, AModelScreenRedrawsItsShownSetAndKeepsWhatWasTypedSince) {
  switchTo(',');
  session.open(Screen::InfiniteWalls);
  const char* n = nameOf(Screen::InfiniteWalls, Row::Upper, Role::Level);
  const char* L = nameOf(Screen::InfiniteWalls, Row::Upper, Role::L);
  const char* plot = nameOf(Screen::InfiniteWalls, Row::Upper, Role::Plot, ControlKind::Panel);
  window.field(n).setText("2");
  window.field(L).setText("1,5");
  session.show(Row::Upper);
  const std::string shownInComma = summary(plot);
  window.field(L).setText("3,25");
  switchTo('.');
  EXPECT_EQ(window.field(L).text(), "3.25");
  const std::string shown = summary(plot);
  EXPECT_NE(shown, shownInComma);
  EXPECT_NE(shown.find("1.5"), std::string::npos) << shown;
  EXPECT_EQ(shown.find("3.25"), std::string::npos) << shown;
}

}  // namespace
}  // namespace quellor
