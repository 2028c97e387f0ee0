// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace quellor {

// `text` in single quotes, safe to print on a terminal or show in a message box:
// at most `kQuotedLength` characters, a longer text cut and ended with "...";
// control characters, invisible format characters (byte-order mark, bidirectional
// overrides) and bytes that are not UTF-8 written as escapes (\t, \x1b, \u{feff}),
// a backslash doubled.
inline constexpr std::size_t kQuotedLength = 60;
std::string quotedForMessage(std::string_view text);

// A file name (the user's bytes) quoted and escaped the same way; a longer one keeps
// its last part whole and cuts the folder before it ('/home/ann/a-long-fol.../b.png'),
// so that a message always shows which file it means.
std::string quotedFileNameForMessage(std::string_view path);

}  // namespace quellor
