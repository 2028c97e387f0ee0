// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a person sees in the live window: every test here reads the window's pixels from
// the screen (its backing store), after real key and mouse events, never a fresh render.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "app/export/screen_grab.h"
#include "app/paint/qt_painter.h"
#include "app/screen_names.h"
#include "app/shown_window.h"
#include "app/window/form1.h"
#include "app/window/plot_panel.h"

namespace quellor {
namespace {

// A shown, active window at its designed size, as a user gets it.
class LiveWindow : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(showAtDesignSize(window)); }

  QWidget* control(const char* name) { return window.control(QString::fromLatin1(name)); }
  QLineEdit* entry(const char* name) { return qobject_cast<QLineEdit*>(control(name)); }

  void choose(const char* menuItem) { window.menuItem(QString::fromLatin1(menuItem))->trigger(); }

  // Types into an entry as a user does: click into it, select what is there, type.
  void typeInto(const char* name, const QString& text) {
    QLineEdit* box = entry(name);
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
  }

  void press(const char* button) { QTest::mouseClick(control(button), Qt::LeftButton); }

  // The panel's area on the screen equals its display list replayed at the panel's size,
  // pixel for pixel, and holds a drawing.
  void expectPanelOnScreen(const char* name) {
    PlotPanel* panel = window.plotPanel(QString::fromLatin1(name));
    ASSERT_NE(panel, nullptr) << name;
    const QImage screen = grabFromScreen(*panel);
    ASSERT_FALSE(screen.isNull()) << name;
    const QImage exported =
        renderDisplayList(panel->list(), panel->look(), panel->devicePixelRatioF(), panel->size())
            .convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(screen.size(), exported.size()) << name;
    int differing = 0;
    int drawn = 0;
    const QRgb back = panel->look().back.rgb();
    for (int y = 0; y < screen.height(); ++y) {
      for (int x = 0; x < screen.width(); ++x) {
        differing += screen.pixel(x, y) != exported.pixel(x, y) ? 1 : 0;
        drawn += screen.pixel(x, y) != back ? 1 : 0;
      }
    }
    EXPECT_EQ(differing, 0) << name << ": the screen differs from the drawing in " << differing
                            << " pixels";
    EXPECT_GT(drawn, 50) << name << " shows no drawing";
  }

  Form1 window;
};

struct ScreenCase {
  const char* menuItem;
  std::vector<std::pair<const char*, const char*>> upperEntries;
  const char* upperShow;
  std::vector<const char*> upperPanels;
  std::vector<std::pair<const char*, const char*>> lowerEntries;
  const char* lowerShow;
  std::vector<const char*> allPanels;
  const char* helpItem;
  const char* returnButton;
};

constexpr Row kUpper = Row::Upper;
constexpr Row kLower = Row::Lower;
constexpr ScreenNames kInf = kInfiniteWallsNames;
constexpr ScreenNames kFin = kFiniteWallNames;
constexpr ScreenNames kBox = kSquareBoxNames;

const ScreenCase kScreens[] = {
    {"mnuinf",
     {{kInf.entry(kUpper, Role::Level), "3"},
      {kInf.entry(kUpper, Role::L), "1"},
      {kInf.entry(kUpper, Role::m), "1"}},
     kInf.show(kUpper),
     {kInf.plot(kUpper), kInf.levels(kUpper)},
     {{kInf.entry(kLower, Role::Level), "2"},
      {kInf.entry(kLower, Role::L), "1.5"},
      {kInf.entry(kLower, Role::m), "1"},
      {kInf.entry(kLower, Role::A), "0.3"}},
     kInf.show(kLower),
     {kInf.plot(kUpper), kInf.plot(kLower), kInf.levels(kUpper), kInf.levels(kLower)},
     "mnuinfinitas",
     "Command7"},
    {"mnufin",
     {{kFin.entry(kUpper, Role::Level), "3"},
      {kFin.entry(kUpper, Role::L), "5"},
      {kFin.entry(kUpper, Role::m), "1"},
      {kFin.entry(kUpper, Role::U), "4"}},
     kFin.show(kUpper),
     {kFin.plot(kUpper), kFin.levels(kUpper)},
     {{kFin.entry(kLower, Role::Level), "1"},
      {kFin.entry(kLower, Role::L), "1"},
      {kFin.entry(kLower, Role::m), "1"},
      {kFin.entry(kLower, Role::U), "4"}},
     kFin.show(kLower),
     {kFin.plot(kUpper), kFin.plot(kLower), kFin.levels(kUpper), kFin.levels(kLower)},
     "mnufinitas",
     "Command8"},
    {"mnubidimensional",
     {{kBox.entry(kUpper, Role::nx), "3"}, {kBox.entry(kUpper, Role::ny), "2"}},
     kBox.show(kUpper),
     {kBox.plot(kUpper), kBox.levels(Row::None)},
     {{kBox.entry(kLower, Role::nx), "2"}, {kBox.entry(kLower, Role::ny), "2"}},
     kBox.show(kLower),
     {kBox.plot(kUpper), kBox.plot(kLower), kBox.levels(Row::None)},
     "mnubidimensionais",
     "Command9"},
};

