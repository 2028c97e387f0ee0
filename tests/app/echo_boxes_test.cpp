// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <cmath>
#include <cstdlib>
#include <string>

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
  Form1 window;
  window.menuItem(QStringLiteral("mnuinf"))->trigger();
  for (const Case& c : infinite) {
    SCOPED_TRACE(std::string(c.L) + " " + c.m);
    window.namedControls().field("Text2").setText("1");
    window.namedControls().field("Text4").setText(c.L);
    window.namedControls().field("Text6").setText(c.m);
    press(window, "Command1");
    window.namedControls().field("Text10").setText("1");
    window.namedControls().field("Text12").setText(c.L);
    window.namedControls().field("Text14").setText(c.m);
    window.namedControls().field("Text16").setText("0");
    press(window, "Command2");
    // The two-decimal values as their decimals, which the echo rounds.
    const double L = wholePart(readNumber(c.L) * 100 + 0.5) / 100;
    const double m = wholePart(readNumber(c.m) * 100 + 0.5) / 100;
    for (const char* echo : {"Text23", "Text26"}) expectEchoFits(window, echo, L);
    for (const char* echo : {"Text24", "Text27"}) expectEchoFits(window, echo, m);
  }

  window.menuItem(QStringLiteral("mnufin"))->trigger();
  window.namedControls().field("Text2").setText("1");
  window.namedControls().field("Text4").setText("4.99");
  window.namedControls().field("Text6").setText("99.99");
  window.namedControls().field("Text8").setText("3.99");
  press(window, "Command3");
  expectEchoFits(window, "Text23", 4.99);
  expectEchoFits(window, "Text24", 99.99);
  expectEchoFits(window, "Text25", 3.99);
}

}  // namespace
}  // namespace quellor
