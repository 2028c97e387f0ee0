// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The command line as a user, a desktop or a script meets it: the program's own options,
// Qt's options passed on to the toolkit, and what happens without a display.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include "e2e/script_runner.h"

namespace quellor::e2e {
namespace {

struct Outcome {
  int exitCode = -1;
  QString out;
  QString err;
};

// Runs the program with `arguments` and `input` on standard input. With `display`
// false no display variable is passed on, as on a server or in a terminal login.
Outcome runQuellor(const QStringList& arguments, const QByteArray& input = {},
                   bool display = true) {
  ProgramSetup setup;
  setup.arguments = arguments;
  setup.withoutDisplay = !display;
  const ProgramOutcome run = runProcess(input.toStdString(), setup);
  return {run.exitCode, QString::fromUtf8(run.out), run.err};
}

TEST(CommandLine, VersionNeedsNoDisplay) {
  for (const bool display : {true, false}) {
    const Outcome run = runQuellor({QStringLiteral("--version")}, {}, display);
    EXPECT_EQ(run.exitCode, 0) << display;
    EXPECT_EQ(run.out, QStringLiteral("quellor " QUELLOR_VERSION "\n")) << display;
    // Without a display the toolkit's remarks on its stand-in platform are not shown.
    if (!display) {
      EXPECT_EQ(run.err, QString());
    }
  }
}

TEST(CommandLine, HelpListsTheOptionsAndHelpAllQtsOwn) {
  const Outcome help = runQuellor({QStringLiteral("--help")}, {}, false);
  EXPECT_EQ(help.exitCode, 0);
  for (const char* listed : {"-h, --help", "--help-all", "-v, --version", "--script <FILE>",
                             "Script commands:", "  dump ", "Exit status:"}) {
    EXPECT_TRUE(help.out.contains(QLatin1String(listed))) << listed;
  }
  const Outcome all = runQuellor({QStringLiteral("--help-all")}, {}, false);
  EXPECT_EQ(all.exitCode, 0);
  for (const char* listed : {"--script <FILE>", "--platform", "--reverse", "--qwindowgeometry"}) {
    EXPECT_TRUE(all.out.contains(QLatin1String(listed))) << listed;
  }
}

// Qt's options reach the toolkit: they are neither refused nor taken for the program's own
// (-reverse is not -r -e -v ...), and the script still runs.
TEST(CommandLine, QtOptionsArePassedToTheToolkit) {
  const std::vector<QStringList> cases = {
      {"-style", "fusion"},
      {"-reverse"},
      {"-platform", "offscreen"},
      {"--platform", "offscreen"},
      {"-style", "fusion", "-reverse", "-qwindowtitle", "Box"},
  };
  for (const QStringList& qtOptions : cases) {
    SCOPED_TRACE(qtOptions.join(' ').toStdString());
    const Outcome run =
        runQuellor(qtOptions + QStringList{"--script", "-"}, "menu mnuinf\ndump\n", false);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QLatin1String("\"screenMode\":1")))
        << run.out.left(200).toStdString();
  }
}

// -reverse lays the window out from right to left: the menu bar's first menu moves to
// the right-hand end, so the window's picture changes.
TEST(CommandLine, ReverseMirrorsTheMenuBar) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  std::vector<QImage> pictures;
  for (const QStringList& options : {QStringList{}, QStringList{"-reverse"}}) {
    const QString file = dir.filePath(QStringLiteral("w%1.png").arg(pictures.size()));
    const Outcome run =
        runQuellor(options + QStringList{"--script", "-"}, ("save window " + file + "\n").toUtf8());
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    pictures.push_back(QImage(file).convertToFormat(QImage::Format_RGB32));
    ASSERT_FALSE(pictures.back().isNull());
  }
  ASSERT_EQ(pictures[0].size(), pictures[1].size());
  // The menu bar is the strip above the dark-blue canvas; its left quarter holds the
  // first menu's caption in the usual direction and is blank when reversed.
  const QImage& plain = pictures[0];
  const QImage& reversed = pictures[1];
  const QRgb blank = plain.pixel(plain.width() - 2, 2);
  int plainMarks = 0;
  int reversedMarks = 0;
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < plain.width() / 4; ++x) {
      plainMarks += plain.pixel(x, y) != blank;
      reversedMarks += reversed.pixel(x, y) != blank;
    }
  }
  EXPECT_GT(plainMarks, 20);
  EXPECT_LT(reversedMarks, plainMarks / 4);
}

TEST(CommandLine, BadArgumentsAreUsageErrors) {
  const std::pair<QStringList, const char*> cases[] = {
      {{"--bogus"}, "unknown option 'bogus'"},
      {{"stray"}, "unknown argument 'stray'"},
      {{"--script"}, "--script"},
      {{"--script", "-", "--script", "-"}, "--script given twice"},
      {{"-reverse", "--bogus"}, "unknown option 'bogus'"},
  };
  for (const auto& [arguments, message] : cases) {
    SCOPED_TRACE(arguments.join(' ').toStdString());
    const Outcome run = runQuellor(arguments, {}, false);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_TRUE(run.err.contains(QLatin1String(message))) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QLatin1String("Usage:"))) << run.err.toStdString();
  }
}

TEST(CommandLine, WithoutADisplayTheWindowIsNotOpenedAndTheAlternativesAreNamed) {
  const Outcome run = runQuellor({}, {}, false);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(run.err.contains(QLatin1String("no display"))) << run.err.toStdString();
  EXPECT_TRUE(run.err.contains(QLatin1String("--script"))) << run.err.toStdString();
}

TEST(AboutScript, TheScriptModeSeesTheAboutBox) {
  const ScriptRun run = runScript("menu mnuabout\ndump\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
  EXPECT_TRUE(run.menu("mnuabout")["enabled"].toBool());
  EXPECT_EQ(run.menu("mnuabout")["caption"].toString(), QStringLiteral("&About Quellor"));
  const QJsonArray messages = run.lastDump()["messages"].toArray();
  ASSERT_EQ(messages.size(), 1);
  const QJsonObject box = messages[0].toObject();
  EXPECT_EQ(box["title"].toString(), QStringLiteral("About Quellor"));
  EXPECT_TRUE(box["text"].toString().startsWith(QStringLiteral("Quellor " QUELLOR_VERSION)));
  EXPECT_TRUE(box["text"].toString().contains(QStringLiteral("GPL-3.0-or-later")));
  EXPECT_EQ(box["icon"].toString(), QStringLiteral("information"));
  EXPECT_EQ(box["buttons"].toString(), QStringLiteral("ok"));
}

}  // namespace
}  // namespace quellor::e2e
