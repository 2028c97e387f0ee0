// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/script/script_grammar.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <charconv>
#include <cmath>

#include "app/export/picture_file.h"
#include "app/script/message_text.h"
#include "app/script/scripted_window.h"
#include "app/window/qt_controls.h"
#include "app/window/window_controls.h"

namespace quellor {

namespace {

// The clock of a view runs from -1e9 to 1e9 atomic units in a script: far beyond any
// period, and still a time whose beat phase a double holds to many digits.
constexpr double kLongestScriptTime = 1e9;

// Only space and tab count as blanks; any other character, a carriage return inside a line
// included, is part of a word.
bool isBlank(char c) {
  return c == ' ' || c == '\t';
}

// The words of one line. Words are separated by any run of blanks and tabs; a word
// that starts with '#' begins a comment that runs to the end of the line.
class Words {
 public:
  // The view points into the caller's line, which must outlive this object and every word it hands
  // out.
  explicit Words(std::string_view line) : rest_(line) {}

  // The next word, or an empty one at the end of the line or at a comment.
  std::string_view next() {
    skipBlanks();
    // A '#' at a word's start ends the words, so 'menu Exit # x' yields two words; a '#' inside a
    // word, as in 'a#b', is kept.
    if (atEnd()) {
      return {};
    }
    std::size_t end = 0;
    while (end < rest_.size() && !isBlank(rest_[end])) {
      ++end;
    }
    const std::string_view word = rest_.substr(0, end);
    // After a word, rest_ starts at the blank that ended it, which verbatimRest relies on.
    rest_.remove_prefix(end);
    return word;
  }

  // Everything after the one blank or tab that follows the last word, verbatim.
  std::string_view verbatimRest() const {
    // Exactly one separator is dropped: after 'type Name  hi' with two blanks the text is ' hi',
    // leading blank kept; after 'type Name' it is empty. This must be called before anything that
    // skips blanks.
    return !rest_.empty() && isBlank(rest_.front()) ? rest_.substr(1) : std::string_view();
  }

  // The rest of the line without its comment and without blanks around it; blanks
  // inside are kept.
  std::string_view restBeforeComment() {
    skipBlanks();
    std::string_view text = rest_;
    for (std::size_t i = 0; i < text.size(); ++i) {
      // A '#' begins a comment only at the start or after a blank, so 'a#b.png' stays whole while
      // 'a.png #note' loses ' #note'.
      if (text[i] == '#' && (i == 0 || isBlank(text[i - 1]))) {
        text = text.substr(0, i);
        break;
      }
    }
    // Blanks left in front of the comment are trimmed: 'my pic.png  # c' gives 'my pic.png'.
    while (!text.empty() && isBlank(text.back())) {
      text.remove_suffix(1);
    }
    return text;
  }

  // Whether only blanks or a comment are left.
  bool atEnd() {
    // Skipping blanks changes rest_, so after this call verbatimRest no longer sees the separator.
    skipBlanks();
    return rest_.empty() || rest_.front() == '#';
  }

 private:
  void skipBlanks() {
    while (!rest_.empty() && isBlank(rest_.front())) {
      rest_.remove_prefix(1);
    }
  }

  // The unread part of the line; it only ever shrinks from the front.
  std::string_view rest_;
};

// One line being read: its words, the target after the verb and the command it becomes.
struct LineReader {
  const ScriptedWindow& window;
  Words& words;
  std::string_view verb;
  // The word after the verb as typed, used in messages; command.target holds it as a QString for
  // lookups in the window.
  std::string_view target;
  // Filled in by a read function; parseLine sets its verb only after that function returns without
  // throwing.
  Command& command;

