// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>

#include "paintplan/paint_sink.h"
#include "paintplan/pixel_geometry.h"
#include "plot/display_list.h"

namespace quellor {

// Plans the painting of ops[firstOp] to ops[endOp - 1] of `list` on `target`, the panel's
// design pixels mapped by `grid`, and hands it to `sink` as it goes: nothing of the plan
// is kept beyond one call of the sink. Operations of one kind and look that follow each
// other are gathered and handed over in one call: runs of one-pixel-wide boxes and
// vertical lines in one pixel column become one rectangle; sloping lines of one pen
// become one strokeLines(); consecutive points of one colour become one polyline through
// them, a few points per pixel column. Axis-parallel lines and boxes lie on whole pixels;
// dotted lines on a target of whole pixels are square dots. `fore` is the panel's fore
// colour as 0xAARRGGBB.
void planDisplayList(const DisplayList& list, const Grid& grid, const PaintTarget& target,
                     std::uint32_t fore, PaintSink& sink, std::size_t firstOp = 0,
                     std::size_t endOp = static_cast<std::size_t>(-1));

}  // namespace quellor
