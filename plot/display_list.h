// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "plot/plot_surface.h"

namespace quellor {

enum class OpKind : std::uint8_t { Clear, Scale, Line, Point, Print };

// One recorded panel operation, in the user coordinates in force when it was made.
// Scale: (x1, y1)-(x2, y2) is the new coordinate system. Line: from (x1, y1) to
// (x2, y2), a rectangle when `box`. Point and Print: at (x1, y1).
struct PlotOp {
  OpKind kind = OpKind::Clear;
  std::int8_t color = -1;  // palette index, -1 for the panel's fore colour
  std::uint8_t width = 1;
  bool box = false;
  bool marked = false;  // Line: the marked level's line (PlotSurface::drawMarkedLine)
  LineStyle style = LineStyle::Solid;
  TextRole role = TextRole::Plain;  // Print only
  float x1 = 0;
  float y1 = 0;
  float x2 = 0;
  float y2 = 0;
  std::uint32_t text = 0;  // Print: index into texts()
};

// A plot panel's retained drawing: every operation since the last clear, in order.
// The screen, the PNG and the SVG export all replay this one list.
class DisplayList final : public PlotSurface {
 public:
  // Height of one printed text line in pixels, for the move after a print.
  static constexpr int kTextLinePixels = 13;

  DisplayList(int widthPixels, int heightPixels);

  void clear() override;
  void setScale(float x1, float y1, float x2, float y2) override;
  void drawLine(PointF from, PointF to, std::optional<int> color, bool box) override;
  void drawMarkedLine(PointF from, PointF to, int color) override;
  void drawPoint(PointF at, int color) override;
  void setCurrentX(float x) override;
  void setCurrentY(float y) override;
  float currentX() const override { return currentX_; }
  float currentY() const override { return currentY_; }
  void print(std::string_view text) override;
  void setDrawWidth(int pixels) override;
  void setDrawStyle(LineStyle style) override { style_ = style; }
  void setTextRole(TextRole role) override { role_ = role; }
  void refresh() override;
  void markStill() override;
  void clearMoving() override;
  void describe(std::string fileStem, std::string description, ValueTable values) override;
  void summarize(std::string text) override;
  void hint(PointF from, PointF to, std::string_view text, float marginPixels) override;

  // A summary of each block of kSampleBlock operations (the first at a multiple of it),
  // kept as they are recorded, so that a painter can take a curve's samples a block at a
  // time wherever a block falls in one pixel column, at any scale.
  static constexpr std::size_t kSampleBlock = 16;
  struct SampleBlock {
    // All of the block's operations so far are points of one colour and width, their x
    // never decreasing.
    bool samples = false;
    // The first of them with the least y and the first with the greatest, counted from
    // the block's start.
    std::uint8_t least = 0;
    std::uint8_t greatest = 0;
    // The least y above the least and the greatest below the greatest, where there is one:
    // whether another sample could be drawn at the same height as an extreme one.
    bool hasAboveLeast = false;
    bool hasBelowGreatest = false;
    float aboveLeast = 0;
    float belowGreatest = 0;
  };
  const std::vector<SampleBlock>& sampleBlocks() const { return blocks_; }

