// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace quellor::e2e {

// What one run of `quellor --script -` gave back.
struct ScriptRun {
  int exitCode = -1;
  std::vector<QJsonObject> lines;  // the JSON Lines of standard output, in order
  QString errors;                  // standard error

  // The n-th JSON line that has `key` (0 = first; -1 = last). Fails the test if absent.
  QJsonObject nth(const char* key, int n) const;
  // The last `dump` line, and a control or menu item in it.
  QJsonObject lastDump() const { return nth("screenMode", -1); }
  QJsonObject control(const char* name) const;
  QJsonObject menu(const char* name) const;
  // The ops of the last `ops` line for `panel`.
  QJsonArray ops(const char* panel) const;
};

// Runs the program in script mode with `script` on standard input.
ScriptRun runScript(const std::string& script);

// How to start the program for a test of its edges: its arguments, where its standard
// output goes (a pipe read by the test unless a file is named), and what to change in
// the child process before the program starts (limits, signals, closed streams).
// With `withoutDisplay` no display variable is passed on, as on a server or in a terminal
// login.
// `environment` sets variables for the program (an empty value removes one); the
// environment must never be changed in `inChild`, which may share the test's memory.
struct ProgramSetup {
  QStringList arguments = {QStringLiteral("--script"), QStringLiteral("-")};
  QString standardOutputFile;
  std::function<void()> inChild;
  bool withoutDisplay = false;
  std::vector<std::pair<QString, QString>> environment;
};

// One run of the program as it ended: its exit status (-1 when it did not end normally)
// and its standard output and error as they were written.
struct ProgramOutcome {
  int exitCode = -1;
  QByteArray out;
  QString err;
};
ProgramOutcome runProcess(const std::string& standardInput, const ProgramSetup& setup);

// The same with standard output read as JSON Lines.
ScriptRun runProgram(const std::string& standardInput, const ProgramSetup& setup);

// Every `dump` line, and the ops of every `ops` line for `panel`, in order.
std::vector<QJsonObject> dumps(const ScriptRun& run);
std::vector<QJsonArray> opsLines(const ScriptRun& run, const char* panel);
// A control's text in one dump, and whether it is enabled there.
std::string textOf(const QJsonObject& dump, const char* control);
bool enabled(const QJsonObject& dump, const char* control);

}  // namespace quellor::e2e
