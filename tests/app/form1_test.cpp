// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/form1.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "app/language/language.h"
#include "app/window/plot_panel.h"
#include "app/window/text_fit.h"
#include "tests/app/shown_window.h"
#include "window/control_table.h"
#include "window/panel_size.h"
#include "window/view_screens.h"

namespace quellor {
namespace {

// Positions are given in twips; at 96 dpi a pixel is 15 twips.
TEST(Form1, ControlsStandAtTheirTwipPositions) {
  Form1 window;
  const std::pair<const char*, QRect> cases[] = {
      {"Picture1", QRect(72, 8, 369, 225)},   {"Picture3", QRect(512, 8, 145, 457)},
      {"Picture8", QRect(512, 8, 339, 577)},  {"Text2", QRect(104, 240, 33, 19)},
      {"Text38", QRect(64, 240, 41, 21)},     {"Command2", QRect(448, 464, 57, 33)},
      {"Text28", QRect(736, 488, 33, 19)},    {"Text34", QRect(16, 16, 41, 33)},
      {"Picture9", QRect(80, 9, 771, 1770)},  {"Picture14", QRect(64, 664, 841, 57)},
      {"VScroll3", QRect(888, 24, 17, 641)},  {"Command7", QRect(920, 632, 81, 33)},
      {"Picture5", QRect(144, 33, 759, 629)}, {"Picture17", QRect(-16, 0, 1052, 16383)},
  };
  for (const auto& [name, rect] : cases) {
    QWidget* control = window.control(QString::fromLatin1(name));
    ASSERT_NE(control, nullptr) << name;
    EXPECT_EQ(control->geometry(), rect) << name;
  }
}

TEST(Form1, PanelsDrawAtTheirPixelSizeWithTheirForeColours) {
  Form1 window;
  const std::tuple<const char*, int, int, QColor> cases[] = {
      {"Picture1", 369, 225, Qt::black},
      {"Picture6", 369, 225, QColor(0, 0, 255)},
      {"Picture7", 369, 225, QColor(255, 0, 0)},
      {"Picture4", 121, 457, Qt::black},
  };
  for (const auto& [name, width, height, fore] : cases) {
    const PlotPanel* panel = window.plotPanel(QString::fromLatin1(name));
    ASSERT_NE(panel, nullptr) << name;
    EXPECT_EQ(panel->list().widthPixels(), width) << name;
    EXPECT_EQ(panel->list().heightPixels(), height) << name;
    EXPECT_EQ(panel->look().fore, fore) << name;
    EXPECT_EQ(panel->look().back, QColor(255, 255, 192)) << name;
  }
  // A window without a toolkit gives its panels the same sizes.
  for (const char* name :
       {"Picture1", "Picture2", "Picture3", "Picture4", "Picture6", "Picture7", "Picture8"}) {
    const DisplayList& list = window.plotPanel(QString::fromLatin1(name))->list();
    EXPECT_EQ(list.widthPixels(), windowPanelSize(name).width) << name;
    EXPECT_EQ(list.heightPixels(), windowPanelSize(name).height) << name;
  }
}

// Every caption of a label, button or echo box has one fitter, which makes a longer
// language's text smaller rather than cut: the model screens' echo boxes get theirs from
// their echo fields, the views' clock its own. Two would fight over the font. An axis
// name keeps the symbol font of its design.
TEST(Form1, EveryCaptionHasOneTextFitAndAxisNamesNone) {
  Form1 window;
  const auto fits = [&window](const char* name) {
    return window.control(QString::fromLatin1(name))
        ->findChildren<TextFit*>(Qt::FindDirectChildrenOnly)
        .size();
  };
  const auto captioned = [](ControlKind kind) {
    return kind != ControlKind::Panel && kind != ControlKind::Entry;
  };
  for (const ControlDesign& design : layoutControls()) {
    if (captioned(design.kind)) {
      EXPECT_EQ(fits(design.name), design.kind == ControlKind::AxisLabel ? 0 : 1) << design.name;
    }
  }
}

// A caption changed while its control is hidden (most controls are, at any time) is fitted
// when the control is shown, also in a window not yet on the screen.
TEST(Form1, ACaptionChangedWhileHiddenFitsWhenItsControlIsShown) {
  QWidget parent;
  auto* button = new QPushButton(QStringLiteral("Go"), &parent);
  button->setGeometry(0, 0, 48, 24);
  new TextFit(button);
  const double ownSize = button->font().pointSizeF();
  button->hide();
  button->setText(QStringLiteral("A caption much longer than the button"));
  fitText(button);
  button->show();
  EXPECT_LE(QFontMetricsF(button->font()).horizontalAdvance(TextFit::shownText(*button)),
            TextFit::room(*button));
  EXPECT_LT(button->font().pointSizeF(), ownSize);
}

// The first picture, the title, shows none of the screens' controls, so the window is
// painted before they are made. They are made when first needed, with the texts of the
// language chosen meanwhile, in their designed order and under the pages.
TEST(Form1, TheScreensControlsAreMadeWhenFirstNeededInTheLanguageChosen) {
  struct English {
    ~English() { setLanguage(QStringLiteral("en")); }
  } english;
  Form1 window;
  ASSERT_TRUE(showAtDesignSize(window));
  EXPECT_TRUE(window.findChildren<QLineEdit*>().isEmpty());
  EXPECT_TRUE(window.findChildren<PlotPanel*>().isEmpty());
  window.menuItem(QStringLiteral("mnulang_de"))->trigger();
  QCoreApplication::processEvents();
  window.menuItem(QStringLiteral("mnuinf"))->trigger();
  const auto* show =
      qobject_cast<QPushButton*>(window.findChild<QWidget*>(QStringLiteral("Command1")));
  ASSERT_NE(show, nullptr);
  EXPECT_TRUE(show->isVisible());
  EXPECT_EQ(show->text(), QStringLiteral("Anzeigen"));
  ASSERT_FALSE(window.controls().empty());
  EXPECT_EQ(window.controls().front()->objectName(),
            QString::fromLatin1(layoutControls().front().name));
}

// In a window on the screen they are made in the first idle moment after the title is
// painted, so that the first menu choice does not wait for them.
TEST(Form1, AWindowOnTheScreenMakesTheScreensControlsAfterItsFirstPaint) {
  Form1 window;
  window.buildScreensAfterFirstPaint();
  ASSERT_TRUE(showAtDesignSize(window));
  QElapsedTimer waited;
  waited.start();
  while (window.findChild<QLineEdit*>() == nullptr && waited.elapsed() < 5000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  }
  EXPECT_NE(window.findChild<QLineEdit*>(), nullptr);
}

// Later siblings lie on top of earlier ones.
int stackIndex(const Form1& window, const char* name) {
  QWidget* control = window.control(QString::fromLatin1(name));
  return static_cast<int>(control->parentWidget()->children().indexOf(control));
}

TEST(Form1, OverlappingControlsAreStackedTitleFirstThenPagesThenScreens) {
  Form1 window;
  const char* const topFirst[] = {"Picture5",  "Picture17", "Picture18", "Picture16",
                                  "Picture12", "Picture13", "Picture15", "Picture14",
                                  "Picture11", "Picture10", "Picture9",  "Picture1"};
  for (std::size_t i = 0; i + 1 < std::size(topFirst); ++i) {
    EXPECT_GT(stackIndex(window, topFirst[i]), stackIndex(window, topFirst[i + 1]))
        << topFirst[i] << " over " << topFirst[i + 1];
  }
  // The bars around psi lie over it, so |psi| reads whole.
  EXPECT_GT(stackIndex(window, "Text47"), stackIndex(window, "Text34"));
}

// The next control that the Tab key reaches; labels take no focus and are passed.
QWidget* nextTabStop(QWidget* from) {
  QWidget* next = from->nextInFocusChain();
  while ((next->focusPolicy() & Qt::TabFocus) == 0) {
    next = next->nextInFocusChain();
  }
  return next;
}

TEST(Form1, TabGoesThroughTheEntriesRowByRowThenTheShowButtons) {
  Form1 window;
  const char* const order[] = {"Text2",  "Text4",  "Text6",  "Text8",    "Text10",
                               "Text12", "Text14", "Text16", "Command1", "Command2"};
  for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
    EXPECT_EQ(nextTabStop(window.control(QString::fromLatin1(order[i]))),
              window.control(QString::fromLatin1(order[i + 1])))
        << order[i];
  }
}

TEST(Form1, LabelsTakeNoFocusAndEntriesAreCentred) {
  Form1 window;
  EXPECT_EQ(window.control("Text3")->focusPolicy(), Qt::NoFocus);
  EXPECT_EQ(qobject_cast<QLineEdit*>(window.control("Text2"))->alignment() & Qt::AlignHCenter,
            Qt::AlignHCenter);
  EXPECT_EQ(qobject_cast<QLabel*>(window.control("Text34"))->text(), QString::fromUtf8("\u03A8"));
}

TEST(Form1, NamedControlsFindControlsByNameAndRefuseUnknownOnes) {
  Form1 window;
  NamedControls& ui = window.namedControls();
  ui.field("Text2").setText(" 3");
  EXPECT_EQ(qobject_cast<QLineEdit*>(window.control("Text2"))->text(), " 3");
  ui.field("Text23").setText("2.35");
  EXPECT_EQ(qobject_cast<QLabel*>(window.control("Text23"))->text(), "2.35");
  ui.button("Command2").setEnabled(false);
  EXPECT_FALSE(window.control("Command2")->isEnabled());
  ui.panel("Picture1").line(0, 0, 1, 1);
  EXPECT_EQ(window.plotPanel("Picture1")->list().ops().size(), 1u);
  EXPECT_THROW(ui.panel("Picture5"), std::out_of_range);
  EXPECT_THROW(ui.field("Text99"), std::out_of_range);
  EXPECT_THROW(ui.button("Text2"), std::out_of_range);
}

// While the thumb is held and moved, the page follows at once, not only on release.
TEST(Form1, DraggingTheThumbMovesThePageContinuously) {
  Form1 window;
  auto* bar = qobject_cast<QScrollBar*>(window.control("VScroll1"));
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(window.pageTop("Picture9"), 135.0f);
  bar->setSliderDown(true);
  bar->setSliderPosition(bar->minimum() + 112);
  // The value falls as the thumb moves down: 12 at the top, 112 steps lower -100.
  EXPECT_EQ(window.scrollValue("VScroll1"), -100);
  EXPECT_FLOAT_EQ(window.pageTop("Picture9"), -1110.0f);
  EXPECT_EQ(window.control("Picture9")->y(), -74);
  bar->setSliderPosition(bar->maximum());
  EXPECT_EQ(window.scrollValue("VScroll1"), -1494);
  bar->setSliderDown(false);
  // The bottom edge of the page then lies just under the bottom band (9960 twips).
  EXPECT_GE(window.pageTop("Picture9") + 26551.0f, 9960.0f);
  EXPECT_LT(window.pageTop("Picture9") + 26551.0f, 9960.0f + 11.1f);
}

}  // namespace
}  // namespace quellor
