// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The whole window scales: what a person sees at several window sizes, read from the
// screen. The same tests run at a device pixel ratio of 2 (QT_SCALE_FACTOR=2).
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <cmath>
#include <map>

#include "app/export/screen_grab.h"
#include "app/paint/qt_painter.h"
#include "app/screen_names.h"
#include "app/shown_window.h"
#include "app/window/form1.h"
#include "app/window/plot_panel.h"
#include "app/window/twips_rect.h"
#include "window/control_table.h"
#include "window/panel_size.h"

namespace quellor {
namespace {

const QRgb kWindowBlue = qRgb(0, 0, 128);

constexpr Row kUpper = Row::Upper;
constexpr Row kLower = Row::Lower;
constexpr ScreenNames kFin = kFiniteWallNames;

// The finite wall's panels: the rows' plots, then their level panels.
const char* const kFinitePanels[] = {kFin.plot(kUpper), kFin.plot(kLower), kFin.levels(kUpper),
                                     kFin.levels(kLower)};

// A rectangle of the design at `factor`, by the rule a reader expects of a uniform
// scale: every edge multiplied and rounded to the nearest pixel.
QRect scaledEdges(const QRect& r, double factor) {
  const auto edge = [factor](int v) { return static_cast<int>(std::lround(v * factor)); };
  return QRect(QPoint(edge(r.left()), edge(r.top())),
               QPoint(edge(r.left() + r.width()) - 1, edge(r.top() + r.height()) - 1));
}

class ScaledWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(showAtDesignSize(window));
    QCoreApplication::processEvents();
    for (QWidget* control : window.controls()) {
      design[control] = control->geometry();
    }
  }

  QWidget* control(const char* name) { return window.control(QString::fromLatin1(name)); }
  QWidget* canvas() { return control(kFin.plot(kUpper))->parentWidget(); }

  void choose(const char* item) { window.menuItem(QString::fromLatin1(item))->trigger(); }

