// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/screen_registry.h"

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
  return std::make_unique<BoundModelScreen<Drawing, decltype(bind(window))>>(kScreen, window,
                                                                             bind(window));
}

template <typename Logic>
std::unique_ptr<ScreenLogic> makeView(NamedControls&, const BeatControls& views) {
  return std::make_unique<Logic>(views);
}

constexpr ScreenRegistration kScreens[] = {
    {Screen::InfiniteWalls,
     &makeModelScreen<Screen::InfiniteWalls, InfiniteWallsScreen, &bindInfiniteWallsControls>},
    {Screen::FiniteWall,
     &makeModelScreen<Screen::FiniteWall, StepWallScreen, &bindStepWallControls>},
    {Screen::TwoDimensional,
     &makeModelScreen<Screen::TwoDimensional, TwoDimScreen, &bindSquareBoxControls>},
    {Screen::InfiniteWallsBeat, &makeView<InfiniteWallsBeatView>},
    {Screen::FiniteWallBeat, &makeView<FiniteWallBeatView>},
    {Screen::SquareBoxBeat, &makeView<SquareBoxBeatView>},
};

}  // namespace

std::span<const ScreenRegistration> screenRegistry() {
  return kScreens;
}

}  // namespace quellor
