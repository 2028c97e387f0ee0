// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "plot/plot_surface.h"

namespace quellor {

// A text of a panel as a painter is about to draw it: the box its visible characters
// take (blanks at either end left out), in pixels with y growing downwards.
struct LabelBox {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
  TextRole role = TextRole::Plain;
  std::string_view text;
};

// Where a text is drawn: whether at all, and how far it is moved from its place.
struct LabelPlacement {
  bool shown = true;
  double dx = 0;
  double dy = 0;
};

// True when two boxes share more than an edge.
bool boxesOverlap(const LabelBox& a, const LabelBox& b);

// Decides which texts of a panel `width` × `height` pixels large are drawn, and where,
// so that no label overprints another text and none runs off the panel:
//  1. plain texts stand where they were designed and are always drawn;
//  2. every label is first moved the shortest way that brings it inside the panel;
//  3. the labels of the marked level are always drawn; one that would overprint a text
//     already placed is moved up or down just clear of it;
//  4. then, each left out where it would overlap a text already drawn: the labels of
//     the lowest and of the highest level, the other level labels in their order, and
//     last the tick labels;
//  5. a text printed again with the same characters at the same place is drawn once.
// Returns one placement per box, in the order given.
std::vector<LabelPlacement> placeLabels(std::span<const LabelBox> boxes, double width,
                                        double height);

}  // namespace quellor
