// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The views' screen logic without a window: their table, the clock, what a frame draws
// and keeps, and what the density panel tells a listener.
#include "superview/beat_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <set>
#include <string>
#include <string_view>

#include "onedim/exact_physics.h"
#include "superview/beat_controls.h"
#include "superview/finite_wall_beat.h"
#include "superview/infinite_walls_beat.h"
#include "superview/square_box_beat.h"
#include "testing/memory_controls.h"
#include "window/control_table.h"
#include "window/page_table.h"
#include "window/view_screens.h"

namespace quellor {
namespace {

// Whether the named control is shown on a view and on no model screen.
bool onViewsOnly(std::string_view name) {
  for (const ControlDesign& c : layoutControls()) {
    if (name == c.name) {
      return (c.screens() & kAllBeats) != 0 && (c.screens() & kAllScreens) == 0;
    }
  }
  return false;
}

TEST(ViewTable, NamesAreOneEachAndNeverAModelScreensName) {
  std::set<std::string> names;
  for (const ControlDesign& c : layoutControls()) {
    EXPECT_TRUE(names.insert(c.name).second) << c.name << " is named twice";
    // A view's control is never a model screen's: the views add controls and never
    // change a model screen's.
    if ((c.screens() & kAllBeats) != 0) {
      EXPECT_EQ(c.screens() & kAllScreens, 0u) << c.name;
    }
  }
  // The names a script uses for the views' entries, buttons and panels.
  for (const char* name : {"n1", "n2", "w1", "phase", "L", "m", "A", "U", "nx1", "ny1", "nx2",
                           "ny2", "Show", "Play", "Density", "Trace", "Levels"}) {
    EXPECT_TRUE(onViewsOnly(name)) << name;
  }
  for (const ViewScreen& view : viewScreens()) {
    EXPECT_EQ(viewScreenOf(view.screen), &view);
    EXPECT_EQ(modelScreen(view.screen), nullptr);
    EXPECT_EQ(flagOf(view.screen) & kAllScreens, kNoScreen);
  }
}

TEST(ViewTable, ControlsOfOneViewDoNotOverlapAndTheEntriesComeFirst) {
  for (const View view : kViews) {
    std::vector<const ControlDesign*> shown;
    const Screen screen = viewScreen(view).screen;
    for (const ControlDesign& c : layoutControls()) {
      if (c.shownOn(screen)) {
        for (const ControlDesign* other : shown) {
          const bool apart = c.left >= other->left + other->width ||
                             other->left >= c.left + c.width ||
                             c.top >= other->top + other->height || other->top >= c.top + c.height;
          EXPECT_TRUE(apart) << c.name << " overlaps " << other->name;
        }
        shown.push_back(&c);
      }
    }
    const char* first = firstEntryOf(screen);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(std::string(first), view == View::SquareBox ? "nx1" : "n1");
  }
}

class BeatViewTest : public ::testing::Test {
 protected:
  // Leaves the view open and opens another, as the session does.
  void open(View which) {
    if (shown_ != nullptr) {
      shown_->leave();
    }
    shown_ = views_[static_cast<std::size_t>(which)].get();
    shown_->open();
  }
  BeatView& view() { return *shown_; }
  MemoryControls window;

