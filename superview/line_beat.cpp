// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "superview/line_beat.h"

#include <algorithm>
#include <cmath>

#include "i18n/translate.h"
#include "plot/palette.h"

namespace quellor {

namespace {

// Samples of a curve across a panel: about one per pixel column.
constexpr int kDensitySamples = 368;

bool finitePositive(double v) {
  return std::isfinite(v) && v > 0;
}

}  // namespace

std::string LineBeatView::secondName() const {
  return translate("BeatView", "<x>");
}

std::string LineBeatView::movingWords(double T) const {
  return oscillationWords(T) + " " + swingWords(tracedName(), tracedBeat(), true) + " " +
         swingWords(secondName(), line_.meanX(), false);
}

std::pair<std::string, std::string> LineBeatView::levelNames() const {
  return {fillIn(translate("BeatView", "n = %1"), {std::to_string(n1_)}),
          fillIn(translate("BeatView", "n = %1"), {std::to_string(n2_)})};
}

std::string LineBeatView::nowWords(double t) const {
  return fillIn(translate("BeatView", "Now %1: %2 = %3, <x> = %4."),
                {clockText(t), tracedName(), valueWords(tracedBeat().at(t)),
                 fourDigits(line_.meanX().at(t))});
}

std::string LineBeatView::fileStemOfSet() const {
  return "_n" + std::to_string(n1_) + "_n" + std::to_string(n2_) + "_L" + fourDigits(L_) + "_m" +
         fourDigits(m_);
}

// The box, its walls and the names of its places are the still part, drawn again only
// when `whole`; the density, its shading, its mean and <x> move at every frame.
void LineBeatView::drawDensity(PlotSurface& panel, bool whole) {
  const double t = time();
  const double X = finitePositive(line_.xEnd()) ? line_.xEnd() : L_;
  const double ceiling = finitePositive(line_.densityCeiling()) ? line_.densityCeiling() : 1;
  const auto f = [](double v) { return static_cast<float>(v); };
  if (!whole) {
    panel.clearMoving();
  } else {
    panel.clear();
    panel.setScale(f(-0.07 * X), f(1.32 * ceiling), f(1.05 * X), f(-0.24 * ceiling));
    panel.setDrawWidth(1);
    // The box: the axis, the wall at 0 and the wall or the step at L.
    panel.line(0, 0, f(X), 0, kBlack);
    panel.setDrawWidth(2);
    panel.line(0, 0, 0, f(1.22 * ceiling), kBlack);
    drawRightWall(panel, X, ceiling);
    panel.setDrawWidth(1);
    panel.printAt(f(-0.05 * X), f(-0.105 * ceiling), "0");
    panel.printAt(f(L_ - 0.02 * X), f(-0.105 * ceiling), "L");
    drawPlaceNames(panel, X, f(-0.105 * ceiling));
    // What the panel shows, and the key of its dotted curve.
    panel.printAt(f(0.015 * X), f(1.31 * ceiling), "|Ψ(x, t)|²");
    panel.setDrawStyle(LineStyle::Dot);
    panel.line(f(0.02 * X), f(1.13 * ceiling), f(0.09 * X), f(1.13 * ceiling), kGrey);
    panel.setDrawStyle(LineStyle::Solid);
    panel.printAt(f(0.1 * X), f(1.19 * ceiling), translate("BeatView", "time average"));
    panel.markStill();
  }
  const double dx = X / kDensitySamples;
  // The shaded probability: columns under the curve.
  const auto [from, to] = shadedRange(X);
  for (int i = 0; i <= kDensitySamples; ++i) {
    const double x = i * dx;
    if (x >= from && x <= to) {
      // A box as wide as a sample, so that the columns close up at any scale.
      panel.box(f(x), f(line_.density(x, t)), f(std::min(x + dx, to)), 0, kLightRed);
    }
  }
  // The mean of the beat, dotted: the density swings about it.
  panel.setDrawStyle(LineStyle::Dot);
  const auto meanDensity = [this](double x) {
    const double a = line_.psi1(x);
    const double b = line_.psi2(x);
    return line_.w * a * a + (1 - line_.w) * b * b;
  };
  // Every fourth sample serves a few half-waves; a high level needs them all.
  const int stride = std::max(n1_, n2_) > 8 ? 1 : 4;
  PointF last{0, f(meanDensity(0))};
  for (int i = stride; i <= kDensitySamples; i += stride) {
    const PointF next{f(i * dx), f(meanDensity(i * dx))};
    panel.drawLine(last, next, kGrey, false);
    last = next;
  }
  panel.setDrawStyle(LineStyle::Solid);
  // The density as the model screens draw a curve: its samples, which the painter joins
  // into one smooth line, one pixel wide: a wider stroke costs many times more to paint
  // where a high level's density turns sharply at every few pixels.
  panel.setDrawWidth(1);
  if (std::max(n1_, n2_) > 8) {
    // A high level turns at every few pixels, where even a thin smooth stroke costs a
    // projector's frame: each sample's column joins it to the next, filled as pixels.
    float height = f(line_.density(0, t));
    for (int i = 0; i < kDensitySamples; ++i) {
      const float next = f(line_.density((i + 1) * dx, t));
      panel.line(f(i * dx), height, f(i * dx), next, kLightBlue);
      height = next;
    }
  } else {
    for (int i = 0; i <= kDensitySamples; ++i) {
      panel.point(f(i * dx), f(line_.density(i * dx, t)), kLightBlue);
    }
  }
  panel.setDrawWidth(1);
  // <x>(t) marked on the axis.
  const double mean = line_.meanX().at(t);
  // Right under the axis, the tick labels below it.
  const float tip = f(-0.01 * ceiling);
  const float base = f(-0.08 * ceiling);
  const float half = f(0.015 * X);
  panel.markedLine(f(mean), tip, f(mean - half), base, kLightMagenta);
  panel.markedLine(f(mean - half), base, f(mean + half), base, kLightMagenta);
  panel.markedLine(f(mean + half), base, f(mean), tip, kLightMagenta);
  panel.printAt(f(mean + 1.5 * half), f(-0.005 * ceiling), "<x>", TextRole::Marked);
  drawProbability(panel, X, ceiling, t);
}

}  // namespace quellor
