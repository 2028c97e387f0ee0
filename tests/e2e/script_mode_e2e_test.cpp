// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The script language and the script mode's honesty about what it could not do:
// lost output, unreadable scripts, repeated arguments.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <string>

#include "app/script/exit_status.h"
#include "e2e/script_runner.h"

namespace quellor::e2e {
namespace {

// Error messages go to a terminal: short, and without a byte that a terminal acts on.
void expectPrintableAndShort(const QString& errors) {
  // The length is counted in UTF-8 bytes, not in characters.
  const QByteArray bytes = errors.toUtf8();
  EXPECT_LT(bytes.size(), 400) << bytes.left(400).toStdString();
  // Bytes at 0x80 and above pass, so UTF-8 text in a message is allowed. Tab, carriage return,
  // escape and DEL all fail the check.
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    EXPECT_TRUE(byte == '\n' || (byte >= 0x20 && byte != 0x7F)) << "raw byte " << int(byte);
  }
}

TEST(ScriptLanguage, WordsBlanksCommentsAndTheTextOfType) {
  struct Case {
    const char* what;
    std::string script;
    int exitCode;
    std::string expected;  // exit 0: the text of Text2 in the last dump; else in the message
  };
  // 32767 characters is the most an entry accepts; the next case adds one more character and
  // expects exit 2 with the limit named.
  const std::string longest(32767, '7');
  const Case cases[] = {
      {"byte-order mark at the start", "\xEF\xBB\xBFmenu mnuinf\ntype Text2 3\ndump\n", 0, "3"},
      {"tabs and runs of blanks", "menu\t \tmnuinf\ntype \t Text2\t3\ndump\n", 0, "3"},
      {"trailing blanks and comments after commands",
       "menu mnuinf  # open\t\ntype Text2 5\nanswer cancel # for later \ndump   # look\n", 0, "5"},
      {"scroll with a comment",
       "menu mnuinf\nmenu mnuinfinitas\nscroll VScroll1\t-40 # down\ndump\n", 0, " "},
      {"type keeps the rest verbatim, # and trailing blanks too",
       "menu mnuinf\ntype Text2  3 # not a comment\t \ndump\n", 0, " 3 # not a comment\t "},
      {"CR LF line ends", "menu mnuinf\r\ntype Text2 4\r\ndump\r\n", 0, "4"},
      {"the longest text an entry holds", "menu mnuinf\ntype Text2 " + longest + "\ndump\n", 0,
       longest},
      {"one character more", "menu mnuinf\ntype Text2 " + longest + "7\ndump\n", 2,
       "line 2: the text for 'Text2' is 32768 characters long; an entry holds at most 32767"},
      {"# inside a word", "menu mnuinf#x\n", 2, "no menu item named 'mnuinf#x'"},
      {"a word too many", "dump\nmenu mnuinf now # really\n", 2,
       "line 2: unexpected text 'now' after 'mnuinf'"},
      {"control bytes are escaped", "menu \x1b[2J\x07\x7f\n", 2,
       "no menu item named '\\x1b[2J\\x07\\x7f'"},
      {"a byte-order mark later is shown",
       "dump\n\xEF\xBB\xBF"
       "dump\n",
       2, "line 2: unknown command '\\u{feff}dump'"},
      {"bytes that are not UTF-8", "menu \xff\xfe\xC3\n", 2, "'\\xff\\xfe\\xc3'"},
      {"a backslash is doubled", "click A\\x41\n", 2, "no button named 'A\\\\x41'"},
      {"a ten-megabyte word is cut", "menu " + std::string(10'000'000, 'x') + "\n", 2,
       "'" + std::string(60, 'x') + "...'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ScriptRun run = runScript(c.script);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.errors.left(300).toStdString();
    if (c.exitCode == 0) {
      EXPECT_EQ(textOf(run.lastDump(), "Text2"), c.expected);
    } else {
      EXPECT_TRUE(run.lines.empty());
      EXPECT_TRUE(run.errors.contains(QString::fromStdString(c.expected)))
          << run.errors.left(300).toStdString();
      expectPrintableAndShort(run.errors);
    }
  }
}

TEST(ScriptLanguage, SaveTakesTheRestOfTheLineWithoutItsComment) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // A tab separates the command from the path. The path keeps its blank and the # inside the word,
  // and only the blank-led "# the upper panel" is dropped.
  const ScriptRun run = runScript("menu mnuinf\nsave Picture1\t" + dir.path().toStdString() +
                                  "/a b#1.png   # the upper panel\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
  EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("a b#1.png"))));
}

