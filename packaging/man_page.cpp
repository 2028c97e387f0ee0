// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the manual page from its template, filling in the script commands and the exit
// statuses from the tables the program prints with --help, so that the two never differ.
//   man_page TEMPLATE OUT
// The template holds the lines `.\" <script commands>` and `.\" <exit statuses>`.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "app/script/exit_status.h"
#include "app/script/script_mode.h"

namespace {

// Text as roff reads it: backslashes escaped, and no line taken for a request.
std::string roff(const std::string& text) {
  std::string out;
  for (const char c : text) {
    if (c == '\\') {
      out += "\\e";
    } else if (c == '-') {
      out += "\\-";
    } else {
      out += c;
    }
  }
  if (!out.empty() && (out[0] == '.' || out[0] == '\'')) {
    out.insert(0, "\\&");
  }
  return out;
}

// The help text's command list: "  SYNOPSIS   meaning" with the meaning from column 26,
// continued on lines indented to that column, then a paragraph of rules indented by two.
std::string scriptCommands() {
  constexpr std::size_t kMeaningColumn = 26;
  std::istringstream lines(quellor::scriptHelpText());
  std::string out;
  std::string line;
  bool inParagraph = false;
  while (std::getline(lines, line)) {
    const std::size_t first = line.find_first_not_of(' ');
    if (first == std::string::npos) {
      inParagraph = false;  // a blank line ends a paragraph of rules
      continue;
    }
    const bool continued = first == kMeaningColumn;
    const bool entry = first == 2 && line.size() > kMeaningColumn &&
                       line.compare(kMeaningColumn - 2, 2, "  ") == 0 &&
                       line[kMeaningColumn] != ' ';
    if (entry) {
      std::string synopsis = line.substr(2, kMeaningColumn - 2);
      synopsis.erase(synopsis.find_last_not_of(' ') + 1);
      out += ".TP\n.B " + roff(synopsis) + "\n" + roff(line.substr(kMeaningColumn)) + "\n";
      inParagraph = false;
    } else if (continued && !inParagraph) {
      out += roff(line.substr(kMeaningColumn)) + "\n";
    } else {
      if (!inParagraph) {
        out += ".PP\n";
        inParagraph = true;
      }
      out += roff(line.substr(first)) + "\n";
    }
  }
  return out;
}

std::string exitStatuses() {
  std::string out;
  for (const quellor::ExitStatusMeaning& entry : quellor::kExitStatuses) {
    out += ".TP\n.B " + std::to_string(static_cast<int>(entry.status)) + "\n" +
           roff(entry.meaning) + "\n";
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: man_page TEMPLATE OUT\n";
    return 2;
  }
  std::ifstream in(argv[1]);
  std::ostringstream page;
  std::string line;
  int filled = 0;
  while (std::getline(in, line)) {
    if (line == ".\\\" <script commands>") {
      page << scriptCommands();
      ++filled;
    } else if (line == ".\\\" <exit statuses>") {
      page << exitStatuses();
      ++filled;
    } else {
      page << line << '\n';
    }
  }
  if (!in.eof() || filled != 2) {
    std::cerr << "man_page: " << argv[1] << " is not the manual page's template\n";
    return 1;
  }
  std::ofstream out(argv[2]);
  out << page.str();
  out.close();
  if (!out) {
    std::cerr << "man_page: cannot write " << argv[2] << '\n';
    return 1;
  }
  return 0;
}
