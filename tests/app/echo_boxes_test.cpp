// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <cmath>
#include <cstdlib>
#include <string>

#include "app/screen_names.h"
#include "app/window/form1.h"
#include "numbers/reading_rule.h"
#include "numbers/rounding.h"

namespace quellor {
namespace {

// The unit of the last digit a text shows: "123.5" -> 0.1, "1235" -> 1, "1.2E5"
// -> 1e4.
double lastDigitUnit(const std::string &text) {
  const std::size_t e = text.find('E');
  const std::string mantissa = text.substr(0, e);
  const std::size_t point = mantissa.find('.');
  const int decimals = point == std::string::npos
                           ? 0
                           : static_cast<int>(mantissa.size() - point - 1);
  const int exponent =
      e == std::string::npos ? 0 : std::atoi(text.c_str() + e + 1);
  return std::pow(10.0, exponent - decimals);
}

// After a press each echo box holds a text that its box shows whole, in the
// box's own font, and that reads as the value in use to its last digit.
void expectEchoFits(Form1 &window, const char *echo, double used) {
  SCOPED_TRACE(echo);
  const auto *label =
      qobject_cast<QLabel *>(window.control(QString::fromLatin1(echo)));
  ASSERT_NE(label, nullptr);
  const std::string text = label->text().toStdString();
  EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()),
            label->contentsRect().width())
      << '"' << text << '"';
  EXPECT_LE(std::fabs(std::strtod(text.c_str(), nullptr) - used),
            lastDigitUnit(text) / 2 * (1 + 1e-9))
      << '"' << text << "\" for " << used;
}

void press(Form1 &window, const char *button) {
  qobject_cast<QPushButton *>(window.control(QString::fromLatin1(button)))
      ->click();
}

TEST(EchoBoxes, EveryEchoFitsItsBoxAndReadsAsTheValueUsed) {
  struct Case {
    const char *L;
    const char *m;
  };
  const Case infinite[] = {{"19.99", "999999.99"}, {"0.01", "1000000"},
                           {"12.345", "123.45"},   {"20", "0.01"},
                           {"7.5", "99999.99"},    {"1", "9999.99"}};
  constexpr Row kUpper = Row::Upper;
  constexpr Row kLower = Row::Lower;
  constexpr ScreenNames inf = kInfiniteWallsNames;
  constexpr ScreenNames fin = kFiniteWallNames;
  Form1 window;
  NamedControls &ui = window.namedControls();
  window.menuItem(QStringLiteral("mnuinf"))->trigger();
  for (const Case &c : infinite) {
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

} // namespace
} // namespace quellor