TEST(ScriptOutput, OutputThatCannotBeWrittenIsAFailureWithItsOwnStatus) {
  struct Case {
    const char* what;
    ProgramSetup setup;
    const char* reason;
  };
  // Opening /dev/full as standard output makes every write fail with ENOSPC.
  ProgramSetup full;
  full.standardOutputFile = QStringLiteral("/dev/full");
  ProgramSetup closed;
  // This runs in the child before the program starts, so the program finds descriptor 1 closed and
  // its writes fail with EBADF.
  closed.inChild = [] { close(STDOUT_FILENO); };
  const Case cases[] = {{"a full device", full, "No space left on device"},
                        {"a closed standard output", closed, "Bad file descriptor"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ScriptRun run = runProgram("menu mnuinf\ndump\nmenu mnufin\ndump\n", c.setup);
    EXPECT_EQ(run.exitCode, kExitOutputLost);
    EXPECT_TRUE(run.errors.contains(QLatin1String("line 2: cannot write the output")))
        << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains(QLatin1String(c.reason))) << run.errors.toStdString();
  }
}

// This script has no dump, so it writes nothing to standard output, and a closed descriptor 1 must
// not turn into a failure.
TEST(ScriptOutput, AScriptWithoutOutputNeedsNoStandardOutput) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ProgramSetup closed;
  closed.inChild = [] { close(STDOUT_FILENO); };
  const ScriptRun run =
      runProgram("menu mnuinf\nsave Picture1 " + dir.path().toStdString() + "/p.png\n", closed);
  EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
  // The 369 by 225 size shows the picture was written in full.
  EXPECT_EQ(QImage(dir.filePath(QStringLiteral("p.png"))).size(), QSize(369, 225));
}

TEST(ScriptCommandLine, ScriptsThatCannotBeReadAreUsageErrors) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString script = dir.filePath(QStringLiteral("s.txt"));
  {
    QFile file(script);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("dump\n");
  }
  struct Case {
    const char* what;
    ProgramSetup setup;
    const char* message;
  };
  ProgramSetup folder;
  // The script path is the scratch folder itself.
  folder.arguments = {QStringLiteral("--script"), dir.path()};
  ProgramSetup missing;
  missing.arguments = {QStringLiteral("--script"), dir.filePath(QStringLiteral("none.txt"))};
  ProgramSetup closedInput;
  // With standard input closed, the default "--script -" has nothing to read, and the message
  // quotes the name '-'.
  closedInput.inChild = [] { close(STDIN_FILENO); };
  ProgramSetup twice;
  // The same readable file is given twice, so only the repetition can be refused.
  twice.arguments = {QStringLiteral("--script"), script, QStringLiteral("--script"), script};
  const Case cases[] = {
      {"a directory", folder, "it is a directory"},
      {"a missing file", missing, "No such file or directory"},
      {"a closed standard input", closedInput, "cannot read the script '-'"},
      {"two scripts", twice, "--script given twice"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The "dump" on standard input is ignored when the arguments name a file. The empty output
    // shows that nothing ran.
    const ScriptRun run = runProgram("dump\n", c.setup);
    EXPECT_EQ(run.exitCode, kExitUsage);
    EXPECT_TRUE(run.lines.empty());
    EXPECT_TRUE(run.errors.contains(QLatin1String(c.message))) << run.errors.toStdString();
  }
}

TEST(ScriptCommandLine, HelpListsEveryExitStatus) {
  QProcess process;
  process.start(QStringLiteral(QUELLOR_EXE), {QStringLiteral("--help")});
  ASSERT_TRUE(process.waitForFinished(10000));
  const QString help = QString::fromUtf8(process.readAllStandardOutput());
  // Each status is looked for only after this header, so a number appearing earlier in the help
  // does not count.
  const qsizetype table = help.indexOf(QLatin1String("Exit status:"));
  ASSERT_GE(table, 0) << help.toStdString();
  for (const ExitStatusMeaning& entry : kExitStatuses) {
    // A table row starts on its own line with two blanks on each side of the number.
    const QString line = QStringLiteral("\n  %1  ").arg(static_cast<int>(entry.status));
    // indexOf returns -1 when the row is missing; the "greater than table" check also rejects a
    // match at the header itself.
    EXPECT_GT(help.indexOf(line, table), table) << "status " << entry.status;
  }
}

}  // namespace
}  // namespace quellor::e2e
