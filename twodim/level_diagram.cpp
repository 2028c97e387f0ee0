// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "twodim/level_diagram.h"

#include "numbers/number_text.h"
#include "numbers/single_precision.h"
#include "plot/palette.h"
#include "twodim/square_box_values.h"

namespace quellor {

std::string levelDiagramNote() {
  return translate("SquareBox", kLevelDiagramNote);
}
namespace {

constexpr float kSegmentLength = 3;

// The lower state's highlight: light red, width 2; on the very same state as the
// upper one black at width 1, over the upper state's light blue.
struct LowerHighlight {
  int color = kLightRed;
  int width = 2;
};

void drawSegment(PlotSurface& canvas, const SquareBoxLevel& level, int index,
                 std::optional<int> color = std::nullopt) {
  const SegmentSpan span = segmentSpan(index, static_cast<int>(level.states.size()));
  const auto e = static_cast<float>(level.energy);
  canvas.drawLine({span.from, e}, {span.to, e}, color, false);
}

void drawFrame(PlotSurface& canvas) {
  canvas.line(-2, 102, -2, 0);  // the energy axis
  canvas.line(-1.7f, 0, -2.3f, 0);
  canvas.printAt(-3.75f, 0.5f, "0", TextRole::Tick);
  canvas.line(-2, 102, -2.3f, 100);  // arrowhead
  canvas.line(-2, 102, -1.7f, 100);
  // The exponents go into the blanks after h and L, one unit above the title.
  canvas.printAt(-2.2f, 106, "E / (h   /8mL  )");
  canvas.printAt(0, 107, "2");
  canvas.printAt(2.6f, 107, "2");
  canvas.printAt(9, 106, levelDiagramNote());
}

// The segment that carries the lower state's highlight: the second of two, the middle
// of three, the only one of one.
int lowerSegmentIndex(const SquareBoxLevel& level) {
  return level.states.size() == 1 ? 1 : 2;
}

void drawLowerHighlight(PlotSurface& canvas, const SquareBoxLevel& level,
                        const LowerHighlight& style) {
  canvas.setDrawWidth(style.width);
  drawSegment(canvas, level, lowerSegmentIndex(level), style.color);
  canvas.setDrawWidth(1);
}

void drawLevel(PlotSurface& canvas, const SquareBoxLevel& level, int upperEnergy,
               std::optional<int> lowerEnergy, const LowerHighlight& lowerStyle) {
  const auto count = static_cast<int>(level.states.size());
  const bool upperHere = level.energy == upperEnergy;
  const bool lowerHere = lowerEnergy && level.energy == *lowerEnergy;
  const auto drawUpperHighlight = [&] {
    if (upperHere) {
      canvas.setDrawWidth(2);
      drawSegment(canvas, level, 1, kLightBlue);
    }
    canvas.setDrawWidth(1);
  };

  // On these two levels the highlights come first and the plain segments are drawn
  // over them, so only the rim of the wider coloured line shows.
  if (level.energy == 65 || level.energy == 85) {
    drawUpperHighlight();
    drawSegment(canvas, level, 1);
    if (lowerHere) {
      drawLowerHighlight(canvas, level, lowerStyle);
    }
    drawSegment(canvas, level, 2);
    return;
  }

  drawSegment(canvas, level, 1);
  drawUpperHighlight();
  if (count >= 2) {
    drawSegment(canvas, level, 2);
  }
  if (lowerHere) {
    drawLowerHighlight(canvas, level, lowerStyle);
  }
  if (count == 3) {
    drawSegment(canvas, level, 3);
  }
}

void markEnergy(PlotSurface& canvas, int energy, float labelHeight) {
  const auto e = static_cast<float>(energy);
  canvas.line(-1.7f, e, -2.3f, e);
  canvas.printAt(-4, labelHeight, printNumber(static_cast<double>(energy)), TextRole::Marked);
}

}  // namespace

SegmentSpan segmentSpan(int index, int count) {
  const double centre = 10 + 5 * (index - (count + 1) / 2.0);
  return {toSingle(centre - kSegmentLength / 2), toSingle(centre + kSegmentLength / 2)};
}

void drawLevelDiagram(PlotSurface& canvas, BoxState upper, std::optional<BoxState> lower) {
  if (lower) {
    canvas.clear();
  }
  canvas.setScale(-5, 107, 23, -7);
  drawFrame(canvas);

  const int upperEnergy = boxEnergy(upper);
  const std::optional<int> lowerEnergy =
      lower ? std::optional<int>(boxEnergy(*lower)) : std::nullopt;
  // The same-state test compares the quantum numbers, not the energies.
  const LowerHighlight lowerStyle =
      lower && *lower == upper ? LowerHighlight{kBlack, 1} : LowerHighlight{};
  for (const SquareBoxLevel& level : squareBoxLevels()) {
    drawLevel(canvas, level, upperEnergy, lowerEnergy, lowerStyle);
    const auto count = static_cast<int>(level.states.size());
    for (int index = 1; index <= count; ++index) {
      const SegmentSpan span = segmentSpan(index, count);
      const auto e = static_cast<float>(level.energy);
      canvas.hint({span.from, e}, {span.to, e}, squareBoxHintText(level, upper, lower), 3);
    }
  }

  markEnergy(canvas, upperEnergy, static_cast<float>(upperEnergy + 1));
  if (!lowerEnergy) {
    return;
  }
  const int d = upperEnergy - *lowerEnergy;
  if (d == 0) {
    return;
  }
  // A lower level just below the upper one has its label lowered so the two labels
  // do not overlap; otherwise the label sits two units above its mark.
  const int labelOffset = d == 1 ? 0 : 2;
  markEnergy(canvas, *lowerEnergy, static_cast<float>(*lowerEnergy + labelOffset));
}

}  // namespace quellor