  // The leftover text is quoted without its comment and cut to kQuotedLength characters.
  void requireNoRest() const {
    if (!words.atEnd()) {
      throw ScriptError("unexpected text " + quotedForMessage(words.restBeforeComment()) +
                        " after " + quotedForMessage(target));
    }
  }
  void requireTarget(const char* what) const {
    // An empty target means the line ended, or reached a comment, right after the verb.
    if (target.empty()) {
      throw ScriptError(quotedForMessage(verb) + " needs " + what);
    }
  }
  void requirePanel() const {
    // Looks up command.target, so it needs the Command that parseLine filled in.
    if (window.plotPanel(command.target) == nullptr) {
      throw ScriptError("no drawing panel named " + quotedForMessage(target));
    }
  }
};

void readMenu(LineReader& r) {
  r.requireTarget("a menu item name");
  r.requireNoRest();
  // Names are checked against the window while the script is read, so a wrong one throws from
  // parseScript rather than when commands run.
  if (r.window.menuItem(r.command.target) == nullptr) {
    throw ScriptError("no menu item named " + quotedForMessage(r.target));
  }
}

void readType(LineReader& r) {
  r.requireTarget("an entry name and a text");
  // qobject_cast gives null both for an unknown name and for a control that is no line entry, so
  // both give this one error.
  const auto* entry = qobject_cast<const QLineEdit*>(r.window.control(r.command.target));
  if (entry == nullptr) {
    throw ScriptError("no entry named " + quotedForMessage(r.target));
  }
  // Taken verbatim, '#' and trailing blanks included, and possibly empty.
  r.command.argument = std::string(r.words.verbatimRest());
  // Measured after conversion to QString, in the same units maxLength uses, not in bytes.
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
  // Any QAbstractButton qualifies, check boxes and radio buttons included.
  if (qobject_cast<QAbstractButton*>(r.window.control(r.command.target)) == nullptr) {
    throw ScriptError("no button named " + quotedForMessage(r.target));
  }
}

void readScroll(LineReader& r) {
  r.requireTarget("a scroll bar name and a value");
  // The name is checked before the value is read, so a wrong name is reported even when the value
  // is bad too.
  if (qobject_cast<QScrollBar*>(r.window.control(r.command.target)) == nullptr) {
    throw ScriptError("no scroll bar named " + quotedForMessage(r.target));
  }
  const std::string_view value = r.words.next();
  // from_chars takes no leading plus sign or blanks; a number out of the value's range gives an
  // error code and is refused.
  const auto [end, error] =
      std::from_chars(value.data(), value.data() + value.size(), r.command.value);
  // The whole word must be used: '12px' stops at 'p' and is refused, as is a missing value.
  if (value.empty() || error != std::errc() || end != value.data() + value.size()) {
    throw ScriptError("'scroll' needs a whole number, not " + quotedForMessage(value));
  }
  r.requireNoRest();
}

void readAnswer(LineReader& r) {
  // Matching is exact and case-sensitive: 'OK' is refused.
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
  // Only the target is checked; 'dump # note' passes because next() returns an empty word at a
  // comment.
  if (!r.target.empty()) {
    throw ScriptError("'dump' takes nothing after it");
  }
}

void readOps(LineReader& r) {
  r.requireTarget("a panel name");
  r.requireNoRest();
  r.requirePanel();
}

// The file name of save and print: the rest of the line, its bytes as they are. A NUL
// byte would end the name early for the system, which would then write another file.
void readFileName(LineReader& r) {
  // Taken after the target word, so 'save P my pic.png' names 'my pic.png'.
  r.command.argument = std::string(r.words.restBeforeComment());
  if (r.command.argument.find('\0') != std::string::npos) {
    throw ScriptError("the file name " + quotedFileNameForMessage(r.command.argument) +
                      " holds a NUL byte, which no file name can");
  }
}

void readSave(LineReader& r) {
  r.requireTarget("a panel name or 'window', and a file name");
  // The literal word 'window' picks the whole window and skips the panel check; any other word
  // must name a panel.
  if (r.command.target != "window") {
    r.requirePanel();
  }
  readFileName(r);
  // A false result means no picture format was recognised from the name.
  if (!pictureFormatOf(std::string_view(r.command.argument))) {
    throw ScriptError("'save' needs a file name ending in .png, .svg or .pdf");
  }
}

void readPrint(LineReader& r) {
  r.requireTarget("a panel name and a file name");
  // As in readSave, the panel is checked before the file name, so a wrong panel is reported first.
  r.requirePanel();
  readFileName(r);
  // An unrecognised ending compares unequal to Pdf and fails here too.
  if (pictureFormatOf(std::string_view(r.command.argument)) != PictureFormat::Pdf) {
    throw ScriptError("'print' needs a file name ending in .pdf");
  }
}

void readCopy(LineReader& r) {
  r.requireTarget("a panel name and 'values'");
  r.requirePanel();
  // A missing word comes back empty and fails the same way as a wrong one.
  if (r.words.next() != "values") {
    throw ScriptError("'copy' takes a panel name and 'values'");
  }
  r.requireNoRest();
}

void readTime(LineReader& r) {
  r.requireTarget("a time in atomic units");
  // The number is the target word itself, so a trailing word fails before the number is checked.
  r.requireNoRest();
  double t = 0;
  // from_chars for double takes forms such as '1e3' and '-0.5' but no leading '+'; 'inf' and 'nan'
  // parse and are then caught by isfinite.
  const auto [end, error] = std::from_chars(r.target.data(), r.target.data() + r.target.size(), t);
  // The bound is inclusive: '1e9' is accepted, '2e9' parses but is refused, and the message shows
  // the bound as 1000000000.
  if (error != std::errc() || end != r.target.data() + r.target.size() || !std::isfinite(t) ||
      std::abs(t) > kLongestScriptTime) {
    throw ScriptError("'time' needs a number of atomic units, at most " +
                      std::to_string(static_cast<long long>(kLongestScriptTime)) +
                      " either way, not " + quotedForMessage(r.target));
  }
  r.command.time = t;
}

// One command word: its name as typed, the Verb it becomes, the function that checks the rest of
// the line and fills the Command, and its help lines.
struct VerbRule {
  std::string_view name;
  Verb verb;
  void (*read)(LineReader&);
  // A verb may have several usage lines; 'save' has two.
  std::vector<Usage> usages;
};

// Built once, on the first call, and shared by parsing and by the help; the help lists the usages
// in this order.
const std::vector<VerbRule>& verbRules() {
  static const std::vector<VerbRule> rules = {
      {"menu",
       Verb::Menu,
       readMenu,
       {{"menu NAME",
         QT_TRANSLATE_NOOP("ScriptHelp", "choose a menu item (a disabled one does nothing)")}}},
      {"type",
       Verb::Type,
       readType,
       {{"type CONTROL TEXT",
         QT_TRANSLATE_NOOP("ScriptHelp",
                           "set an entry's text to TEXT: the rest of the line\n"
                           "after the one blank or tab that follows CONTROL,\n"
                           "verbatim, blanks and # included; at most {max}\n"
                           "characters, a longer text is a bad line")}}},
      {"click",
       Verb::Click,
       readClick,
       {{"click CONTROL",
         QT_TRANSLATE_NOOP("ScriptHelp",
                           "press a button (a disabled or hidden one does nothing)")}}},
      {"scroll",
       Verb::Scroll,
       readScroll,
       {{"scroll CONTROL VALUE",
         QT_TRANSLATE_NOOP("ScriptHelp", "set a help page's scroll bar to a whole number")}}},
      {"answer",
       Verb::Answer,
       readAnswer,
       {{"answer ok|cancel",
         QT_TRANSLATE_NOOP("ScriptHelp", "the answer for the next message box")}}},
      {"dump",
       Verb::Dump,
       readDump,
       {{"dump", QT_TRANSLATE_NOOP("ScriptHelp", "write the window's state as one JSON line")}}},
      {"ops",
       Verb::Ops,
       readOps,
       {{"ops PANEL", QT_TRANSLATE_NOOP("ScriptHelp",
                                        "write a panel's display list as one JSON line, with\n"
                                        "what the drawing shows in words as its summary and\n"
                                        "what its tooltips tell as its hints")}}},
      {"save",
       Verb::Save,
       readSave,
       {{"save PANEL FILE",
         QT_TRANSLATE_NOOP("ScriptHelp",
                           "write a panel's drawing, rendered afresh from its\n"
                           "display list; FILE is the rest of the line and ends\n"
                           "in .png, .svg or .pdf (SVG and PDF are vector art)")},
        {"save window FILE",
         QT_TRANSLATE_NOOP("ScriptHelp",
                           "write what the screen shows of the window, read back\n"
                           "from the screen (.png; .svg and .pdf hold that image);\n"
                           "below a scale factor of 1, where the window is not\n"
                           "drawn right, it fails")}}},
      {"print",
       Verb::Print,
       readPrint,
       {{"print PANEL FILE.pdf",
         QT_TRANSLATE_NOOP("ScriptHelp", "print a panel through the printing path into a PDF")}}},
      {"copy",
       Verb::Copy,
       readCopy,
       {{"copy PANEL values",
         QT_TRANSLATE_NOOP("ScriptHelp",
                           "write the exact values behind a panel's drawing as\n"
                           "one JSON line (as \"Copy values\" puts them on the\n"
                           "clipboard)")}}},
      {"time",
       Verb::Time,
       readTime,
       {{"time T", QT_TRANSLATE_NOOP("ScriptHelp",
                                     "set the clock of the superposition view shown to T\n"
                                     "atomic units and draw that instant (the clock never\n"
                                     "runs on its own in a script); fails when no view shows")}}},
  };
  return rules;
}

// The verb is found by exact, case-sensitive name in a linear scan; a reader that throws
// ScriptError leaves this function without a command.
Command parseLine(const ScriptedWindow& window, Words& words, std::string_view verb,
                  int lineNumber) {
  const std::string_view target = words.next();
  // Dump is only a starting value: it is replaced once a rule matches, and an unknown verb throws
  // instead of returning it.
  Command command{Verb::Dump, lineNumber, toQString(target), {}, 0, PromptAnswer::Ok};
  for (const VerbRule& rule : verbRules()) {
    if (rule.name == verb) {
      LineReader reader{window, words, verb, target, command};
      // The reader runs before the verb is set, so a Command gets its verb only after its line
      // passed every check.
      rule.read(reader);
      command.verb = rule.verb;
      return command;
    }
  }
  throw ScriptError("unknown command " + quotedForMessage(verb));
}

}  // namespace

// The first bad line throws and leaves lineNumber at that line for the caller's message; on
// success it holds the number of lines read, 0 for an empty script.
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
    // For a last line without a newline, find returns npos, which min turns into the script's
    // length.
    const std::size_t end = std::min(script.find('\n'), script.size());
    std::string_view line = script.substr(0, end);
    // The newline goes with its line, so 'a\n' is one line while 'a\n\n' is two, the second empty.
    script.remove_prefix(end < script.size() ? end + 1 : end);
    ++lineNumber;
    // A carriage return just before the newline is dropped, so CRLF files read the same; one
    // elsewhere stays in the line.
    if (!line.empty() && line.back() == '\r') {
      line.remove_suffix(1);
    }
    Words words(line);
    const std::string_view verb = words.next();
    // Blank and comment-only lines give no command but still count in lineNumber.
    if (!verb.empty()) {
      commands.push_back(parseLine(window, words, verb, lineNumber));
    }
  }
  return commands;
}

// Joins every rule's usage lines in table order, so the help and the grammar come from one table.
std::vector<Usage> scriptUsages() {
  std::vector<Usage> usages;
  for (const VerbRule& rule : verbRules()) {
    usages.insert(usages.end(), rule.usages.begin(), rule.usages.end());
  }
  return usages;
}

}  // namespace quellor
