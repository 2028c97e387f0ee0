// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "onedim/infinite_walls_controls.h"
#include "onedim/step_wall_controls.h"
#include "testing/memory_controls.h"
#include "twodim/square_box_controls.h"
#include "window/control_table.h"

namespace quellor {
namespace {

// A window that has exactly the controls of the layout table: asking for a name the
// table lacks, or for a control as the wrong kind, throws as the real window does. It
// notes every name asked for.
class TableControls final : public NamedControls {
 public:
  PlotSurface& panel(std::string_view name) override {
    require(name, {ControlKind::Panel});
    return store_.panel(name);
  }
  TextField& field(std::string_view name) override {
    require(name, {ControlKind::Entry, ControlKind::EchoValue});
    return store_.field(name);
  }
  CommandButton& button(std::string_view name) override {
    require(name, {ControlKind::Button});
    return store_.button(name);
  }
  BusyCursor& cursor() override { return store_.cursor(); }
  MessagePrompt& prompt() override { return store_.prompt(); }
  void refreshWindow() override {}

  std::vector<std::string> asked;

 private:
  void require(std::string_view name, std::initializer_list<ControlKind> kinds) {
    for (const ControlDesign& design : layoutControls()) {
      if (name == design.name) {
        if (std::find(kinds.begin(), kinds.end(), design.kind) == kinds.end()) {
          throw std::out_of_range("wrong kind: " + std::string(name));
        }
        asked.emplace_back(name);
        return;
      }
    }
    throw std::out_of_range("not in the table: " + std::string(name));
  }

  MemoryControls store_;
};

struct ScreenCase {
  const char* what;
  Screen screen;
  std::function<void(NamedControls&)> bind;
};

// Each screen's handles are the controls that screen shows: every panel, entry and echo
// value box it shows, each bound once, none it hides, and its lower "Show" as the table
// names it.
TEST(ScreenHandles, EachScreenBindsExactlyTheControlsItShows) {
  const std::vector<ScreenCase> cases = {
      {"infinite walls", Screen::InfiniteWalls,
       [](NamedControls& w) { bindInfiniteWallsControls(w); }},
      {"finite wall", Screen::FiniteWall, [](NamedControls& w) { bindStepWallControls(w); }},
      {"two-dimensional box", Screen::TwoDimensional,
       [](NamedControls& w) { bindSquareBoxControls(w); }},
  };
  for (const ScreenCase& c : cases) {
    SCOPED_TRACE(c.what);
    TableControls window;
    ASSERT_NO_THROW(c.bind(window));

    std::multiset<std::string> asked(window.asked.begin(), window.asked.end());
    std::multiset<std::string> shown;
    for (const ControlDesign& design : layoutControls()) {
      const bool bound = design.kind == ControlKind::Panel || design.kind == ControlKind::Entry ||
                         design.kind == ControlKind::EchoValue;
      if (bound && (design.screens() & flagOf(c.screen)) != 0) {
        shown.insert(design.name);
      }
    }
    shown.insert(nameOf(c.screen, Row::Lower, Role::Show, ControlKind::Button));
    EXPECT_EQ(asked, shown);
  }
}

// The handles reach the controls of the window they were bound on.
TEST(ScreenHandles, HandlesAreTheWindowsControls) {
  MemoryControls window;
  const StepWallControls ui = bindStepWallControls(window);
  ui.lower.U.setText(" 4");
  EXPECT_EQ(window.field("Text16").text(), " 4");
  ui.upper.echoU.setText("2");
  EXPECT_EQ(window.field("Text25").text(), "2");
  ui.upper.levels.line(0, 0, 1, 1);
  EXPECT_EQ(window.panel("Picture3").ops().size(), 1u);
  window.button("Command4").setEnabled(false);
  EXPECT_FALSE(ui.showLower.isEnabled());
  EXPECT_EQ(&ui.window, &window);
}

}  // namespace
}  // namespace quellor
