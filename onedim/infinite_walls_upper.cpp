// The upper "Show" of the infinite-walls screen: ψn(x) = √(2/L)·sin(nπx/L) between the
// walls at 0 and L, and the levels En = n²π²/(2mL²) on the energy axis.
#include <cmath>

#include "onedim/infinite_box_frame.h"
#include "onedim/infinite_walls_screen.h"
#include "onedim/infinite_walls_set.h"
#include "onedim/reading_rule.h"
#include "onedim/show_protocol.h"
#include "plot/palette.h"

namespace quellor {

namespace {

void drawWavefunctionFrame(PlotSurface& panel, double L) {
  const double s = std::sqrt(L);
  drawInfiniteBoxFrame(panel, L, {1.84 / s, -1.84 / s, 1.6 / s, -1.6 / s, 1.4 / s, 1.82 / s},
                       kLightBlue);
}

// The axis of `Picture3`: arrow, the 0 tick and the tick at 0.84·top labelled with its
// value cut down to one decimal, and the caption.
void drawEnergyAxis(PlotSurface& panel, double top) {
  panel.line(2.35f, 0, 2.35f, toSingle(0.92 * top));
  panel.line(2.35f, toSingle(0.92 * top), 2, toSingle(0.89 * top));
  panel.line(2.35f, toSingle(0.92 * top), 2.7f, toSingle(0.89 * top));
  panel.line(2.1f, 0, 2.6f, 0);
  panel.printAt(0.5f, toSingle(0.02 * top), printNumber(0.0f), TextRole::Tick);
  panel.line(2.25f, toSingle(0.84 * top), 2.45f, toSingle(0.84 * top));
  panel.printAt(0, toSingle(0.855 * top), printNumber(wholePart(8.4 * top) / 10), TextRole::Tick);
  panel.printAt(1.2f, toSingle(0.97 * top), " E /a.u. ");
}

}  // namespace

void InfiniteWallsScreen::showUpper(ScreenControls& ui) {
  resetForUpperShow(ui, {"Text10", "Text12", "Text14", "Text16", "Text26", "Text27"});
  BusyScope busy(ui.cursor());

  const InfiniteWallsSet set = readInfiniteWallsSet(ui, {"Text2", "Text4", "Text6"});
  const double n = set.n;
  const double L = set.L;
  const double m = set.m;

  PlotSurface& plot = ui.panel("Picture1");
  drawWavefunctionFrame(plot, L);
  const double amplitude = std::sqrt(2 / L);
  plotCurve(plot, 0, set.L, kLightBlue,
            [&](float x) { return toSingle(amplitude * std::sin(n * kInfiniteWallsPi * x / L)); });

  const float top = topEnergy(n, m, L);
  lastTop_ = top;
  PlotSurface& levels = ui.panel("Picture3");
  levels.setScale(0, top, 10, toSingle(-0.0769231 * top));
  drawEnergyAxis(levels, top);

  // The marked level is the one equal to the n entry as it reads now.
  const float nEntry = toSingle(readEntry(ui, "Text2"));
  for (float k = 1; k <= set.n + 1; k += 1) {
    const float e = round2(toSingle(levelEnergy(k, m, L)));
    const float labelY = toSingle(e + 0.018 * top);
    const bool marked = k == nEntry;
    drawLevel(levels, 4, 7, e, marked);
    if (marked) {
      levels.line(2.25f, e, 2.45f, e);
      levels.printAt(0, labelY, printNumber(e), TextRole::Marked);
      levels.printAt(7.5f, labelY, levelLabel(k), TextRole::Marked);
    }
    if (set.n <= 8)
      levels.printAt(7.5f, labelY, levelLabel(k), TextRole::Level);
  }

  ui.field("Text23").setText(plainDecimal(set.L));
  ui.field("Text24").setText(plainDecimal(set.m));
  busy.release();
  ui.button("Command2").setEnabled(true);
}

}  // namespace quellor
