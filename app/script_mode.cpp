/*
 * Runs a script against Form1 in two passes. The first reads every line from the stream, drops
 * blank lines and lines whose first non-blank is '#', and turns each other line into a Command
 * checked against the window's names; the first bad line ends the run with status 2 before any
 * command runs. The second pass installs a ScriptedPrompt, so message boxes are answered from
 * `answer` commands and kept for `dump`, then runs the commands in order, writing JSON to `out`
 * and pictures through writePicture. A failing command ends the run with status 3, and a confirmed
 * exit ends it after that command.
 */
#include "app/script_mode.h"

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QSaveFile>
#include <QScrollBar>
#include <QSvgGenerator>
#include <charconv>
#include <optional>
#include <stdexcept>
#include <vector>

#include "app/form1.h"
#include "app/plot_panel.h"
#include "app/screen_grab.h"
#include "app/window_dump.h"
#include "plot/display_list.h"
#include "plot/qt_painter.h"

namespace quellor {

namespace {

enum class Verb { Menu, Type, Click, Scroll, Answer, Dump, Ops, Save };

// One parsed line: `target` keeps the name so that the run looks the object up again, and `line`
// is the number used in messages.
struct Command {
  Verb verb;
  int line;
  QString target;
  std::string argument;  // type: the text; save: the file name
  int value = 0;         // scroll: the value
  PromptAnswer answer = PromptAnswer::Ok;
};

struct ScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Answers the window's message boxes from the script and remembers them for `dump`.
class ScriptedPrompt final : public MessagePrompt {
 public:
  // A box with only an Ok button is answered Ok whatever `next` holds, yet it still resets `next`.
  // So after `answer cancel`, an Ok-only box followed by an Ok/Cancel box gives Ok to both.
  PromptAnswer ask(std::string_view prompt, std::string_view title, PromptIcon icon,
                   PromptButtons buttons) override {
    const PromptAnswer answer = buttons == PromptButtons::Ok ? PromptAnswer::Ok : next;
    shown.push_back({std::string(prompt), std::string(title), icon, buttons, answer});
    next = PromptAnswer::Ok;
    return answer;
  }

