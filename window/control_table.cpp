// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/control_table.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <tuple>

#include "i18n/translate.h"
#include "window/twips.h"

namespace quellor {

namespace {

constexpr int kUpperRow = 3600;
constexpr int kLowerRow = 7560;
constexpr int kBoxW = 495;
constexpr int kBoxH = 285;

using K = ControlKind;
using F = LabelFont;
using R = Role;

// The Symbol-font letter Y of the classic layout is the Greek capital psi.
constexpr const char* kPsi = "\u03A8";

// A row of the parameter entries: its name and place and its role on each screen.
constexpr ControlDesign entry(const char* name, int left, Row row, R inf, R fin, R two) {
  return {name,  K::Entry, left, row == Row::Upper ? kUpperRow : kLowerRow, kBoxW, kBoxH, row,
          {inf}, {fin},    {two}};
}

// The caption before an entry, with the entry's role.
constexpr ControlDesign label(const char* name, int left, int width, int height, Row row,
                              const char* text, R inf, R fin, R two) {
  return {name,  K::Label, left,      row == Row::Upper ? kUpperRow : kLowerRow,
          width, height,   row,       {inf},
          {fin}, {two},    kNoScreen, text};
}

// An echo box (header or value) of the one-dimensional level panels.
constexpr ControlDesign echo(const char* name, ControlKind kind, int left, Row row, R role,
                             bool finiteOnly, const char* text = "") {
  return {name,   kind,  left,      kind == K::EchoHeader ? 7080 : 7320,
          kBoxW,  kBoxH, row,       {finiteOnly ? R::None : role},
          {role}, {},    kNoScreen, text};
}

// An axis name left of a panel: a decoration of the screens given.
constexpr ControlDesign axis(const char* name, int left, int top, int width, int height,
                             unsigned screens, const char* text, LabelFont font = F::Sans) {
  return {name, K::AxisLabel, left, top, width, height, Row::None, {}, {}, {}, screens, text, font};
}

constexpr ControlDesign show(const char* name, Row row, Screen screen) {
  const Part part{R::Show};
  return {name,
          K::Button,
          6720,
          row == Row::Upper ? 3000 : 6960,
          855,
          495,
          row,
          screen == Screen::InfiniteWalls ? part : Part{},
          screen == Screen::FiniteWall ? part : Part{},
          screen == Screen::TwoDimensional ? part : Part{},
          kNoScreen,
          QUELLOR_TRANSLATE_NOOP("Controls", "Show")};
}

constexpr auto kControls = std::to_array<ControlDesign>({
    {"Picture1",
     K::Panel,
     1080,
     122,
     5535,
     3375,
     Row::Upper,
     {R::Plot, QUELLOR_TRANSLATE_NOOP("Controls", "wavefunction of the upper set")},
     {R::Plot, QUELLOR_TRANSLATE_NOOP("Controls", "probability density of the upper set")},
     {}},
    {"Picture2",
     K::Panel,
     1080,
     4080,
     5535,
     3375,
     Row::Lower,
     {R::Plot, QUELLOR_TRANSLATE_NOOP("Controls", "probability density of the lower set")},
     {R::Plot, QUELLOR_TRANSLATE_NOOP("Controls", "probability density of the lower set")},
     {}},
    {"Picture3",
     K::Panel,
     7680,
     120,
     2175,
     6855,
     Row::Upper,
     {R::Levels, QUELLOR_TRANSLATE_NOOP("Controls", "energy levels of the upper set")},
     {R::Levels, QUELLOR_TRANSLATE_NOOP("Controls", "energy levels of the upper set")},
     {}},
    {"Picture4",
     K::Panel,
     9840,
     120,
     1815,
     6855,
     Row::Lower,
     {R::Levels, QUELLOR_TRANSLATE_NOOP("Controls", "energy levels of the lower set")},
     {R::Levels, QUELLOR_TRANSLATE_NOOP("Controls", "energy levels of the lower set")},
     {}},
    {"Picture6",
     K::Panel,
     1080,
     120,
     5535,
     3375,
     Row::Upper,
     {},
     {},
     {R::Plot, QUELLOR_TRANSLATE_NOOP("Controls", "wavefunction surface of the upper state")},
     kNoScreen,
     "",
     F::Sans,
     0x0000FF},
    {"Picture7",
     K::Panel,
     1080,
     4080,
     5535,
     3375,
     Row::Lower,
     {},
     {},
     {R::Plot,
      QUELLOR_TRANSLATE_NOOP("Controls", "probability density surface of the lower state")},
     kNoScreen,
     "",
     F::Sans,
     0xFF0000},
    {"Picture8",
     K::Panel,
     7680,
     120,
     5084,
     8655,
     Row::None,
     {},
     {},
     {R::Levels, QUELLOR_TRANSLATE_NOOP("Controls", "energy level diagram")}},

    label("Text1", 1080, kBoxW, kBoxH, Row::Upper, "n", R::Level, R::None, R::None),
    label("Text9", 1080, kBoxW, kBoxH, Row::Lower, "n", R::Level, R::None, R::None),
    label("Text38", 960, 615, 315, Row::Upper, QUELLOR_TRANSLATE_NOOP("Controls", "level"), R::None,
          R::Level, R::None),
    label("Text50", 960, kBoxW, kBoxH, Row::Lower, QUELLOR_TRANSLATE_NOOP("Controls", "level"),
          R::None, R::Level, R::None),
    entry("Text2", 1560, Row::Upper, R::Level, R::Level, R::None),
    entry("Text10", 1560, Row::Lower, R::Level, R::Level, R::None),
    label("Text3", 2400, kBoxW, kBoxH, Row::Upper, "L", R::L, R::L, R::None),
    label("Text11", 2400, kBoxW, kBoxH, Row::Lower, "L", R::L, R::L, R::None),
    label("Text30", 2400, kBoxW, kBoxH, Row::Upper, "nx", R::None, R::None, R::nx),
    label("Text32", 2400, kBoxW, kBoxH, Row::Lower, "nx", R::None, R::None, R::nx),
    entry("Text4", 2880, Row::Upper, R::L, R::L, R::nx),
    entry("Text12", 2880, Row::Lower, R::L, R::L, R::nx),
    label("Text5", 3720, kBoxW, kBoxH, Row::Upper, "m", R::m, R::m, R::None),
    label("Text13", 3720, kBoxW, kBoxH, Row::Lower, "m", R::m, R::m, R::None),
    entry("Text6", 4200, Row::Upper, R::m, R::m, R::None),
    entry("Text14", 4200, Row::Lower, R::m, R::m, R::None),
    label("Text7", 5040, kBoxW, kBoxH, Row::Upper, "U", R::None, R::U, R::None),
    label("Text29", 5040, kBoxW, kBoxH, Row::Lower, "U", R::None, R::U, R::None),
    label("Text15", 5040, kBoxW, kBoxH, Row::Lower, "A", R::A, R::None, R::None),
    label("Text31", 5040, kBoxW, kBoxH, Row::Upper, "ny", R::None, R::None, R::ny),
    label("Text33", 5040, kBoxW, kBoxH, Row::Lower, "ny", R::None, R::None, R::ny),
    entry("Text8", 5520, Row::Upper, R::None, R::U, R::ny),
    entry("Text16", 5520, Row::Lower, R::A, R::U, R::ny),

    echo("Text17", K::EchoHeader, 8280, Row::Upper, R::L, false, "L"),
    echo("Text18", K::EchoHeader, 8760, Row::Upper, R::m, false, "m"),
    echo("Text19", K::EchoHeader, 9240, Row::Upper, R::U, true, "U"),
    echo("Text20", K::EchoHeader, 10080, Row::Lower, R::L, false, "L"),
    echo("Text21", K::EchoHeader, 10560, Row::Lower, R::m, false, "m"),
    echo("Text22", K::EchoHeader, 11040, Row::Lower, R::U, true, "U"),
    echo("Text23", K::EchoValue, 8280, Row::Upper, R::L, false),
    echo("Text24", K::EchoValue, 8760, Row::Upper, R::m, false),
    echo("Text25", K::EchoValue, 9240, Row::Upper, R::U, true),
    echo("Text26", K::EchoValue, 10080, Row::Lower, R::L, false),
    echo("Text27", K::EchoValue, 10560, Row::Lower, R::m, false),
    echo("Text28", K::EchoValue, 11040, Row::Lower, R::U, true),

    // Axis names: psi first, so that the bars framing it lie on top.
    axis("Text34", 240, 240, 615, 495, kOneDimensional, kPsi, F::Symbol14),
    axis("Text35", 293, 4200, 495, 495, kOneDimensional, kPsi, F::Symbol14),
    axis("Text39", 240, 240, 375, 375, kTwoDimensional, kPsi, F::Symbol14),
    axis("Text44", 240, 4200, 375, 375, kTwoDimensional, kPsi, F::Symbol14),
    axis("Text49", 120, 120, 255, 735, kFiniteWall, "|", F::Symbol20),
    axis("Text47", 720, 120, 255, 735, kFiniteWall, "|", F::Symbol20),
    axis("Text36", 0, 4080, 375, 735, kOneDimensional, "|", F::Symbol20),
    axis("Text37", 720, 4080, 255, 735, kOneDimensional, "|", F::Symbol20),
    axis("Text45", 0, 4080, 255, 600, kTwoDimensional, "|", F::Symbol20),
    axis("Text42", 720, 4080, 255, 585, kTwoDimensional, "|", F::Symbol20),
    axis("Text46", 0, 120, 255, 630, kNoScreen, "|", F::Symbol20),
    axis("Text48", 840, 120, 135, 195, kFiniteWall, "2"),
    axis("Text43", 840, 4080, 135, 285, kAllScreens, "2"),
    axis("Text40", 480, 480, 255, 255, kTwoDimensional, "x,y"),
    axis("Text41", 480, 4440, 255, 255, kTwoDimensional, "x,y"),

    show("Command1", Row::Upper, Screen::InfiniteWalls),
    show("Command2", Row::Lower, Screen::InfiniteWalls),
    show("Command3", Row::Upper, Screen::FiniteWall),
    show("Command4", Row::Lower, Screen::FiniteWall),
    show("Command5", Row::Upper, Screen::TwoDimensional),
    show("Command6", Row::Lower, Screen::TwoDimensional),
});

bool shownOn(const ControlDesign& c, Screen screen) {
  return (c.screens() & flagOf(screen)) != 0;
}

int rowRank(Row row) {
  return row == Row::Upper ? 0 : row == Row::Lower ? 1 : 2;
}

// The role a panel plays wherever it is shown (a panel keeps its role across screens).
Role panelRole(const ControlDesign& c) {
  for (const Screen screen : kModelScreens) {
    if (c.roleOn(screen) != Role::None) {
      return c.roleOn(screen);
    }
  }
  return Role::None;
}

template <typename Keep>
std::vector<const ControlDesign*> select(Keep keep) {
  std::vector<const ControlDesign*> chosen;
  for (const ControlDesign& c : kControls) {
    if (keep(c)) {
      chosen.push_back(&c);
    }
  }
  return chosen;
}

}  // namespace

ScreenFlag flagOf(Screen screen) {
  switch (screen) {
    case Screen::InfiniteWalls:
      return kInfiniteWalls;
    case Screen::FiniteWall:
      return kFiniteWall;
    case Screen::TwoDimensional:
      return kTwoDimensional;
    case Screen::Title:
    case Screen::InfiniteWallsBeat:
    case Screen::FiniteWallBeat:
    case Screen::SquareBoxBeat:
      break;
  }
  return kNoScreen;
}

const Part& ControlDesign::on(Screen screen) const {
  static constexpr Part kNone{};
  switch (screen) {
    case Screen::InfiniteWalls:
      return infiniteWalls;
    case Screen::FiniteWall:
      return finiteWall;
    case Screen::TwoDimensional:
      return twoDimensional;
    case Screen::Title:
    case Screen::InfiniteWallsBeat:
    case Screen::FiniteWallBeat:
    case Screen::SquareBoxBeat:
      break;
  }
  return kNone;
}

unsigned ControlDesign::screens() const {
  unsigned flags = decorates;
  for (const Screen screen : kModelScreens) {
    if (roleOn(screen) != Role::None) {
      flags |= flagOf(screen);
    }
  }
  return flags;
}

std::span<const ControlDesign> modelScreenControls() {
  return kControls;
}

const ControlDesign& controlFor(Screen screen, Row row, Role role, ControlKind kind) {
  for (const ControlDesign& c : kControls) {
    if (c.kind == kind && c.row == row && role != Role::None && c.roleOn(screen) == role) {
      return c;
    }
  }
  throw std::out_of_range("no control for that screen, row and role");
}

Row rowOf(std::string_view name) {
  for (const ControlDesign& c : kControls) {
    if (name == c.name) {
      return c.row;
    }
  }
  return Row::None;
}

std::string_view spokenParameter(Role role) {
  switch (role) {
    case Role::Level:
      return QUELLOR_TRANSLATE_NOOP("Controls", "level n");
    case Role::L:
      return QUELLOR_TRANSLATE_NOOP("Controls", "box length L");
    case Role::m:
      return QUELLOR_TRANSLATE_NOOP("Controls", "mass m");
    case Role::U:
      return QUELLOR_TRANSLATE_NOOP("Controls", "barrier height U");
    case Role::A:
      return QUELLOR_TRANSLATE_NOOP("Controls", "interval end A");
    case Role::nx:
      return QUELLOR_TRANSLATE_NOOP("Controls", "quantum number nx");
    case Role::ny:
      return QUELLOR_TRANSLATE_NOOP("Controls", "quantum number ny");
    case Role::None:
    case Role::Plot:
    case Role::Levels:
    case Role::Show:
      break;
  }
  return {};
}

std::vector<const ControlDesign*> panelOrder() {
  auto panels = select([](const ControlDesign& c) { return c.kind == ControlKind::Panel; });
  std::stable_sort(panels.begin(), panels.end(), [](const auto* a, const auto* b) {
    return std::tuple(panelRole(*a) == Role::Levels, rowRank(a->row)) <
           std::tuple(panelRole(*b) == Role::Levels, rowRank(b->row));
  });
  return panels;
}

std::vector<const ControlDesign*> panelsOf(Screen screen) {
  auto panels = panelOrder();
  std::erase_if(panels, [screen](const ControlDesign* c) { return !shownOn(*c, screen); });
  return panels;
}

std::vector<const ControlDesign*> blanksOf(Screen screen) {
  return select([screen](const ControlDesign& c) {
    return (c.kind == ControlKind::Entry || c.kind == ControlKind::EchoValue) && shownOn(c, screen);
  });
}

std::vector<const ControlDesign*> tabOrder() {
  auto order = select([](const ControlDesign& c) { return c.kind == ControlKind::Entry; });
  std::stable_sort(order.begin(), order.end(), [](const auto* a, const auto* b) {
    return std::tuple(rowRank(a->row), a->left) < std::tuple(rowRank(b->row), b->left);
  });
  for (const ControlDesign* button :
       select([](const ControlDesign& c) { return c.kind == ControlKind::Button; })) {
    order.push_back(button);
  }
  for (const ControlDesign* panel : panelOrder()) {
    order.push_back(panel);
  }
  return order;
}

TwipsRect contentOf(Screen screen) {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  bool any = false;
  for (const ControlDesign& c : kControls) {
    if (!shownOn(c, screen)) {
      continue;
    }
    left = any ? std::min(left, c.left) : c.left;
    top = any ? std::min(top, c.top) : c.top;
    right = any ? std::max(right, c.left + c.width) : c.left + c.width;
    bottom = any ? std::max(bottom, c.top + c.height) : c.top + c.height;
    any = true;
  }
  constexpr int kMargin = kBoxH / 2;
  left = std::max(0, left - kMargin);
  top = std::max(0, top - kMargin);
  return {left, top, right + kMargin - left, bottom + kMargin - top};
}

const char* firstEntryOf(Screen screen) {
  for (const ControlDesign* c : tabOrder()) {
    if (c->kind == ControlKind::Entry && shownOn(*c, screen)) {
      return c->name;
    }
  }
  return nullptr;
}

}  // namespace quellor
