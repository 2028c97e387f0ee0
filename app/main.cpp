#include <QApplication>
#include <QMenuBar>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>

#include "app/form1.h"
#include "app/script_mode.h"

namespace {

constexpr const char* kUsage =
    "Usage: quellor [--script FILE]\n"
    "\n"
    "Quellor shows the stationary states of a particle in a box: two infinite walls,\n"
    "one finite wall, and a two-dimensional square box.\n"
    "\n"
    "Options:\n"
    "  --script FILE  drive the window without showing it, one command per line, and\n"
    "                 write the results as JSON Lines (FILE - reads standard input).\n"
    "                 Commands: menu NAME, type CONTROL TEXT, click CONTROL,\n"
    "                 scroll CONTROL VALUE, answer ok|cancel, dump, ops PANEL,\n"
    "                 save PANEL|window FILE.png|FILE.svg; # starts a comment.\n"
    "  --help         show this text and exit\n"
    "  --version      show the version and exit\n";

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
  std::cerr << "quellor: " << message << "\n\n" << kUsage;
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const char* scriptPath = nullptr;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::cout << kUsage;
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
      scriptPath = argv[++i];
    } else {
      return usageError("unknown argument '" + arg + "'");
    }
  }

  if (scriptPath != nullptr) {
    // The script mode never puts the window on a screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    std::ifstream file;
    const bool fromStdin = std::strcmp(scriptPath, "-") == 0;
    if (!fromStdin) {
      file.open(scriptPath);
      if (!file) {
        std::cerr << "quellor: cannot read script '" << scriptPath << "'\n";
        return 2;
      }
    }
    qInstallMessageHandler(quietPlatformMessages);
    QApplication app(argc, argv);
    quellor::Form1 window;
    window.resize(quellor::Form1::layoutSize() + QSize(0, window.menuBar()->sizeHint().height()));
    window.show();
    // The first paint, as on a screen, before the script starts.
    QCoreApplication::processEvents();
    return quellor::runScript(window, fromStdin ? std::cin : file, std::cout, std::cerr);
  }

  if (!hasDisplay()) {
    std::cerr << "quellor: there is no display to open the window on (neither DISPLAY nor "
                 "WAYLAND_DISPLAY is set).\n"
                 "Headless alternatives:\n"
                 "  xvfb-run -a quellor        run it on a virtual display\n"
                 "  quellor --script FILE      drive the window from a script (see --help)\n";
    return 1;
  }
  QApplication app(argc, argv);
  quellor::Form1 window;
  QObject::connect(&window, &quellor::Form1::exitConfirmed, &app,
                   [] { QCoreApplication::exit(0); });
  window.showMaximized();
  return app.exec();
}
