// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quellor {

// One cell of a values table: its text as a reader sees it, and the exact number behind
// it when it is one.
struct ValueCell {
  std::string text;
  std::optional<double> number;
};

// The numbers behind a drawing, as a table: a caption naming the set, the column
// headings with their units, one row per level.
struct ValueTable {
  std::string caption;
  std::vector<std::string> columns;
  std::vector<std::vector<ValueCell>> rows;

  bool empty() const { return rows.empty(); }
};

// A number with ten significant digits, in plain form where that reads well; the cell
// keeps the exact double.
ValueCell numberCell(double value);
ValueCell integerCell(long long value);
ValueCell textCell(std::string text);

// The table as tab-separated text (caption line, heading line, rows), as HTML (a
// <table> with a <caption>), and as a JSON object {"caption","columns","rows"} whose
// numbers are the exact doubles.
std::string valueTableTsv(const ValueTable& table);
std::string valueTableHtml(const ValueTable& table);
std::string valueTableJson(std::string_view panelName, const ValueTable& table);

// A place on a panel a pointer can ask about, in the panel's pixels, and what to tell.
struct PanelHint {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
  std::string text;
};

// What a drawing stands for beside its pixels: a file name stem made of the screen and
// its parameters ("finite-wall_L5_m1_U4_level3"), the parameters in words for a file's
// metadata, what it shows in words, the exact values behind the drawing, and its hints.
struct PanelFacts {
  std::string fileStem;
  std::string description;
  // What the drawing shows, in a sentence or two for a listener who cannot see it,
  // written from the numbers it draws.
  std::string summary;
  ValueTable values;
  std::vector<PanelHint> hints;
};

}  // namespace quellor
