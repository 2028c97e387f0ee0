// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/panel_facts.h"

#include <cmath>
#include <cstdio>

#include "plot/json_text.h"

namespace quellor {

// %.10g keeps ten significant digits and switches to exponent form for exponents below -4 or from
// 10 up. For example, 1234.5 gives "1234.5" and 1e-7 gives "1e-07".
ValueCell numberCell(double value) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.10g", value);
  return {buffer, value};
}

// The text stays exact, while the double may round integers beyond 2^53.
ValueCell integerCell(long long value) {
  return {std::to_string(value), static_cast<double>(value)};
}

// With no number, HTML aligns the cell left and JSON writes its text as a string.
ValueCell textCell(std::string text) {
  return {std::move(text), std::nullopt};
}

namespace {

// Escapes the four characters that matter in HTML text and in double-quoted attributes. All other
// bytes, UTF-8 included, are copied unchanged.
void appendHtmlEscaped(std::string& out, std::string_view text) {
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
}

// Tabs and line breaks would split a cell of the tab-separated form.
void appendTsvCell(std::string& out, std::string_view text) {
  for (const char c : text) {
    out += (c == '\t' || c == '\n' || c == '\r') ? ' ' : c;
  }
}

}  // namespace

// Every line, the last included, ends with a newline. Rows are written with as many cells as they
// hold, with no padding to the column count.
std::string valueTableTsv(const ValueTable& table) {
  std::string out;
  appendTsvCell(out, table.caption);
  out += '\n';
  for (std::size_t i = 0; i < table.columns.size(); ++i) {
    if (i > 0) {
      out += '\t';
    }
    appendTsvCell(out, table.columns[i]);
  }
  out += '\n';
  for (const auto& row : table.rows) {
    for (std::size_t i = 0; i < row.size(); ++i) {
      if (i > 0) {
        out += '\t';
      }
      appendTsvCell(out, row[i].text);
    }
    out += '\n';
  }
  return out;
}

std::string valueTableHtml(const ValueTable& table) {
  std::string out = "<table>\n<caption>";
  appendHtmlEscaped(out, table.caption);
  out += "</caption>\n<tr>";
  for (const std::string& column : table.columns) {
    out += "<th>";
    appendHtmlEscaped(out, column);
    out += "</th>";
  }
  out += "</tr>\n";
  for (const auto& row : table.rows) {
    out += "<tr>";
    for (const ValueCell& cell : row) {
      // Cells with a number are right-aligned so that their digits line up.
      out += cell.number ? "<td align=\"right\">" : "<td>";
      appendHtmlEscaped(out, cell.text);
      out += "</td>";
    }
    out += "</tr>\n";
  }
  out += "</table>\n";
  return out;
}

// Builds one object on a single line with no trailing newline. Numeric cells go out as their exact
// double (null when not finite), and the others go out as strings, so a row array can mix both.
std::string valueTableJson(std::string_view panelName, const ValueTable& table) {
  JsonWriter json;
  json.beginObject().key("panel").string(panelName).key("caption").string(table.caption);
  json.key("columns").beginArray();
  for (const std::string& column : table.columns) {
    json.string(column);
  }
  json.endArray().key("rows").beginArray();
  for (const auto& row : table.rows) {
    json.beginArray();
    for (const ValueCell& cell : row) {
      if (cell.number) {
        json.number(*cell.number);
      } else {
        json.string(cell.text);
      }
    }
    json.endArray();
  }
  json.endArray().endObject();
  return json.text();
}

}  // namespace quellor