  int widthPixels() const { return width_; }
  int heightPixels() const { return height_; }
  const std::vector<PlotOp>& ops() const { return ops_; }
  const std::string& textOf(const PlotOp& op) const { return texts_.at(op.text); }
  // A print operation and the scale operation in force when it was made.
  static constexpr std::size_t kNoScale = static_cast<std::size_t>(-1);
  struct PrintAt {
    std::size_t op = 0;
    std::size_t scaleOp = kNoScale;  // kNoScale: none yet, user units are pixels
  };
  // Every print operation in order, one for each text: a painter lays out the texts of
  // a list of tens of thousands of operations without walking them all.
  const std::vector<PrintAt>& prints() const { return prints_; }
  const PanelFacts& facts() const { return facts_; }
  // A point of the current user coordinate system in the panel's pixels.
  PointF toPixels(PointF user) const;
  int drawWidth() const { return drawWidth_; }
  LineStyle drawStyle() const { return style_; }
  // Counts clears, so a painter that caches pixels knows when to start afresh.
  std::uint64_t clearCount() const { return clears_; }
  // The operations of the still part, 0 without a mark since the last clear.
  std::size_t stillOps() const { return still_.ops; }
  // Count marks and clearMoving() calls, so a painter that caches pixels knows when the
  // still part is a new one and when only the moving part was erased.
  std::uint64_t stillCount() const { return stillMarks_; }
  std::uint64_t movingClearCount() const { return movingClears_; }
  // Operations refused because a coordinate was not finite (or a coordinate
  // system had no extent). Correct drawing code never causes one.
  std::size_t droppedOps() const { return dropped_; }
  // Called by refresh(): the caller wants everything drawn so far on the screen. The
  // window's panels serve it with their next paint, when the handler returns.
  void setRefreshHook(std::function<void()> hook) { refreshHook_ = std::move(hook); }
  // The list's watcher: called when the drawing changes (a clear or a recorded
  // operation), once until the watcher says it has caught up with acknowledgeChanges(),
  // so a press that records thousands of operations schedules one repaint, not
  // thousands. A panel hooks its deferred repaint here.
  void setChangeHook(std::function<void()> hook) { changeHook_ = std::move(hook); }
  void acknowledgeChanges() { changePending_ = false; }
  // Called whenever the summary changes (summarize(), or a clear() that empties it): a
  // panel passes it on to assistive technology at once, painted or not.
  void setSummaryHook(std::function<void()> hook) { summaryHook_ = std::move(hook); }

 private:
  bool accept(std::initializer_list<float> values);
  void addLine(PointF from, PointF to, std::optional<int> color, bool box, bool marked);
  // Records an operation and sums it up in its block.
  void add(const PlotOp& op);
  void sumUp(std::size_t index);
  void changed();

  int width_;
  int height_;
  std::vector<PlotOp> ops_;
  std::vector<std::string> texts_;
  std::vector<PrintAt> prints_;  // one for each text
  std::vector<SampleBlock> blocks_;
  std::size_t scaleOp_ = kNoScale;
  PanelFacts facts_;
  float scaleX1_ = 0;
  float scaleY1_ = 0;
  float scaleX2_;
  float scaleY2_;
  float currentX_ = 0;
  float currentY_ = 0;
  int drawWidth_ = 1;
  LineStyle style_ = LineStyle::Solid;
  TextRole role_ = TextRole::Plain;
  std::uint64_t clears_ = 0;
  std::size_t dropped_ = 0;
  // The state at the mark of the still part.
  struct Still {
    std::size_t ops = 0;
    std::size_t texts = 0;
    std::size_t hints = 0;
    std::size_t scaleOp = kNoScale;
    float scaleX1 = 0;
    float scaleY1 = 0;
    float scaleX2 = 0;
    float scaleY2 = 0;
    float currentX = 0;
    float currentY = 0;
    int drawWidth = 1;
    LineStyle style = LineStyle::Solid;
    TextRole role = TextRole::Plain;
  };
  Still still_;
  std::uint64_t stillMarks_ = 0;
  std::uint64_t movingClears_ = 0;
  std::function<void()> refreshHook_;
  std::function<void()> changeHook_;
  std::function<void()> summaryHook_;
  bool changePending_ = false;
};

// The list as a JSON object {"panel":NAME,"ops":[...]}, with "summary" once the drawing
// says what it shows and "hints" (each {"left","top","right","bottom","text"}, in the
// panel's pixels) once it has places a pointer can ask about; numbers are written so
// that they read back to the same single-precision value.
std::string displayListJson(std::string_view panelName, const DisplayList& list);

}  // namespace quellor
