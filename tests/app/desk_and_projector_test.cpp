// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a class meets at the desk and on a projector: the screen's own content filling a
// large window, the View menu and its keys, the question before Ctrl+Q quits, and the
// words a row gives when it cannot be used yet or when a decimal comma stopped a reading.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "app/screen_names.h"
#include "app/shown_window.h"
#include "app/window/form1.h"
#include "app/window/plot_panel.h"
#include "app/window/row_hints.h"
#include "window/recording_prompt.h"

namespace quellor {
namespace {

class DeskAndProjector : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(showAtDesignSize(window));
    window.setPrompt(&prompt);
  }
  void TearDown() override { window.setPrompt(nullptr); }

  void open(const char* menuItem) { window.menuItem(QString::fromLatin1(menuItem))->trigger(); }
  QLineEdit* entry(const ScreenNames& names, Row row, Role role) {
    return qobject_cast<QLineEdit*>(window.control(QString::fromLatin1(names.entry(row, role))));
  }
  QPushButton* show(const ScreenNames& names, Row row) {
    return qobject_cast<QPushButton*>(window.control(QString::fromLatin1(names.show(row))));
  }
  void type(QLineEdit* box, const char* text) { box->setText(QString::fromLatin1(text)); }

  Form1 window;
  RecordingPrompt prompt;
};

// Maximised on a 1920 x 1080 projector, the panels of every model screen span at least
// 85% of the window's width or height, whichever binds, and the content is centred.
TEST_F(DeskAndProjector, AModelScreenFillsALargeWindow) {
  window.resize(1920, 1080 - window.menuBar()->sizeHint().height());
  const struct {
    const char* menu;
    std::vector<const char*> panels;
  } screens[] = {
      {"mnuinf", {"Picture1", "Picture2", "Picture3", "Picture4"}},
      {"mnufin", {"Picture1", "Picture2", "Picture3", "Picture4"}},
      {"mnubidimensional", {"Picture6", "Picture7", "Picture8"}},
  };
  for (const auto& s : screens) {
    SCOPED_TRACE(s.menu);
    open(s.menu);
    QCoreApplication::processEvents();
    QWidget* view = window.centralWidget();
    QRect span;
    for (const char* name : s.panels) {
      QWidget* panel = window.control(QString::fromLatin1(name));
      ASSERT_TRUE(panel->isVisible()) << name;
      span |= QRect(panel->mapTo(view, QPoint(0, 0)), panel->size());
    }
    const double width = span.width() / static_cast<double>(view->width());
    const double height = span.height() / static_cast<double>(view->height());
    EXPECT_GE(std::max(width, height), 0.85) << width << " x " << height;
    EXPECT_GE(span.left(), 0);
    EXPECT_LE(span.right(), view->width());
    EXPECT_LE(span.bottom(), view->height());
    // Centred along the side that does not bind: the margins on both ends differ by less
    // than the content's margin.
    if (width < height) {
      EXPECT_NEAR(span.left(), view->width() - 1 - span.right(), 0.1 * view->width());
    } else {
      EXPECT_NEAR(span.top(), view->height() - 1 - span.bottom(), 0.1 * view->height());
    }
  }
  // A page keeps its own fit: the whole design, the page inside the window.
  open("mnubidimensionais");
  QCoreApplication::processEvents();
  QWidget* page = window.control(QStringLiteral("Picture11"));
  ASSERT_TRUE(page->isVisible());
  EXPECT_LE(page->width(), window.centralWidget()->width());
}

// At the design size the design stands as it was laid out: a control at its twips.
TEST_F(DeskAndProjector, TheDesignSizeKeepsTheDesign) {
  open("mnufin");
  QCoreApplication::processEvents();
  EXPECT_DOUBLE_EQ(window.scaleFactor(), 1.0);
  EXPECT_EQ(window.control(QStringLiteral("Picture1"))->geometry().topLeft(), QPoint(72, 8));
}

// The View menu has the zoom and full-screen items with their keys shown, and the zoom
// stops at its limits however often it is pressed.
TEST_F(DeskAndProjector, TheViewMenuCarriesTheZoomAndItsLimits) {
  const struct {
    const char* name;
    QKeySequence key;
  } items[] = {
      {"mnuzoomin", QKeySequence::ZoomIn},
      {"mnuzoomout", QKeySequence::ZoomOut},
      {"mnufit", QKeySequence(Qt::CTRL | Qt::Key_0)},
      {"mnufullscreen", QKeySequence(Qt::Key_F11)},
  };
  for (const auto& item : items) {
    QAction* action = window.menuItem(QString::fromLatin1(item.name));
    ASSERT_NE(action, nullptr) << item.name;
    EXPECT_TRUE(action->shortcuts().contains(item.key)) << item.name;
    EXPECT_FALSE(action->text().isEmpty());
  }
  open("mnuinf");
  for (int i = 0; i < 20; ++i) {
    window.menuItem(QStringLiteral("mnuzoomout"))->trigger();
  }
  EXPECT_DOUBLE_EQ(window.scaleFactor(), 0.5);
  for (int i = 0; i < 30; ++i) {
    window.menuItem(QStringLiteral("mnuzoomin"))->trigger();
  }
  EXPECT_DOUBLE_EQ(window.scaleFactor(), 4.0);
  window.menuItem(QStringLiteral("mnufit"))->trigger();
  EXPECT_DOUBLE_EQ(window.scaleFactor(), 1.0);
}

