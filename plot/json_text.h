// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quellor {

// Shortest decimal text that reads back to the same single-precision value.
void appendJsonNumber(std::string& out, float value);
// A JSON string literal; invalid UTF-8 bytes become U+FFFD.
void appendJsonString(std::string& out, std::string_view text);

// One JSON value written front to back without blanks (the program's JSON Lines): it
// puts the commas between the members of objects and arrays itself. Numbers that are not
// finite are written as null, JSON having no infinity.
class JsonWriter {
 public:
  JsonWriter& beginObject() { return open('{'); }
  JsonWriter& endObject() { return close('}'); }
  JsonWriter& beginArray() { return open('['); }
  JsonWriter& endArray() { return close(']'); }
  // The name of the next member of the object being written.
  JsonWriter& key(std::string_view name);
  JsonWriter& string(std::string_view text);
  JsonWriter& number(float value);   // the shortest text that reads back as the single
  JsonWriter& number(double value);  // the shortest text that reads back as the double
  JsonWriter& integer(long long value);
  JsonWriter& boolean(bool value);
  JsonWriter& null();

  const std::string& text() const { return out_; }

 private:
  JsonWriter& open(char bracket);
  JsonWriter& close(char bracket);
  void beforeValue();

  std::string out_;
  std::vector<bool> empty_;  // for each open object or array: nothing in it yet
  bool afterKey_ = false;
};

}  // namespace quellor