  PromptAnswer next = PromptAnswer::Ok;
  // Every box since the last `dump`, which clears it.
  std::vector<ShownMessage> shown;
};

// The explicit length is needed because a string_view need not end in NUL.
QString qstr(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

bool isSvg(const std::string& file) {
  return QString::fromStdString(file).endsWith(".svg", Qt::CaseInsensitive);
}
bool isPng(const std::string& file) {
  return QString::fromStdString(file).endsWith(".png", Qt::CaseInsensitive);
}

// Splits at single spaces only: the verb runs from the first non-blank to the next space, the
// target runs to the space after that, and the rest is everything after it, untrimmed. For "scroll
// vsb 40" the verb is "scroll", the target "vsb" and the rest "40". For "type e  hi" the rest is "
// hi". A tab between words stays inside the word.
Command parseLine(const Form1& window, std::string_view text, int lineNumber) {
  std::size_t pos = text.find_first_not_of(" \t");
  const std::size_t verbEnd = std::min(text.find(' ', pos), text.size());
  const std::string_view verbText = text.substr(pos, verbEnd - pos);
  pos = verbEnd < text.size() ? verbEnd + 1 : verbEnd;
  const std::size_t targetEnd = std::min(text.find(' ', pos), text.size());
  const std::string_view target = text.substr(pos, targetEnd - pos);
  const std::string_view rest =
      targetEnd < text.size() ? text.substr(targetEnd + 1) : std::string_view();
  // True whenever a space follows the target, even with nothing after it, so "menu m " with a
  // trailing space is refused.
  const bool hasRest = targetEnd < text.size();

  // Dump is only a starting value; every branch below either sets the verb or throws.
  Command command{Verb::Dump, lineNumber, qstr(target), {}, 0, PromptAnswer::Ok};
  const auto requireNoRest = [&] {
    if (hasRest) {
      throw ScriptError("unexpected text after '" + std::string(target) + "'");
    }
  };
  const auto requireTarget = [&](const char* what) {
    if (target.empty()) {
      throw ScriptError(std::string("'") + std::string(verbText) + "' needs " + what);
    }
  };

  if (verbText == "menu") {
    requireTarget("a menu item name");
    requireNoRest();
    if (window.menuItem(command.target) == nullptr) {
      throw ScriptError("no menu item named '" + std::string(target) + "'");
    }
    command.verb = Verb::Menu;
  } else if (verbText == "type") {
    requireTarget("an entry name and a text");
    if (qobject_cast<QLineEdit*>(window.control(command.target)) == nullptr) {
      throw ScriptError("no entry named '" + std::string(target) + "'");
    }
    command.verb = Verb::Type;
    // The text is kept verbatim, leading spaces included; an empty rest clears the entry.
    command.argument = std::string(rest);
  } else if (verbText == "click") {
    requireTarget("a button name");
    requireNoRest();
    if (qobject_cast<QAbstractButton*>(window.control(command.target)) == nullptr) {
      throw ScriptError("no button named '" + std::string(target) + "'");
    }
    command.verb = Verb::Click;
  } else if (verbText == "scroll") {
    requireTarget("a scroll bar name and a value");
    if (qobject_cast<QScrollBar*>(window.control(command.target)) == nullptr) {
      throw ScriptError("no scroll bar named '" + std::string(target) + "'");
    }
    const auto* first = rest.data();
    const auto* last = rest.data() + rest.size();
    // from_chars accepts a leading '-' but not '+' or blanks. "40 " fails because end != last, and
    // a value too large for int gives result_out_of_range.
    const auto [end, error] = std::from_chars(first, last, command.value);
    if (rest.empty() || error != std::errc() || end != last) {
      throw ScriptError("'scroll' needs a whole number, not '" + std::string(rest) + "'");
    }
    command.verb = Verb::Scroll;
  } else if (verbText == "answer") {
    // "answer" with no word gets the ok-or-cancel message, because its empty target matches
    // neither.
    requireNoRest();
    if (target == "ok") {
      command.answer = PromptAnswer::Ok;
    } else if (target == "cancel") {
      command.answer = PromptAnswer::Cancel;
    } else {
      throw ScriptError("'answer' takes ok or cancel");
    }
    command.verb = Verb::Answer;
  } else if (verbText == "dump") {
    // Only a word after the verb is refused; "dump " with a trailing space parses, since its
    // target is empty and nothing follows it.
    if (!target.empty()) {
      throw ScriptError("'dump' takes nothing after it");
    }
    command.verb = Verb::Dump;
  } else if (verbText == "ops") {
    requireTarget("a panel name");
    requireNoRest();
    if (window.plotPanel(command.target) == nullptr) {
      throw ScriptError("no drawing panel named '" + std::string(target) + "'");
    }
    command.verb = Verb::Ops;
  } else if (verbText == "save") {
    requireTarget("a panel name or 'window', and a file name");
    // "window" bypasses the panel lookup, so a panel with that name cannot be saved.
    if (command.target != "window" && window.plotPanel(command.target) == nullptr) {
      throw ScriptError("no drawing panel named '" + std::string(target) + "'");
    }
    command.argument = std::string(rest);
    // Only the suffix is checked here; writePicture picks the format from the same suffix.
    if (command.argument.empty() || !(isPng(command.argument) || isSvg(command.argument))) {
      throw ScriptError("'save' needs a file name ending in .png or .svg");
    }
    command.verb = Verb::Save;
  } else {
    throw ScriptError("unknown command '" + std::string(verbText) + "'");
  }
  return command;
}

// A menu item works only when it and every menu above it are enabled.
bool menuItemWorks(QAction* action) {
  if (!action->isEnabled() || !action->isVisible()) {
    return false;
  }
  // Walks up the QObject owners, testing each enclosing QMenu through its menuAction().
  for (QObject* parent = action->parent(); parent != nullptr; parent = parent->parent()) {
    if (auto* menu = qobject_cast<QMenu*>(parent);
        menu != nullptr && !menu->menuAction()->isEnabled()) {
      return false;
    }
  }
  return true;
}

// QSaveFile writes beside the target and replaces it only at commit(), so any throw here leaves
// the old file in place. Exactly one callback is used: `paint` for SVG, `image` for PNG.
void writePicture(const QString& file, const QSize& size,
                  const std::function<void(QPainter&)>& paint,
                  const std::function<QImage()>& image) {
  QSaveFile out(file);
  if (!out.open(QIODevice::WriteOnly)) {
    throw ScriptError("cannot write '" + file.toStdString() +
                      "': " + out.errorString().toStdString());
  }
  if (file.endsWith(".svg", Qt::CaseInsensitive)) {
    QSvgGenerator generator;
    generator.setOutputDevice(&out);
    generator.setSize(size);
    // The view box equals the size, so one SVG unit is one pixel.
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setTitle(QStringLiteral("Quellor"));
    QPainter painter(&generator);
    paint(painter);
    // The painter is ended before commit() so that the generator has written all of the SVG to
    // `out`.
    painter.end();
  } else if (!image().save(&out, "PNG")) {
    out.cancelWriting();
    throw ScriptError("cannot write '" + file.toStdString() + "'");
  }
  if (!out.commit()) {
    throw ScriptError("cannot write '" + file.toStdString() +
                      "': " + out.errorString().toStdString());
  }
}

void save(Form1& window, const Command& command) {
  const QString file = QString::fromStdString(command.argument);
  if (command.target == "window") {
    // The pixels the person sees, not a fresh render: a drawing that never reached the
    // screen is missing here too.
    const QImage screen = grabFromScreen(window);
    if (screen.isNull()) {
      throw ScriptError("the window is not on a screen");
    }
    // The SVG gets the logical size, so a 1600 x 1200 grab at a device pixel ratio of 2 is sized
    // 800 x 600, while the PNG keeps the full pixel image.
    const QSize size = screen.deviceIndependentSize().toSize();
    writePicture(
        file, size, [&](QPainter& painter) { painter.drawImage(QPoint(0, 0), screen); },
        [&] { return screen; });
    return;
  }
  // parseLine already refused names with no panel, so there is no null check here.
  const PlotPanel* panel = window.plotPanel(command.target);
  const DisplayList& list = panel->list();
  writePicture(
      file, QSize(list.widthPixels(), list.heightPixels()),
      [&](QPainter& painter) {
        // For SVG the background is filled before the display list is painted; the PNG comes from
        // renderDisplayList instead.
        painter.fillRect(QRect(0, 0, list.widthPixels(), list.heightPixels()), panel->look().back);
        paintDisplayList(painter, list, panel->look());
      },
      [&] { return renderDisplayList(list, panel->look()); });
}

}  // namespace

int runScript(Form1& window, std::istream& script, std::ostream& out, std::ostream& err) {
  std::vector<Command> commands;
  std::string line;
  int lineNumber = 0;
  while (std::getline(script, line)) {
    ++lineNumber;
    // Strips the CR of CR LF line ends so that it does not end up in the last word.
    if (!line.empty() && line.back() == '\r') {
      line.pop_back();
    }
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') {
      continue;
    }
    try {
      commands.push_back(parseLine(window, line, lineNumber));
    } catch (const ScriptError& error) {
      err << "quellor: script line " << lineNumber << ": " << error.what() << '\n';
      // Nothing has run and the window is untouched at this point, because no prompt or connection
      // is installed until every line has parsed.
      return 2;
    }
  }

