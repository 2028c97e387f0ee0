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

#include "app/window/form1.h"
#include "app/window/plot_panel.h"
#include "app/export/screen_grab.h"
#include "app/shown_window.h"
#include "app/paint/qt_painter.h"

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

const ScreenCase kScreens[] = {
    {"mnuinf",
     {{"Text2", "3"}, {"Text4", "1"}, {"Text6", "1"}},
     "Command1",
     {"Picture1", "Picture3"},
     {{"Text10", "2"}, {"Text12", "1.5"}, {"Text14", "1"}, {"Text16", "0.3"}},
     "Command2",
     {"Picture1", "Picture2", "Picture3", "Picture4"},
     "mnuinfinitas",
     "Command7"},
    {"mnufin",
     {{"Text2", "3"}, {"Text4", "5"}, {"Text6", "1"}, {"Text8", "4"}},
     "Command3",
     {"Picture1", "Picture3"},
     {{"Text10", "1"}, {"Text12", "1"}, {"Text14", "1"}, {"Text16", "4"}},
     "Command4",
     {"Picture1", "Picture2", "Picture3", "Picture4"},
     "mnufinitas",
     "Command8"},
    {"mnubidimensional",
     {{"Text4", "3"}, {"Text8", "2"}},
     "Command5",
     {"Picture6", "Picture8"},
     {{"Text12", "2"}, {"Text16", "2"}},
     "Command6",
     {"Picture6", "Picture7", "Picture8"},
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
  PlotPanel* panel = window.plotPanel("Picture1");
  ASSERT_FALSE(grabFromScreen(*panel).isNull());  // the empty panel is on the screen
  panel->list().setScale(0, 0, 10, 10);
  panel->list().line(0, 0, 10, 10, 12);
  panel->list().line(0, 10, 10, 0, 9);
  expectPanelOnScreen("Picture1");
}

TEST_F(LiveWindow, ADrawingMadeWhileHiddenIsOnTheScreenWhenShownAgain) {
  // A hidden window's panels let their pixels go (as when the window manager unmaps a
  // minimised window); shown again, they draw their whole list, including what was added
  // meanwhile.
  choose("mnuinf");
  for (const auto& [name, text] : {std::pair{"Text2", "3"}, {"Text4", "1"}, {"Text6", "1"}}) {
    typeInto(name, QString::fromLatin1(text));
  }
  press("Command1");
  expectPanelOnScreen("Picture1");
  window.hide();
  QCoreApplication::processEvents();
  window.plotPanel("Picture1")->list().line(0, 0, 1, 1, 12);
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QCoreApplication::processEvents();
  expectPanelOnScreen("Picture1");
  expectPanelOnScreen("Picture3");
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
  typeInto("Text2", "20");
  typeInto("Text4", "1");
  typeInto("Text6", "1");
  press("Command1");
  PlotPanel* panel = window.plotPanel("Picture1");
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
      {"mnuinf", "Text2"}, {"mnufin", "Text2"}, {"mnubidimensional", "Text4"}};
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
  EXPECT_FALSE(control("Command2")->isEnabled());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(entry("Text2")->text(), " 3");
  EXPECT_TRUE(control("Command2")->isEnabled());
  expectPanelOnScreen("Picture1");
  expectPanelOnScreen("Picture3");

  // Enter in a lower entry presses the lower "Show", and only when it is enabled.
  typeInto("Text10", "2");
  typeInto("Text12", "1");
  typeInto("Text14", "1");
  typeInto("Text16", "0.5");
  QTest::keyClick(entry("Text16"), Qt::Key_Enter);
  expectPanelOnScreen("Picture2");
  expectPanelOnScreen("Picture4");

  choose("mnufin");
  typeInto("Text10", "1");
  QTest::keyClick(entry("Text10"), Qt::Key_Return);
  EXPECT_EQ(window.plotPanel("Picture2")->list().ops().size(), 1u)
      << "a disabled lower Show was pressed by Enter";
}

TEST_F(LiveWindow, KeysOnAPageNeverReachTheEntriesBeneathIt) {
  const std::pair<const char*, const char*> pages[] = {{"mnuinfinitas", "Picture9"},
                                                       {"mnuconstants", "Picture18"}};
  for (const auto& [item, page] : pages) {
    choose("mnuinf");
    typeInto("Text2", "2");
    choose(item);
    EXPECT_EQ(QApplication::focusWidget(), control(page)) << item;
    for (const char* typed : {"99", "\t", "7", "\t\t\t", "5"}) {
      QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(typed));
    }
    for (const char* name : {"Text2", "Text4", "Text6", "Text10", "Text12", "Text14", "Text16"}) {
      EXPECT_EQ(entry(name)->text(),
                QString::fromLatin1(std::string_view(name) == "Text2" ? "2" : " "))
          << item << " " << name;
    }
  }
  // Back on the screen, the keys go to the entries again.
  press("Command7");
  QTest::keyClicks(QApplication::focusWidget(), "4");
  EXPECT_EQ(entry("Text2")->text(), "24");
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
