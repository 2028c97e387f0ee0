// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/display_list.h"

#include <algorithm>
#include <cmath>

namespace quellor {

// Sizes are held at one pixel or more so divisions by them stay finite, and the scale starts as
// (0, 0)-(width, height), making user units pixels until setScale().
DisplayList::DisplayList(int widthPixels, int heightPixels)
    : width_(std::max(1, widthPixels)),
      height_(std::max(1, heightPixels)),
      scaleX2_(static_cast<float>(width_)),
      scaleY2_(static_cast<float>(height_)) {}

// Any NaN or infinite value counts one dropped operation, and the caller records nothing.
bool DisplayList::accept(std::initializer_list<float> values) {
  const bool finite =
      std::all_of(values.begin(), values.end(), [](float v) { return std::isfinite(v); });
  if (!finite) {
    ++dropped_;
  }
  return finite;
}

void DisplayList::add(const PlotOp& op) {
  ops_.push_back(op);
  sumUp(ops_.size() - 1);
}

void DisplayList::sumUp(std::size_t index) {
  const PlotOp& op = ops_[index];
  const std::size_t offset = index % kSampleBlock;
  // An operation at a multiple of kSampleBlock opens a new block, which can hold samples only if
  // it begins with a point.
  if (offset == 0) {
    SampleBlock block;
    block.samples = op.kind == OpKind::Point;
    blocks_.push_back(block);
    return;
  }
  SampleBlock& block = blocks_.back();
  const PlotOp& first = ops_[index - offset];
  // The block stops being samples at the first operation that is not a point, differs in colour or
  // width from the block's first, or moves left of the previous operation's x.
  if (!block.samples || op.kind != OpKind::Point || op.color != first.color ||
      op.width != first.width || op.x1 < ops_[index - 1].x1) {
    block.samples = false;
    return;
  }
  // The offset is below kSampleBlock (16), so it fits the byte.
  const auto at = static_cast<std::uint8_t>(offset);
  const float y = op.y1;
  const float least = ops_[index - offset + block.least].y1;
  // A strictly lower y makes the old least the nearest value above; an equal y keeps the earlier
  // index. For ys 5, 3, 4: at 3 the least moves to offset 1 with aboveLeast 5, then 4 lies between
  // and becomes aboveLeast.
  if (y < least) {
    block.aboveLeast = least;
    block.hasAboveLeast = true;
    block.least = at;
  } else if (y > least && (!block.hasAboveLeast || y < block.aboveLeast)) {
    block.aboveLeast = y;
    block.hasAboveLeast = true;
  }
  // The greatest side mirrors the least: for ys 5, 3, 4 the greatest stays at offset 0 and
  // belowGreatest becomes 4.
  const float greatest = ops_[index - offset + block.greatest].y1;
  if (y > greatest) {
    block.belowGreatest = greatest;
    block.hasBelowGreatest = true;
    block.greatest = at;
  } else if (y < greatest && (!block.hasBelowGreatest || y > block.belowGreatest)) {
    block.belowGreatest = y;
    block.hasBelowGreatest = true;
  }
}

void DisplayList::changed() {
  // Only the first change after acknowledgeChanges() reaches the hook, however many operations
  // follow.
  if (!changePending_ && changeHook_) {
    changePending_ = true;
    changeHook_();
  }
}

void DisplayList::clear() {
  ops_.clear();
  blocks_.clear();
  texts_.clear();
  prints_.clear();
  scaleOp_ = kNoScale;
  const bool hadSummary = !facts_.summary.empty();
  facts_ = PanelFacts{};
  // The summary hook fires only when a non-empty summary was emptied.
  if (hadSummary && summaryHook_) {
    summaryHook_();
  }
  // The recorded list always restarts with one Clear operation (PlotOp's default kind), which
  // opens block 0.
  add(PlotOp{});
  currentX_ = 0;
  currentY_ = 0;
  still_ = Still{};
  ++clears_;
  changed();
}

void DisplayList::markStill() {
  still_ = Still{ops_.size(), texts_.size(), facts_.hints.size(), scaleOp_,  scaleX1_,   scaleY1_,
                 scaleX2_,    scaleY2_,      currentX_,           currentY_, drawWidth_, style_,
                 role_};
  ++stillMarks_;
}

void DisplayList::clearMoving() {
  // still_.ops is 0 only when no mark has been made since the last clear, since a mark counts at
  // least the Clear operation.
  if (still_.ops == 0) {
    clear();
    return;
  }
  ops_.resize(still_.ops);
  // The block the still part ends in is summed up again from its operations.
  blocks_.resize(still_.ops / kSampleBlock);
  for (std::size_t i = blocks_.size() * kSampleBlock; i < ops_.size(); ++i) {
    sumUp(i);
  }
  texts_.resize(still_.texts);
  // prints_ holds one entry per text, so it is cut to the same count as texts_.
  prints_.resize(still_.texts);
  scaleOp_ = still_.scaleOp;
  facts_.hints.resize(still_.hints);
  scaleX1_ = still_.scaleX1;
  scaleY1_ = still_.scaleY1;
  scaleX2_ = still_.scaleX2;
  scaleY2_ = still_.scaleY2;
  currentX_ = still_.currentX;
  currentY_ = still_.currentY;
  drawWidth_ = still_.drawWidth;
  style_ = still_.style;
  role_ = still_.role;
  ++movingClears_;
  changed();
}

void DisplayList::setScale(float x1, float y1, float x2, float y2) {
  if (!accept({x1, y1, x2, y2})) {
    return;
  }
  // A coordinate system with no extent along either axis is refused and counted as dropped.
  if (x1 == x2 || y1 == y2) {
    ++dropped_;
    return;
  }
  scaleX1_ = x1;
  scaleY1_ = y1;
  scaleX2_ = x2;
  scaleY2_ = y2;
  PlotOp op;
  op.kind = OpKind::Scale;
  op.x1 = x1;
  op.y1 = y1;
  op.x2 = x2;
  op.y2 = y2;
  // The op's index is taken before add(), which appends it at ops_.size().
  scaleOp_ = ops_.size();
  add(op);
  changed();
}

void DisplayList::drawLine(PointF from, PointF to, std::optional<int> color, bool box) {
  addLine(from, to, color, box, false);
}

void DisplayList::drawMarkedLine(PointF from, PointF to, int color) {
  addLine(from, to, color, false, true);
}

void DisplayList::addLine(PointF from, PointF to, std::optional<int> color, bool box, bool marked) {
  if (!accept({from.x, from.y, to.x, to.y})) {
    return;
  }
  PlotOp op;
  op.kind = OpKind::Line;
  // A missing colour is stored as -1, the panel's fore colour; any other is held to palette
  // indices 0 to 15.
  op.color = static_cast<std::int8_t>(color ? std::clamp(*color, 0, 15) : -1);
  // drawWidth_ is held to 1-32 by setDrawWidth(), so it fits the byte.
  op.width = static_cast<std::uint8_t>(drawWidth_);
  op.box = box;
  op.marked = marked;
  op.style = style_;
  op.x1 = from.x;
  op.y1 = from.y;
  op.x2 = to.x;
  op.y2 = to.y;
  add(op);
  changed();
  // The current position moves to the line's end, where a following print() starts.
  currentX_ = to.x;
  currentY_ = to.y;
}

void DisplayList::drawPoint(PointF at, int color) {
  if (!accept({at.x, at.y})) {
    return;
  }
  PlotOp op;
  op.kind = OpKind::Point;
  op.color = static_cast<std::int8_t>(std::clamp(color, 0, 15));
  op.width = static_cast<std::uint8_t>(drawWidth_);
  op.x1 = at.x;
  op.y1 = at.y;
  add(op);
  changed();
  currentX_ = at.x;
  currentY_ = at.y;
}

void DisplayList::setCurrentX(float x) {
  if (accept({x})) {
    currentX_ = x;
  }
}

void DisplayList::setCurrentY(float y) {
  if (accept({y})) {
    currentY_ = y;
  }
}

void DisplayList::print(std::string_view text) {
  PlotOp op;
  op.kind = OpKind::Print;
  op.role = role_;
  op.x1 = currentX_;
  op.y1 = currentY_;
  op.text = static_cast<std::uint32_t>(texts_.size());
  texts_.emplace_back(text);
  // ops_.size() before add() is this print's index, and scaleOp_ is the scale it was made under.
  prints_.push_back({ops_.size(), scaleOp_});
  add(op);
  changed();
  // One text line lower, measured in user units of this panel's height.
  const float lineHeight =
      (scaleY2_ - scaleY1_) * static_cast<float>(kTextLinePixels) / static_cast<float>(height_);
  // The next print starts again at the left edge of the user coordinates.
  currentX_ = scaleX1_;
  currentY_ = currentY_ + lineHeight;
}

void DisplayList::setDrawWidth(int pixels) {
  drawWidth_ = std::clamp(pixels, 1, 32);
}

PointF DisplayList::toPixels(PointF user) const {
  // This uses the scale in force now, not that of any recorded operation: x from 0 to 100 on 400
  // pixels maps user 25 to 100.
  const float x = (user.x - scaleX1_) / (scaleX2_ - scaleX1_) * static_cast<float>(width_);
  const float y = (user.y - scaleY1_) / (scaleY2_ - scaleY1_) * static_cast<float>(height_);
  return {x, y};
}

void DisplayList::describe(std::string fileStem, std::string description, ValueTable values) {
  facts_.fileStem = std::move(fileStem);
  facts_.description = std::move(description);
  facts_.values = std::move(values);
}

void DisplayList::summarize(std::string text) {
  facts_.summary = std::move(text);
  if (summaryHook_) {
    summaryHook_();
  }
}

void DisplayList::hint(PointF from, PointF to, std::string_view text, float marginPixels) {
  if (!accept({from.x, from.y, to.x, to.y, marginPixels})) {
    return;
  }
  // min() and max() make the corners' order irrelevant, and the margin widens each side in pixels.
  const PointF a = toPixels(from);
  const PointF b = toPixels(to);
  PanelHint region;
  region.left = std::min(a.x, b.x) - marginPixels;
  region.right = std::max(a.x, b.x) + marginPixels;
  region.top = std::min(a.y, b.y) - marginPixels;
  region.bottom = std::max(a.y, b.y) + marginPixels;
  region.text = std::string(text);
  facts_.hints.push_back(std::move(region));
}

void DisplayList::refresh() {
  if (refreshHook_) {
    refreshHook_();
  }
}

}  // namespace quellor
