// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A change of language reaches every entry of every view: a decimal typed with a comma in
// a language that reads it so still means the same number after a switch to English, and
// the panels of the view shown are drawn again in the new language.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <string>
#include <vector>

#include "app/language/language.h"
#include "app/window/form1.h"
#include "app/window/plot_panel.h"
#include "shown_window.h"
#include "testing/display_list_queries.h"

namespace quellor {
namespace {

struct DecimalEntry {
  const char* name;
  const char* typed;  // with the decimal comma
  double value;
};

struct ViewCase {
  const char* menuItem;
  std::vector<DecimalEntry> entries;
};

// Each view's entries that take a decimal, with values inside their limits and with two
// decimals at most, so that the value used is the value typed.
const std::vector<ViewCase> kViewCases = {
    {"mnusupinf",
     {{"L", "1,5", 1.5},
      {"m", "1,25", 1.25},
      {"A", "0,75", 0.75},
      {"w1", "37,5", 37.5},
      {"phase", "12,5", 12.5},
      {"Speed", "1,5", 1.5}}},
    {"mnusupfin",
     {{"L", "2,5", 2.5},
      {"m", "1,25", 1.25},
      {"U", "2,5", 2.5},
      {"w1", "37,5", 37.5},
      {"phase", "12,5", 12.5},
      {"Speed", "1,5", 1.5}}},
    {"mnusupbid", {{"w1", "37,5", 37.5}, {"phase", "12,5", 12.5}, {"Speed", "1,5", 1.5}}},
};

std::vector<PrintedText> levelTexts(Form1& window) {
  return printsOf(window.plotPanel(QStringLiteral("Levels"))->list());
}

QLineEdit* entry(Form1& window, const char* name) {
  return qobject_cast<QLineEdit*>(window.control(QString::fromLatin1(name)));
}

class ViewLanguage : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override { ASSERT_TRUE(showAtDesignSize(window)); }
  void TearDown() override { setLanguage(QStringLiteral("en")); }
  // The window hears of a new language from an event, as after a choice in its menu.
  static void switchTo(const char* code) {
    setLanguage(QString::fromLatin1(code));
    QCoreApplication::processEvents();
  }
  void click(const char* name) {
    qobject_cast<QPushButton*>(window.control(QString::fromLatin1(name)))->click();
    QCoreApplication::processEvents();
  }
  Form1 window;
};

TEST_P(ViewLanguage, ACommaTypedOnAViewMeansTheSameNumberAfterASwitchToEnglish) {
  for (const ViewCase& view : kViewCases) {
    SCOPED_TRACE(std::string(GetParam()) + " " + view.menuItem);
    switchTo(GetParam());
    window.menuItem(QString::fromLatin1(view.menuItem))->trigger();
    for (const DecimalEntry& typed : view.entries) {
      entry(window, typed.name)->setText(QString::fromLatin1(typed.typed));
    }
    click("Show");
    switchTo("en");
    // Drawn again at once in English: the same texts as a fresh drawing of the set.
    const std::vector<PrintedText> afterSwitch = levelTexts(window);
    click("Show");
    for (const DecimalEntry& typed : view.entries) {
      const std::string text = entry(window, typed.name)->text().trimmed().toStdString();
      EXPECT_DOUBLE_EQ(std::stod(text), typed.value) << typed.name << " reads \"" << text << '"';
    }
    EXPECT_EQ(afterSwitch, levelTexts(window));
  }
}

// A view left in a comma language keeps its entries for its next opening: they too read
// as meant after the switch.
TEST_P(ViewLanguage, AViewLeftBeforeTheSwitchKeepsItsNumbers) {
  switchTo(GetParam());
  window.menuItem(QStringLiteral("mnusupinf"))->trigger();
  entry(window, "A")->setText(QStringLiteral("0,5"));
  click("Show");
  window.menuItem(QStringLiteral("mnusupfin"))->trigger();
  switchTo("en");
  window.menuItem(QStringLiteral("mnusupinf"))->trigger();
  click("Show");
  const std::string A = entry(window, "A")->text().trimmed().toStdString();
  EXPECT_DOUBLE_EQ(std::stod(A), 0.5) << A;
  const QString summary = window.plotPanel(QStringLiteral("Density"))->accessibleDescription();
  EXPECT_FALSE(summary.contains(QStringLiteral("0.00%"))) << summary.toStdString();
}

INSTANTIATE_TEST_SUITE_P(CommaLanguages, ViewLanguage, ::testing::Values("pt_BR", "es", "de"));

}  // namespace
}  // namespace quellor
