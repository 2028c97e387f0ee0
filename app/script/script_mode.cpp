// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/script/script_mode.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPrinter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "app/script/exit_status.h"
#include "app/script/message_text.h"
#include "app/export/panel_export.h"
#include "app/export/picture_file.h"
#include "app/window/plot_panel.h"
#include "app/window/qt_controls.h"
#include "app/export/screen_grab.h"
#include "app/script/scripted_window.h"
#include "app/window/window_controls.h"
#include "app/script/window_dump.h"
#include "plot/display_list.h"
#include "app/paint/qt_painter.h"

namespace quellor {

namespace {

enum class Verb { Menu, Type, Click, Scroll, Answer, Dump, Ops, Save, Print, Copy };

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

// A failure while running that has its own exit status.
struct RunError : std::runtime_error {
  RunError(ExitStatus exitStatus, const std::string& message)
      : std::runtime_error(message), status(exitStatus) {}
  ExitStatus status;
};

bool isBlank(char c) {
  return c == ' ' || c == '\t';
}

// The words of one line. Words are separated by any run of blanks and tabs; a word
// that starts with '#' begins a comment that runs to the end of the line.
class Words {
 public:
  explicit Words(std::string_view line) : rest_(line) {}

  // The next word, or an empty one at the end of the line or at a comment.
  std::string_view next() {
    skipBlanks();
    if (atEnd()) {
      return {};
    }
    std::size_t end = 0;
    while (end < rest_.size() && !isBlank(rest_[end])) {
      ++end;
    }
    const std::string_view word = rest_.substr(0, end);
    rest_.remove_prefix(end);
    return word;
  }

  // Everything after the one blank or tab that follows the last word, verbatim.
  std::string_view verbatimRest() const {
    return !rest_.empty() && isBlank(rest_.front()) ? rest_.substr(1) : std::string_view();
  }

  // The rest of the line without its comment and without blanks around it; blanks
  // inside are kept.
  std::string_view restBeforeComment() {
    skipBlanks();
    std::string_view text = rest_;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '#' && (i == 0 || isBlank(text[i - 1]))) {
        text = text.substr(0, i);
        break;
      }
    }
    while (!text.empty() && isBlank(text.back())) {
      text.remove_suffix(1);
    }
    return text;
  }

  // Whether only blanks or a comment are left.
  bool atEnd() {
    skipBlanks();
    return rest_.empty() || rest_.front() == '#';
  }

 private:
  void skipBlanks() {
    while (!rest_.empty() && isBlank(rest_.front())) {
      rest_.remove_prefix(1);
    }
  }

  std::string_view rest_;
};

// One line being read: its words, the target after the verb and the command it becomes.
struct LineReader {
  const ScriptedWindow& window;
  Words& words;
  std::string_view verb;
  std::string_view target;
  Command& command;

  void requireNoRest() const {
    if (!words.atEnd()) {
      throw ScriptError("unexpected text " + quotedForMessage(words.restBeforeComment()) +
                        " after " + quotedForMessage(target));
    }
  }
  void requireTarget(const char* what) const {
    if (target.empty()) {
      throw ScriptError(quotedForMessage(verb) + " needs " + what);
    }
  }
  void requirePanel() const {
    if (window.plotPanel(command.target) == nullptr) {
      throw ScriptError("no drawing panel named " + quotedForMessage(target));
    }
  }
};

void readMenu(LineReader& r) {
  r.requireTarget("a menu item name");
  r.requireNoRest();
  if (r.window.menuItem(r.command.target) == nullptr) {
    throw ScriptError("no menu item named " + quotedForMessage(r.target));
  }
}

void readType(LineReader& r) {
  r.requireTarget("an entry name and a text");
  const auto* entry = qobject_cast<const QLineEdit*>(r.window.control(r.command.target));
  if (entry == nullptr) {
    throw ScriptError("no entry named " + quotedForMessage(r.target));
  }
  r.command.argument = std::string(r.words.verbatimRest());
  const qsizetype length = toQString(r.command.argument).size();
  if (length > entry->maxLength()) {
    throw ScriptError("the text for " + quotedForMessage(r.target) + " is " +
                      std::to_string(length) + " characters long; an entry holds at most " +
                      std::to_string(entry->maxLength()));
  }
}

void readClick(LineReader& r) {
  r.requireTarget("a button name");
  r.requireNoRest();
  if (qobject_cast<QAbstractButton*>(r.window.control(r.command.target)) == nullptr) {
    throw ScriptError("no button named " + quotedForMessage(r.target));
  }
}

void readScroll(LineReader& r) {
  r.requireTarget("a scroll bar name and a value");
  if (qobject_cast<QScrollBar*>(r.window.control(r.command.target)) == nullptr) {
    throw ScriptError("no scroll bar named " + quotedForMessage(r.target));
  }
  const std::string_view value = r.words.next();
  const auto [end, error] =
      std::from_chars(value.data(), value.data() + value.size(), r.command.value);
  if (value.empty() || error != std::errc() || end != value.data() + value.size()) {
    throw ScriptError("'scroll' needs a whole number, not " + quotedForMessage(value));
  }
  r.requireNoRest();
}

