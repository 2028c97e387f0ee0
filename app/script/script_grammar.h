// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "window/screen_controls.h"

namespace quellor {

class ScriptedWindow;

// The script language: how a line reads as a command, checked against the window's
// names before anything runs. The runner is script_mode.cpp, the help text
// script_help.cpp.

enum class Verb { Menu, Type, Click, Scroll, Answer, Dump, Ops, Save, Print, Copy, Time };

struct Command {
  Verb verb;
  int line;
  QString target;
  std::string argument;  // type: the text; save, print: the file name, as its bytes
  int value = 0;         // scroll: the value
  PromptAnswer answer = PromptAnswer::Ok;
  double time = 0;  // time: the instant in atomic units
};

// A line that is not a command; its text says why.
struct ScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The commands of the whole script. Throws ScriptError, `lineNumber` then being the
// number of the bad line.
std::vector<Command> parseScript(const ScriptedWindow& window, std::string_view script,
                                 int& lineNumber);

// How a command reads as a line, as --help and the manual page describe it: one form
// with its lines of explanation ("{max}" stands for the longest entry text).
struct Usage {
  const char* form;
  const char* meaning;
};

// Every form of every command, in the order the help lists them.
std::vector<Usage> scriptUsages();

}  // namespace quellor
