// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/screen_registry.h"

#include "onedim/infinite_walls_logic.h"
#include "onedim/step_wall_logic.h"
#include "superview/finite_wall_beat.h"
#include "superview/infinite_walls_beat.h"
#include "superview/square_box_beat.h"
#include "twodim/two_dim_logic.h"

namespace quellor {

namespace {

template <typename Logic>
std::unique_ptr<ScreenLogic> makeModelScreen(NamedControls& window, const BeatControls&) {
  return std::make_unique<Logic>(window);
}

template <typename Logic>
std::unique_ptr<ScreenLogic> makeView(NamedControls&, const BeatControls& views) {
  return std::make_unique<Logic>(views);
}

constexpr ScreenRegistration kScreens[] = {
    {Screen::InfiniteWalls, &makeModelScreen<InfiniteWallsLogic>},
    {Screen::FiniteWall, &makeModelScreen<StepWallLogic>},
    {Screen::TwoDimensional, &makeModelScreen<TwoDimLogic>},
    {Screen::InfiniteWallsBeat, &makeView<InfiniteWallsBeatView>},
    {Screen::FiniteWallBeat, &makeView<FiniteWallBeatView>},
    {Screen::SquareBoxBeat, &makeView<SquareBoxBeatView>},
};

}  // namespace

std::span<const ScreenRegistration> screenRegistry() {
  return kScreens;
}

}  // namespace quellor
