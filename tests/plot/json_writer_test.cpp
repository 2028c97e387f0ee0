// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>

#include "plot/json_text.h"

namespace quellor {
namespace {

// The writer places commas itself, so this builds empty containers, scalars and mixed arrays
// nested three deep and checks that a comma appears only between siblings, never after a key or
// before a closing bracket.
TEST(JsonWriter, CommasOnlyBetweenMembersAtEveryDepth) {
  JsonWriter json;
  json.beginObject().key("a").beginArray().endArray().key("b").beginObject().endObject();
  json.key("c").beginArray().integer(1).beginArray().boolean(true).null().endArray();
  json.beginObject().key("d").string("x").key("e").integer(-2).endObject().endArray();
  json.endObject();
  EXPECT_EQ(json.text(), R"({"a":[],"b":{},"c":[1,[true,null],{"d":"x","e":-2}]})");
}

TEST(JsonWriter, NumbersReadBackExactlyAndNonFiniteOnesAreNull) {
  for (const double value : {0.1, 1.0 / 3, 4.1618324e12, -2.5e-300, 93.63444910353829}) {
    JsonWriter json;
    json.number(value);
    // Exact equality after parsing back means the printed text keeps enough digits to round-trip
    // each double.
    EXPECT_EQ(std::strtod(json.text().c_str(), nullptr), value) << json.text();
  }
  // The float overload is read back with strtof, including values at the ends of the float range.
  for (const float value : {0.1f, 1e-45f, 3.4028235e38f}) {
    JsonWriter json;
    json.number(value);
    EXPECT_EQ(std::strtof(json.text().c_str(), nullptr), value) << json.text();
  }
  JsonWriter json;
  json.beginArray()
      .number(std::numeric_limits<double>::infinity())
      .number(std::nanf(""))
      .endArray();
  // JSON has no infinity or NaN, so both are written as null.
  EXPECT_EQ(json.text(), "[null,null]");
}

}  // namespace
}  // namespace quellor
