// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/script/script_mode.h"

#include <unistd.h>

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QWidget>
#include <QWindow>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "app/export/panel_export.h"
#include "app/export/picture_file.h"
#include "app/paint/qt_painter.h"
#include "app/script/exit_status.h"
#include "app/script/message_text.h"
#include "app/script/script_grammar.h"
#include "app/script/scripted_window.h"
#include "app/script/window_dump.h"
#include "app/window/plot_panel.h"
#include "app/window/qt_controls.h"
#include "files/safe_file.h"
#include "plot/display_list.h"

namespace quellor {

namespace {

// A failure while running that has its own exit status.
struct RunError : std::runtime_error {
  RunError(ExitStatus exitStatus, const std::string& message)
      : std::runtime_error(message), status(exitStatus) {}
  ExitStatus status;
};

// A menu item works only when it and every menu above it are enabled.
bool menuItemWorks(QAction* action) {
  if (!action->isEnabled() || !action->isVisible()) {
    return false;
  }
  for (QObject* parent = action->parent(); parent != nullptr; parent = parent->parent()) {
    if (auto* menu = qobject_cast<QMenu*>(parent);
        menu != nullptr && !menu->menuAction()->isEnabled()) {
      return false;
    }
  }
  return true;
}

void save(ScriptedWindow& window, const Command& command) {
  const std::string& file = command.argument;
  std::optional<std::string> failure;
  if (command.target == "window") {
    // The pixels the person sees, not a fresh render: a drawing that never reached the
    // screen is missing here too.
    QWidget& top = window.topLevel();
    if (top.windowHandle() == nullptr || !top.isVisible()) {
      throw RunError(kExitCommandFailed, "the window is not on a screen");
    }
    // Below a device pixel ratio of 1 the toolkit paints every widget at its logical
    // size into the smaller buffer: what the screen holds is a corner of each drawing
    // over stale pixels, and no true picture of the window can be read back.
    if (const qreal ratio = top.windowHandle()->devicePixelRatio(); ratio < 1) {
      throw RunError(kExitCommandFailed,
                     "cannot write " + quotedFileNameForMessage(file) +
                         ": the window is not drawn right at a scale factor below 1 (here " +
                         QString::number(ratio).toStdString() +
                         "), so no picture of it can be read back; use a factor of 1 or more");
    }
    bool grabbed = false;
    withScreenPicture(top, [&](const Picture& screen) {
      grabbed = !screen.pixels().isNull();
      if (grabbed) {
        failure = savePicture(file, screen);
      }
    });
    if (!grabbed) {
      // On a screen, a grab fails only when its image cannot be allocated.
      throw RunError(kExitCommandFailed,
                     "cannot write " + quotedFileNameForMessage(file) +
                         ": there is not enough memory for a picture of the window, " +
                         std::to_string(top.width()) + " x " + std::to_string(top.height()) +
                         " pixels");
    }
  } else {
    failure = savePicture(file, panelPicture(*window.plotPanel(command.target)));
  }
  if (failure) {
    throw RunError(kExitCommandFailed, *failure);
  }
}

// Prints a panel through the printing path, to a PDF file written as safely as a save.
void print(ScriptedWindow& window, const Command& command) {
  QPrinter printer(QPrinter::HighResolution);
  if (auto failure = printPictureToFile(printer, command.argument,
                                        panelPicture(*window.plotPanel(command.target)))) {
    throw RunError(kExitCommandFailed, *failure);
  }
}

// Writes whole lines to the output descriptor and says why when it cannot.
void writeLine(int fd, std::string text) {
  text += '\n';
  if (const int error = writeAll(fd, text); error != 0) {
    throw RunError(kExitOutputLost,
                   std::string("cannot write the output: ") + std::strerror(error));
  }
}

// What the window's event loop does between two user actions: lay out and repaint
// what the action changed, and delete what was handed over for deletion. Left
// undone, the deferred work would pile up with every command.
void processEventsLikeTheWindow() {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

int runScript(ScriptedWindow& window, std::string_view script, int outputFd, std::ostream& err) {
  std::vector<Command> commands;
  int lineNumber = 0;
  try {
    commands = parseScript(window, script, lineNumber);
  } catch (const ScriptError& error) {
    err << "quellor: script line " << lineNumber << ": " << error.what() << '\n';
    return kExitUsage;
  }

  RecordingPrompt prompt;
  window.setPrompt(&prompt);
  window.setScripted(true);
  bool exited = false;
  const auto connection = window.onExitConfirmed([&exited] { exited = true; });
  int status = kExitSuccess;
  for (const Command& command : commands) {
    try {
      switch (command.verb) {
        case Verb::Menu:
          if (QAction* action = window.menuItem(command.target); menuItemWorks(action)) {
            action->trigger();
          }
          break;
        case Verb::Type:
          qobject_cast<QLineEdit*>(window.control(command.target))
              ->setText(toQString(command.argument));
          break;
        case Verb::Click: {
          auto* button = qobject_cast<QAbstractButton*>(window.control(command.target));
          if (button->isEnabled() && button->isVisibleTo(&window.topLevel())) {
            button->click();
          }
          break;
        }
        case Verb::Scroll:
          window.setScrollValue(command.target, command.value);
          break;
        case Verb::Answer:
          prompt.next = command.answer;
          break;
        case Verb::Dump:
          writeLine(outputFd, windowDumpJson(window, prompt.shown));
          prompt.shown.clear();
          break;
        case Verb::Ops:
          writeLine(outputFd, displayListJson(command.target.toStdString(),
                                              window.plotPanel(command.target)->list()));
          break;
        case Verb::Save:
          save(window, command);
          break;
        case Verb::Print:
          print(window, command);
          break;
        case Verb::Time:
          if (!window.setViewTime(command.time)) {
            throw RunError(kExitCommandFailed,
                           "'time' needs a superposition view on the screen (menu mnusupinf, "
                           "mnusupfin or mnusupbid)");
          }
          break;
        case Verb::Copy:
          writeLine(outputFd,
                    valueTableJson(command.target.toStdString(),
                                   window.plotPanel(command.target)->list().facts().values));
          break;
      }
    } catch (const RunError& error) {
      err << "quellor: script line " << command.line << ": " << error.what() << '\n';
      status = error.status;
      break;
    } catch (const std::exception& error) {
      err << "quellor: script line " << command.line << ": " << error.what() << '\n';
      status = kExitCommandFailed;
      break;
    }
    if (exited) {
      break;
    }
    processEventsLikeTheWindow();
  }
  QObject::disconnect(connection);
  window.setPrompt(nullptr);
  window.setScripted(false);
  return status;
}

std::optional<std::string> readScript(const char* path, std::string& text) {
  if (std::strcmp(path, "-") == 0) {
    return readWholeFile(STDIN_FILENO, text);
  }
  return readWholeFile(std::string_view(path), text);
}

}  // namespace quellor
