// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "e2e/script_runner.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QProcess>

namespace quellor::e2e {

// The default setup passes "--script -", so the script is read from standard input, and standard
// output is piped back to the test.
ScriptRun runScript(const std::string& script) {
  return runProgram(script, ProgramSetup{});
}

ProgramOutcome runProcess(const std::string& standardInput, const ProgramSetup& setup) {
  QProcess process;
  process.setProgram(QStringLiteral(QUELLOR_EXE));
  process.setArguments(setup.arguments);
  // The environment is built and set only when something changes; otherwise QProcess gives the
  // child the test's own environment.
  if (setup.withoutDisplay || !setup.environment.empty()) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (setup.withoutDisplay) {
      // QT_QPA_PLATFORM is dropped with the two display variables, so nothing tells Qt which
      // platform to use.
      for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        env.remove(QString::fromLatin1(name));
      }
    }
    // The listed pairs are applied after the display variables are removed, so a pair can put one
    // of them back.
    for (const auto& [name, value] : setup.environment) {
      if (value.isEmpty()) {
        env.remove(name);
      } else {
        env.insert(name, value);
      }
    }
    process.setProcessEnvironment(env);
  }
  if (!setup.standardOutputFile.isEmpty()) {
    process.setStandardOutputFile(setup.standardOutputFile);
  }
  if (setup.inChild) {
    // Qt calls the modifier in the child after fork and before exec, which is why it must not
    // change the environment.
    process.setChildProcessModifier(setup.inChild);
  }
  process.start();
  ProgramOutcome outcome;
  // Any failure here is non-fatal: the returned outcome keeps exit code -1 and empty output.
  if (!process.waitForStarted(10000)) {
    ADD_FAILURE() << "quellor did not start";
    return outcome;
  }
  process.write(standardInput.data(), static_cast<qint64>(standardInput.size()));
  // Closing the write channel gives the program end of input. Without it, a program reading the
  // script to its end would wait until the timeout.
  process.closeWriteChannel();
  // After 60 seconds the process is killed and the run counts as a failure.
  if (!process.waitForFinished(60000)) {
    process.kill();
    ADD_FAILURE() << "quellor " << setup.arguments.join(' ').toStdString() << " did not finish";
    return outcome;
  }
  // A crash or a killing signal gives -1, so it cannot pass as any exit status the program chose.
  outcome.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  outcome.out = process.readAllStandardOutput();
  outcome.err = QString::fromUtf8(process.readAllStandardError());
  return outcome;
}

ScriptRun runProgram(const std::string& script, const ProgramSetup& setup) {
  const ProgramOutcome outcome = runProcess(script, setup);
  ScriptRun run;
  run.exitCode = outcome.exitCode;
  run.errors = outcome.err;
  // Blank pieces are skipped, including the empty one after the final newline.
  for (const QByteArray& line : outcome.out.split('\n')) {
    if (line.trimmed().isEmpty()) {
      continue;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(line, &error);
    // A line that is not a JSON object fails the test but is dropped, and the remaining lines are
    // still read.
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
      ADD_FAILURE() << "not a JSON object: " << line.left(200).toStdString();
      continue;
    }
    run.lines.push_back(document.object());
  }
  return run;
}

QJsonObject ScriptRun::nth(const char* key, int n) const {
  std::vector<QJsonObject> matching;
  for (const QJsonObject& line : lines) {
    if (line.contains(QLatin1String(key))) {
      matching.push_back(line);
    }
  }
  // A negative n counts from the end: with 3 matches, -1 gives index 2 and -4 gives -1, which is
  // out of range.
  const int index = n < 0 ? static_cast<int>(matching.size()) + n : n;
  if (index < 0 || index >= static_cast<int>(matching.size())) {
    ADD_FAILURE() << "no output line number " << n << " with key " << key;
    return {};
  }
  return matching[static_cast<std::size_t>(index)];
}

// If there is no dump, nth has already failed and returned an empty object, so this yields an
// empty object too.
QJsonObject ScriptRun::control(const char* name) const {
  return lastDump()["controls"].toObject()[QLatin1String(name)].toObject();
}

QJsonObject ScriptRun::menu(const char* name) const {
  return lastDump()["menus"].toObject()[QLatin1String(name)].toObject();
}

// The search runs from the last line backwards, so the newest ops line for the panel wins.
QJsonArray ScriptRun::ops(const char* panel) const {
  for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
    if ((*it)["panel"].toString() == QLatin1String(panel)) {
      return (*it)["ops"].toArray();
    }
  }
  ADD_FAILURE() << "no ops line for " << panel;
  return {};
}

// Dump lines are recognised by their "screenMode" key, the same key lastDump uses.
std::vector<QJsonObject> dumps(const ScriptRun& run) {
  std::vector<QJsonObject> found;
  for (const QJsonObject& line : run.lines) {
    if (line.contains(QLatin1String("screenMode"))) {
      found.push_back(line);
    }
  }
  return found;
}

std::vector<QJsonArray> opsLines(const ScriptRun& run, const char* panel) {
  std::vector<QJsonArray> found;
  for (const QJsonObject& line : run.lines) {
    if (line["panel"].toString() == QLatin1String(panel)) {
      found.push_back(line["ops"].toArray());
    }
  }
  return found;
}

// A missing control or text gives an empty string, because absent JSON values convert to empty.
std::string textOf(const QJsonObject& dump, const char* control) {
  return dump["controls"]
      .toObject()[QLatin1String(control)]
      .toObject()["text"]
      .toString()
      .toStdString();
}

// A missing control or flag reads as not enabled.
bool enabled(const QJsonObject& dump, const char* control) {
  return dump["controls"].toObject()[QLatin1String(control)].toObject()["enabled"].toBool();
}

}  // namespace quellor::e2e