// Ctrl+Q asks the same question as "&Exit"; Cancel keeps the program running.
TEST_F(DeskAndProjector, CtrlQAsksBeforeQuitting) {
  bool ended = false;
  window.onExitConfirmed([&ended] { ended = true; });
  prompt.next = PromptAnswer::Cancel;
  QTest::keyClick(&window, Qt::Key_Q, Qt::ControlModifier);
  ASSERT_EQ(prompt.shown.size(), 1u);
  EXPECT_EQ(prompt.shown[0].prompt, "Confirm exit ?");
  EXPECT_FALSE(ended);
  QTest::keyClick(&window, Qt::Key_Q, Qt::ControlModifier);
  EXPECT_TRUE(ended);
}

// Until the upper set is shown, the lower row says why its "Show" is disabled, and Enter
// in it says so again; once the upper set is shown, the row says nothing.
TEST_F(DeskAndProjector, ADisabledLowerRowSaysWhy) {
  for (const ScreenNames* names : {&kInfiniteWallsNames, &kFiniteWallNames, &kSquareBoxNames}) {
    SCOPED_TRACE(static_cast<int>(names->screen));
    open(names->screen == Screen::InfiniteWalls ? "mnuinf"
         : names->screen == Screen::FiniteWall  ? "mnufin"
                                                : "mnubidimensional");
    QPushButton* lower = show(*names, Row::Lower);
    ASSERT_FALSE(lower->isEnabled());
    EXPECT_EQ(lower->toolTip(), lowerRowWaitsHint());
    EXPECT_EQ(lower->accessibleDescription(), lowerRowWaitsHint());
    const Role firstLower = names->screen == Screen::TwoDimensional ? Role::nx : Role::Level;
    QLineEdit* box = entry(*names, Row::Lower, firstLower);
    EXPECT_EQ(box->toolTip(), lowerRowWaitsHint());
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(window.lastHint(), lowerRowWaitsHint());

    show(*names, Row::Upper)->click();
    ASSERT_TRUE(lower->isEnabled());
    EXPECT_TRUE(lower->toolTip().isEmpty());
    EXPECT_TRUE(box->toolTip().isEmpty());
  }
}

// A decimal comma stops the reading (0,7 reads as 0): the entry where it stopped is
// pointed out, with the number as it should be typed. The reading itself is unchanged.
TEST_F(DeskAndProjector, ADecimalCommaIsPointedOut) {
  open("mnuinf");
  type(entry(kInfiniteWallsNames, Row::Upper, Role::Level), "1");
  type(entry(kInfiniteWallsNames, Row::Upper, Role::L), "1");
  type(entry(kInfiniteWallsNames, Row::Upper, Role::m), "1");
  show(kInfiniteWallsNames, Row::Upper)->click();
  EXPECT_TRUE(window.lastHint().isEmpty());
  type(entry(kInfiniteWallsNames, Row::Lower, Role::Level), "1");
  type(entry(kInfiniteWallsNames, Row::Lower, Role::L), "1");
  type(entry(kInfiniteWallsNames, Row::Lower, Role::m), "1");
  type(entry(kInfiniteWallsNames, Row::Lower, Role::A), "0,7");
  show(kInfiniteWallsNames, Row::Lower)->click();
  EXPECT_EQ(window.lastHint(), decimalCommaHint(QStringLiteral("0,7")));
  EXPECT_TRUE(window.lastHint().contains(QStringLiteral("0.7")));
}

TEST(DecimalCommaHint, NamesTheNumberAsMeant) {
  const struct {
    const char* text;
    const char* meant;  // nullptr: nothing to point out
  } cases[] = {
      {"0,7", "0.7"},   {" 2,5", "2.5"},  {"-1,25", "-1.25"},   {",5", ".5"},
      {"2.5", nullptr}, {"2,", nullptr},  {"2.5,1", nullptr},   {"abc", nullptr},
      {"", nullptr},    {"1e3", nullptr}, {"12,345", "12.345"},
  };
  for (const auto& c : cases) {
    const QString hint = decimalCommaHint(QString::fromLatin1(c.text));
    if (c.meant == nullptr) {
      EXPECT_TRUE(hint.isEmpty()) << c.text;
    } else {
      EXPECT_TRUE(hint.contains(QString::fromLatin1(c.meant) + QLatin1Char('.'))) << c.text;
    }
  }
}

}  // namespace
}  // namespace quellor
