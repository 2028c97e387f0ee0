// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/view_table.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <tuple>

#include "i18n/translate.h"

namespace quellor {

namespace {

using K = ControlKind;
using R = ViewRole;

// The entries lie in one row under the panels, a label before each; the time controls
// in a row above them.
constexpr int kEntryTop = 6720;
// The time row sits 600 twips above the entry row; its label, entry and echo box are lowered a
// further 60.
constexpr int kTimeTop = 6120;
// Slot n starts at 1080 + 1200·n. For example, slot 4's label is at 5880 and its entry at 6510,
// ending at 7005, before slot 5's label at 7080.
constexpr int kSlotLeft = 1080;
constexpr int kSlotWidth = 1200;
constexpr int kLabelWidth = 615;
constexpr int kEntryOffset = 630;
constexpr int kEntryWidth = 495;
constexpr int kBoxHeight = 285;
constexpr int kButtonWidth = 855;
constexpr int kButtonHeight = 405;

// An entry in slot `slot`, shown on the views in the `views` bitmask. It has no caption text, only
// the spoken name.
constexpr ViewControlDesign entry(const char* name, int slot, unsigned views, R role,
                                  const char* spoken) {
  return {name,      K::Entry,    kSlotLeft + slot * kSlotWidth + kEntryOffset,
          kEntryTop, kEntryWidth, kBoxHeight,
          views,     role,        "",
          spoken};
}

// A label at the left of its slot, 615 wide, ending before the entry's 630 offset. A label has no
// spoken name.
constexpr ViewControlDesign label(const char* name, int slot, unsigned views, R role,
                                  const char* text) {
  return {name,      K::Label,    kSlotLeft + slot * kSlotWidth,
          kEntryTop, kLabelWidth, kBoxHeight,
          views,     role,        text,
          nullptr};
}

// Buttons take an explicit position and are shown on every view.
constexpr ViewControlDesign button(const char* name, int left, int top, R role, const char* text,
                                   const char* spoken) {
  return {name, K::Button, left, top, kButtonWidth, kButtonHeight, kAllViews, role, text, spoken};
}

// Several controls share a slot, for example n1 and nx1 in slot 0, and A and U in slot 4; each
// lists in its own bitmask the views it is shown on. The table order also breaks ties in
// viewTabOrder and decides which row viewControl finds first.
constexpr auto kViewControls = std::to_array<ViewControlDesign>({
    {"Density", K::Panel, 1080, 120, 5535, 3375, kAllViews, R::Density, "",
     QUELLOR_TRANSLATE_NOOP("Controls", "probability density of the superposition")},
    {"Trace", K::Panel, 1080, 3600, 5535, 2280, kAllViews, R::Trace, "",
     QUELLOR_TRANSLATE_NOOP("Controls", "probability over one period")},
    {"Levels", K::Panel, 6840, 120, 2400, 5760, kAllViews, R::Levels, "",
     QUELLOR_TRANSLATE_NOOP("Controls", "energy levels of the two states")},

    label("n1Label", 0, kLineViews, R::n1, "n1"),
    entry("n1", 0, kLineViews, R::n1,
          QUELLOR_TRANSLATE_NOOP("Controls", "level of the first state n1")),
    label("n2Label", 1, kLineViews, R::n2, "n2"),
    entry("n2", 1, kLineViews, R::n2,
          QUELLOR_TRANSLATE_NOOP("Controls", "level of the second state n2")),
    label("nx1Label", 0, kSquareBoxView, R::nx1, "nx1"),
    entry("nx1", 0, kSquareBoxView, R::nx1,
          QUELLOR_TRANSLATE_NOOP("Controls", "first state, quantum number nx1")),
    label("ny1Label", 1, kSquareBoxView, R::ny1, "ny1"),
    entry("ny1", 1, kSquareBoxView, R::ny1,
          QUELLOR_TRANSLATE_NOOP("Controls", "first state, quantum number ny1")),
    label("LLabel", 2, kLineViews, R::L, "L"),
    entry("L", 2, kLineViews, R::L, QUELLOR_TRANSLATE_NOOP("Controls", "box length L")),
    label("nx2Label", 2, kSquareBoxView, R::nx2, "nx2"),
    entry("nx2", 2, kSquareBoxView, R::nx2,
          QUELLOR_TRANSLATE_NOOP("Controls", "second state, quantum number nx2")),
    label("mLabel", 3, kLineViews, R::m, "m"),
    entry("m", 3, kLineViews, R::m, QUELLOR_TRANSLATE_NOOP("Controls", "mass m")),
    label("ny2Label", 3, kSquareBoxView, R::ny2, "ny2"),
    entry("ny2", 3, kSquareBoxView, R::ny2,
          QUELLOR_TRANSLATE_NOOP("Controls", "second state, quantum number ny2")),
    label("ALabel", 4, kInfiniteWallsView, R::A, "A"),
    entry("A", 4, kInfiniteWallsView, R::A, QUELLOR_TRANSLATE_NOOP("Controls", "interval end A")),
    label("ULabel", 4, kFiniteWallView, R::U, "U"),
    entry("U", 4, kFiniteWallView, R::U, QUELLOR_TRANSLATE_NOOP("Controls", "barrier height U")),
    label("w1Label", 5, kAllViews, R::w1, QUELLOR_TRANSLATE_NOOP("Controls", "w1 %")),
    entry("w1", 5, kAllViews, R::w1,
          QUELLOR_TRANSLATE_NOOP("Controls", "weight of the first state w1 in percent")),
    label("phaseLabel", 6, kAllViews, R::phase, QUELLOR_TRANSLATE_NOOP("Controls", "phase")),
    entry("phase", 6, kAllViews, R::phase,
          QUELLOR_TRANSLATE_NOOP("Controls", "relative phase in degrees")),
    button("Show", 9720, 6660, R::Show, QUELLOR_TRANSLATE_NOOP("Controls", "Show"),
           QUELLOR_TRANSLATE_NOOP("Controls", "Show the superposition at t = 0")),

    button("Reset", 1080, kTimeTop, R::Reset, QUELLOR_TRANSLATE_NOOP("Controls", "t = 0"),
           QUELLOR_TRANSLATE_NOOP("Controls", "Reset the clock to t = 0")),
    button("StepBack", 2040, kTimeTop, R::StepBack,
           QUELLOR_TRANSLATE_NOOP("Controls", "Step \u2190"),
           QUELLOR_TRANSLATE_NOOP("Controls", "Step back")),
    button("Play", 3000, kTimeTop, R::Play, QUELLOR_TRANSLATE_NOOP("Controls", "Play"),
           QUELLOR_TRANSLATE_NOOP("Controls", "Play or pause")),
    button("StepForward", 3960, kTimeTop, R::StepForward,
           QUELLOR_TRANSLATE_NOOP("Controls", "Step \u2192"),
           QUELLOR_TRANSLATE_NOOP("Controls", "Step forward")),
    {"SpeedLabel", K::Label, 4920, kTimeTop + 60, kLabelWidth, kBoxHeight, kAllViews, R::Speed,
     QUELLOR_TRANSLATE_NOOP("Controls", "speed"), nullptr},
    {"Speed", K::Entry, 5550, kTimeTop + 60, kEntryWidth, kBoxHeight, kAllViews, R::Speed, "",
     QUELLOR_TRANSLATE_NOOP("Controls", "speed, periods in ten seconds")},
    {"Time", K::EchoValue, 6240, kTimeTop + 60, 3000, kBoxHeight, kAllViews, R::Time, "",
     QUELLOR_TRANSLATE_NOOP("Controls", "time")},
});

// One row per View, in enum order, as viewScreen indexes it.
constexpr auto kViewScreens = std::to_array<ViewScreen>({
    {View::InfiniteWalls, Screen::InfiniteWallsBeat, Screen::InfiniteWalls, "two infinite walls",
     "beat-infinite-walls"},
    {View::FiniteWall, Screen::FiniteWallBeat, Screen::FiniteWall, "one finite wall",
     "beat-finite-wall"},
    {View::SquareBox, Screen::SquareBoxBeat, Screen::TwoDimensional, "the square box",
     "beat-square-box"},
});

// Only entries, buttons and panels (ranks 0 to 2) take part in the tab order. Labels, echo boxes
// and axis labels rank 3 and are left out. The return after the switch also covers a value outside
// the enumerators.
int kindRank(ControlKind kind) {
  switch (kind) {
    case ControlKind::Entry:
      return 0;
    case ControlKind::Button:
      return 1;
    case ControlKind::Panel:
      return 2;
    case ControlKind::Label:
    case ControlKind::EchoHeader:
    case ControlKind::EchoValue:
    case ControlKind::AxisLabel:
      break;
  }
  return 3;
}

}  // namespace

// A value outside the enumerators gets kNoView, which matches no control.
ViewFlag flagOf(View view) {
  switch (view) {
    case View::InfiniteWalls:
      return kInfiniteWallsView;
    case View::FiniteWall:
      return kFiniteWallView;
    case View::SquareBox:
      return kSquareBoxView;
  }
  return kNoView;
}

std::span<const ViewControlDesign> viewControls() {
  return kViewControls;
}

// Returns the first row in table order with both the role and the kind. For example, R::Speed with
// Label gives "SpeedLabel" and with Entry gives "Speed". A pair with no row throws
// std::out_of_range.
const ViewControlDesign& viewControl(ViewRole role, ControlKind kind) {
  for (const ViewControlDesign& c : kViewControls) {
    if (c.role == role && c.kind == kind) {
      return c;
    }
  }
  throw std::out_of_range("no view control for that role");
}

// Matches on the name alone, whatever views the control is shown on.
bool isViewControl(std::string_view name) {
  return std::any_of(kViewControls.begin(), kViewControls.end(),
                     [name](const ViewControlDesign& c) { return name == c.name; });
}

std::span<const ViewScreen> viewScreens() {
  return kViewScreens;
}

const ViewScreen& viewScreen(View view) {
  return kViewScreens.at(static_cast<std::size_t>(view));
}

const ViewScreen* viewScreenOf(Screen screen) {
  for (const ViewScreen& v : kViewScreens) {
    if (v.screen == screen) {
      return &v;
    }
  }
  return nullptr;
}

// The list holds controls of every view; a caller filters by shownOn, as firstEntryOf does. It is
// rebuilt on every call.
std::vector<const ViewControlDesign*> viewTabOrder() {
  std::vector<const ViewControlDesign*> order;
  for (const ViewControlDesign& c : kViewControls) {
    if (kindRank(c.kind) < 3) {
      order.push_back(&c);
    }
  }
  // Entries from the left, then "Show", then the time row from the left, then panels.
  const auto group = [](const ViewControlDesign* c) {
    // Show is tested by role before position, because its top of 6660 is neither the entry row nor
    // the time row.
    if (c->kind == ControlKind::Panel) {
      return 3;
    }
    if (c->role == ViewRole::Show) {
      return 1;
    }
    // Anything else not at kEntryTop is in the time row, for example "Speed" at 6180 or the
    // buttons at 6120.
    return c->top == kEntryTop ? 0 : 2;
  };
  // Stable, so controls with equal group and left keep table order. For example, n1 and nx1 both
  // sit at 1710, and Density and Trace both at 1080.
  std::stable_sort(order.begin(), order.end(), [&group](const auto* a, const auto* b) {
    // Time row result: Reset 1080, StepBack 2040, Play 3000, StepForward 3960, Speed 5550. "Time"
    // is an echo box and is not in the order.
    return std::tuple(group(a), a->left) < std::tuple(group(b), b->left);
  });
  return order;
}

// The entry row sorts first and by left, so this is the leftmost entry the view shows; nullptr
// when it shows none.
const char* firstEntryOf(View view) {
  for (const ViewControlDesign* c : viewTabOrder()) {
    if (c->kind == ControlKind::Entry && c->shownOn(view)) {
      return c->name;
    }
  }
  return nullptr;
}

TwipsRect viewContent(View view) {
  // Starting far right and far below, so the first shown control sets left and top.
  int left = 1 << 30;
  int top = 1 << 30;
  int right = 0;
  int bottom = 0;
  for (const ViewControlDesign& c : kViewControls) {
    if (!c.shownOn(view)) {
      continue;
    }
    left = std::min(left, c.left);
    top = std::min(top, c.top);
    right = std::max(right, c.left + c.width);
    bottom = std::max(bottom, c.top + c.height);
  }
  // Integer halving: 285 / 2 = 142 twips.
  constexpr int kMargin = kBoxHeight / 2;
  // Clamped at 0, so a control near the edge loses margin on that side. Density's top of 120 gives
  // max(0, 120 − 142) = 0.
  left = std::max(0, left - kMargin);
  top = std::max(0, top - kMargin);
  // Width and height are measured from the clamped left and top. With Density, Levels and Show
  // shown, left is 1080 − 142 = 938 and right is Show's 9720 + 855 + 142 = 10717. Bottom is Show's
  // 6660 + 405 + 142 = 7207, since the entries end at 7005. That gives {938, 0, 9779, 7207}.
  return {left, top, right + kMargin - left, bottom + kMargin - top};
}

}  // namespace quellor
