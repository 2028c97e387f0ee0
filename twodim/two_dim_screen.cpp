// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "twodim/two_dim_screen.h"

#include <memory>

#include "twodim/axis_arrows.h"
#include "twodim/level_diagram.h"
#include "twodim/quantum_number_entry.h"
#include "twodim/square_box_values.h"

namespace quellor {
namespace {

BoxState readState(ScreenControls& ui, std::string_view nxEntry, std::string_view nyEntry) {
  BoxState state;
  state.nx = readQuantumNumberEntry(ui.field(nxEntry));
  state.ny = readQuantumNumberEntry(ui.field(nyEntry));
  return state;
}

}  // namespace

void TwoDimScreen::renderSurface(PlotSurface& panel, BoxState state, SurfaceHeight height) {
  auto scene = std::make_shared<objPicture>();
  auto grid = std::make_shared<ObjGrid3D>();
  layOutSurfaceGrid(*grid);
  scene->objects.push_back(grid);
  panel.setDrawWidth(1);
  fillSurface(*grid, state, height);
  window_.SetScene(std::move(scene), std::move(grid));
  window_.RenderScene(panel);
}

void TwoDimScreen::showUpper(ScreenControls& ui) {
  ui.panel("Picture7").clear();
  ui.panel("Picture8").clear();
  ui.field("Text12").setText("");
  ui.field("Text16").setText("");
  const BoxState upper = readState(ui, "Text4", "Text8");

  // The cursor and the cleared panels show before the computation starts.
  BusyScope busy(ui.cursor());
  ui.refreshWindow();
  PlotSurface& surface = ui.panel("Picture6");
  renderSurface(surface, upper, wavefunctionHeight);
  busy.release();

  drawAxisArrows(surface);
  drawLevelDiagram(ui.panel("Picture8"), upper);
  describeSquareBox(surface, "wavefunction", upper, std::nullopt);
  describeSquareBox(ui.panel("Picture8"), "levels", upper, std::nullopt);
  ui.button("Command6").setEnabled(true);
}

void TwoDimScreen::showLower(ScreenControls& ui) {
  const BoxState upper = readState(ui, "Text4", "Text8");
  const BoxState lower = readState(ui, "Text12", "Text16");

  BusyScope busy(ui.cursor());
  PlotSurface& surface = ui.panel("Picture7");
  renderSurface(surface, lower, densityHeight);
  drawAxisArrows(surface);
  drawLevelDiagram(ui.panel("Picture8"), upper, lower);
  describeSquareBox(surface, "density", lower, std::nullopt);
  describeSquareBox(ui.panel("Picture8"), "levels", upper, lower);
}

}  // namespace quellor
