// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
#include <array>
#include <string>

namespace quellor {

// Every status the program ends with. The help text, the README and the manual page
// list the same table, made from `kExitStatuses`.
enum ExitStatus : int {
  kExitSuccess = 0,
  kExitNoDisplay = 1,
  kExitUsage = 2,
  kExitCommandFailed = 3,
  kExitOutputLost = 4,
};

struct ExitStatusMeaning {
  ExitStatus status;
  const char* meaning;
};

inline constexpr std::array<ExitStatusMeaning, 5> kExitStatuses = {{
    {kExitSuccess,
     QT_TRANSLATE_NOOP("ExitStatus",
                       "success, also when a script ends the program through its \"Exit\" menu")},
    {kExitNoDisplay,
     QT_TRANSLATE_NOOP(
         "ExitStatus",
         "the window could not be opened: there is no display, or the one named cannot be "
         "reached")},
    {kExitUsage,
     QT_TRANSLATE_NOOP(
         "ExitStatus",
         "usage error: an unknown or repeated argument, a script that cannot be read, or a "
         "bad script line (then no command is run)")},
    {kExitCommandFailed,
     QT_TRANSLATE_NOOP(
         "ExitStatus",
         "a script command failed (a picture could not be saved or printed, or its file was "
         "refused); the commands before it took effect, none after it ran, and the old file "
         "is as it was")},
    {kExitOutputLost,
     QT_TRANSLATE_NOOP(
         "ExitStatus",
         "the standard output could not be written (a full disk or device, a closed "
         "output or a reader that stopped reading, a file-size limit); the script stops at "
         "that command")},
}};

// The table as plain text for a terminal: each status, two blanks, its meaning,
// wrapped to `width` columns, every line indented by `indent` blanks.
std::string exitStatusText(int indent, int width);

}  // namespace quellor
