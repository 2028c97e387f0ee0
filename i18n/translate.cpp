// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "i18n/translate.h"

#include <atomic>

namespace quellor {

namespace {

// The installed translator, or null for English; it is atomic so that a translator installed on
// one thread is loaded whole by translate() on another.
std::atomic<Translator> installed{nullptr};

// The English source with "%n" filled in, as a translator does with a count.
std::string english(const char* source, int n) {
  std::string text = source;
  if (n < 0) {
    return text;
  }
  const std::string number = std::to_string(n);
  // Searching on after the inserted digits replaces each "%n" once: "%n of %n" with n = 12 gives
  // "12 of 12".
  for (std::size_t at = text.find("%n"); at != std::string::npos; at = text.find("%n", at)) {
    text.replace(at, 2, number);
    at += number.size();
  }
  return text;
}

}  // namespace

void setTranslator(Translator translator) {
  installed.store(translator);
}

std::string translate(const char* context, const char* source, const char* disambiguation, int n) {
  // The pointer is loaded once, so the translator that is tested is the one that is called.
  if (const Translator translator = installed.load()) {
    return translator(context, source, disambiguation, n);
  }
  return english(source, n);
}

std::string fillIn(std::string_view pattern, std::initializer_list<std::string_view> values) {
  std::string text;
  text.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    // A "%" followed by no digit 1 to 9, or at the end, is copied as it is. A number beyond the
    // values also stays: "%3" with two values remains "%3". fillIn("%2 of %1", {"a", "b"}) gives
    // "b of a".
    if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
      const auto index = static_cast<std::size_t>(pattern[i + 1] - '1');
      if (index < values.size()) {
        text += values.begin()[index];
        ++i;
        continue;
      }
    }
    text += c;
  }
  return text;
}

}  // namespace quellor