 private:
  BeatControls ui_ = bindBeatControls(window);
  std::unique_ptr<BeatView> views_[3] = {std::make_unique<InfiniteWallsBeatView>(ui_),
                                         std::make_unique<FiniteWallBeatView>(ui_),
                                         std::make_unique<SquareBoxBeatView>(ui_)};
  BeatView* shown_ = nullptr;
};

TEST_F(BeatViewTest, StepsLandOnAFortiethOfThePeriodAndWrap) {
  open(View::InfiniteWalls);
  const double T = view().period();
  EXPECT_NEAR(T, 4 / (3 * std::numbers::pi), 1e-12);
  view().step(-1);
  EXPECT_NEAR(view().time(), T * 39 / 40, 1e-12);
  view().step(1);
  EXPECT_NEAR(view().time(), 0, 1e-12);
  for (int i = 0; i < 40; ++i) {
    view().step(1);
  }
  EXPECT_NEAR(view().time(), 0, 1e-12);
  // The clock runs at the speed of the entry: 2 periods in 10 s.
  view().advance(2.5);
  EXPECT_NEAR(view().time(), T / 2, 1e-12);
  EXPECT_EQ(window.field("Time").text(), "t = 0.2122 a.u. = 0.005133 fs");
}

// Steps and the running clock after a late instant: the instant's point in its period is
// found exactly (exact::turnsOfPiTimes), and a step lands on the grid of fortieths there,
// exactly; T = 4 / (3 pi) for levels 1 and 2 of the unit box, dE / 2 pi = 3 pi / 4.
TEST_F(BeatViewTest, StepsAfterALateInstantLandOnTheGrid) {
  open(View::InfiniteWalls);
  const double T = view().period();
  for (const double t : {999999.78134557776, 1e9, -5e8 + 0.3, 12345.6, 0.1}) {
    const double steps = 40 * static_cast<double>(exact::turnsOfPiTimes(t, 3, 4));
    for (const int direction : {1, -1}) {
      SCOPED_TRACE("t = " + std::to_string(t) + ", direction " + std::to_string(direction));
      view().setTime(t, true);
      view().step(direction);
      const int k = ((static_cast<int>(std::round(steps)) + direction) % 40 + 40) % 40;
      EXPECT_EQ(view().time(), T * k / 40) << k;
    }
    // Half a period of the clock on: 2 periods in 10 s.
    view().setTime(t, true);
    view().advance(2.5);
    const double half = steps / 40 + 0.5;
    EXPECT_NEAR(view().time(), (half - std::floor(half)) * T, 1e-12);
  }
  view().setTime(999999.78134557776, true);
  view().step(1);
  EXPECT_EQ(window.field("Time").text(), "t = 0 a.u. = 0 fs");
}

TEST_F(BeatViewTest, AFrameKeepsNoMoreThanTheLastAndTheLevelsAreDrawnOnce) {
  for (const View v : kViews) {
    open(v);
    view().advance(0.033);
    const std::size_t densityOps = window.panel("Density").ops().size();
    const std::size_t levelClears = window.panel("Levels").clearCount();
    std::size_t most = 0;
    for (int frame = 0; frame < 600; ++frame) {
      view().advance(0.033);
      most = std::max(most, window.panel("Density").ops().size());
      EXPECT_EQ(window.panel("Density").droppedOps(), 0u);
    }
    // A fresh drawing every frame, never one that grows: the surface's hidden lines
    // vary with the instant, a curve's samples do not.
    EXPECT_LE(most, v == View::SquareBox ? 2 * densityOps : densityOps) << static_cast<int>(v);
    EXPECT_EQ(window.panel("Levels").clearCount(), levelClears);
  }
}

TEST_F(BeatViewTest, TheSummaryTellsTheValuesNowOnlyWhenTheClockStands) {
  open(View::InfiniteWalls);
  const std::string still = view().spokenSummary(true);
  const std::string playing = view().spokenSummary(false);
  EXPECT_NE(still.find("swings between 7.56% and 92.44%"), std::string::npos) << still;
  EXPECT_NE(still.find("T = 2π/ΔE = 0.4244 a.u."), std::string::npos);
  EXPECT_NE(still.find("Now t = 0 a.u."), std::string::npos);
  EXPECT_EQ(playing.find("Now"), std::string::npos);
  view().advance(1);
  EXPECT_EQ(view().spokenSummary(false), playing);
}

TEST_F(BeatViewTest, OneStateOrOneEnergySaysWhyItDoesNotMove) {
  open(View::SquareBox);
  window.field("nx1").setText("1");
  window.field("ny1").setText("2");
  window.field("nx2").setText("2");
  window.field("ny2").setText("1");
  view().show(Row::Upper);
  EXPECT_FALSE(view().moves());
  EXPECT_FALSE(std::isfinite(view().period()));
  EXPECT_NE(view().spokenSummary(true).find("same energy"), std::string::npos);
  window.field("w1").setText("100");
  view().show(Row::Upper);
  EXPECT_NE(view().spokenSummary(true).find("only one stationary state"), std::string::npos);
  // Steps of a stationary density still move the clock, and draw nothing new.
  view().step(1);
  EXPECT_GT(view().time(), 0);
}

}  // namespace
}  // namespace quellor
