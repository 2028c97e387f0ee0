// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <cmath>
#include <cstdlib>
#include <string>

#include "app/screen_names.h"
#include "app/shown_window.h"
#include "app/window/form1.h"
#include "numbers/reading_rule.h"
#include "numbers/rounding.h"

namespace quellor {
namespace {

// The unit of the last digit a text shows: "123.5" -> 0.1, "1235" -> 1, "1.2E5" -> 1e4.
double lastDigitUnit(const std::string& text) {
  const std::size_t e = text.find('E');
  const std::string mantissa = text.substr(0, e);
  const std::size_t point = mantissa.find('.');
  const int decimals =
      point == std::string::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
  const int exponent = e == std::string::npos ? 0 : std::atoi(text.c_str() + e + 1);
  return std::pow(10.0, exponent - decimals);
}

// After a press each echo box holds a text that its box shows whole, in the box's own
// font, and that reads as the value in use to its last digit.
void expectEchoFits(Form1& window, const char* echo, double used) {
  SCOPED_TRACE(echo);
  const auto* label = qobject_cast<QLabel*>(window.control(QString::fromLatin1(echo)));
  ASSERT_NE(label, nullptr);
  const std::string text = label->text().toStdString();
  EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width())
      << '"' << text << '"';
  EXPECT_LE(std::fabs(std::strtod(text.c_str(), nullptr) - used),
            lastDigitUnit(text) / 2 * (1 + 1e-9))
      << '"' << text << "\" for " << used;
}

void press(Form1& window, const char* button) {
  qobject_cast<QPushButton*>(window.control(QString::fromLatin1(button)))->click();
}

TEST(EchoBoxes, EveryEchoFitsItsBoxAndReadsAsTheValueUsed) {
  struct Case {
    const char* L;
    const char* m;
  };
  const Case infinite[] = {{"19.99", "999999.99"}, {"0.01", "1000000"}, {"12.345", "123.45"},
                           {"20", "0.01"},         {"7.5", "99999.99"}, {"1", "9999.99"}};
  constexpr Row kUpper = Row::Upper;
  constexpr Row kLower = Row::Lower;
  constexpr ScreenNames inf = kInfiniteWallsNames;
  constexpr ScreenNames fin = kFiniteWallNames;
  Form1 window;
  NamedControls& ui = window.namedControls();
  window.menuItem(QStringLiteral("mnuinf"))->trigger();
  for (const Case& c : infinite) {
    SCOPED_TRACE(std::string(c.L) + " " + c.m);
    ui.field(inf.entry(kUpper, Role::Level)).setText("1");
    ui.field(inf.entry(kUpper, Role::L)).setText(c.L);
    ui.field(inf.entry(kUpper, Role::m)).setText(c.m);
    press(window, inf.show(kUpper));
    ui.field(inf.entry(kLower, Role::Level)).setText("1");
    ui.field(inf.entry(kLower, Role::L)).setText(c.L);
    ui.field(inf.entry(kLower, Role::m)).setText(c.m);
    ui.field(inf.entry(kLower, Role::A)).setText("0");
    press(window, inf.show(kLower));
    // The two-decimal values as their decimals, which the echo rounds.
    const double L = wholePart(readNumber(c.L) * 100 + 0.5) / 100;
    const double m = wholePart(readNumber(c.m) * 100 + 0.5) / 100;
    for (const Row row : {kUpper, kLower}) {
      expectEchoFits(window, inf.echo(row, Role::L), L);
      expectEchoFits(window, inf.echo(row, Role::m), m);
    }
  }

  window.menuItem(QStringLiteral("mnufin"))->trigger();
  ui.field(fin.entry(kUpper, Role::Level)).setText("1");
  ui.field(fin.entry(kUpper, Role::L)).setText("4.99");
  ui.field(fin.entry(kUpper, Role::m)).setText("99.99");
  ui.field(fin.entry(kUpper, Role::U)).setText("3.99");
  press(window, fin.show(kUpper));
  expectEchoFits(window, fin.echo(kUpper, Role::L), 4.99);
  expectEchoFits(window, fin.echo(kUpper, Role::m), 99.99);
  expectEchoFits(window, fin.echo(kUpper, Role::U), 3.99);
}

// Each echo box shows the value used in full, also where it is wider than the box, and
// gives it as its tooltip and accessible name. The box keeps its place and size; the
// text fits it in a font no larger than the box's own, before and after the window is
// shown at another scale.
TEST(EchoBoxes, ShowTheValueUsedInFullAsTextTooltipAndName) {
  struct Case {
    const char* typed;  // the mass entry
    const char* used;   // the two-decimal value it is used as
  };
  const Case cases[] = {{"19824.54", "19824.54"}, {"225.61855", "225.62"},
                        {"4677.63", "4677.63"},   {"999999.99", "999999.99"},
                        {"0.005", "0.01"},        {"123456.785", "123456.79"}};
  Form1 window;
  ASSERT_TRUE(showAtDesignSize(window));
  NamedControls& ui = window.namedControls();
  window.menuItem(QStringLiteral("mnuinf"))->trigger();
  const char* const mEntry = nameOf(Screen::InfiniteWalls, Row::Upper, Role::m);
  const char* const mEcho =
      nameOf(Screen::InfiniteWalls, Row::Upper, Role::m, ControlKind::EchoValue);
  auto* echo = qobject_cast<QLabel*>(window.control(QString::fromLatin1(mEcho)));
  ASSERT_NE(echo, nullptr);
  const QFont own = echo->font();
  const QRect box = echo->geometry();
  const auto expectShown = [&](const char* used) {
    EXPECT_EQ(echo->text().toStdString(), used);
    EXPECT_EQ(echo->toolTip().toStdString(), used);
    EXPECT_EQ(echo->accessibleName().toStdString(), used);
    EXPECT_LE(echo->fontMetrics().horizontalAdvance(echo->text()), echo->contentsRect().width());
    EXPECT_LE(echo->font().pointSizeF(), own.pointSizeF());
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // The value used, worked out apart: Int(v * 100 + 0.5) / 100 on the typed decimal.
    const double v = std::strtod(c.typed, nullptr);
    EXPECT_EQ(std::floor(v * 100 + 0.5) / 100, std::strtod(c.used, nullptr));
    ui.field(nameOf(Screen::InfiniteWalls, Row::Upper, Role::Level)).setText("1");
    ui.field(nameOf(Screen::InfiniteWalls, Row::Upper, Role::L)).setText("1");
    ui.field(mEntry).setText(c.typed);
    qobject_cast<QPushButton*>(
        window.control(QString::fromLatin1(
            nameOf(Screen::InfiniteWalls, Row::Upper, Role::Show, ControlKind::Button))))
        ->click();
    expectShown(c.used);
    EXPECT_EQ(echo->geometry(), box);
  }
  // A short value gets the box's own font back.
  ui.field(mEntry).setText("2.5");
  qobject_cast<QPushButton*>(
      window.control(QString::fromLatin1(
          nameOf(Screen::InfiniteWalls, Row::Upper, Role::Show, ControlKind::Button))))
      ->click();
  expectShown("2.5");
  EXPECT_EQ(echo->font(), own);

  // A long value at another scale: the window's new font for the box is the starting
  // point, and the text still fits the box at its new size.
  ui.field(mEntry).setText("999999.99");
  qobject_cast<QPushButton*>(
      window.control(QString::fromLatin1(
          nameOf(Screen::InfiniteWalls, Row::Upper, Role::Show, ControlKind::Button))))
      ->click();
  const QFont small = echo->font();
  EXPECT_LT(small.pointSizeF(), own.pointSizeF());
  window.resize(window.size() * 3 / 2);
  QCoreApplication::processEvents();
  SCOPED_TRACE("scaled");
  EXPECT_GT(echo->width(), box.width());
  EXPECT_EQ(echo->text().toStdString(), "999999.99");
  EXPECT_LE(echo->fontMetrics().horizontalAdvance(echo->text()), echo->contentsRect().width());
  EXPECT_GT(echo->font().pointSizeF(), small.pointSizeF());
}

}  // namespace
}  // namespace quellor