  void typeInto(const char* name, const char* text) {
    auto* box = qobject_cast<QLineEdit*>(control(name));
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, QString::fromLatin1(text));
  }

  void press(const char* button) { QTest::mouseClick(control(button), Qt::LeftButton); }

  // The deepest finite wall with many levels, both rows drawn.
  void drawFiniteWall() {
    choose("mnufin");
    for (const auto& [role, text] :
         {std::pair{Role::Level, "20"}, {Role::L, "5"}, {Role::m, "100"}, {Role::U, "4"}}) {
      typeInto(kFin.entry(kUpper, role), text);
    }
    press(kFin.show(kUpper));
    for (const auto& [role, text] :
         {std::pair{Role::Level, "1"}, {Role::L, "1"}, {Role::m, "1"}, {Role::U, "4"}}) {
      typeInto(kFin.entry(kLower, role), text);
    }
    press(kFin.show(kLower));
  }

  void resizeClientTo(QSize size) {
    window.resize(size);
    QCoreApplication::processEvents();
  }

  // Every panel's area on the screen equals its display list replayed at the panel's
  // size on the screen, pixel for pixel.
  void expectPanelsOnScreen(const std::vector<const char*>& names, const char* when) {
    for (const char* name : names) {
      PlotPanel* panel = window.plotPanel(QString::fromLatin1(name));
      const QImage screen = grabFromScreen(*panel);
      ASSERT_FALSE(screen.isNull()) << name;
      const QImage replayed =
          renderDisplayList(panel->list(), panel->look(), panel->devicePixelRatioF(), panel->size())
              .convertToFormat(QImage::Format_RGB32);
      ASSERT_EQ(screen.size(), replayed.size()) << when << " " << name;
      int differing = 0;
      for (int y = 0; y < screen.height(); ++y) {
        for (int x = 0; x < screen.width(); ++x) {
          differing += screen.pixel(x, y) != replayed.pixel(x, y) ? 1 : 0;
        }
      }
      EXPECT_EQ(differing, 0) << when << " " << name << " differs from its drawing in " << differing
                              << " pixels";
    }
  }

  // The part of the design the window shows of the finite wall: on a window larger than
  // the design, the screen's own content, so that it fills a projector; else the whole
  // design as it was laid out.
  static QRect shownAreaFor(QSize client) {
    const QRect whole(QPoint(0, 0), Form1::layoutSize());
    if (std::min(client.width() / static_cast<double>(whole.width()),
                 client.height() / static_cast<double>(whole.height())) <= 1) {
      return whole;
    }
    return twipsRect(contentOf(Screen::FiniteWall));
  }
  QRect shownArea() const { return shownAreaFor(window.centralWidget()->size()); }

  // The canvas at `factor` stands centred in the window's client area, every control at
  // its designed place (from the shown area's corner) multiplied by the factor, the
  // letterbox around it in the window's dark blue.
  void expectLayoutAt(double factor, const char* when) {
    QWidget* area = window.centralWidget();
    const QRect shown = shownArea();
    const QSize canvasSize = scaledEdges(QRect(QPoint(0, 0), shown.size()), factor).size();
    EXPECT_EQ(canvas()->size(), canvasSize) << when;
    const QPoint offset = canvas()->mapTo(area, QPoint(0, 0));
    if (canvasSize.width() <= area->width() && canvasSize.height() <= area->height()) {
      EXPECT_NEAR(offset.x(), (area->width() - canvasSize.width()) / 2.0, 1.0) << when;
      EXPECT_NEAR(offset.y(), (area->height() - canvasSize.height()) / 2.0, 1.0) << when;
    }
    for (const auto& [widget, rect] : design) {
      EXPECT_EQ(widget->geometry(), scaledEdges(rect.translated(-shown.topLeft()), factor))
          << when << " " << widget->objectName().toStdString();
    }
    auto* entry = qobject_cast<QLineEdit*>(control(kFin.entry(kUpper, Role::Level)));
    EXPECT_NEAR(entry->font().pointSizeF(), 8.25 * factor, 0.01) << when;

    const QImage screen = grabFromScreen(*area);
    ASSERT_FALSE(screen.isNull());
    const qreal ratio = screen.devicePixelRatio();
    const auto blueAt = [&](int x, int y) {
      return screen.pixel(static_cast<int>(x * ratio), static_cast<int>(y * ratio)) == kWindowBlue;
    };
    if (offset.x() > 2) {
      EXPECT_TRUE(blueAt(1, area->height() / 2)) << when << ": left letterbox";
      EXPECT_TRUE(blueAt(area->width() - 2, area->height() / 2)) << when << ": right letterbox";
    }
    if (offset.y() > 2) {
      EXPECT_TRUE(blueAt(area->width() / 2, 1)) << when << ": top letterbox";
    }
  }

  double fitFor(QSize area) const {
    const QSize designed = shownAreaFor(area).size();
    return std::min(area.width() / static_cast<double>(designed.width()),
                    area.height() / static_cast<double>(designed.height()));
  }

  Form1 window;
  std::map<QWidget*, QRect> design;
};

TEST_F(ScaledWindow, AtTheDesignSizeEveryControlStandsWhereItWasDesigned) {
  EXPECT_DOUBLE_EQ(window.scaleFactor(), 1.0);
  EXPECT_EQ(window.centralWidget()->size(), Form1::layoutSize());
  for (const ControlDesign& row : layoutControls()) {
    EXPECT_EQ(window.control(QString::fromLatin1(row.name))->geometry(),
              twipsRect(row.left, row.top, row.width, row.height))
        << row.name;
  }
  const std::pair<const char*, QRect> pages[] = {
      {"Picture9", QRect(80, 9, 771, 1770)},  {"Picture14", QRect(64, 664, 841, 57)},
      {"VScroll3", QRect(888, 24, 17, 641)},  {"Command7", QRect(920, 632, 81, 33)},
      {"Picture5", QRect(144, 33, 759, 629)}, {"Picture17", QRect(-16, 0, 1052, 16383)},
  };
  for (const auto& [name, rect] : pages) {
    EXPECT_EQ(control(name)->geometry(), rect) << name;
  }
  // The drawings are made in the panels' design pixels, whatever the scale.
  drawFiniteWall();
  for (const char* name : kFinitePanels) {
    const DisplayList& list = window.plotPanel(QString::fromLatin1(name))->list();
    EXPECT_EQ(list.widthPixels(), windowPanelSize(name).width) << name;
    EXPECT_EQ(list.heightPixels(), windowPanelSize(name).height) << name;
  }
  expectPanelsOnScreen({std::begin(kFinitePanels), std::end(kFinitePanels)}, "design size");
}

