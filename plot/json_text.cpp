// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/json_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace quellor {

// Writes the float through std::to_chars without a precision argument, which gives the shortest
// round-trip form. Infinity and NaN both become null.
void appendJsonNumber(std::string& out, float value) {
  if (!std::isfinite(value)) {
    out += "null";  // JSON has no infinity; the display list never holds one anyway
    return;
  }
  // The shortest form of any float fits in well under 32 characters, so to_chars has room and
  // result.ptr marks the end of the digits written.
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, result.ptr);
}

namespace {

// Length of the valid UTF-8 sequence starting at s[i], or 0 when it is not valid.
std::size_t utf8Length(std::string_view s, std::size_t i) {
  // Bytes are read as unsigned so that the comparisons against 0x80 and above also hold where char
  // is signed.
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = byte(i);
  std::size_t n = 0;
  if (c < 0x80) {
    return 1;
  } else if (c >= 0xC2 && c <= 0xDF) {
    n = 2;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3;
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4;
  } else {
    // Continuation bytes 0x80–0xBF, 0xC0 and 0xC1 (which could only start an overlong two-byte
    // form), and 0xF5–0xFF never start a valid sequence.
    return 0;
  }
  // A sequence cut short by the end of the text is invalid. Checking this before the loop keeps
  // byte() inside s.
  if (i + n > s.size()) {
    return 0;
  }
  for (std::size_t k = 1; k < n; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) {
      return 0;
    }
  }
  // Overlong three- and four-byte forms, surrogates and code points above U+10FFFF.
  if (n == 3 && ((c == 0xE0 && byte(i + 1) < 0xA0) || (c == 0xED && byte(i + 1) >= 0xA0))) {
    return 0;
  }
  if (n == 4 && ((c == 0xF0 && byte(i + 1) < 0x90) || (c == 0xF4 && byte(i + 1) >= 0x90))) {
    return 0;
  }
  return n;
}

}  // namespace

void appendJsonString(std::string& out, std::string_view text) {
  out += '"';
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
      ++i;
    } else if (c < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", c);
      out += escape;
      ++i;
    } else {
      const std::size_t n = utf8Length(text, i);
      if (n == 0) {
        // Only one byte is skipped, so the next byte may start a sequence of its own. A lone 0xC3
        // followed by 'a' gives U+FFFD, then 'a'.
        out += "\xEF\xBF\xBD";
        ++i;
      } else {
        out.append(text.substr(i, n));
        i += n;
      }
    }
  }
  out += '"';
}

// Runs before every key and value. A value right after a key needs no comma, the first item of an
// open container needs none either, and every later item gets one.
void JsonWriter::beforeValue() {
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (!empty_.empty()) {
    if (!empty_.back()) {
      out_ += ',';
    }
    empty_.back() = false;
  }
}

JsonWriter& JsonWriter::open(char bracket) {
  beforeValue();
  out_ += bracket;
  empty_.push_back(true);
  return *this;
}

// close() does not call beforeValue(), so no comma goes before the bracket. It pops one nesting
// level whichever bracket is passed.
JsonWriter& JsonWriter::close(char bracket) {
  out_ += bracket;
  if (!empty_.empty()) {
    empty_.pop_back();
  }
  return *this;
}

// Setting afterKey_ makes the value that follows skip the comma check, because the key already
// took that item's place.
JsonWriter& JsonWriter::key(std::string_view name) {
  beforeValue();
  appendJsonString(out_, name);
  out_ += ':';
  afterKey_ = true;
  return *this;
}

JsonWriter& JsonWriter::string(std::string_view text) {
  beforeValue();
  appendJsonString(out_, text);
  return *this;
}

JsonWriter& JsonWriter::number(float value) {
  beforeValue();
  appendJsonNumber(out_, value);
  return *this;
}

JsonWriter& JsonWriter::number(double value) {
  beforeValue();
  if (!std::isfinite(value)) {
    out_ += "null";
    return *this;
  }
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  out_.append(buffer, result.ptr);
  return *this;
}

// to_string keeps every long long exact. number(double) would round values beyond 2^53.
JsonWriter& JsonWriter::integer(long long value) {
  beforeValue();
  out_ += std::to_string(value);
  return *this;
}

JsonWriter& JsonWriter::boolean(bool value) {
  beforeValue();
  out_ += value ? "true" : "false";
  return *this;
}

JsonWriter& JsonWriter::null() {
  beforeValue();
  out_ += "null";
  return *this;
}

}  // namespace quellor
