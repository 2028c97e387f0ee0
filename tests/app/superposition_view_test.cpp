// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The superposition views in the window: the clock runs only on request, in a window a
// person sees, and stops when the view is left or the window is hidden or minimised; the
// density panel tells a listener its values when the clock stands, and is drawn on the
// screen as its display list says.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

#include "app/export/screen_grab.h"
#include "app/language/language.h"
#include "app/paint/qt_painter.h"
#include "app/window/form1.h"
#include "app/window/plot_panel.h"
#include "app/window/window_controls.h"
#include "shown_window.h"

namespace quellor {
namespace {

QPushButton* button(Form1& window, const char* name) {
  return qobject_cast<QPushButton*>(window.control(QString::fromLatin1(name)));
}

class ViewClock : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(showAtDesignSize(window));
    window.menuItem(QStringLiteral("mnusupinf"))->trigger();
    QCoreApplication::processEvents();
  }
  Form1 window;
};

TEST_F(ViewClock, RunsOnlyOnRequestAndStopsWhenTheViewIsLeft) {
  EXPECT_FALSE(window.beatPlaying());
  QTest::qWait(150);
  EXPECT_EQ(window.beatView().time(), 0) << "the clock ran on its own";

  button(window, "Play")->click();
  EXPECT_TRUE(window.beatPlaying());
  EXPECT_EQ(button(window, "Play")->text(), QStringLiteral("Pause"));
  QTest::qWait(300);
  const double played = window.beatView().time();
  EXPECT_GT(played, 0);
  // Two periods in ten seconds: 0.3 s is about 6 % of a period, never a whole one.
  EXPECT_LT(played, window.beatView().period());

  window.menuItem(QStringLiteral("mnuinf"))->trigger();
  EXPECT_FALSE(window.beatPlaying());
  EXPECT_EQ(button(window, "Play")->text(), QStringLiteral("Play"));
}

// A view opens drawn, with the keys on its Play button: Space plays at once, as the
// button's tooltip promises, and pauses again; an entry keeps Space for its text.
TEST(ViewKeys, EachViewOpensWithSpaceOnPlay) {
  Form1 window;
  ASSERT_TRUE(showAtDesignSize(window));
  for (const char* item : {"mnusupinf", "mnusupfin", "mnusupbid"}) {
    window.menuItem(QString::fromLatin1(item))->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), button(window, "Play")) << item;
    const double before = window.beatView().time();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_TRUE(window.beatPlaying()) << item;
    QTest::qWait(150);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_FALSE(window.beatPlaying()) << item;
    EXPECT_GT(window.beatView().time(), before) << item;
  }
  auto* weight = qobject_cast<QLineEdit*>(window.control(QStringLiteral("w1")));
  weight->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(weight, Qt::Key_Space);
  EXPECT_FALSE(window.beatPlaying());
  EXPECT_TRUE(weight->text().contains(QLatin1Char(' ')));
}

TEST_F(ViewClock, NeverRunsInAHiddenOrMinimisedWindow) {
  button(window, "Play")->click();
  ASSERT_TRUE(window.beatPlaying());
  window.showMinimized();
  QTest::qWait(100);
  EXPECT_FALSE(window.beatPlaying());
  const double t = window.beatView().time();
  QTest::qWait(150);
  EXPECT_EQ(window.beatView().time(), t);

  window.showNormal();
  QCoreApplication::processEvents();
  button(window, "Play")->click();
  ASSERT_TRUE(window.beatPlaying());
  window.hide();
  QTest::qWait(150);
  EXPECT_FALSE(window.beatPlaying());
  button(window, "Play")->click();
  EXPECT_FALSE(window.beatPlaying()) << "Play started the clock of a hidden window";
}