TEST_F(ScaledWindow, AnySizeShowsTheSamePictureScaledUniformly) {
  drawFiniteWall();
  const std::vector<const char*> panels(std::begin(kFinitePanels), std::end(kFinitePanels));
  const std::size_t drawn = window.plotPanel(kFin.levels(kUpper))->list().ops().size();
  for (const QSize client : {QSize(1920, 1080), QSize(1024, 768), QSize(700, 1000),
                             QSize(1600, 500), QSize(2560, 1440)}) {
    const std::string when = std::to_string(client.width()) + "x" + std::to_string(client.height());
    resizeClientTo(client + QSize(0, window.menuBar()->height()));
    const double fit = fitFor(window.centralWidget()->size());
    EXPECT_NEAR(window.scaleFactor(), fit, 1e-9) << when;
    expectLayoutAt(fit, when.c_str());
    expectPanelsOnScreen(panels, when.c_str());
    // Resizing re-renders the drawings; it never records them again.
    EXPECT_EQ(window.plotPanel(kFin.levels(kUpper))->list().ops().size(), drawn) << when;
  }
}

TEST_F(ScaledWindow, CtrlPlusMinusAndZeroStepTheScaleLikeAViewer) {
  drawFiniteWall();
  resizeClientTo(QSize(1024, 768));
  const double fit = window.scaleFactor();
  ASSERT_NEAR(fit, fitFor(window.centralWidget()->size()), 1e-9);
  QWidget* focus = QApplication::focusWidget();
  ASSERT_NE(focus, nullptr);

  const auto zoomKey = [focus](Qt::Key key) {
    QTest::keyClick(focus, key, Qt::ControlModifier);
    QCoreApplication::processEvents();
  };
  zoomKey(Qt::Key_Plus);
  EXPECT_NEAR(window.scaleFactor(), fit * 1.25, 1e-9);
  expectLayoutAt(window.scaleFactor(), "larger");
  // At this factor the screen's content is wider than the window: the level panels lie
  // beyond its right edge, to be scrolled to; the upper plot is on the screen.
  expectPanelsOnScreen({kFin.plot(kUpper)}, "larger");

  zoomKey(Qt::Key_Minus);
  zoomKey(Qt::Key_Minus);
  EXPECT_NEAR(window.scaleFactor(), fit / 1.25, 1e-9);
  expectLayoutAt(window.scaleFactor(), "smaller");
  expectPanelsOnScreen({kFin.plot(kLower), kFin.levels(kLower)}, "smaller");

  // A factor chosen by hand stays when the window changes size...
  const double chosen = window.scaleFactor();
  resizeClientTo(QSize(1300, 900));
  EXPECT_NEAR(window.scaleFactor(), chosen, 1e-9);
  // ...until Ctrl+0 fits the content to the window again, and it follows the window.
  zoomKey(Qt::Key_0);
  EXPECT_NEAR(window.scaleFactor(), fitFor(window.centralWidget()->size()), 1e-9);
  expectLayoutAt(window.scaleFactor(), "fit again");
  resizeClientTo(QSize(1100, 1000));
  EXPECT_NEAR(window.scaleFactor(), fitFor(window.centralWidget()->size()), 1e-9);
  expectPanelsOnScreen({std::begin(kFinitePanels), std::end(kFinitePanels)}, "fit again");
  // The keys left the entry that had the focus as the lower Show wrote it back.
  EXPECT_EQ(qobject_cast<QLineEdit*>(control(kFin.entry(kLower, Role::U)))->text(), " 4");
}

