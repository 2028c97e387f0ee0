// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <unistd.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QMenuBar>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

#include "app/language/language.h"
#include "app/script/exit_status.h"
#include "app/script/form1_script.h"
#include "app/script/message_text.h"
#include "app/script/script_mode.h"
#include "app/script/standard_streams.h"
#include "app/window/form1.h"
#include "app/window/window_style.h"

namespace {

// The program's own options. Qt's options (-style, -platform, -reverse, ...) are taken off
// the command line by QApplication and listed by --help-all.
struct CommandLine {
  QCommandLineParser parser;
  QCommandLineOption help{parser.addHelpOption()};
  QCommandLineOption version{parser.addVersionOption()};
  QCommandLineOption script{
      QStringLiteral("script"),
      QCoreApplication::translate("CommandLine",
                                  "Drive the window without showing it, one command per line, "
                                  "and write the results as JSON Lines (FILE - reads standard "
                                  "input)."),
      QStringLiteral("FILE")};

  QCommandLineOption language{
      QStringLiteral("language"),
      QCoreApplication::translate("CommandLine",
                                  "Speak the language CODE: pt_BR, es, de or en. Without it the "
                                  "window speaks the desktop's language and a script English."),
      QStringLiteral("CODE")};

  CommandLine() {
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine",
        "Quellor shows the stationary states of a particle in a box: two infinite walls,\none "
        "finite wall, and a two-dimensional square box."));
    // Qt's own options are words after one dash; ours are read the same way, so that
    // -reverse is never taken for -r -e -v ...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(script);
    parser.addOption(language);
  }

  std::string usage() const {
    return parser.helpText().toStdString() + "\n" +
           QCoreApplication::translate("CommandLine", "Script commands:").toStdString() + "\n" +
           quellor::scriptHelpText() + "\n" +
           QCoreApplication::translate("CommandLine", "Exit status:").toStdString() + "\n" +
           quellor::exitStatusText(2, 79);
  }
};

QStringList argumentList(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) {
    arguments << QString::fromLocal8Bit(argv[i]);
  }
  return arguments;
}

bool hasDisplay(int argc, char** argv) {
  const auto set = [](const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
  };
  // A platform named on the command line, in either of the forms Qt accepts.
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "-platform" || arg == "--platform") {
      return true;
    }
  }
  return set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY");
}

// Whether the command line asks for the window's geometry, in any of the forms Qt takes
// (-qwindowgeometry, and -geometry on X11; one or two dashes, or "=VALUE" attached).
bool asksForGeometry(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg.starts_with("--")) {
      arg.remove_prefix(1);
    }
    arg = arg.substr(0, arg.find('='));
    if (arg == "-qwindowgeometry" || arg == "-geometry") {
      return true;
    }
  }
  return false;
}

// The offscreen platform reports what it cannot do (size hints, a runtime folder);
// none of it concerns a script, whose standard error is kept for its own messages, nor
// the answer to --help or --version on a machine without a display.
void quietPlatformMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtFatalMsg || type == QtCriticalMsg) {
    std::cerr << message.toStdString() << '\n';
  }
}

const char* const kNoDisplayHelp =
    QT_TRANSLATE_NOOP("CommandLine",
                      "Headless alternatives:\n"
                      "  xvfb-run -a quellor        run it on a virtual display\n"
                      "  quellor --script FILE      drive the window from a script (see --help)\n");

// While the application object is made, a fatal message can only be the platform's:
// a display that is named but cannot be reached, or a platform that cannot start.
// That is no crash but the documented "no display".
QtMessageHandler messagesAfterStart = nullptr;
void platformFailureMeansNoDisplay(QtMsgType type, const QMessageLogContext& context,
                                   const QString& message) {
  if (type == QtFatalMsg) {
    // The platform has said why before this; its closing words would suggest a broken
    // installation.
    (void)message;
    std::cerr << "quellor: the window could not be opened: there is no display it can use.\n"
              << kNoDisplayHelp << std::flush;
    std::_Exit(quellor::kExitNoDisplay);
  }
  messagesAfterStart(type, context, message);
}

int usageError(const CommandLine& commandLine, const std::string& message) {
  std::cerr << "quellor: " << message << "\n\n" << commandLine.usage();
  return quellor::kExitUsage;
}

}  // namespace

