// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/screen_registry.h"

#include "i18n/translate.h"
#include "onedim/infinite_walls_screen.h"
#include "onedim/step_wall_screen.h"
#include "superview/finite_wall_beat.h"
#include "superview/infinite_walls_beat.h"
#include "superview/square_box_beat.h"
#include "twodim/two_dim_screen.h"
#include "window/model_screen_logic.h"

namespace quellor {

namespace {

// A model screen: its typed handles bound by role, its rows drawn by its drawing.
template <Screen kScreen, typename Drawing, auto bind>
std::unique_ptr<ScreenLogic> makeModelScreen(NamedControls& window, const BeatControls&) {
  // The decltype only names the bound handles' type and does not call bind, so bind runs once, on
  // the window; the views' shared controls go unused here.
  return std::make_unique<BoundModelScreen<Drawing, decltype(bind(window))>>(kScreen, window,
                                                                             bind(window));
}

// Each view is built over the one BeatControls set the session binds once and ignores the window;
// the signature matches ScreenRegistration::make, so both factories fit one table.
template <typename Logic>
std::unique_ptr<ScreenLogic> makeView(NamedControls&, const BeatControls& views) {
  return std::make_unique<Logic>(views);
}

// The model screens' captions are the window's menu texts; the views' come with their
// table.
constexpr const char* kMenuContext = "quellor::Form1";

// The upper set gives the box and the first state; the lower set's level (or the next
// one up) the second state.
constexpr SeedRule kInfiniteWallsSeed[] = {
    {Role::n1, Row::Upper, Role::Level}, {Role::n2, Row::Lower, Role::Level, Role::n1, true},
    {Role::L, Row::Upper, Role::L},      {Role::m, Row::Upper, Role::m},
    {Role::A, Row::Lower, Role::A},
};
// n1's rule must come before n2's, because watchInTime looks for the fallback only among the texts
// already gathered, in rule order. The first rule must read the upper set, since canWatchInTime
// tests only seed.front().
constexpr SeedRule kFiniteWallSeed[] = {
    {Role::n1, Row::Upper, Role::Level}, {Role::n2, Row::Lower, Role::Level, Role::n1, true},
    {Role::L, Row::Upper, Role::L},      {Role::m, Row::Upper, Role::m},
    {Role::U, Row::Upper, Role::U},
};
// With the lower set not shown and the upper set at nx 1, ny 1, nx2 becomes " 2" and ny2 stays "
// 1", giving the states (1,1) and (2,1). There is no rule for L or m, so the view keeps its own
// box entries.
constexpr SeedRule kSquareBoxSeed[] = {
    {Role::nx1, Row::Upper, Role::nx},
    {Role::ny1, Row::Upper, Role::ny},
    {Role::nx2, Row::Lower, Role::nx, Role::nx1, true},
    {Role::ny2, Row::Lower, Role::ny, Role::ny1, false},
};

// The Session builds one logic per entry in this order. The views leave watchedIn as the title and
// seed empty, so canWatchInTime is false while one is open.
constexpr ScreenRegistration kScreens[] = {
    {Screen::InfiniteWalls, "mnuinf", "mnuunidimensional", kMenuContext,
     QUELLOR_TRANSLATE_NOOP("quellor::Form1", " two &infinite walls"),
     &makeModelScreen<Screen::InfiniteWalls, InfiniteWallsScreen, &bindInfiniteWallsControls>,
     Screen::InfiniteWallsBeat, kInfiniteWallsSeed},
    {Screen::FiniteWall, "mnufin", "mnuunidimensional", kMenuContext,
     QUELLOR_TRANSLATE_NOOP("quellor::Form1", " one &finite wall"),
     &makeModelScreen<Screen::FiniteWall, StepWallScreen, &bindStepWallControls>,
     Screen::FiniteWallBeat, kFiniteWallSeed},
    {Screen::TwoDimensional, "mnubidimensional", "mnupoco", kMenuContext,
     QUELLOR_TRANSLATE_NOOP("quellor::Form1", " &two-dimensional box"),
     &makeModelScreen<Screen::TwoDimensional, TwoDimScreen, &bindSquareBoxControls>,
     Screen::SquareBoxBeat, kSquareBoxSeed},
    {Screen::InfiniteWallsBeat, "mnusupinf", "mnuunidimensional", kControlsContext,
     QUELLOR_TRANSLATE_NOOP("Controls", " superposition in time, two infinite &walls"),
     &makeView<InfiniteWallsBeatView>},
    {Screen::FiniteWallBeat, "mnusupfin", "mnuunidimensional", kControlsContext,
     QUELLOR_TRANSLATE_NOOP("Controls", " superposition in time, one finite wa&ll"),
     &makeView<FiniteWallBeatView>},
    {Screen::SquareBoxBeat, "mnusupbid", "mnupoco", kControlsContext,
     QUELLOR_TRANSLATE_NOOP("Controls", " superposition in time, two-dimensional bo&x"),
     &makeView<SquareBoxBeatView>},
};

}  // namespace

// The span views the static table, so it stays valid for the whole run.
std::span<const ScreenRegistration> screenRegistry() {
  return kScreens;
}

// A linear scan that returns the first entry for the screen. No entry holds Screen::Title, so the
// title gives nullptr.
const ScreenRegistration* registrationOf(Screen screen) {
  for (const ScreenRegistration& registration : kScreens) {
    if (registration.screen == screen) {
      return &registration;
    }
  }
  return nullptr;
}

}  // namespace quellor
