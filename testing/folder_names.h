// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <dirent.h>

#include <set>
#include <string>

namespace quellor {

// The names in a folder as the system spells them, bytes and all ("." and ".." left
// out); none for a folder that cannot be read. What a test of the file rules compares: a
// save leaves exactly the names it should, and no debris.
inline std::set<std::string> namesIn(const std::string& folder) {
  std::set<std::string> names;
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) {
    return names;
  }
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") {
      names.insert(name);
    }
  }
  ::closedir(dir);
  return names;
}

}  // namespace quellor
