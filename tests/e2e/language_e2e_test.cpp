// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The language through the script mode: English unless --language is given, whatever the
// desktop asks for; with it the window speaks that language and reads and writes the
// decimal comma, while the script's names and the JSON numbers stay as they are.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <string>

#include "e2e/ops_queries.h"
#include "e2e/script_runner.h"

namespace quellor::e2e {
namespace {

// The finite wall with U typed with a decimal comma, drawn, then looked at.
const char* const kCommaScript =
    "menu mnufin\n"
    "type Text2 1\n"
    "type Text4 5\n"
    "type Text6 1\n"
    "type Text8 2,5\n"
    "click Command3\n"
    "dump\n"
    "ops Picture1\n";

ScriptRun runWith(const QStringList& arguments,
                  std::vector<std::pair<QString, QString>> environment = {}) {
  ProgramSetup setup;
  setup.arguments = arguments;
  setup.environment = std::move(environment);
  return runProgram(kCommaScript, setup);
}

TEST(Language, AScriptSpeaksEnglishWhateverTheDesktopAsksFor) {
  const ScriptRun run = runWith({QStringLiteral("--script"), QStringLiteral("-")},
                                {{QStringLiteral("LANGUAGE"), QStringLiteral("de")},
                                 {QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8")}});
  ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
  // "2,5" reads as 2 in English, and is written back so.
  EXPECT_EQ(textOf(run.lastDump(), "Text8"), " 2");
  EXPECT_EQ(textOf(run.lastDump(), "Command3"), "Show");
  EXPECT_EQ(run.menu("mnupoco").value(QStringLiteral("caption")).toString(),
            QStringLiteral("&Type of box"));
}

TEST(Language, ReadsAndWritesTheDecimalCommaOfTheLanguageChosen) {
  for (const char* language : {"pt_BR", "es", "de"}) {
    SCOPED_TRACE(language);
    const ScriptRun run = runWith({QStringLiteral("--language"), QString::fromLatin1(language),
                                   QStringLiteral("--script"), QStringLiteral("-")});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QJsonObject dump = run.lastDump();
    // "2,5" is 2.5, written back and echoed with the comma; the control names stay.
    EXPECT_EQ(textOf(dump, "Text8"), " 2,5");
    EXPECT_EQ(textOf(dump, "Text25"), "2,5");
    // The drawing's numbers are JSON numbers; its printed texts use the comma.
    const QJsonArray ops = run.ops("Picture1");
    bool commaPrinted = false;
    for (const std::string& text : printedTexts(ops)) {
      commaPrinted = commaPrinted || text.find("2,5") != std::string::npos;
      EXPECT_EQ(text.find("2.5"), std::string::npos) << text;
    }
    EXPECT_TRUE(commaPrinted);
  }
}

TEST(Language, AnUnknownLanguageIsAUsageError) {
  ProgramSetup setup;
  setup.arguments = {QStringLiteral("--language"), QStringLiteral("xx"), QStringLiteral("--script"),
                     QStringLiteral("-")};
  const ProgramOutcome run = runProcess("dump\n", setup);
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_TRUE(run.err.contains(QLatin1String("unknown language"))) << run.err.toStdString();
  EXPECT_TRUE(run.out.isEmpty());
}

}  // namespace
}  // namespace quellor::e2e