void readAnswer(LineReader& r) {
  if (r.target == "ok") {
    r.command.answer = PromptAnswer::Ok;
  } else if (r.target == "cancel") {
    r.command.answer = PromptAnswer::Cancel;
  } else {
    throw ScriptError("'answer' takes ok or cancel");
  }
  r.requireNoRest();
}

void readDump(LineReader& r) {
  if (!r.target.empty()) {
    throw ScriptError("'dump' takes nothing after it");
  }
}

void readOps(LineReader& r) {
  r.requireTarget("a panel name");
  r.requireNoRest();
  r.requirePanel();
}

void readSave(LineReader& r) {
  r.requireTarget("a panel name or 'window', and a file name");
  if (r.command.target != "window") {
    r.requirePanel();
  }
  r.command.argument = std::string(r.words.restBeforeComment());
  if (!pictureFormatOf(toQString(r.command.argument))) {
    throw ScriptError("'save' needs a file name ending in .png, .svg or .pdf");
  }
}

void readPrint(LineReader& r) {
  r.requireTarget("a panel name and a file name");
  r.requirePanel();
  r.command.argument = std::string(r.words.restBeforeComment());
  if (pictureFormatOf(toQString(r.command.argument)) != PictureFormat::Pdf) {
    throw ScriptError("'print' needs a file name ending in .pdf");
  }
}

void readCopy(LineReader& r) {
  r.requireTarget("a panel name and 'values'");
  r.requirePanel();
  if (r.words.next() != "values") {
    throw ScriptError("'copy' takes a panel name and 'values'");
  }
  r.requireNoRest();
}

// How a command reads as a line, and how --help and the manual page describe it: its
// forms, each with its lines of explanation ("{max}" stands for the longest entry text).
struct Usage {
  const char* form;
  const char* meaning;
};

struct VerbRule {
  std::string_view name;
  Verb verb;
  void (*read)(LineReader&);
  std::vector<Usage> usages;
};

const std::vector<VerbRule>& verbRules() {
  static const std::vector<VerbRule> rules = {
      {"menu",
       Verb::Menu,
       readMenu,
       {{"menu NAME", "choose a menu item (a disabled one does nothing)"}}},
      {"type",
       Verb::Type,
       readType,
       {{"type CONTROL TEXT",
         "set an entry's text to TEXT: the rest of the line\n"
         "after the one blank or tab that follows CONTROL,\n"
         "verbatim, blanks and # included; at most {max}\n"
         "characters, a longer text is a bad line"}}},
      {"click",
       Verb::Click,
       readClick,
       {{"click CONTROL", "press a button (a disabled or hidden one does nothing)"}}},
      {"scroll",
       Verb::Scroll,
       readScroll,
       {{"scroll CONTROL VALUE", "set a help page's scroll bar to a whole number"}}},
      {"answer",
       Verb::Answer,
       readAnswer,
       {{"answer ok|cancel", "the answer for the next message box"}}},
      {"dump", Verb::Dump, readDump, {{"dump", "write the window's state as one JSON line"}}},
      {"ops",
       Verb::Ops,
       readOps,
       {{"ops PANEL",
         "write a panel's display list as one JSON line, with\n"
         "what the drawing shows in words as its summary"}}},
      {"save",
       Verb::Save,
       readSave,
       {{"save PANEL FILE",
         "write a panel's drawing, rendered afresh from its\n"
         "display list; FILE is the rest of the line and ends\n"
         "in .png, .svg or .pdf (SVG and PDF are vector art)"},
        {"save window FILE",
         "write what the screen shows of the window, read back\n"
         "from the screen (.png; .svg and .pdf hold that image)\n"
         "Only a regular file is ever replaced, and a failed\n"
         "save keeps the old one."}}},
      {"print",
       Verb::Print,
       readPrint,
       {{"print PANEL FILE.pdf", "print a panel through the printing path into a PDF"}}},
      {"copy",
       Verb::Copy,
       readCopy,
       {{"copy PANEL values",
         "write the exact values behind a panel's drawing as\n"
         "one JSON line (as \"Copy values\" puts them on the\n"
         "clipboard)"}}},
  };
  return rules;
}

Command parseLine(const ScriptedWindow& window, Words& words, std::string_view verb,
                  int lineNumber) {
  const std::string_view target = words.next();
  Command command{Verb::Dump, lineNumber, toQString(target), {}, 0, PromptAnswer::Ok};
  for (const VerbRule& rule : verbRules()) {
    if (rule.name == verb) {
      LineReader reader{window, words, verb, target, command};
      rule.read(reader);
      command.verb = rule.verb;
      return command;
    }
  }
  throw ScriptError("unknown command " + quotedForMessage(verb));
}

