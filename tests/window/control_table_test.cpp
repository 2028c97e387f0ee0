// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/control_table.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace quellor {
namespace {

std::vector<std::string> names(const std::vector<const ControlDesign*>& designs) {
  std::vector<std::string> out;
  for (const ControlDesign* d : designs) {
    out.emplace_back(d->name);
  }
  return out;
}

// The script names are the program's public interface: every script and the window dump
// rely on which name plays which role. A change of the table that moves a role to another
// name breaks them, so the roles are pinned here by name.
TEST(ControlTable, RolesKeepTheirPublicNames) {
  struct Case {
    Screen screen;
    Row row;
    Role role;
    ControlKind kind;
    const char* name;
  };
  const Case cases[] = {
      {Screen::InfiniteWalls, Row::Upper, Role::Level, ControlKind::Entry, "Text2"},
      {Screen::InfiniteWalls, Row::Lower, Role::A, ControlKind::Entry, "Text16"},
      {Screen::InfiniteWalls, Row::Lower, Role::A, ControlKind::Label, "Text15"},
      {Screen::FiniteWall, Row::Upper, Role::U, ControlKind::Entry, "Text8"},
      {Screen::FiniteWall, Row::Lower, Role::U, ControlKind::Entry, "Text16"},
      {Screen::FiniteWall, Row::Lower, Role::Level, ControlKind::Label, "Text50"},
      {Screen::FiniteWall, Row::Upper, Role::U, ControlKind::EchoValue, "Text25"},
      {Screen::FiniteWall, Row::Lower, Role::m, ControlKind::EchoValue, "Text27"},
      {Screen::TwoDimensional, Row::Upper, Role::nx, ControlKind::Entry, "Text4"},
      {Screen::TwoDimensional, Row::Lower, Role::ny, ControlKind::Entry, "Text16"},
      {Screen::TwoDimensional, Row::Lower, Role::ny, ControlKind::Label, "Text33"},
      {Screen::InfiniteWalls, Row::Upper, Role::Plot, ControlKind::Panel, "Picture1"},
      {Screen::FiniteWall, Row::Lower, Role::Levels, ControlKind::Panel, "Picture4"},
      {Screen::TwoDimensional, Row::Lower, Role::Plot, ControlKind::Panel, "Picture7"},
      {Screen::TwoDimensional, Row::None, Role::Levels, ControlKind::Panel, "Picture8"},
      {Screen::InfiniteWalls, Row::Lower, Role::Show, ControlKind::Button, "Command2"},
      {Screen::FiniteWall, Row::Upper, Role::Show, ControlKind::Button, "Command3"},
      {Screen::TwoDimensional, Row::Lower, Role::Show, ControlKind::Button, "Command6"},
  };
  for (const Case& c : cases) {
    EXPECT_STREQ(nameOf(c.screen, c.row, c.role, c.kind), c.name);
  }
  EXPECT_THROW(nameOf(Screen::InfiniteWalls, Row::Upper, Role::U), std::out_of_range);
  EXPECT_THROW(nameOf(Screen::TwoDimensional, Row::Upper, Role::m), std::out_of_range);
}

// On each screen a role names at most one control of a kind in a row; every entry has
// its label in the same row, and the echo boxes their headers.
TEST(ControlTable, EachRoleIsOneControlWithItsCaption) {
  for (const Screen screen : kModelScreens) {
    std::map<std::tuple<Row, Role, ControlKind>, int> count;
    for (const ControlDesign& c : layoutControls()) {
      const Role role = c.roleOn(screen);
      if (role == Role::None) {
        continue;
      }
      ++count[{c.row, role, c.kind}];
      if (c.kind == ControlKind::Entry) {
        EXPECT_NO_THROW(controlFor(screen, c.row, role, ControlKind::Label)) << c.name;
        EXPECT_FALSE(spokenParameter(role).empty()) << c.name;
      }
      if (c.kind == ControlKind::EchoValue) {
        EXPECT_NO_THROW(controlFor(screen, c.row, role, ControlKind::EchoHeader)) << c.name;
      }
      if (c.kind == ControlKind::Panel) {
        EXPECT_NE(c.on(screen).spoken, nullptr) << c.name;
      }
    }
    for (const auto& [key, n] : count) {
      EXPECT_EQ(n, 1) << static_cast<int>(screen);
    }
  }
}

// What opening a screen blanks and clears, and where its keys go first.
TEST(ControlTable, OpeningAScreenBlanksItsEntriesAndEchoes) {
  struct Case {
    Screen screen;
    std::vector<std::string> blanks;
    std::vector<std::string> panels;
    const char* first;
  };
  const Case cases[] = {
      {Screen::InfiniteWalls,
       {"Text2", "Text10", "Text4", "Text12", "Text6", "Text14", "Text16", "Text23", "Text24",
        "Text26", "Text27"},
       {"Picture1", "Picture2", "Picture3", "Picture4"},
       "Text2"},
      {Screen::FiniteWall,
       {"Text2", "Text10", "Text4", "Text12", "Text6", "Text14", "Text8", "Text16", "Text23",
        "Text24", "Text25", "Text26", "Text27", "Text28"},
       {"Picture1", "Picture2", "Picture3", "Picture4"},
       "Text2"},
      {Screen::TwoDimensional,
       {"Text4", "Text12", "Text8", "Text16"},
       {"Picture6", "Picture7", "Picture8"},
       "Text4"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(names(blanksOf(c.screen)), c.blanks);
    EXPECT_EQ(names(panelsOf(c.screen)), c.panels);
    EXPECT_STREQ(firstEntryOf(c.screen), c.first);
  }
}

// The controls among `controls` that the screens of `flags` show.
std::vector<const ControlDesign*> on(unsigned flags, std::vector<const ControlDesign*> controls) {
  std::erase_if(controls, [flags](const ControlDesign* c) { return (c->screens() & flags) == 0; });
  return controls;
}

// The keyboard goes through the entries row by row from the left, then the buttons, then
// the panels; export offers the plots before the level panels. The model screens' controls
// come first and the views' after them, each one run of the chain.
TEST(ControlTable, TabAndPanelOrderFollowTheRows) {
  const auto order = tabOrder();
  const std::size_t models = on(kAllScreens, order).size();
  EXPECT_EQ(std::vector(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(models)),
            on(kAllScreens, order));
  EXPECT_EQ(
      names(on(kAllScreens, order)),
      (std::vector<std::string>{
          "Text2",    "Text4",    "Text6",    "Text8",    "Text10",   "Text12",   "Text14",
          "Text16",   "Command1", "Command2", "Command3", "Command4", "Command5", "Command6",
          "Picture1", "Picture6", "Picture2", "Picture7", "Picture3", "Picture4", "Picture8"}));
  EXPECT_EQ(names(on(kAllBeats, order)),
            (std::vector<std::string>{
                "n1",       "nx1",  "n2",          "ny1",   "L",       "nx2",   "m",
                "ny2",      "A",    "U",           "w1",    "phase",   "Show",  "Reset",
                "StepBack", "Play", "StepForward", "Speed", "Density", "Trace", "Levels"}));
  EXPECT_EQ(names(on(kAllScreens, panelOrder())),
            (std::vector<std::string>{"Picture1", "Picture6", "Picture2", "Picture7", "Picture3",
                                      "Picture4", "Picture8"}));
  EXPECT_EQ(names(on(kAllBeats, panelOrder())),
            (std::vector<std::string>{"Density", "Trace", "Levels"}));
}

}  // namespace
}  // namespace quellor