TEST_F(LiveWindow, EveryShowReachesTheScreenAndSurvivesAPage) {
  for (const ScreenCase& screen : kScreens) {
    SCOPED_TRACE(screen.menuItem);
    choose(screen.menuItem);
    for (const auto& [name, text] : screen.upperEntries) {
      typeInto(name, QString::fromLatin1(text));
    }
    press(screen.upperShow);
    for (const char* panel : screen.upperPanels) {
      expectPanelOnScreen(panel);
    }
    for (const auto& [name, text] : screen.lowerEntries) {
      typeInto(name, QString::fromLatin1(text));
    }
    press(screen.lowerShow);
    for (const char* panel : screen.allPanels) {
      expectPanelOnScreen(panel);
    }
    // A page lies over the drawings; after its Return they are on the screen unchanged.
    choose(screen.helpItem);
    press(screen.returnButton);
    for (const char* panel : screen.allPanels) {
      expectPanelOnScreen(panel);
    }
  }
}

TEST_F(LiveWindow, ADrawingReachesTheScreenWithoutAnyoneAskingForARepaint) {
  // A panel drawn on without any repaint being asked for still reaches the screen: the
  // list tells its panel.
  choose("mnuinf");
  const char* plot = kInf.plot(kUpper);
  PlotPanel* panel = window.plotPanel(plot);
  ASSERT_FALSE(grabFromScreen(*panel).isNull());  // the empty panel is on the screen
  panel->list().setScale(0, 0, 10, 10);
  panel->list().line(0, 0, 10, 10, 12);
  panel->list().line(0, 10, 10, 0, 9);
  expectPanelOnScreen(plot);
}

TEST_F(LiveWindow, ADrawingMadeWhileHiddenIsOnTheScreenWhenShownAgain) {
  // A hidden window's panels let their pixels go (as when the window manager unmaps a
  // minimised window); shown again, they draw their whole list, including what was added
  // meanwhile.
  choose("mnuinf");
  for (const auto& [role, text] : {std::pair{Role::Level, "3"}, {Role::L, "1"}, {Role::m, "1"}}) {
    typeInto(kInf.entry(kUpper, role), QString::fromLatin1(text));
  }
  press(kInf.show(kUpper));
  expectPanelOnScreen(kInf.plot(kUpper));
  window.hide();
  QCoreApplication::processEvents();
  window.plotPanel(kInf.plot(kUpper))->list().line(0, 0, 1, 1, 12);
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QCoreApplication::processEvents();
  expectPanelOnScreen(kInf.plot(kUpper));
  expectPanelOnScreen(kInf.levels(kUpper));
}

TEST_F(LiveWindow, AWindowResizedUpAndDownShowsEachPanelDrawnAfreshAtEverySize) {
  // At every size, larger or smaller than the last, the screen shows each panel's list
  // drawn at that size and nothing of the last.
  choose("mnuinf");
  typeInto(kInf.entry(kUpper, Role::Level), "7");
  press(kInf.show(kUpper));
  const QSize design = window.size();
  for (const double k : {1.6, 1.25, 1.6, 1.0}) {
    SCOPED_TRACE(k);
    window.resize(QSize(qRound(design.width() * k), qRound(design.height() * k)));
    QCoreApplication::processEvents();
    expectPanelOnScreen(kInf.plot(kUpper));
    expectPanelOnScreen(kInf.levels(kUpper));
  }
}

