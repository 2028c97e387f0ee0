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
std::unique_ptr<ScreenLogic> modelScreen(NamedControls& window, const BeatControls&) {
  return std::make_unique<Logic>(window);
}

template <typename Logic>
std::unique_ptr<ScreenLogic> view(NamedControls&, const BeatControls& views) {
  return std::make_unique<Logic>(views);
}

constexpr ScreenRegistration kScreens[] = {
    {Screen::InfiniteWalls, &modelScreen<InfiniteWallsLogic>},
    {Screen::FiniteWall, &modelScreen<StepWallLogic>},
    {Screen::TwoDimensional, &modelScreen<TwoDimLogic>},
    {Screen::InfiniteWallsBeat, &view<InfiniteWallsBeatView>},
    {Screen::FiniteWallBeat, &view<FiniteWallBeatView>},
    {Screen::SquareBoxBeat, &view<SquareBoxBeatView>},
};

}  // namespace

std::span<const ScreenRegistration> screenRegistry() {
  return kScreens;
}

}  // namespace quellor