TEST_F(ScaledWindow, PagesAndTheTitleScaleWithTheWindow) {
  resizeClientTo(QSize(1500, 1000));
  const double factor = window.scaleFactor();
  // The title picture fills its scaled place: the name in white near its top.
  QWidget* title = control("Picture5");
  EXPECT_EQ(title->geometry(), scaledEdges(design[title], factor));
  const QImage titleShown = grabFromScreen(*title);
  int name = 0;
  for (int x = 0; x < titleShown.width(); ++x) {
    name += QColor(titleShown.pixel(x, titleShown.height() * 100 / 629)).lightness() > 240;
  }
  EXPECT_GT(name, 40 * factor * titleShown.devicePixelRatio());

  // A scrolled help page moves by its scaled top and stays inside its scaled frame.
  choose("mnufin");
  choose("mnufinitas");
  window.setScrollValue("VScroll2", -1000);
  QCoreApplication::processEvents();
  QWidget* page = control("Picture10");
  EXPECT_EQ(page->y(), static_cast<int>(std::lround(twipsToPixels(-13200.0) * factor)));
  const QImage screen = grabFromScreen(*canvas());
  const qreal ratio = screen.devicePixelRatio();
  const int frameBottom = control("Picture14")->geometry().bottom();
  int white = 0;
  for (int y = static_cast<int>((frameBottom + 2) * ratio); y < screen.height(); ++y) {
    for (int x = 0; x < screen.width(); ++x) {
      white += screen.pixel(x, y) == qRgb(255, 255, 255) ? 1 : 0;
    }
  }
  EXPECT_EQ(white, 0) << "the page shows below its frame";
  // The page's text is there, in the page window.
  const QImage shown = grabFromScreen(*page);
  int ink = 0;
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      ink += qGray(shown.pixel(x, y)) < 128 ? 1 : 0;
    }
  }
  EXPECT_GT(ink, 1000);
}

TEST(ScaledWindowOnAScreen, NeverOpensLargerThanTheScreenAndKeepsEveryControlOnIt) {
  Form1 window;
  QScreen* screen = QGuiApplication::primaryScreen();
  const QRect available = screen->availableGeometry();
  EXPECT_LE(window.width(), available.width());
  EXPECT_LE(window.height(), available.height());
  window.showMaximized();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QCoreApplication::processEvents();
  EXPECT_TRUE(available.contains(window.frameGeometry()))
      << window.frameGeometry().width() << "x" << window.frameGeometry().height() << " on "
      << available.width() << "x" << available.height();
  // The whole content lies inside the window's client area, and with it every control
  // of every screen and page.
  QWidget* area = window.centralWidget();
  QWidget* canvas = window.control(kFin.plot(kUpper))->parentWidget();
  const QRect content(canvas->mapTo(area, QPoint(0, 0)), canvas->size());
  EXPECT_TRUE(area->rect().contains(content));
  for (const char* item : {"mnuinf", "mnufin", "mnubidimensional"}) {
    window.menuItem(QString::fromLatin1(item))->trigger();
    for (const char* pageItem :
         {"", "mnuinfinitas", "mnufinitas", "mnubidimensionais", "mnuconstants"}) {
      if (QAction* action = window.menuItem(QString::fromLatin1(pageItem))) {
        if (!action->isEnabled()) {
          continue;
        }
        action->trigger();
      }
      for (QWidget* control : window.controls()) {
        // A page is taller than the window and shows through its frame only.
        if (control->isVisible() && !window.isPage(control->objectName())) {
          EXPECT_TRUE(canvas->rect().contains(control->geometry()))
              << item << " " << pageItem << " " << control->objectName().toStdString();
        }
      }
    }
  }
}

}  // namespace
}  // namespace quellor