int main(int argc, char** argv) {
  quellor::holdClosedStandardStreams();
  QCoreApplication::setApplicationName(QStringLiteral("quellor"));
  QCoreApplication::setApplicationVersion(QStringLiteral(QUELLOR_VERSION));
  QGuiApplication::setDesktopFileName(QStringLiteral(QUELLOR_APP_ID));

  // The platform is chosen before the application object exists, so the command line is
  // read once beforehand, Qt's options passing unread: the script mode never puts the
  // window on a screen, and without a display the program still answers --help and
  // --version and explains why it cannot open its window.
  const bool display = hasDisplay(argc, argv);
  const bool geometryGiven = asksForGeometry(argc, argv);
  bool scriptMode = false;
  QString requestedLanguage;
  {
    CommandLine early;
    early.parser.parse(argumentList(argc, argv));
    scriptMode = early.parser.isSet(early.script);
    requestedLanguage = early.parser.value(early.language);
  }
  if (scriptMode || !display) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietPlatformMessages);
  }
  if (scriptMode) {
    // Every write of the script mode checks its result: a closed reader or a size limit
    // on the output is reported as lost output, a limit during a save as a failed save,
    // instead of a signal ending the program.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
  }
  messagesAfterStart = qInstallMessageHandler(platformFailureMeansNoDisplay);
  QApplication app(argc, argv);
  qInstallMessageHandler(messagesAfterStart);
  QApplication::setWindowIcon(quellor::programIcon());
  // A script speaks English unless it asks for a language, so that what it reads back
  // never depends on the desktop it runs on.
  if (quellor::isLanguage(requestedLanguage)) {
    quellor::setLanguage(requestedLanguage);
  } else {
    quellor::setLanguage(scriptMode ? QStringLiteral("en") : quellor::systemLanguage());
  }

  // Qt's options are gone from the arguments now; what is left is ours.
  CommandLine commandLine;
  QCommandLineParser& parser = commandLine.parser;
  const QStringList arguments = QCoreApplication::arguments();
  if (!parser.parse(arguments)) {
    const QStringList unknown = parser.unknownOptionNames();
    return usageError(commandLine,
                      unknown.isEmpty()
                          ? parser.errorText().toStdString()
                          : QCoreApplication::translate("CommandLine", "unknown option %1")
                                .arg(QString::fromStdString(
                                    quellor::quotedForMessage(unknown.constFirst().toStdString())))
                                .toStdString());
  }
  if (!parser.positionalArguments().isEmpty()) {
    return usageError(commandLine,
                      QCoreApplication::translate("CommandLine", "unknown argument %1")
                          .arg(QString::fromStdString(quellor::quotedForMessage(
                              parser.positionalArguments().constFirst().toStdString())))
                          .toStdString());
  }
  if (parser.isSet(commandLine.language) &&
      !quellor::isLanguage(parser.value(commandLine.language))) {
    return usageError(
        commandLine,
        QCoreApplication::translate("CommandLine", "unknown language %1; one of pt_BR, es, de, en")
            .arg(QString::fromStdString(
                quellor::quotedForMessage(parser.value(commandLine.language).toStdString())))
            .toStdString());
  }
  if (parser.values(commandLine.script).size() > 1) {
    return usageError(commandLine, QCoreApplication::translate(
                                       "CommandLine", "--script given twice; one script per run")
                                       .toStdString());
  }
  if (parser.isSet(commandLine.help)) {
    std::cout << commandLine.usage();
    return quellor::kExitSuccess;
  }
  // --help-all (with Qt's options) and --version print and exit.
  parser.process(arguments);

  if (parser.isSet(commandLine.script)) {
    const std::string scriptPath = parser.value(commandLine.script).toStdString();
    std::string script;
    if (const auto failure = quellor::readScript(scriptPath.c_str(), script)) {
      std::cerr << QCoreApplication::translate("CommandLine",
                                               "quellor: cannot read the script %1: %2")
                       .arg(QString::fromStdString(quellor::quotedForMessage(scriptPath)),
                            QString::fromStdString(*failure))
                       .toStdString()
                << '\n';
      return quellor::kExitUsage;
    }
    quellor::Form1 window;
    window.resize(quellor::Form1::layoutSize() + QSize(0, window.menuBar()->sizeHint().height()));
    window.show();
    // The first paint, as on a screen, before the script starts.
    QCoreApplication::processEvents();
    quellor::Form1Script scripted(window);
    return quellor::runScript(scripted, script, STDOUT_FILENO, std::cerr);
  }

  if (!display) {
    std::cerr << QCoreApplication::translate(
                     "CommandLine",
                     "quellor: there is no display to open the window on (neither DISPLAY nor "
                     "WAYLAND_DISPLAY is set).")
                     .toStdString()
              << '\n'
              << QCoreApplication::translate("CommandLine", kNoDisplayHelp).toStdString();
    return quellor::kExitNoDisplay;
  }
  quellor::Form1 window;
  QObject::connect(&window, &quellor::Form1::exitConfirmed, &app,
                   [] { QCoreApplication::exit(0); });
  // A geometry asked for on the command line (Qt applies it to the first window shown)
  // wins over opening maximised.
  if (geometryGiven) {
    window.show();
  } else {
    window.showMaximized();
  }
  window.buildScreensAfterFirstPaint();
  return app.exec();
}