// The commands of the whole script; throws ScriptError with the line's number.
std::vector<Command> parseScript(const ScriptedWindow& window, std::string_view script,
                                 int& lineNumber) {
  // A byte-order mark is how some editors begin a UTF-8 file.
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (script.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    script.remove_prefix(kByteOrderMark.size());
  }
  std::vector<Command> commands;
  lineNumber = 0;
  while (!script.empty()) {
    const std::size_t end = std::min(script.find('\n'), script.size());
    std::string_view line = script.substr(0, end);
    script.remove_prefix(end < script.size() ? end + 1 : end);
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') {
      line.remove_suffix(1);
    }
    Words words(line);
    const std::string_view verb = words.next();
    if (!verb.empty()) {
      commands.push_back(parseLine(window, words, verb, lineNumber));
    }
  }
  return commands;
}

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
  const QString file = toQString(command.argument);
  std::optional<std::string> failure;
  if (command.target == "window") {
    // The pixels the person sees, not a fresh render: a drawing that never reached the
    // screen is missing here too.
    const Picture screen = screenPicture(window.topLevel());
    if (screen.pixels().isNull()) {
      throw RunError(kExitCommandFailed, "the window is not on a screen");
    }
    failure = savePicture(file, screen);
  } else {
    failure = savePicture(file, panelPicture(*window.plotPanel(command.target)));
  }
  if (failure) {
    throw RunError(kExitCommandFailed, *failure);
  }
}

// Prints a panel through the printing path, to a PDF file: the printer writes beside a
// temporary name and the file replaces the target only when it is complete.
void print(ScriptedWindow& window, const Command& command) {
  QTemporaryDir scratch;
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(scratch.filePath(QStringLiteral("print.pdf")));
  QFile printed(printer.outputFileName());
  if (!scratch.isValid() ||
      !printPicture(printer, panelPicture(*window.plotPanel(command.target))) ||
      !printed.open(QIODevice::ReadOnly)) {
    throw RunError(kExitCommandFailed, "cannot print to " + quotedForMessage(command.argument) +
                                           ": the printer failed");
  }
  const QByteArray bytes = printed.readAll();
  if (auto failure = writeFileSafely(QFile::encodeName(toQString(command.argument)).toStdString(),
                                     std::string_view(bytes.constData(), bytes.size()))) {
    throw RunError(kExitCommandFailed,
                   "cannot write " + quotedForMessage(command.argument) + ": " + *failure);
  }
}

// Writes whole lines to the output descriptor and says why when it cannot.
void writeLine(int fd, std::string text) {
  text += '\n';
  std::string_view rest = text;
  while (!rest.empty()) {
    const ssize_t written = ::write(fd, rest.data(), rest.size());
    if (written < 0) {
      if (errno == EINTR) {
        continue;
      }
      throw RunError(kExitOutputLost,
                     std::string("cannot write the output: ") + std::strerror(errno));
    }
    rest.remove_prefix(static_cast<std::size_t>(written));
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
  return status;
}

std::string scriptHelpText() {
  constexpr std::size_t kMeaningColumn = 26;
  const std::string maxLength = std::to_string(WindowControls::kEntryMaxLength);
  std::string text;
  for (const VerbRule& rule : verbRules()) {
    for (const Usage& usage : rule.usages) {
      std::string meaning = usage.meaning;
      if (const std::size_t at = meaning.find("{max}"); at != std::string::npos) {
        meaning.replace(at, 5, maxLength);
      }
      std::string line = "  ";
      line += usage.form;
      line.resize(kMeaningColumn, ' ');
      std::size_t from = 0;
      while (from <= meaning.size()) {
        const std::size_t to = std::min(meaning.find('\n', from), meaning.size());
        text += line;
        text.append(meaning, from, to - from);
        text += '\n';
        line.assign(kMeaningColumn, ' ');
        from = to + 1;
      }
    }
  }
  return text +
         "  Words are separated by any run of blanks or tabs. A word that starts with #\n"
         "  begins a comment up to the end of the line, after a command too (not inside\n"
         "  the TEXT of type). Blank lines, trailing blanks, CR LF line ends and a UTF-8\n"
         "  byte-order mark at the start are accepted. The whole script is checked\n"
         "  before anything runs.\n";
}

std::optional<std::string> readScript(const char* path, std::string& text) {
  const bool fromStandardInput = std::strcmp(path, "-") == 0;
  const int fd = fromStandardInput ? STDIN_FILENO : ::open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    return std::strerror(errno);
  }
  std::optional<std::string> failure;
  struct stat status {};
  if (::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode)) {
    failure = "it is a directory";
  }
  text.clear();
  std::vector<char> buffer(1 << 16);
  while (!failure) {
    const ssize_t got = ::read(fd, buffer.data(), buffer.size());
    if (got < 0) {
      if (errno != EINTR) {
        failure = std::strerror(errno);
      }
      continue;
    }
    if (got == 0) {
      break;
    }
    text.append(buffer.data(), static_cast<std::size_t>(got));
  }
  if (!fromStandardInput) {
    ::close(fd);
  }
  return failure;
}

}  // namespace quellor
