#include <unistd.h>

#include <QApplication>
#include <QMenuBar>
#include <cstdlib>
#include <iostream>
#include <string>

#include "app/exit_status.h"
#include "app/form1.h"
#include "app/message_text.h"
#include "app/script_mode.h"
#include "app/standard_streams.h"

namespace {

std::string usage() {
  return "Usage: quellor [--script FILE]\n"
         "\n"
         "Quellor shows the stationary states of a particle in a box: two infinite walls,\n"
         "one finite wall, and a two-dimensional square box.\n"
         "\n"
         "Options:\n"
         "  --script FILE  drive the window without showing it, one command per line, and\n"
         "                 write the results as JSON Lines (FILE - reads standard input)\n"
         "  --help         show this text and exit\n"
         "  --version      show the version and exit\n"
         "\n"
         "Script commands:\n" +
         quellor::scriptHelpText() +
         "\n"
         "Exit status:\n" +
         quellor::exitStatusText(2, 79);
}

bool hasDisplay() {
  const auto set = [](const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
  };
  return set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY");
}

// The offscreen platform reports what it cannot do (size hints, a runtime folder);
// none of it concerns a script, whose standard error is kept for its own messages.
void quietPlatformMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtFatalMsg || type == QtCriticalMsg) {
    std::cerr << message.toStdString() << '\n';
  }
}

int usageError(const std::string& message) {
  std::cerr << "quellor: " << message << "\n\n" << usage();
  return quellor::kExitUsage;
}

}  // namespace

int main(int argc, char** argv) {
  quellor::holdClosedStandardStreams();
  const char* scriptPath = nullptr;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::cout << usage();
      return 0;
    }
    if (arg == "--version") {
      std::cout << "quellor " << QUELLOR_VERSION << '\n';
      return 0;
    }
    if (arg == "--script") {
      if (i + 1 >= argc) {
        return usageError("--script needs a file name (or - for standard input)");
      }
      if (scriptPath != nullptr) {
        return usageError("--script given twice; one script per run");
      }
      scriptPath = argv[++i];
    } else {
      return usageError("unknown argument " + quellor::quotedForMessage(arg));
    }
  }

  if (scriptPath != nullptr) {
    // The script mode never puts the window on a screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    std::string script;
    if (const auto failure = quellor::readScript(scriptPath, script)) {
      std::cerr << "quellor: cannot read the script " << quellor::quotedForMessage(scriptPath)
                << ": " << *failure << '\n';
      return quellor::kExitUsage;
    }
    qInstallMessageHandler(quietPlatformMessages);
    QApplication app(argc, argv);
    quellor::Form1 window;
    window.resize(quellor::Form1::layoutSize() + QSize(0, window.menuBar()->sizeHint().height()));
    window.show();
    // The first paint, as on a screen, before the script starts.
    QCoreApplication::processEvents();
    return quellor::runScript(window, script, STDOUT_FILENO, std::cerr);
  }

  if (!hasDisplay()) {
    std::cerr << "quellor: there is no display to open the window on (neither DISPLAY nor "
                 "WAYLAND_DISPLAY is set).\n"
                 "Headless alternatives:\n"
                 "  xvfb-run -a quellor        run it on a virtual display\n"
                 "  quellor --script FILE      drive the window from a script (see --help)\n";
    return quellor::kExitNoDisplay;
  }
  QApplication app(argc, argv);
  quellor::Form1 window;
  QObject::connect(&window, &quellor::Form1::exitConfirmed, &app,
                   [] { QCoreApplication::exit(0); });
  window.showMaximized();
  return app.exec();
}
