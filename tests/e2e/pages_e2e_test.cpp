// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QJsonObject>
#include <string>
#include <vector>

#include "e2e/script_runner.h"

namespace quellor::e2e {
namespace {

// These frame controls are visible around every help page and hidden again after Return.
const char* const kFrame[] = {"Picture12", "Picture13", "Picture14", "Picture15", "Picture16"};
// These controls belong to the pages. None may stay visible once a model screen is back.
const char* const kPageControls[] = {"Picture9", "Picture10", "Picture11", "Picture18", "VScroll1",
                                     "VScroll2", "VScroll3",  "Command7",  "Command8",  "Command9"};
// Only the item of the page being shown may be enabled.
const char* const kHelpItems[] = {"mnuinfinitas", "mnufinitas", "mnubidimensionais",
                                  "mnuconstants"};

bool visible(const QJsonObject& dump, const char* control) {
  return dump["controls"].toObject()[QLatin1String(control)].toObject()["visible"].toBool();
}
double top(const QJsonObject& dump, const char* page) {
  return dump["controls"].toObject()[QLatin1String(page)].toObject()["top"].toDouble();
}
bool menuEnabled(const QJsonObject& dump, const char* item) {
  return dump["menus"].toObject()[QLatin1String(item)].toObject()["enabled"].toBool();
}

// A help page with the model screen it belongs to, a typical pair of presses on that screen,
// and what the page hides while it is shown.
struct HelpPage {
  const char* screenMenu;
  // mode is the screenMode value the dump must report on the page and after leaving it.
  int mode;
  // presses fills both halves of the screen and presses both Shows, so every panel has something
  // to compare.
  std::string presses;
  std::vector<const char*> panels;
  std::vector<const char*> entries;
  const char* pageMenu;
  const char* page;
  const char* scroll;
  // The number of twips the page moves per scroll step: top = value × factor.
  double factor;
  // The bottom edge of the page is top + height.
  double height;  // twips
  const char* returnButton;
  // The lower Show button, which must still be enabled after Return.
  const char* lowerShow;
  // Labels that the page covers and hides while it is shown.
  std::vector<const char*> hiddenLabels;
};

// Only the three model-screen pages are listed here. The constants page has its own tests below.
const std::vector<HelpPage> kHelpPages = {
    {"mnuinf",
     1,
     "type Text2 3\ntype Text4 1\ntype Text6 1\nclick Command1\n"
     "type Text10 1\ntype Text12 2\ntype Text14 1\ntype Text16 0.5\nclick Command2\n",
     {"Picture1", "Picture2", "Picture3", "Picture4"},
     {"Text2", "Text4", "Text6", "Text10", "Text12", "Text14", "Text16", "Text23", "Text26"},
     "mnuinfinitas",
     "Picture9",
     "VScroll1",
     11.1,
     26551,
     "Command7",
     "Command2",
     {"Text34", "Text35", "Text36", "Text37", "Text43"}},
    {"mnufin",
     2,
     "type Text2 1\ntype Text4 1\ntype Text6 1\ntype Text8 4\nclick Command3\n"
     "type Text10 3\ntype Text12 5\ntype Text14 1\ntype Text16 4\nclick Command4\n",
     {"Picture1", "Picture2", "Picture3", "Picture4"},
     {"Text2", "Text4", "Text6", "Text8", "Text10", "Text12", "Text14", "Text16", "Text25",
      "Text28"},
     "mnufinitas",
     "Picture10",
     "VScroll2",
     13.2,
     44252,
     "Command8",
     "Command4",
     {"Text34", "Text35", "Text36", "Text37", "Text43", "Text47", "Text48", "Text49"}},
    {"mnubidimensional",
     3,
     "type Text4 2\ntype Text8 3\nclick Command5\ntype Text12 3\ntype Text16 2\nclick Command6\n",
     {"Picture6", "Picture7", "Picture8"},
     {"Text4", "Text8", "Text12", "Text16"},
     "mnubidimensionais",
     "Picture11",
     "VScroll3",
     4.8,
     14063,
     "Command9",
     "Command6",
     {"Text39", "Text40", "Text41", "Text42", "Text43", "Text44", "Text45"}},
};

std::string opsOf(const std::vector<const char*>& panels) {
  std::string script;
  for (const char* panel : panels) script += std::string("ops ") + panel + "\n";
  return script;
}

TEST(Pages, ReturnRestoresTheScreenWithItsDrawingsAndEntries) {
  for (const HelpPage& c : kHelpPages) {
    SCOPED_TRACE(c.pageMenu);
    // The dumps, in order: before the page, on it after scrolling, and after Return. The first
    // panels.size() panel outputs come before the page, the next ones after Return.
    const std::string script = std::string("menu ") + c.screenMenu + "\n" + c.presses + "dump\n" +
                               opsOf(c.panels) + "menu " + c.pageMenu + "\nscroll " + c.scroll +
                               " -300\ndump\nclick " + c.returnButton + "\ndump\n" +
                               opsOf(c.panels);
    const ScriptRun run = runScript(script);
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QJsonObject before = run.nth("screenMode", 0);
    const QJsonObject onPage = run.nth("screenMode", 1);
    const QJsonObject after = run.nth("screenMode", 2);

    EXPECT_EQ(onPage["screenMode"].toInt(), c.mode);
    EXPECT_TRUE(visible(onPage, c.page));
    EXPECT_TRUE(visible(onPage, c.scroll));
    EXPECT_TRUE(visible(onPage, c.returnButton));
    for (const char* frame : kFrame) EXPECT_TRUE(visible(onPage, frame)) << frame;
    for (const char* label : c.hiddenLabels) EXPECT_FALSE(visible(onPage, label)) << label;

    EXPECT_EQ(after["screenMode"].toInt(), c.mode);
    for (const char* control : kPageControls) EXPECT_FALSE(visible(after, control)) << control;
    for (const char* frame : kFrame) EXPECT_FALSE(visible(after, frame)) << frame;
    for (const char* label : c.hiddenLabels) EXPECT_TRUE(visible(after, label)) << label;
    for (const char* entry : c.entries) {
      EXPECT_EQ(textOf(after, entry), textOf(before, entry)) << entry;
      EXPECT_TRUE(visible(after, entry)) << entry;
    }
    EXPECT_TRUE(enabled(after, c.lowerShow));
    for (std::size_t i = 0; i < c.panels.size(); ++i) {
      const QJsonObject drawn = run.nth("panel", static_cast<int>(i));
      const QJsonObject back = run.nth("panel", static_cast<int>(i + c.panels.size()));
      // More than one op means the panel holds more than its clear, so the equality below compares
      // real drawings.
      EXPECT_GT(drawn["ops"].toArray().size(), 1) << c.panels[i];
      EXPECT_EQ(back, drawn) << c.panels[i];
    }
  }
}

TEST(Pages, ScrolledPositionIsKeptUntilTheProgramEnds) {
  for (const HelpPage& c : kHelpPages) {
    SCOPED_TRACE(c.pageMenu);
    // Leave by "&Return", then by reopening another screen from "&Type of box": the page
    // comes back where it was left both times.
    const std::string script = std::string("menu ") + c.screenMenu + "\nmenu " + c.pageMenu +
                               "\nscroll " + c.scroll + " -250\ndump\nclick " + c.returnButton +
                               "\nmenu " + c.pageMenu + "\ndump\nmenu mnuinf\nmenu mnufin\nmenu " +
                               c.screenMenu + "\nmenu " + c.pageMenu + "\ndump\n";
    const ScriptRun run = runScript(script);
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    // top = value × factor, in twips, stored in single precision.
    const double expected = static_cast<float>(-250 * c.factor);
    // The three dumps are taken after scrolling, after Return and reopening, and after switching
    // screens and reopening. The page must be at the same top in all three.
    for (int n = 0; n < 3; ++n) {
      EXPECT_DOUBLE_EQ(top(run.nth("screenMode", n), c.page), expected) << n;
      EXPECT_TRUE(visible(run.nth("screenMode", n), c.page)) << n;
    }
  }
}

TEST(Pages, ScrollBarRunsFromTheDesignTopToTheBottomBand) {
  for (const HelpPage& c : kHelpPages) {
    SCOPED_TRACE(c.pageMenu);
    // Far beyond either end the bar stops at its range, as a user's thumb does.
    const ScriptRun run =
        runScript(std::string("menu ") + c.screenMenu + "\nmenu " + c.pageMenu + "\nscroll " +
                  c.scroll + " -30000\ndump\nscroll " + c.scroll + " 30000\ndump\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    // −30000 pins the bar at its lowest end. Top + height then lands at 9960 to within one step;
    // for mode 1 that puts top near 9960 − 26551 = −16591.
    const double bottomEdge = top(run.nth("screenMode", 0), c.page) + c.height;
    EXPECT_NEAR(bottomEdge, 9960.0, c.factor);
    // The page's design tops are 135 and 490 twips: one step of the bar around them.
    const double designTop = c.mode == 1 ? 135 : 490;
    EXPECT_NEAR(top(run.nth("screenMode", 1), c.page), designTop, c.factor);
  }
}

TEST(Pages, ChoosingAModelScreenFromAPageHidesThePage) {
  struct Case {
    const char* from;
    const char* page;
    const char* to;
    int mode;
    std::vector<const char*> shown;
  };
  // Each case opens a page and then picks another model screen from the menu. The page and all its
  // controls must vanish, and the target screen's controls must show.
  const std::vector<Case> cases = {
      {"mnuinf", "mnuinfinitas", "mnubidimensional", 3, {"Picture6", "Picture8", "Text39"}},
      {"mnufin", "mnufinitas", "mnuinf", 1, {"Picture1", "Text34", "Text15"}},
      {"mnubidimensional", "mnubidimensionais", "mnufin", 2, {"Picture1", "Text49", "Text7"}},
      {"mnuinf", "mnuconstants", "mnuinf", 1, {"Picture1", "Text34", "Text43"}},
      {"mnubidimensional", "mnuconstants", "mnufin", 2, {"Picture3", "Text47", "Text48"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.page) + " to " + c.to);
    const ScriptRun run = runScript(std::string("menu ") + c.from + "\nmenu " + c.page + "\nmenu " +
                                    c.to + "\ndump\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QJsonObject dump = run.lastDump();
    EXPECT_EQ(dump["screenMode"].toInt(), c.mode);
    for (const char* control : kPageControls) EXPECT_FALSE(visible(dump, control)) << control;
    for (const char* frame : kFrame) EXPECT_FALSE(visible(dump, frame)) << frame;
    for (const char* control : c.shown) EXPECT_TRUE(visible(dump, control)) << control;
  }
}

TEST(Pages, ModelScreenOpenedFromAPageIsReset) {
  const ScriptRun run = runScript(
      "menu mnuinf\ntype Text2 2\ntype Text4 1\ntype Text6 1\nclick Command1\n"
      "menu mnuinfinitas\nmenu mnuinf\ndump\nops Picture1\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
  // Opening the screen again from the page resets it instead of restoring it: the entry is blank,
  // Command2 is disabled, and Picture1 holds only its clear. Return, by contrast, restores the
  // screen.
  EXPECT_EQ(run.control("Text2")["text"].toString(), " ");
  EXPECT_FALSE(run.control("Command2")["enabled"].toBool());
  const QJsonArray ops = run.ops("Picture1");
  ASSERT_EQ(ops.size(), 1);
  EXPECT_EQ(ops[0].toObject()["op"].toString(), "clear");
}

TEST(Pages, OnlyTheShownPagesOwnHelpItemIsEnabled) {
  struct Case {
    const char* screen;
    const char* page;
    const char* enabledItem;
  };
  const std::vector<Case> cases = {
      {"mnuinf", "mnuinfinitas", "mnuinfinitas"},
      {"mnufin", "mnufinitas", "mnufinitas"},
      {"mnubidimensional", "mnubidimensionais", "mnubidimensionais"},
      {"mnuinf", "mnuconstants", "mnuconstants"},
      {"mnufin", "mnuconstants", "mnuconstants"},
      {"mnubidimensional", "mnuconstants", "mnuconstants"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.screen) + " " + c.page);
    // The page's own item chosen a second time repeats its handler and changes nothing.
    const ScriptRun run = runScript(std::string("menu ") + c.screen + "\nmenu " + c.page +
                                    "\ndump\nmenu " + c.page + "\ndump\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QJsonObject first = run.nth("screenMode", 0);
    for (const char* item : kHelpItems) {
      // Exactly one help item is enabled: the page's own.
      EXPECT_EQ(menuEnabled(first, item), std::string(item) == c.enabledItem) << item;
    }
    // The model-screen items and mnusair stay enabled while a page is shown.
    for (const char* item : {"mnupoco", "mnuinf", "mnufin", "mnubidimensional", "mnusair"}) {
      EXPECT_TRUE(menuEnabled(first, item)) << item;
    }
    // The second dump must equal the first in every field.
    EXPECT_EQ(run.nth("screenMode", 1), first);
  }
}

TEST(Pages, HelpItemsOfOtherScreensDoNothingWhileAPageIsShown) {
  const ScriptRun run =
      runScript("menu mnuinf\nmenu mnuinfinitas\nmenu mnufinitas\nmenu mnuconstants\ndump\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
  // Neither mnufinitas nor mnuconstants replaces the infinite page that is already shown.
  EXPECT_TRUE(run.control("Picture9")["visible"].toBool());
  EXPECT_FALSE(run.control("Picture10")["visible"].toBool());
  EXPECT_FALSE(run.control("Picture18")["visible"].toBool());
}

TEST(Pages, ConstantsPageShowsTheReturnOfTheScreenItWasOpenedFrom) {
  struct Case {
    const char* screen;
    const char* returnButton;
    std::vector<const char*> hiddenLabels;
  };
  const std::vector<Case> cases = {
      {"mnuinf", "Command7", {"Text34", "Text35", "Text36", "Text37", "Text43"}},
      {"mnufin", "Command8", {"Text34", "Text36", "Text47", "Text48", "Text49"}},
      {"mnubidimensional", "Command9", {"Text39", "Text40", "Text41", "Text44", "Text45"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    const ScriptRun run =
        runScript(std::string("menu ") + c.screen + "\nmenu mnuconstants\ndump\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_TRUE(run.control("Picture18")["visible"].toBool());
    // Only the Return of the screen the page came from is visible. The constants page shows no
    // scroll bar.
    for (const char* button : {"Command7", "Command8", "Command9"}) {
      EXPECT_EQ(run.control(button)["visible"].toBool(), std::string(button) == c.returnButton)
          << button;
    }
    for (const char* bar : {"VScroll1", "VScroll2", "VScroll3"}) {
      EXPECT_FALSE(run.control(bar)["visible"].toBool()) << bar;
    }
    for (const char* label : c.hiddenLabels) {
      EXPECT_FALSE(run.control(label)["visible"].toBool()) << label;
    }
  }
}

TEST(Pages, ConstantsPageFromTheTwoDimensionalScreenReturnsWithItsSurfaces) {
  const ScriptRun run = runScript(
      "menu mnubidimensional\ntype Text4 2\ntype Text8 1\nclick Command5\n"
      "type Text12 1\ntype Text16 2\nclick Command6\nops Picture6\nops Picture7\nops Picture8\n"
      "menu mnuconstants\nclick Command9\ndump\nops Picture6\nops Picture7\nops Picture8\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
  EXPECT_EQ(run.lastDump()["screenMode"].toInt(), 3);
  EXPECT_FALSE(run.control("Picture18")["visible"].toBool());
  EXPECT_FALSE(run.control("Command9")["visible"].toBool());
  EXPECT_TRUE(run.control("Text39")["visible"].toBool());
  EXPECT_EQ(run.control("Text4")["text"].toString(), " 2");
  EXPECT_EQ(run.control("Text16")["text"].toString(), " 2");
  EXPECT_TRUE(run.control("Command6")["enabled"].toBool());
  // After Return, only the help item of the two-dimensional screen is enabled.
  EXPECT_TRUE(run.menu("mnubidimensionais")["enabled"].toBool());
  EXPECT_FALSE(run.menu("mnuinfinitas")["enabled"].toBool());
  // Panel outputs 3 to 5 are the same panels redrawn after Return, and each must match its earlier
  // output 0 to 2.
  for (int i = 0; i < 3; ++i) {
    EXPECT_GT(run.nth("panel", i)["ops"].toArray().size(), 10) << i;
    EXPECT_EQ(run.nth("panel", i + 3), run.nth("panel", i)) << i;
  }
}

}  // namespace
}  // namespace quellor::e2e