TEST_F(ViewClock, TheDescriptionChangesOnPauseAndStepNotWithEveryFrame) {
  PlotPanel* density = window.plotPanel(QStringLiteral("Density"));
  const QString atStart = density->accessibleDescription();
  EXPECT_TRUE(atStart.contains(QStringLiteral("between 7.56% and 92.44%")))
      << atStart.toStdString();
  EXPECT_TRUE(atStart.contains(QStringLiteral("T = 2π/ΔE = 0.4244 a.u."))) << atStart.toStdString();
  EXPECT_TRUE(atStart.contains(QStringLiteral("P(x < A) = 92.44%"))) << atStart.toStdString();

  button(window, "Play")->click();
  const QString playing = density->accessibleDescription();
  EXPECT_FALSE(playing.contains(QStringLiteral("Now"))) << playing.toStdString();
  // A frame draws the whole panel or only its moving part.
  const auto frames = [density] {
    return density->list().clearCount() + density->list().movingClearCount();
  };
  const std::uint64_t framesBefore = frames();
  QTest::qWait(300);
  EXPECT_GT(frames(), framesBefore + 3) << "too few frames were drawn";
  EXPECT_EQ(density->accessibleDescription(), playing);

  button(window, "Play")->click();
  const QString paused = density->accessibleDescription();
  EXPECT_TRUE(paused.contains(QStringLiteral("Now t = "))) << paused.toStdString();
  button(window, "StepForward")->click();
  EXPECT_NE(density->accessibleDescription(), paused);
  EXPECT_TRUE(density->accessibleDescription().contains(QStringLiteral("Now t = ")));
}

// While the clock runs, a frame redraws only the moving part of the density and the trace
// over the pixels kept of their still part: what the screen shows is still the whole list
// painted afresh, in each view (the square box's trace; the finite wall's dotted step and
// its high levels' columns).
TEST_F(ViewClock, FramesPaintedOverTheStillPartShowTheWholeList) {
  const auto check = [this](const char* menu, const char* setup) {
    window.menuItem(QString::fromLatin1(menu))->trigger();
    QCoreApplication::processEvents();
    if (setup != nullptr) {
      for (const QString& entry : QString::fromLatin1(setup).split(QLatin1Char(';'))) {
        const QStringList parts = entry.split(QLatin1Char('='));
        qobject_cast<QLineEdit*>(window.control(parts[0]))->setText(parts[1]);
      }
      button(window, "Show")->click();
    }
    std::vector<PlotPanel*> panels = {window.plotPanel(QStringLiteral("Trace"))};
    if (std::string(menu) != "mnusupbid") {
      panels.push_back(window.plotPanel(QStringLiteral("Density")));
    }
    std::vector<std::uint64_t> movingBefore;
    for (PlotPanel* panel : panels) {
      movingBefore.push_back(panel->list().movingClearCount());
    }
    button(window, "Play")->click();
    ASSERT_TRUE(window.beatPlaying()) << menu;
    QTest::qWait(250);
    // The clock stops without drawing again (as the script mode stops it), and the last
    // frame drawn is painted: a slow build may have drawn one more than it painted.
    window.setScripted(true);
    ASSERT_FALSE(window.beatPlaying());
    QCoreApplication::processEvents();
    window.setScripted(false);
    for (std::size_t i = 0; i < panels.size(); ++i) {
      PlotPanel* panel = panels[i];
      EXPECT_GT(panel->list().movingClearCount(), movingBefore[i] + 2)
          << menu << " " << panel->objectName().toStdString() << ": no frame kept its still part";
      const QImage shown = grabFromScreen(*panel).convertToFormat(QImage::Format_RGB32);
      const QImage drawn =
          renderDisplayList(panel->list(), panel->look(), panel->devicePixelRatioF(), panel->size())
              .convertToFormat(QImage::Format_RGB32);
      EXPECT_EQ(shown, drawn) << menu << " " << panel->objectName().toStdString();
    }
  };
  check("mnusupinf", nullptr);
  check("mnusupfin", "n1=44;n2=45;L=5;m=100;U=4");
  check("mnusupbid", nullptr);
}

TEST_F(ViewClock, TheScreenShowsTheDensityAsItsListDrawsIt) {
  button(window, "StepForward")->click();
  QCoreApplication::processEvents();
  PlotPanel* density = window.plotPanel(QStringLiteral("Density"));
  QTest::qWait(50);
  const QImage shown = grabFromScreen(*density).convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(shown.isNull());
  const QImage drawn = renderDisplayList(density->list(), density->look(),
                                         density->devicePixelRatioF(), density->size())
                           .convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(shown, drawn);
  EXPECT_FALSE(density->accessibleName().isEmpty());
  for (const char* name : {"n1", "n2", "w1", "phase", "L", "m", "A", "Speed", "Show", "Play",
                           "StepBack", "StepForward", "Reset", "Trace", "Levels"}) {
    EXPECT_FALSE(window.control(QString::fromLatin1(name))->accessibleName().isEmpty()) << name;
  }
}

