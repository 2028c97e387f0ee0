// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Every text a person reads passes through translate() with a context (the part of the
// program it belongs to), its English source and, for a count, the number: the
// translation chooses the plural form and fills "%n" with it. The application installs
// its translator at start; without one the English source is used as it is. A sentence
// with values is translated whole, with %1 ... %9 where the values go, and filled in
// with fillIn(), so that a language can put them in its own order.
namespace quellor {

// Returns the translation of `source` in `context` (UTF-8), with "%n" replaced by `n`
// when n >= 0. `disambiguation` tells apart equal English texts that translate
// differently; it may be null.
using Translator = std::string (*)(const char* context, const char* source,
                                   const char* disambiguation, int n);

// Installs the translator (null: English).
void setTranslator(Translator translator);

std::string translate(const char* context, const char* source, const char* disambiguation = nullptr,
                      int n = -1);

// `pattern` with each "%1" ... "%9" replaced by the value of that number; a "%" with
// any other follower stays as it is.
std::string fillIn(std::string_view pattern, std::initializer_list<std::string_view> values);

}  // namespace quellor

// Marks a text in a table for translation; the text itself is the value. The code that
// shows it calls translate() with the same context.
#define QUELLOR_TRANSLATE_NOOP(context, text) text
// The same with a note to the translator about where the text appears.
#define QUELLOR_TRANSLATE_NOOP3(context, text, comment) text
