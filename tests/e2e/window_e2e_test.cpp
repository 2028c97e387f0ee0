// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include "e2e/script_runner.h"

namespace quellor::e2e {
namespace {

// These four Help items stay disabled on the title screen. Each model screen enables only its own
// item and the constants page.
const char* const kHelpItems[] = {"mnuinfinitas", "mnufinitas", "mnubidimensionais",
                                  "mnuconstants"};

TEST(Window, StartsOnTheTitleScreenWithTheHelpItemsGreyedOut) {
  const ScriptRun run = runScript("dump\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
  EXPECT_EQ(run.lastDump()["screenMode"].toInt(), 0);
  EXPECT_EQ(run.lastDump()["cursor"].toString(), "normal");
  // Picture5 and Picture17 make up the title screen. The samples below come from the model screens
  // and the help page.
  EXPECT_TRUE(run.control("Picture5")["visible"].toBool());
  EXPECT_TRUE(run.control("Picture17")["visible"].toBool());
  for (const char* hidden :
       {"Picture1", "Picture6", "Text2", "Command1", "Picture9", "VScroll1", "Command7"}) {
    EXPECT_FALSE(run.control(hidden)["visible"].toBool()) << hidden;
  }
  for (const char* item : kHelpItems) {
    EXPECT_FALSE(run.menu(item)["enabled"].toBool()) << item;
  }
  for (const char* item :
       {"mnupoco", "mnuunidimensional", "mnuinf", "mnufin", "mnubidimensional", "mnusair"}) {
    EXPECT_TRUE(run.menu(item)["enabled"].toBool()) << item;
  }
}

// The captions as designed, each with a mnemonic letter (shown underlined) so that every
// item can be reached from the keyboard.
TEST(Window, MenuCaptionsAreLiteral) {
  // The leading spaces indent the submenu items, and the double space in the two-dimensional help
  // caption must be kept as it is.
  const ScriptRun run = runScript("dump\n");
  const std::pair<const char*, const char*> captions[] = {
      {"mnupoco", "&Type of box"},
      {"mnuunidimensional", " &one-dimensional box"},
      {"mnuinf", " two &infinite walls"},
      {"mnufin", " one &finite wall"},
      {"mnubidimensional", " &two-dimensional box"},
      {"mnusair", "&Exit"},
      {"mnuajuda", "&Help"},
      {"mnuinfinitas", " two &infinite walls"},
      {"mnufinitas", " one &finite wall"},
      {"mnubidimensionais", " two-&dimensional  box"},
      {"mnuconstants", " Useful &Constants"},
  };
  for (const auto& [item, caption] : captions) {
    EXPECT_EQ(run.menu(item)["caption"].toString().toStdString(), caption) << item;
  }
}

TEST(Window, DisabledMenuItemsDoNothing) {
  const ScriptRun run = runScript("menu mnuinfinitas\nmenu mnuconstants\ndump\n");
  // After both clicks the title picture is still shown, and neither the help page (Picture9) nor
  // the constants page (Picture18) has appeared.
  EXPECT_TRUE(run.control("Picture5")["visible"].toBool());
  EXPECT_FALSE(run.control("Picture9")["visible"].toBool());
  EXPECT_FALSE(run.control("Picture18")["visible"].toBool());
}

// mode is the expected screenMode and ownHelp is the one Help item that screen enables. lowerShow
// is the button that must start disabled, and blanks are entries reset to a single space.
struct ScreenCase {
  const char* menu;
  int mode;
  const char* ownHelp;
  const char* lowerShow;
  std::vector<const char*> shown;
  std::vector<const char*> hidden;
  std::vector<const char*> blanks;
};

TEST(Window, EachModelScreenShowsItsOwnSet) {
  const std::vector<ScreenCase> cases = {
      {"mnuinf",
       1,
       "mnuinfinitas",
       "Command2",
       {"Picture1", "Picture2", "Picture3", "Picture4", "Text1", "Text15", "Text3", "Text34",
        "Text35", "Text23", "Text27", "Command1", "Command2", "Text43"},
       {"Picture6", "Picture8", "Text7", "Text8", "Text38", "Text30", "Text31", "Text19", "Text25",
        "Text47", "Command3", "Command5", "Picture5", "Picture17", "Text46"},
       {"Text2", "Text4", "Text6", "Text10", "Text12", "Text14", "Text16", "Text23", "Text24",
        "Text26", "Text27"}},
      {"mnufin",
       2,
       "mnufinitas",
       "Command4",
       {"Picture1", "Picture4", "Text38", "Text50", "Text7", "Text29", "Text8", "Text19", "Text25",
        "Text28", "Text47", "Text48", "Text49", "Command3", "Command4"},
       {"Text1", "Text15", "Text30", "Picture6", "Command1", "Command6", "Text39"},
       {"Text2", "Text4", "Text6", "Text8", "Text10", "Text12", "Text14", "Text16", "Text23",
        "Text24", "Text25", "Text26", "Text27", "Text28"}},
      {"mnubidimensional",
       3,
       "mnubidimensionais",
       "Command6",
       {"Picture6", "Picture7", "Picture8", "Text30", "Text31",   "Text32",  "Text33",
        "Text4",    "Text8",    "Text12",   "Text16", "Text39",   "Text40",  "Text41",
        "Text42",   "Text43",   "Text44",   "Text45", "Command5", "Command6"},
       {"Picture1", "Picture3", "Text2", "Text6", "Text3", "Text7", "Text15", "Text17", "Text23",
        "Text34", "Command1", "Command4"},
       {"Text4", "Text8", "Text12", "Text16"}},
  };
  for (const ScreenCase& c : cases) {
    SCOPED_TRACE(c.menu);
    // Coming from another screen, so the reset is tested against a different set.
    const ScriptRun run =
        runScript(std::string("menu mnufin\nmenu mnubidimensional\nmenu ") + c.menu + "\ndump\n");
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.lastDump()["screenMode"].toInt(), c.mode);
    for (const char* name : c.shown) {
      EXPECT_TRUE(run.control(name)["visible"].toBool()) << name;
    }
    for (const char* name : c.hidden) {
      EXPECT_FALSE(run.control(name)["visible"].toBool()) << name;
    }
    for (const char* name : c.blanks) {
      // A reset entry holds one space, not an empty string. An upper Show on the two-dimensional
      // screen instead leaves its lower entries empty.
      EXPECT_EQ(run.control(name)["text"].toString(), " ") << name;
    }
    for (const char* item : kHelpItems) {
      // Besides its own help item, every model screen enables the constants page.
      const bool expected = std::string(item) == c.ownHelp || std::string(item) == "mnuconstants";
      EXPECT_EQ(run.menu(item)["enabled"].toBool(), expected) << item;
    }
    EXPECT_FALSE(run.control(c.lowerShow)["enabled"].toBool());
  }
}

TEST(Window, ChoosingTheShownScreenAgainResetsIt) {
  const ScriptRun run = runScript(
      "menu mnuinf\ntype Text2 3\ntype Text4 1\ntype Text6 1\nclick Command1\ndump\n"
      "menu mnuinf\ndump\nops Picture1\nops Picture3\n");
  ASSERT_EQ(run.exitCode, 0);
  // The dump taken before the menu is chosen again shows that Command1 had enabled the lower Show.
  // The reset must disable it once more.
  const QJsonObject before = run.nth("screenMode", 0)["controls"].toObject();
  EXPECT_TRUE(before["Command2"].toObject()["enabled"].toBool());
  EXPECT_FALSE(run.control("Command2")["enabled"].toBool());
  EXPECT_EQ(run.control("Text2")["text"].toString(), " ");
  EXPECT_EQ(run.control("Text23")["text"].toString(), " ");
  for (const char* panel : {"Picture1", "Picture3"}) {
    const QJsonArray ops = run.ops(panel);
    // After the reset, each panel holds nothing but its clear op.
    ASSERT_EQ(ops.size(), 1) << panel;
    EXPECT_EQ(ops[0].toObject()["op"].toString(), "clear");
  }
}

TEST(Window, ConstantsPageFromTheFiniteWallReturnsWithEntriesIntact) {
  const ScriptRun run = runScript(
      "menu mnufin\ntype Text2 1\ntype Text4 1\ntype Text6 1\ntype Text8 4\nclick Command3\n"
      "ops Picture1\nmenu mnuconstants\ndump\nclick Command8\ndump\nops Picture1\n");
  ASSERT_EQ(run.exitCode, 0);
  // The dump taken while the constants page is open. Its Command8 leads back and Command7 is
  // hidden.
  const QJsonObject onPage = run.nth("screenMode", 0)["controls"].toObject();
  EXPECT_TRUE(onPage["Picture18"].toObject()["visible"].toBool());
  EXPECT_TRUE(onPage["Command8"].toObject()["visible"].toBool());
  EXPECT_FALSE(onPage["Command7"].toObject()["visible"].toBool());
  EXPECT_FALSE(onPage["Text34"].toObject()["visible"].toBool());
  EXPECT_EQ(run.lastDump()["screenMode"].toInt(), 2);
  EXPECT_FALSE(run.control("Picture18")["visible"].toBool());
  EXPECT_FALSE(run.control("Command8")["visible"].toBool());
  EXPECT_TRUE(run.control("Picture1")["visible"].toBool());
  EXPECT_TRUE(run.control("Text34")["visible"].toBool());
  EXPECT_EQ(run.control("Text8")["text"].toString(), onPage["Text8"].toObject()["text"].toString());
  EXPECT_TRUE(run.control("Command4")["enabled"].toBool());
  EXPECT_EQ(run.nth("panel", 0), run.nth("panel", 1));
}

TEST(Window, LowerShowStaysEnabledAcrossAHelpPage) {
  const ScriptRun run =
      runScript("menu mnuinf\nclick Command1\nmenu mnuinfinitas\nclick Command7\ndump\n");
  // Command1 was clicked, so the lower Show was enabled. Opening the help page and leaving it by
  // Command7 must not reset that.
  EXPECT_TRUE(run.control("Command2")["enabled"].toBool());
  EXPECT_TRUE(run.control("Command2")["visible"].toBool());
  EXPECT_FALSE(run.control("Picture9")["visible"].toBool());
  EXPECT_TRUE(run.menu("mnuinfinitas")["enabled"].toBool());
  EXPECT_TRUE(run.menu("mnuconstants")["enabled"].toBool());
}

TEST(Window, ExitAnsweredWithCancelChangesNothing) {
  const ScriptRun run = runScript(
      "menu mnuinf\ntype Text2 2\nclick Command1\ndump\nanswer cancel\nmenu mnusair\ndump\nops "
      "Picture1\n");
  ASSERT_EQ(run.exitCode, 0);
  const QJsonArray messages = run.lastDump()["messages"].toArray();
  ASSERT_EQ(messages.size(), 1);
  const QJsonObject box = messages[0].toObject();
  EXPECT_EQ(box["title"].toString(), "Exit");
  EXPECT_EQ(box["text"].toString(), "Confirm exit ?");
  EXPECT_EQ(box["icon"].toString(), "exclamation");
  EXPECT_EQ(box["buttons"].toString(), "okcancel");
  EXPECT_EQ(box["answer"].toString(), "cancel");
  QJsonObject before = run.nth("screenMode", 0);
  QJsonObject after = run.lastDump();
  // Apart from the recorded message box, the two dumps must be identical.
  before.remove("messages");
  after.remove("messages");
  EXPECT_EQ(before, after);
}

TEST(Window, ExitAnsweredWithOkEndsTheProgramAtOnce) {
  // With no answer line the box is accepted, so the program ends before the dump runs and prints
  // nothing.
  const ScriptRun run = runScript("menu mnusair\ndump\n");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_TRUE(run.lines.empty());
}

TEST(Window, TypeKeepsTheRestOfTheLineVerbatim) {
  const ScriptRun run =
      runScript("menu mnuinf\ntype Text2   7 \ntype Text4\ntype Text6 \xCE\xA8 x\ndump\n");
  EXPECT_EQ(run.control("Text2")["text"].toString(), "  7 ");
  EXPECT_EQ(run.control("Text4")["text"].toString(), "");
  EXPECT_EQ(run.control("Text6")["text"].toString(), QString::fromUtf8("\xCE\xA8 x"));
}

TEST(Window, HiddenOrDisabledButtonsIgnoreClicks) {
  // Command2 is disabled on a fresh screen; Command3 belongs to another screen.
  const ScriptRun run =
      runScript("menu mnuinf\nclick Command2\nclick Command3\ndump\nops Picture2\nops Picture1\n");
  // Each panel holds only its clear op, and Text10 keeps its reset space, so neither click did
  // anything.
  EXPECT_EQ(run.ops("Picture2").size(), 1);
  EXPECT_EQ(run.ops("Picture1").size(), 1);
  EXPECT_EQ(run.control("Text10")["text"].toString(), " ");
}

TEST(Script, BadLinesStopTheRunBeforeAnythingIsDone) {
  const std::pair<const char*, const char*> cases[] = {
      {"dump\nfrobnicate\n", "line 2"},
      {"dump\n# fine\n\nmenu mnunothing\n", "line 4"},
      {"type Picture1 3\n", "line 1"},
      {"click Text2\n", "line 1"},
      {"scroll VScroll1 ten\n", "line 1"},
      {"answer maybe\n", "line 1"},
      {"ops Text2\n", "line 1"},
      {"save Picture1 /tmp/x.jpg\n", "line 1"},
      {"dump now\n", "line 1"},
  };
  for (const auto& [script, where] : cases) {
    SCOPED_TRACE(script);
    const ScriptRun run = runScript(script);
    EXPECT_EQ(run.exitCode, 2);
    // The whole script is checked before it runs, so even the leading dump prints nothing.
    EXPECT_TRUE(run.lines.empty());
    EXPECT_TRUE(run.errors.contains(QLatin1String(where))) << run.errors.toStdString();
  }
}

TEST(Script, SavesPanelsAndTheWindowAsPngAndSvg) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string base = dir.path().toStdString();
  // The file format follows the extension: .png or .svg, for a panel or for the whole window.
  const ScriptRun run =
      runScript("menu mnuinf\nclick Command1\nsave Picture1 " + base + "/p1.png\nsave Picture3 " +
                base + "/p3.svg\nsave window " + base + "/w.png\nsave window " + base + "/w.svg\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
  const QImage panel(dir.filePath("p1.png"));
  EXPECT_EQ(panel.size(), QSize(369, 225));
  // A pixel near the corner shows the panel's pale yellow background rather than the drawing.
  EXPECT_EQ(panel.pixelColor(1, 1), QColor(255, 255, 192));
  EXPECT_FALSE(QImage(dir.filePath("w.png")).isNull());
  for (const char* svg : {"p3.svg", "w.svg"}) {
    QFile file(dir.filePath(svg));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << svg;
    EXPECT_TRUE(file.readAll().contains("<svg")) << svg;
  }
}

// Exit code 3 sets a failed save apart from a bad script, which gives 2. The dump before the save
// has already run, and the one after it never does.
TEST(Script, AFailedSaveStopsWithAMessageAndLeavesNoFile) {
  const ScriptRun run = runScript("dump\nsave window /nonexistent-folder/w.png\ndump\n");
  EXPECT_EQ(run.exitCode, 3);
  EXPECT_EQ(run.lines.size(), 1u);
  EXPECT_TRUE(run.errors.contains(QLatin1String("line 2"))) << run.errors.toStdString();
}

TEST(CommandLineExitStatus, HelpAndVersion) {
  // Both options print text containing the program name and succeed. They run the executable
  // directly because no script is involved.
  for (const char* option : {"--help", "--version"}) {
    QProcess process;
    process.start(QStringLiteral(QUELLOR_EXE), {QString::fromLatin1(option)});
    ASSERT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_TRUE(process.readAllStandardOutput().contains("quellor")) << option;
  }
  QProcess process;
  process.start(QStringLiteral(QUELLOR_EXE), {QStringLiteral("--bogus")});
  ASSERT_TRUE(process.waitForFinished(10000));
  // An unknown option fails with 2, the same code as a bad script line.
  EXPECT_EQ(process.exitCode(), 2);
}

}  // namespace
}  // namespace quellor::e2e
