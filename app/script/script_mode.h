// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace quellor {

class ScriptedWindow;

// Drives the window from a script, one command per line, and writes what `dump` and
// `ops` ask for as JSON Lines; scriptHelpText() below is the grammar. The whole
// script is checked before anything runs: a bad line stops the run with a message
// naming its number, and nothing is done (kExitUsage). A command that fails while
// running stops the run (kExitCommandFailed), and so does output that cannot be
// written to `outputFd` (kExitOutputLost). After each command the events the window
// would process (deferred layout and repaints) are processed. Returns the exit status.
int runScript(ScriptedWindow& window, std::string_view script, int outputFd, std::ostream& err);

// The script language for the help text and the manual: one line per command and
// the rules for words, comments and the text of `type`, indented by two blanks.
std::string scriptHelpText();

// Reads the script at `path` ("-" for standard input) whole into `text`. Returns
// nothing, or why it could not be read (a directory, a read error midway).
std::optional<std::string> readScript(const char* path, std::string& text);

}  // namespace quellor