TEST_F(ViewClock, TheHelpMenuReachesTheSuperpositionPageOnlyFromAView) {
  QAction* item = window.menuItem(QStringLiteral("mnusuperposition"));
  ASSERT_NE(item, nullptr);
  ASSERT_TRUE(item->isEnabled());
  item->trigger();
  auto* page = window.findChild<QTextBrowser*>(QStringLiteral("superpositionPage"));
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->isVisible());
  EXPECT_TRUE(page->toPlainText().contains(QStringLiteral("beat")))
      << page->toPlainText().left(200).toStdString();
  if (const QByteArray dir = qgetenv("QUELLOR_SCREENSHOT_DIR"); !dir.isEmpty()) {
    QTest::qWait(100);
    grabFromScreen(*page).save(QString::fromLocal8Bit(dir) + "/help_superposition.png");
  }
  window.menuItem(QStringLiteral("mnuinf"))->trigger();
  EXPECT_FALSE(item->isEnabled());
  EXPECT_TRUE(window.menuItem(QStringLiteral("mnuinfinitas"))->isEnabled());
}

// The constants page over a playing view: the clock stands under it and no key typed on
// it reaches the view; "Return" gives the view back its focus and plays on.
TEST_F(ViewClock, TheConstantsPageStandsTheClockAndReturnsToTheViewAsItWas) {
  QWidget* weight = window.control(QStringLiteral("w1"));
  weight->setFocus(Qt::OtherFocusReason);
  button(window, "Play")->click();
  ASSERT_TRUE(window.beatPlaying());
  QTest::qWait(100);
  QAction* constants = window.menuItem(QStringLiteral("mnuconstants"));
  ASSERT_TRUE(constants->isEnabled());
  constants->trigger();
  EXPECT_FALSE(window.beatPlaying());
  const double t = window.beatView().time();
  EXPECT_GT(t, 0);
  EXPECT_FALSE(window.menuItem(QStringLiteral("mnusuperposition"))->isEnabled());
  QWidget* page = window.control(QStringLiteral("Picture18"));
  EXPECT_EQ(QApplication::focusWidget(), page);
  for (const char* typed : {" ", "99", "\t", "7", "\t\t\t", "5"}) {
    QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(typed));
  }
  QTest::qWait(150);
  EXPECT_EQ(window.beatView().time(), t) << "the clock ran under the page";
  EXPECT_FALSE(window.beatPlaying());
  EXPECT_EQ(qobject_cast<QLineEdit*>(weight)->text(), QStringLiteral(" 50"));

  button(window, "Command7")->click();
  EXPECT_FALSE(page->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), weight);
  EXPECT_TRUE(window.beatPlaying());
  EXPECT_EQ(button(window, "Play")->text(), QStringLiteral("Pause"));
  EXPECT_TRUE(window.menuItem(QStringLiteral("mnusuperposition"))->isEnabled());
  QTest::qWait(100);
  EXPECT_GT(window.beatView().time(), t);
}

// The page is read in the language in use, with its own figure, and again in English after
// a switch back.
TEST_F(ViewClock, TheSuperpositionPageSpeaksTheLanguageInUse) {
  struct English {
    ~English() { setLanguage(QStringLiteral("en")); }
  } restore;
  QAction* item = window.menuItem(QStringLiteral("mnusuperposition"));
  ASSERT_NE(item, nullptr);
  setLanguage(QStringLiteral("de"));
  item->trigger();
  auto* page = window.findChild<QTextBrowser*>(QStringLiteral("superpositionPage"));
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->toPlainText().contains(QStringLiteral("Schwebung")))
      << page->toPlainText().left(200).toStdString();
  EXPECT_EQ(page->source(), QUrl(QStringLiteral("qrc:/pages/de/superposition.html")));
  EXPECT_FALSE(
      page->document()
          ->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("superposition_beat.svg")))
          .isNull());
  setLanguage(QStringLiteral("en"));
  item->trigger();
  EXPECT_TRUE(page->toPlainText().contains(QStringLiteral("beat")));
  EXPECT_EQ(page->source(), QUrl(QStringLiteral("qrc:/pages/superposition.html")));
}

}  // namespace
}  // namespace quellor