  ScriptedPrompt prompt;
  window.setPrompt(&prompt);
  bool exited = false;
  const auto connection =
      QObject::connect(&window, &Form1::exitConfirmed, [&exited] { exited = true; });
  int status = 0;
  for (const Command& command : commands) {
    try {
      switch (command.verb) {
        case Verb::Menu:
          // A disabled or hidden item, like a disabled or hidden button below, is skipped silently
          // rather than failing the run.
          if (QAction* action = window.menuItem(command.target); menuItemWorks(action)) {
            action->trigger();
          }
          break;
        case Verb::Type:
          qobject_cast<QLineEdit*>(window.control(command.target))->setText(qstr(command.argument));
          break;
        case Verb::Click: {
          auto* button = qobject_cast<QAbstractButton*>(window.control(command.target));
          if (button->isEnabled() && button->isVisibleTo(&window)) {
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
          // Clearing after each dump means each dump lists only the boxes shown since the previous
          // one.
          out << windowDumpJson(window, prompt.shown) << '\n';
          prompt.shown.clear();
          break;
        case Verb::Ops:
          out << displayListJson(command.target.toStdString(),
                                 window.plotPanel(command.target)->list())
              << '\n';
          break;
        case Verb::Save:
          save(window, command);
          break;
      }
    } catch (const std::exception& error) {
      // Catches ScriptError from writePicture as well as any other std::exception a command
      // throws.
      err << "quellor: script line " << command.line << ": " << error.what() << '\n';
      status = 3;
      break;
    }
    if (exited) {
      break;
    }
  }
  out.flush();
  QObject::disconnect(connection);
  // Handing back the prompt makes message boxes reach the screen again after the run.
  window.setPrompt(nullptr);
  return status;
}

}  // namespace quellor
