// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "onedim/level_values.h"

#include <charconv>

#include "i18n/translate.h"
#include "numbers/decimal_separator.h"
#include "numbers/number_text.h"

namespace quellor {

// std::to_chars with no format writes the shortest text that reads back as the same float, using
// the period whatever the C locale. Any such text fits in 32 characters, and only the characters
// up to result.ptr are kept.
std::string fileNameNumber(float value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

namespace {

// A number written with the period, with the language's separator instead.
std::string withSeparator(std::string number) {
  // Every period is replaced. Text from to_chars has at most one, so "1.5" becomes "1,5" under a
  // comma separator, and "1e+06" has none and stays as it is.
  for (char& c : number) {
    if (c == '.') {
      c = decimalSeparator();
    }
  }
  return number;
}

// A number with the period, whatever the C library's locale.
std::string numberText(double value, std::chars_format format, int precision) {
  // With general format and precision 6 the text keeps six significant digits, as printf's %g
  // does: 27.211386245988 gives "27.2114".
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, format, precision);
  return std::string(buffer, result.ptr);
}

}  // namespace

std::string parameterNumber(float value) {
  return withSeparator(fileNameNumber(value));
}

// Both energies are printed with six significant digits. The eV value is the hartree value times
// kHartreeInElectronVolts, so 0.5 hartree gives "13.6057".
std::string levelHintText(int n, double energy) {
  return fillIn(
      translate("Levels", "n = %1\nE = %2 hartree = %3 eV"),
      {std::to_string(n), withSeparator(numberText(energy, std::chars_format::general, 6)),
       withSeparator(numberText(energy * kHartreeInElectronVolts, std::chars_format::general, 6))});
}

void hintLevel(PlotSurface& panel, float x1, float x2, float e, float labelY, int n,
               double energy) {
  // A level line is one pixel high: the pointer may be a few pixels off it, or on the
  // label "n= 3" that stands above its right end (to the panel's right edge).
  constexpr float kReachPixels = 5;
  // The text is built once and handed to both hint regions, so the line and its label tell the
  // same thing.
  const std::string text = levelHintText(n, energy);
  panel.hint({x1, e}, {x2, e}, text, kReachPixels);
  // The second region runs from the line's right end across to the label, so a pointer on the "n="
  // label gets the same hint as one on the line.
  panel.hint({x2, e}, {kLabelRight, labelY}, text, kReachPixels);
}

ValueTable levelTable(std::string caption, const std::vector<LevelRow>& rows,
                      const char* probabilityHeading) {
  ValueTable table;
  table.caption = std::move(caption);
  table.columns = {"n", translate("Levels", "E / hartree"), translate("Levels", "E / eV")};
  // The fourth column exists only with a heading, and the same test below keeps each row's cell
  // count equal to the column count.
  if (probabilityHeading != nullptr) {
    table.columns.emplace_back(probabilityHeading);
  }
  for (const LevelRow& row : rows) {
    std::vector<ValueCell> cells = {integerCell(row.n), numberCell(row.energy),
                                    numberCell(row.energy * kHartreeInElectronVolts)};
    if (probabilityHeading != nullptr) {
      // A probability held as 0..1 is shown in percent (0.2275 gives 22.75). A row without one
      // gets an empty text cell rather than no cell, so later columns do not shift left.
      cells.push_back(row.probability ? numberCell(100 * *row.probability) : textCell(""));
    }
    table.rows.push_back(std::move(cells));
  }
  return table;
}

std::string spokenEnergy(double energy) {
  return plainRounded(energy, 2);
}

std::string spokenLevels(const std::vector<LevelRow>& rows, int shown) {
  std::string words;
  for (const LevelRow& row : rows) {
    // The separator goes before every entry except the first, so the list neither starts nor ends
    // with one.
    if (!words.empty()) {
      words += translate("Levels", "; ", "separator between the levels of a list");
    }
    const std::string n = std::to_string(row.n);
    const std::string energy = spokenEnergy(row.energy);
    // Only the entry whose n equals `shown` uses the wording that marks it. If no row matches,
    // none is marked.
    words += row.n == shown
                 ? fillIn(translate("Levels", "n = %1, shown: %2", "a level and its energy"),
                          {n, energy})
                 : fillIn(translate("Levels", "n = %1: %2", "a level and its energy"), {n, energy});
  }
  return words;
}

std::string spokenMaxima(int n) {
  // n is also passed as the count, so the translation can pick its own plural form; the n == 1
  // test only picks the source phrase.
  return n == 1 ? translate("Levels", "%n maximum inside the box", nullptr, n)
                : translate("Levels", "%n maxima inside the box", nullptr, n);
}

}  // namespace quellor
