// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/script/message_text.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace quellor {

namespace {

// Length of the valid UTF-8 sequence at the start of `text` and its code point, or 0
// when the first byte does not start one (overlong forms and surrogates included).
std::size_t decodeUtf8(std::string_view text, char32_t& codePoint) {
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
  const std::uint8_t lead = byte(0);
  std::size_t length = 0;
  char32_t value = 0;
  char32_t least = 0;
  if (lead < 0x80) {
    codePoint = lead;
    return 1;
  }
  if ((lead & 0xE0) == 0xC0) {
    length = 2;
    value = lead & 0x1F;
    least = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    value = lead & 0x0F;
    least = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    value = lead & 0x07;
    least = 0x10000;
  } else {
    return 0;
  }
  if (text.size() < length) {
    return 0;
  }
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) {
      return 0;
    }
    value = (value << 6) | (byte(i) & 0x3F);
  }
  if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
    return 0;
  }
  codePoint = value;
  return length;
}

// Characters a terminal acts on or a reader cannot see.
bool needsEscape(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0xAD || c == 0x061C ||
         (c >= 0x200B && c <= 0x200F) || (c >= 0x2028 && c <= 0x202E) ||
         (c >= 0x2060 && c <= 0x206F) || c == 0xFEFF || (c >= 0xFFF9 && c <= 0xFFFB);
}

void appendHex(std::string& out, const char* format, unsigned value) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, format, value);
  out += buffer;
}

// Appends `text` escaped, at most `limit` characters of it, and "..." when it is cut.
void appendEscaped(std::string& out, std::string_view text, std::size_t limit) {
  std::size_t characters = 0;
  while (!text.empty()) {
    if (characters == limit) {
      out += "...";
      break;
    }
    ++characters;
    char32_t c = 0;
    const std::size_t length = decodeUtf8(text, c);
    if (length == 0) {
      appendHex(out, "\\x%02x", static_cast<std::uint8_t>(text.front()));
      text.remove_prefix(1);
      continue;
    }
    if (c == '\\') {
      out += "\\\\";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c < 0x80 && needsEscape(c)) {
      appendHex(out, "\\x%02x", static_cast<unsigned>(c));
    } else if (needsEscape(c)) {
      appendHex(out, "\\u{%x}", static_cast<unsigned>(c));
    } else {
      out.append(text.substr(0, length));
    }
    text.remove_prefix(length);
  }
}

std::size_t characterCount(std::string_view text) {
  std::size_t characters = 0;
  while (!text.empty()) {
    char32_t c = 0;
    text.remove_prefix(std::max<std::size_t>(decodeUtf8(text, c), 1));
    ++characters;
  }
  return characters;
}

}  // namespace

std::string quotedForMessage(std::string_view text) {
  std::string out = "'";
  appendEscaped(out, text, kQuotedLength);
  out += '\'';
  return out;
}

std::string quotedFileNameForMessage(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  if (characterCount(path) <= kQuotedLength || slash == std::string_view::npos) {
    std::string out = "'";
    appendEscaped(out, path, std::string_view::npos);
    out += '\'';
    return out;
  }
  // The file's own name whole, and as much of the folder's start as the length allows.
  const std::string_view name = path.substr(slash);
  const std::size_t nameLength = characterCount(name);
  const std::size_t folderLength = nameLength < kQuotedLength ? kQuotedLength - nameLength : 0;
  std::string out = "'";
  appendEscaped(out, path.substr(0, slash), std::max<std::size_t>(folderLength, 1));
  appendEscaped(out, name, std::string_view::npos);
  out += '\'';
  return out;
}

}  // namespace quellor
