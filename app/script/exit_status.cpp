// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/script/exit_status.h"

#include <QCoreApplication>
#include <algorithm>

namespace quellor {

std::string exitStatusText(int indent, int width) {
  const std::string margin(static_cast<std::size_t>(indent), ' ');
  // Continuation lines start three blanks in, so after a one-digit status and its two blanks they
  // line up under the meaning's first word.
  const std::string hanging = margin + "   ";
  std::string text;
  for (const ExitStatusMeaning& entry : kExitStatuses) {
    std::string line = margin + std::to_string(static_cast<int>(entry.status)) + "  ";
    bool lineHasWord = false;
    const std::string meaning =
        QCoreApplication::translate("ExitStatus", entry.meaning).toStdString();
    std::size_t pos = 0;
    while (pos < meaning.size()) {
      // For the last word find returns npos, which min turns into the text's length.
      const std::size_t end = std::min(meaning.find(' ', pos), meaning.size());
      const std::string word = meaning.substr(pos, end - pos);
      pos = end + 1;
      // A break comes only before a word that would pass width, never before a line's first word,
      // so an overlong word stays whole. Example: indent 2, width 20: '  0  success,' is 13,
      // 'also' makes 13+1+4=18 and fits, 'when,' would make 24 and starts a new line.
      if (lineHasWord && static_cast<int>(line.size() + 1 + word.size()) > width) {
        text += line + '\n';
        line = hanging;
        lineHasWord = false;
      }
      line += (lineHasWord ? " " : "") + word;
      lineHasWord = true;
    }
    text += line + '\n';
  }
  return text;
}

}  // namespace quellor
