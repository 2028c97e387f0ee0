#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "plot/plot_surface.h"

namespace quellor {

// A state of the particle in the square box.
struct BoxState {
  std::int16_t nx = 1;
  std::int16_t ny = 1;
  friend bool operator==(const BoxState&, const BoxState&) = default;
};

// E = nx² + ny², in units of h²/8mL².
int boxEnergy(BoxState state);

// One energy level of the square box with quantum numbers 1..7: its energy and its
// states (ordered pairs, nx ascending), one segment per state.
struct SquareBoxLevel {
  int energy = 0;
  std::vector<BoxState> states;
};

// The 27 distinct levels, in ascending order of energy.
const std::vector<SquareBoxLevel>& squareBoxLevels();

// Horizontal extent of segment `index` (1-based) of a level with `count` segments:
// 3 units long, centred at 10 + 5·(index − (count + 1)/2).
struct SegmentSpan {
  float from = 0;
  float to = 0;
};
SegmentSpan segmentSpan(int index, int count);

// The square-box level diagram. The one-set form (no lower state) draws on a panel
// the caller has cleared and marks the upper state's level in light blue; the
// two-set form clears the panel itself and marks the lower state's level as well, in
// light red (or black over the light blue when it is the very same state), with both
// energies labelled on the axis.
void drawLevelDiagram(PlotSurface& canvas, BoxState upper,
                      std::optional<BoxState> lower = std::nullopt);

}  // namespace quellor