// Pieces of 8-connected pixels of `image` for which `ink` holds, within columns
// [left, right).
template <typename Ink>
int pieces(const QImage& image, int left, int right, Ink ink) {
  const int h = image.height();
  std::vector<char> seen(static_cast<std::size_t>(image.width() * h), 0);
  const auto index = [&](int x, int y) { return static_cast<std::size_t>(y * image.width() + x); };
  int count = 0;
  for (int x0 = left; x0 < right; ++x0) {
    for (int y0 = 0; y0 < h; ++y0) {
      if (seen[index(x0, y0)] || !ink(image.pixel(x0, y0))) {
        continue;
      }
      ++count;
      std::vector<QPoint> stack = {QPoint(x0, y0)};
      seen[index(x0, y0)] = 1;
      while (!stack.empty()) {
        const QPoint at = stack.back();
        stack.pop_back();
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            const int x = at.x() + dx;
            const int y = at.y() + dy;
            if (x >= left && x < right && y >= 0 && y < h && !seen[index(x, y)] &&
                ink(image.pixel(x, y))) {
              seen[index(x, y)] = 1;
              stack.push_back(QPoint(x, y));
            }
          }
        }
      }
    }
  }
  return count;
}

TEST_F(LiveWindow, TheSteepFlanksOfAHighLevelAreOneUnbrokenCurveOnTheScreen) {
  choose("mnuinf");
  typeInto(kInf.entry(kUpper, Role::Level), "20");
  typeInto(kInf.entry(kUpper, Role::L), "1");
  typeInto(kInf.entry(kUpper, Role::m), "1");
  press(kInf.show(kUpper));
  PlotPanel* panel = window.plotPanel(kInf.plot(kUpper));
  const QImage screen = grabFromScreen(*panel);
  ASSERT_FALSE(screen.isNull());
  // Between the walls (x = 0 and x = L of the range -L/10 .. 1.1 L) every light-blue
  // pixel belongs to the one curve.
  const int wallLeft = screen.width() / 12 + 2;
  const int wallRight = screen.width() * 11 / 12 - 2;
  const auto blue = [](QRgb p) { return qBlue(p) > qRed(p) + 40 && qBlue(p) > qGreen(p) + 40; };
  EXPECT_EQ(pieces(screen, wallLeft, wallRight, blue), 1);
}

TEST_F(LiveWindow, OpeningAScreenPutsTheFocusInItsFirstEntryAndEnterPressesShow) {
  const std::pair<const char*, const char*> firsts[] = {
      {"mnuinf", kInf.entry(kUpper, Role::Level)},
      {"mnufin", kFin.entry(kUpper, Role::Level)},
      {"mnubidimensional", kBox.entry(kUpper, Role::nx)}};
  for (const auto& [item, first] : firsts) {
    choose(item);
    EXPECT_EQ(QApplication::focusWidget(), control(first)) << item;
  }

  // Keys alone, as a student types: n, Tab, L, Tab, m, Enter.
  choose("mnuinf");
  QTest::keyClicks(QApplication::focusWidget(), "3");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QTest::keyClicks(QApplication::focusWidget(), "1");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QTest::keyClicks(QApplication::focusWidget(), "1");
  EXPECT_FALSE(control(kInf.show(kLower))->isEnabled());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(entry(kInf.entry(kUpper, Role::Level))->text(), " 3");
  EXPECT_TRUE(control(kInf.show(kLower))->isEnabled());
  expectPanelOnScreen(kInf.plot(kUpper));
  expectPanelOnScreen(kInf.levels(kUpper));

  // Enter in a lower entry presses the lower "Show", and only when it is enabled.
  typeInto(kInf.entry(kLower, Role::Level), "2");
  typeInto(kInf.entry(kLower, Role::L), "1");
  typeInto(kInf.entry(kLower, Role::m), "1");
  typeInto(kInf.entry(kLower, Role::A), "0.5");
  QTest::keyClick(entry(kInf.entry(kLower, Role::A)), Qt::Key_Enter);
  expectPanelOnScreen(kInf.plot(kLower));
  expectPanelOnScreen(kInf.levels(kLower));

  choose("mnufin");
  typeInto(kFin.entry(kLower, Role::Level), "1");
  QTest::keyClick(entry(kFin.entry(kLower, Role::Level)), Qt::Key_Return);
  EXPECT_EQ(window.plotPanel(kFin.plot(kLower))->list().ops().size(), 1u)
      << "a disabled lower Show was pressed by Enter";
}

