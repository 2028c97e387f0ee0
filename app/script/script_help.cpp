// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The script language as --help and the manual page show it.
#include <QCoreApplication>
#include <string>

#include "app/script/script_grammar.h"
#include "app/script/script_mode.h"
#include "app/window/window_controls.h"

namespace quellor {

// Each usage gets a line holding two blanks and its form, padded to column 26, followed by the
// first line of its meaning. Each further '\n'-separated line of the meaning starts with 26
// blanks, so it lines up under the first. The fixed rules paragraph comes after all the forms.
std::string scriptHelpText() {
  constexpr std::size_t kMeaningColumn = 26;
  const std::string maxLength = std::to_string(WindowControls::kEntryMaxLength);
  std::string text;
  for (const Usage& usage : scriptUsages()) {
    {
      // The meaning is translated first and the placeholder is then replaced in the translated
      // text. Only its first "{max}" is replaced, its five characters swapped for the digits of
      // kEntryMaxLength.
      std::string meaning = QCoreApplication::translate("ScriptHelp", usage.meaning).toStdString();
      if (const std::size_t at = meaning.find("{max}"); at != std::string::npos) {
        meaning.replace(at, 5, maxLength);
      }
      std::string line = "  ";
      line += usage.form;
      line.resize(kMeaningColumn, ' ');
      std::size_t from = 0;
      // The `<=` makes an empty meaning still print its form once. For "a\nb" the loop takes "a"
      // (0 to 1), then "b" (2 to 3), then stops at from 4; a trailing '\n' adds a line holding
      // only padding.
      while (from <= meaning.size()) {
        const std::size_t to = std::min(meaning.find('\n', from), meaning.size());
        text += line;
        text.append(meaning, from, to - from);
        text += '\n';
        // Once the first line is written, the form column becomes blanks.
        line.assign(kMeaningColumn, ' ');
        from = to + 1;
      }
    }
  }
  // The rules are one translatable string, already indented by two blanks, appended after every
  // form.
  return text +
         QCoreApplication::translate(
             "ScriptHelp",
             "  Words are separated by any run of blanks or tabs. A word that starts with #\n"
             "  begins a comment up to the end of the line, after a command too (not inside\n"
             "  the TEXT of type). Blank lines, trailing blanks, CR LF line ends and a UTF-8\n"
             "  byte-order mark at the start are accepted. The whole script is checked\n"
             "  before anything runs.\n"
             "\n"
             "  FILE of save and print is the rest of the line without its comment and\n"
             "  trailing blanks, its bytes used as they are (a name need not be UTF-8; one\n"
             "  holding a NUL byte is a bad line). A file is written under a temporary name\n"
             "  beside it, synced, and only then renamed over the old one: a failure (a full\n"
             "  disk, a file-size limit, a signal) leaves the old file and nothing else. Only\n"
             "  a regular file the user may write is replaced, and it keeps its owner, group\n"
             "  and permission bits, never a setuid, setgid or sticky bit; other hard links\n"
             "  to it keep the old contents. A symbolic link stays a link to the new file.\n")
             .toStdString();
}

}  // namespace quellor
