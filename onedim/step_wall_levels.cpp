// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "onedim/step_wall_levels.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "i18n/translate.h"
#include "numbers/number_text.h"
#include "numbers/reading_rule.h"
#include "numbers/rounding.h"
#include "numbers/single_precision.h"
#include "onedim/level_values.h"
#include "onedim/show_protocol.h"
#include "plot/palette.h"

namespace quellor {

void setStepWallLevelScale(PlotSurface& panel, float top) {
  // Both limits are worked out in double and rounded to single. For top = 4 the panel runs from y
  // = -0.4 up to 4.8.
  panel.setScale(0, toSingle(1.2 * top), 10, toSingle(-0.1 * top));
}

float commonLevelScale(std::string_view upperHeightText, float lastUpperTop) {
  // The entry text is read and rounded to two decimals.
  const float top = round2(readNumber(upperHeightText));
  // 1.2*top is formed in double and then narrowed, so a top whose 1.2 multiple exceeds the largest
  // float becomes infinite and is refused. A NaN fails top > 0.
  const bool usable = top > 0 && std::isfinite(toSingle(1.2 * static_cast<double>(top)));
  return usable ? top : lastUpperTop;
}

void drawUpperLevelDiagram(PlotSurface& panel, const BoundLevels& levels, int n, float U) {
  setStepWallLevelScale(panel, U);
  // U is widened once, so each product such as 1.1*u is formed in double and rounded to single
  // only once.
  const double u = U;
  panel.line(2.5f, 0, 2.5f, toSingle(1.1 * u), kBlack);
  panel.line(2.3f, 0, 2.7f, 0, kBlack);
  panel.printAt(0.4f, toSingle(0.02 * u), printNumber(0.0f), TextRole::Tick);
  panel.line(2.5f, toSingle(1.1 * u), 2.15f, toSingle(1.07 * u), kBlack);
  panel.line(2.5f, toSingle(1.1 * u), 2.85f, toSingle(1.07 * u), kBlack);
  panel.printAt(1.6f, toSingle(1.15 * u), translate("StepWall", "E /a.u."));
  panel.line(2.4f, U, 2.6f, U, kBlack);
  panel.printAt(0.2f, toSingle(1.02 * u), printNumber(U), TextRole::Tick);
  drawStepWallLevels(panel, levels, n, U, true);
}

void drawStepWallLevels(PlotSurface& panel, const BoundLevels& levels, int n, float U,
                        bool markChosen) {
  // Labels sit 0.02*U above their line: 0.08 for U = 4.
  const double labelRise = 0.02 * static_cast<double>(U);
  // Levels are numbered from 1 and looked up by that number in `energy`, so this loop never reads
  // index 0.
  for (int i = 1; i <= levels.count; ++i) {
    const double energy = levels.energy[static_cast<std::size_t>(i)];
    // A level within half a single's step of U would round onto the U line; it is bound,
    // so it is drawn one step below.
    const float E = std::min(toSingle(energy), std::nextafter(U, 0.0f));
    const float labelY = toSingle(energy + labelRise);
    drawLevel(panel, 4, 7, E, i == n);
    // The hint gets the unrounded double energy while the line uses E, so a level pushed below U
    // still reports its true value.
    hintLevel(panel, 4, 7, E, labelY, i, energy);
    if (i == n && markChosen) {
      panel.line(2.4f, E, 2.6f, E, kBlack);
      // The energy is rounded to two decimals only for this printed label.
      panel.printAt(0.2f, labelY, printRounded(energy, 2), TextRole::Marked);
    }
    // The label starts at x = 7.5, just right of the line's end at 7.
    panel.printAt(7.5f, labelY, levelLabel(static_cast<float>(i)),
                  i == n ? TextRole::Marked : TextRole::Level);
  }
}

}  // namespace quellor
