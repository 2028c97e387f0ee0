// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "twodim/two_dim_screen.h"

#include <memory>

#include "twodim/axis_arrows.h"
#include "twodim/level_diagram.h"
#include "twodim/quantum_number_entry.h"
#include "twodim/square_box_values.h"
#include "window/show_steps.h"

namespace quellor {
namespace {

// Each entry is read and its text normalised in place by the quantum-number rule, nx before ny.
BoxState readState(const SquareBoxRow& row) {
  BoxState state;
  state.nx = readQuantumNumberEntry(row.nx);
  state.ny = readQuantumNumberEntry(row.ny);
  return state;
}

}  // namespace

void TwoDimScreen::renderSurface(PlotSurface& panel, BoxState state, SurfaceHeight height) {
  auto scene = std::make_shared<objPicture>();
  auto grid = std::make_shared<ObjGrid3D>();
  // The grid is laid out over the model square before fillSurface writes its heights.
  layOutSurfaceGrid(*grid);
  scene->objects.push_back(grid);
  panel.setDrawWidth(1);
  fillSurface(*grid, state, height);
  window_.setScene(std::move(scene));
  window_.RenderScene(panel);
}

void TwoDimScreen::showUpper(const SquareBoxControls& ui) {
  // Starting a comparison empties the lower row and the diagram before the upper entries are read.
  clearPanels({ui.lower.surface, ui.levels});
  emptyFields({ui.lower.nx, ui.lower.ny});
  const BoxState upper = readState(ui.upper);

  // The cursor and the cleared panels show before the computation starts.
  BusyScope busy(ui.window.cursor());
  ui.window.refreshWindow();
  PlotSurface& surface = ui.upper.surface;
  renderSurface(surface, upper, wavefunctionHeight);
  // The cursor is released once the surface is rendered; arrows, diagram and descriptions follow
  // without it.
  busy.release();

  drawAxisArrows(surface);
  drawLevelDiagram(ui.levels, upper);
  describeSquareBox(surface, "wavefunction", upper, std::nullopt);
  describeSquareBox(ui.levels, "levels", upper, std::nullopt);
  ui.showLower.setEnabled(true);
}

void TwoDimScreen::showLower(const SquareBoxControls& ui) {
  const BoxState upper = readState(ui.upper);
  // The upper entries are read again, so the diagram marks the upper state as the fields now
  // stand.
  const BoxState lower = readState(ui.lower);

  // Here the busy cursor is held until return, and no window refresh precedes the rendering.
  BusyScope busy(ui.window.cursor());
  PlotSurface& surface = ui.lower.surface;
  renderSurface(surface, lower, densityHeight);
  drawAxisArrows(surface);
  drawLevelDiagram(ui.levels, upper, lower);
  describeSquareBox(surface, "density", lower, std::nullopt);
  describeSquareBox(ui.levels, "levels", upper, lower);
}

}  // namespace quellor
