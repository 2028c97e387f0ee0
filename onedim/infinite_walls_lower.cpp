// The lower "Show" of the infinite-walls screen: |ψn(x)|² = (2/L)·sin²(nπx/L), the
// probability P(x < A) = A/L − sin(2nπA/L)/(2nπ) of the interval [0, A] with its
// shading, and the lower levels on the energy scale of the upper set.
#include <cmath>
#include <limits>

#include "onedim/infinite_box_frame.h"
#include "onedim/infinite_walls_screen.h"
#include "onedim/infinite_walls_set.h"
#include "onedim/reading_rule.h"
#include "onedim/show_protocol.h"
#include "plot/palette.h"

namespace quellor {

namespace {

// The lower levels stop at the top of the scale, and after this many at the latest.
constexpr float kMaxLowerLevels = 1000;

void drawDensityFrame(PlotSurface& panel, double L) {
  drawInfiniteBoxFrame(panel, L, {2.3 / L, -0.33 / L, 2.1 / L, -0.15 / L, 1.9 / L, 2.27 / L},
                       kLightRed);
}

// A, the end of the interval: two decimals, written back in the short number style;
// above L it is taken as L with the entry left as typed; below 0 it becomes 0 and "0".
float readIntervalEnd(ScreenControls& ui, float L) {
  float a = round2(readEntry(ui, "Text16"));
  writeShort(ui, "Text16", a);
  if (a > L)
    a = L;
  if (a < 0) {
    a = 0;
    ui.field("Text16").setText("0");
  }
  return a;
}

// The upper set's scale height, formed from the upper entries as they read now and
// without their checks. When they no longer give a usable height (an entry emptied or
// made negative, or values beyond single precision), the height the last upper "Show"
// drew with is used, so both level panels keep one scale.
float sharedTop(ScreenControls& ui, float lastTop) {
  const double largest = std::numeric_limits<float>::max();
  const double nU = readEntry(ui, "Text2");
  const double LU = readEntry(ui, "Text4");
  const double mU = readEntry(ui, "Text6");
  if (std::fabs(nU) <= largest && std::fabs(LU) <= largest && std::fabs(mU) <= largest) {
    const double top = levelEnergy(double(toSingle(nU)) + 2, toSingle(mU), toSingle(LU));
    if (std::fabs(top) <= largest && isSoundTop(toSingle(top)))
      return toSingle(top);
  }
  if (isSoundTop(lastTop))
    return lastTop;
  return topEnergy(1, 1, 1);  // the scale of an upper "Show" of the default set
}

}  // namespace

void InfiniteWallsScreen::showLower(ScreenControls& ui) {
  clearPanels(ui, {"Picture2", "Picture4"});
  BusyScope busy(ui.cursor());

  const InfiniteWallsSet set = readInfiniteWallsSet(ui, {"Text10", "Text12", "Text14"});
  const double n = set.n;
  const double L = set.L;
  const double m = set.m;
  const float a = readIntervalEnd(ui, set.L);

  PlotSurface& plot = ui.panel("Picture2");
  drawDensityFrame(plot, L);
  const auto density = [&](float x) {
    const double sine = std::sin(n * kInfiniteWallsPi * x / L);
    return toSingle(2 / L * sine * sine);
  };
  plotCurve(plot, 0, set.L, kLightRed, density);

  const float p =
      toSingle(a / L - std::sin(2 * n * kInfiniteWallsPi * a / L) / (2 * n * kInfiniteWallsPi));
  plot.printAt(toSingle(0.4 * L), toSingle(2.2 / L), "P(x < A )=" + percentText(p));
  shadeUnder(plot, 0, a, kLightRed, density);

  const float top = sharedTop(ui, lastTop_);
  PlotSurface& levels = ui.panel("Picture4");
  levels.setScale(0, top, 10, toSingle(-0.0769231 * top));
  const float nEntry = toSingle(readEntry(ui, "Text10"));
  for (float k = 1; k <= kMaxLowerLevels; k += 1) {
    const float e = toSingle(levelEnergy(k, m, L));
    if (e >= top)
      break;
    const float labelY = toSingle(e + 0.018 * top);
    const bool marked = k == nEntry;
    drawLevel(levels, 3, 6, e, marked);
    if (marked)
      levels.printAt(6.5f, labelY, levelLabel(k), TextRole::Marked);
    if (set.n <= 8)
      levels.printAt(6.5f, labelY, levelLabel(k), TextRole::Level);
  }

  ui.field("Text26").setText(plainDecimal(set.L));
  ui.field("Text27").setText(plainDecimal(set.m));
}

}  // namespace quellor
