// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/label_layout.h"

#include <algorithm>
#include <cstddef>

namespace quellor {

namespace {

LabelBox moved(const LabelBox& box, const LabelPlacement& place) {
  LabelBox result = box;
  result.left += place.dx;
  result.right += place.dx;
  result.top += place.dy;
  result.bottom += place.dy;
  return result;
}

// The shift that brings `box` inside [0, extent] along one axis; a box larger than the
// panel keeps its start at 0.
double shiftInside(double start, double end, double extent) {
  if (end > extent) {
    return std::max(extent - end, -start);
  }
  if (start < 0) {
    return -start;
  }
  return 0;
}

class Placer {
 public:
  Placer(std::span<const LabelBox> boxes, double width, double height)
      : boxes_(boxes), width_(width), height_(height), places_(boxes.size()) {}

  std::vector<LabelPlacement> run() {
    roles_.reserve(boxes_.size());
    for (const LabelBox& box : boxes_) {
      roles_.push_back(box.role);
    }
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
      markIfRepeat(i);
    }
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
      if (!places_[i].shown) {
        continue;
      }
      if (roles_[i] == TextRole::Plain) {
        placed_.push_back(i);
      } else {
        places_[i].dx = shiftInside(boxes_[i].left, boxes_[i].right, width_);
        places_[i].dy = shiftInside(boxes_[i].top, boxes_[i].bottom, height_);
      }
    }
    for (std::size_t i : labelsOf(TextRole::Marked)) {
      placeMarked(i);
    }
    const std::vector<std::size_t> levels = labelsOf(TextRole::Level);
    if (!levels.empty()) {
      const auto byTop = [&](std::size_t a, std::size_t b) {
        return current(a).top < current(b).top;
      };
      const std::size_t highest = *std::min_element(levels.begin(), levels.end(), byTop);
      const std::size_t lowest = *std::max_element(levels.begin(), levels.end(), byTop);
      placeIfFree(lowest);
      if (highest != lowest) {
        placeIfFree(highest);
      }
      for (std::size_t i : levels) {
        if (i != lowest && i != highest) {
          placeIfFree(i);
        }
      }
    }
    for (std::size_t i : labelsOf(TextRole::Tick)) {
      placeIfFree(i);
    }
    return places_;
  }

 private:
  // A text printed again: same characters, same place as an earlier one. The earlier
  // one stands for both and takes the stronger role.
  void markIfRepeat(std::size_t i) {
    for (std::size_t j = 0; j < i; ++j) {
      if (places_[j].shown && boxes_[j].text == boxes_[i].text &&
          boxes_[j].left == boxes_[i].left && boxes_[j].top == boxes_[i].top) {
        roles_[j] = std::max(roles_[j], roles_[i]);
        places_[i].shown = false;
        return;
      }
    }
  }

  std::vector<std::size_t> labelsOf(TextRole role) const {
    std::vector<std::size_t> result;
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
      if (places_[i].shown && roles_[i] == role) {
        result.push_back(i);
      }
    }
    return result;
  }

  LabelBox current(std::size_t i) const { return moved(boxes_[i], places_[i]); }

  // The first text already placed that `box` overlaps, or none.
  const std::size_t* obstacle(const LabelBox& box) const {
    for (const std::size_t& j : placed_) {
      if (boxesOverlap(box, current(j))) {
        return &j;
      }
    }
    return nullptr;
  }

  void placeIfFree(std::size_t i) {
    if (obstacle(current(i)) == nullptr) {
      placed_.push_back(i);
    } else {
      places_[i].shown = false;
    }
  }

  // A marked label is never left out: moved away from whatever it would overprint, first
  // the way it lies from it, then the other way, always inside the panel.
  void placeMarked(std::size_t i) {
    const LabelPlacement start = places_[i];
    for (int direction : {0, 1}) {
      places_[i] = start;
      for (int attempt = 0; attempt < 16; ++attempt) {
        const LabelBox box = current(i);
        const std::size_t* hit = obstacle(box);
        if (hit == nullptr) {
          placed_.push_back(i);
          return;
        }
        const LabelBox other = current(*hit);
        const bool above = (box.top + box.bottom < other.top + other.bottom) == (direction == 0);
        const double step = above ? other.top - box.bottom : other.bottom - box.top;
        const double dy = places_[i].dy + step;
        if (box.top + step < 0 || box.bottom + step > height_) {
          break;
        }
        places_[i].dy = dy;
      }
    }
    // Nowhere free: it stays at its place inside the panel, drawn over what it meets.
    places_[i] = start;
    placed_.push_back(i);
  }

  std::span<const LabelBox> boxes_;
  double width_;
  double height_;
  std::vector<LabelPlacement> places_;
  std::vector<std::size_t> placed_;
  std::vector<TextRole> roles_;
};

}  // namespace

bool boxesOverlap(const LabelBox& a, const LabelBox& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

std::vector<LabelPlacement> placeLabels(std::span<const LabelBox> boxes, double width,
                                        double height) {
  return Placer(boxes, width, height).run();
}

}  // namespace quellor
