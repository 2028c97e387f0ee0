#include "onedim/step_wall_drawing.h"

#include "plot/number_text.h"
#include "plot/palette.h"

namespace quellor {

namespace {

constexpr float kSampleStep = 0.0003f;

float nextSample(float x) {
  return toSingle(static_cast<double>(x) + kSampleStep);
}

}  // namespace

void drawStepWallFrame(PlotSurface& panel, float L, float U) {
  panel.setScale(-0.6f, 6, 7, -1);
  panel.setDrawStyle(LineStyle::Solid);
  panel.line(0, 0, 0, 5.5f);
  panel.line(0, 5.5f, -0.15f, 5.2f);
  panel.line(0, 5.5f, 0.15f, 5.2f);
  panel.printAt(-0.15f, -0.2f, printNumber(0.0f));
  // Two overlapping letters read as an infinity sign beside the top of the wall.
  panel.printAt(0.15f, 5.8f, "o");
  panel.printAt(0.23f, 5.8f, "o");
  panel.line(0, 0, L, 0);
  panel.printAt(toSingle(L - 0.15), -0.2f, printNumber(L));
  panel.line(L, 0, L, U);
  panel.setDrawStyle(LineStyle::Dot);
  panel.line(0, U, L, U);
  panel.printAt(-0.6f, toSingle(U + 0.25), printNumber(U));
  panel.setDrawStyle(LineStyle::Solid);
  panel.line(L, U, 6.5f, U);
  panel.line(6.5f, U, 6.3f, toSingle(U + 0.2));
  panel.line(6.5f, U, 6.3f, toSingle(U - 0.2));
  panel.printAt(6, 0, "x");
}

void drawStepWallProfile(PlotSurface& panel, const StepWallState& state, float tailEnd) {
  panel.line(-0.6f, 0, 0, 0, kLightRed);
  for (float x = 0; x <= state.L; x = nextSample(x)) {
    panel.point(x, StepWallProfile(state, x), kLightRed);
  }
  for (float x = state.L; x <= tailEnd; x = nextSample(x)) {
    panel.point(x, StepWallTail(state, x), kLightRed);
  }
  for (float x = state.L; x <= tailEnd; x = nextSample(x)) {
    panel.box(x, StepWallTail(state, x), nextSample(x), 0, kLightRed);
  }
}

}  // namespace quellor