TEST_F(LiveWindow, KeysOnAPageNeverReachTheEntriesBeneathIt) {
  const std::pair<const char*, const char*> pages[] = {{"mnuinfinitas", "Picture9"},
                                                       {"mnuconstants", "Picture18"}};
  for (const auto& [item, page] : pages) {
    choose("mnuinf");
    const char* upperN = kInf.entry(kUpper, Role::Level);
    typeInto(upperN, "2");
    choose(item);
    EXPECT_EQ(QApplication::focusWidget(), control(page)) << item;
    for (const char* typed : {"99", "\t", "7", "\t\t\t", "5"}) {
      QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(typed));
    }
    for (const auto& [row, role] : {std::pair{kUpper, Role::Level},
                                    {kUpper, Role::L},
                                    {kUpper, Role::m},
                                    {kLower, Role::Level},
                                    {kLower, Role::L},
                                    {kLower, Role::m},
                                    {kLower, Role::A}}) {
      const char* name = kInf.entry(row, role);
      EXPECT_EQ(entry(name)->text(),
                QString::fromLatin1(std::string_view(name) == upperN ? "2" : " "))
          << item << " " << name;
    }
  }
  // Back on the screen, the keys go to the entries again.
  press("Command7");
  QTest::keyClicks(QApplication::focusWidget(), "4");
  EXPECT_EQ(entry(kInf.entry(kUpper, Role::Level))->text(), "24");
}

TEST_F(LiveWindow, AShownPageScrollsByWheelAndKeys) {
  choose("mnufin");
  choose("mnufinitas");
  QWidget* page = control("Picture10");
  auto* bar = qobject_cast<QScrollBar*>(control("VScroll2"));
  ASSERT_EQ(QApplication::focusWidget(), page);
  const float designTop = window.pageTop("Picture10");

  QTest::keyClick(page, Qt::Key_Down);
  const float afterArrow = window.pageTop("Picture10");
  EXPECT_LT(afterArrow, designTop);
  QTest::keyClick(page, Qt::Key_PageDown);
  const float afterPage = window.pageTop("Picture10");
  EXPECT_LT(afterPage, afterArrow);
  QTest::keyClick(page, Qt::Key_Space);
  EXPECT_LT(window.pageTop("Picture10"), afterPage);
  QTest::keyClick(page, Qt::Key_End);
  EXPECT_EQ(bar->value(), bar->maximum());
  QTest::keyClick(page, Qt::Key_PageUp);
  EXPECT_LT(bar->value(), bar->maximum());
  QTest::keyClick(page, Qt::Key_Home);
  EXPECT_EQ(bar->value(), bar->minimum());

  // The wheel turned towards the reader moves the page up, as everywhere.
  const QPoint middle = page->mapToGlobal(QPoint(page->width() / 2, 200));
  QWheelEvent wheel(QPointF(page->width() / 2.0, 200), QPointF(middle), QPoint(), QPoint(0, -120),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(page, &wheel);
  EXPECT_GT(bar->value(), bar->minimum());
  EXPECT_LT(window.pageTop("Picture10"), designTop);
}

TEST_F(LiveWindow, APageNeverShowsBelowItsFrameInATallWindow) {
  window.resize(1280, 1200);
  choose("mnufin");
  choose("mnufinitas");
  QWidget* area = window.centralWidget();
  const QImage screen = grabFromScreen(*area);
  ASSERT_FALSE(screen.isNull());
  // Below the frame's bottom band the window keeps its dark-blue background.
  QWidget* band = control("Picture14");
  const int frameBottom = band->mapTo(area, QPoint(0, band->height())).y();
  const qreal ratio = screen.devicePixelRatio();
  ASSERT_GT(screen.height(), (frameBottom + 20) * ratio);
  int white = 0;
  for (int y = static_cast<int>((frameBottom + 1) * ratio); y < screen.height(); ++y) {
    for (int x = 0; x < screen.width(); ++x) {
      white += screen.pixel(x, y) == qRgb(255, 255, 255) ? 1 : 0;
    }
  }
  EXPECT_EQ(white, 0) << "the page shows below its frame";
}

}  // namespace
}  // namespace quellor
