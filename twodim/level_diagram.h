// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "boxes/square_box.h"
#include "i18n/translate.h"
#include "plot/plot_surface.h"

namespace quellor {

// Horizontal extent of segment `index` (1-based) of a level with `count` segments:
// 3 units long, centred at 10 + 5·(index − (count + 1)/2).
struct SegmentSpan {
  float from = 0;
  float to = 0;
};
SegmentSpan segmentSpan(int index, int count);

// The note the diagram carries: it shows the levels of the states that can be chosen,
// which above 64 are not all the states of the box. English; levelDiagramNote() gives it
// in the language shown.
inline constexpr const char* kLevelDiagramNote =
    QUELLOR_TRANSLATE_NOOP("SquareBox", "states nx, ny \u2264 7");
std::string levelDiagramNote();

// The square-box level diagram. The one-set form (no lower state) draws on a panel
// the caller has cleared and marks the upper state's level in light blue; the
// two-set form clears the panel itself and marks the lower state's level as well, in
// light red (or black over the light blue when it is the very same state), with both
// energies labelled on the axis.
void drawLevelDiagram(PlotSurface& canvas, BoxState upper,
                      std::optional<BoxState> lower = std::nullopt);

}  // namespace quellor
