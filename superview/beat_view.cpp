// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "superview/beat_view.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <memory>

#include "i18n/translate.h"
#include "numbers/decimal_separator.h"
#include "numbers/number_text.h"
#include "numbers/pi.h"
#include "onedim/infinite_walls_set.h"
#include "onedim/step_wall.h"
#include "onedim/step_wall_params.h"
#include "plot/palette.h"
#include "render3d/obj_grid_3d.h"
#include "render3d/obj_picture.h"
#include "twodim/axis_arrows.h"
#include "twodim/quantum_number_entry.h"
#include "twodim/surface_fill.h"

namespace quellor {

namespace {

// Samples of a curve across a panel: about one per pixel column.
constexpr int kDensitySamples = 368;
constexpr int kTraceSamples = 240;
// The most levels a level diagram draws besides the two marked ones.
constexpr int kMaxDiagramLevels = 60;
// The square box of the view: side 1 bohr, mass 1, as the model screen's unit box.
constexpr double kSquareSide = 1;
constexpr double kSquareMass = 1;
// The density panel's pixels, in which the texts over the surface are placed.
constexpr int kSurfacePanelWidth = 369;
constexpr int kSurfacePanelHeight = 225;

bool finitePositive(double v) {
  return std::isfinite(v) && v > 0;
}

double wrapped(double t, double period) {
  if (!std::isfinite(period) || period <= 0) {
    return t;
  }
  const double r = std::fmod(t, period);
  return r < 0 ? r + period : r;
}

std::string percentWords(double fraction) {
  return percentText(fraction);
}

// "n1" from an entry by a rule with values as whole numbers.
int wholeEntry(TextField& entry, const EntryRule& rule) {
  return static_cast<int>(takeEntry(entry, rule).value);
}

}  // namespace

std::string fourDigits(double value) {
  if (!std::isfinite(value)) {
    return "\u221E";
  }
  if (std::abs(value) < 5e-13) {
    value = 0;
  }
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 4);
  std::string text(buffer, result.ptr);
  // Written for a person: in the decimal style of the language spoken.
  std::replace(text.begin(), text.end(), '.', decimalSeparator());
  return text;
}

std::string clockText(double t) {
  return fillIn(translate("BeatView", "t = %1 a.u. = %2 fs"),
                {fourDigits(t), fourDigits(t * kFemtosecondsPerAtomicUnit)});
}

double BeatView::period() const {
  if (set_.noLevels) {
    return std::numeric_limits<double>::infinity();
  }
  return view_ == View::SquareBox ? set_.square.period() : set_.line.period();
}

bool BeatView::moves() const {
  const double crossWeight =
      view_ == View::SquareBox ? set_.square.crossWeight() : set_.line.crossWeight();
  return !set_.noLevels && std::isfinite(period()) && crossWeight > 0;
}

void BeatView::open(View view, const BeatControls& ui) {
  leave(ui);
  view_ = view;
  open_ = true;
  const KeptView& kept = kept_[static_cast<std::size_t>(view)];
  if (kept.opened) {
    for (const auto& [role, text] : kept.texts) {
      entryOf(ui, role).setText(text);
    }
    set_ = kept.set;
    levelsStale_ = true;
    setTime(0, ui, true);
    return;
  }
  ui.w1.setText(" 50");
  ui.phase.setText(" 0");
  ui.speed.setText(" 2");
  switch (view) {
    case View::InfiniteWalls:
      ui.n1.setText(" 1");
      ui.n2.setText(" 2");
      ui.L.setText(" 1");
      ui.m.setText(" 1");
      ui.A.setText(" .5");
      break;
    case View::FiniteWall:
      ui.n1.setText(" 1");
      ui.n2.setText(" 2");
      ui.L.setText(" 3");
      ui.m.setText(" 1");
      ui.U.setText(" 2");
      break;
    case View::SquareBox:
      ui.nx1.setText(" 1");
      ui.ny1.setText(" 1");
      ui.nx2.setText(" 2");
      ui.ny2.setText(" 1");
      break;
  }
  show(ui);
}

void BeatView::leave(const BeatControls& ui) {
  if (!open_) {
    return;
  }
  KeptView& kept = kept_[static_cast<std::size_t>(view_)];
  kept.opened = true;
  kept.texts.clear();
  for (const ViewControlDesign& design : viewControls()) {
    if (design.kind == ControlKind::Entry && design.shownOn(view_)) {
      kept.texts.emplace_back(design.role, entryOf(ui, design.role).text());
    }
  }
  kept.set = set_;
  open_ = false;
}

void BeatView::readEntries(const BeatControls& ui) {
  switch (view_) {
    case View::InfiniteWalls: {
      set_.n1 = wholeEntry(ui.n1, kInfiniteWallsEntries.n);
      set_.n2 = wholeEntry(ui.n2, kInfiniteWallsEntries.n);
      set_.L = takeEntry(ui.L, kInfiniteWallsEntries.L).exact;
      set_.m = takeEntry(ui.m, kInfiniteWallsEntries.m).exact;
      // An interval end above L is taken as L, the entry as written back, as the
      // infinite-walls screen takes it.
      set_.A = std::min(takeEntry(ui.A, kInfiniteWallsEntries.A).exact, set_.L);
      break;
    }
    case View::FiniteWall: {
      const StepWallParams params = readStepWallParams(ui.n1, ui.L, ui.m, ui.U);
      set_.n1 = params.n;
      set_.n2 = wholeEntry(ui.n2, kStepWallEntries.n);
      set_.L = params.exactL;
      set_.m = params.exactM;
      set_.U = params.exactU;
      break;
    }
    case View::SquareBox:
      set_.nx1 = readQuantumNumberEntry(ui.nx1);
      set_.ny1 = readQuantumNumberEntry(ui.ny1);
      set_.nx2 = readQuantumNumberEntry(ui.nx2);
      set_.ny2 = readQuantumNumberEntry(ui.ny2);
      break;
  }
  set_.w = takeEntry(ui.w1, kWeightEntry).exact / 100;
  set_.phaseDegrees = takeEntry(ui.phase, kPhaseEntry).exact;
  takeEntry(ui.speed, kSpeedEntry);
}

void BeatView::show(const BeatControls& ui) {
  BusyScope busy(ui.window.cursor());
  readEntries(ui);
  const double phase = set_.phaseDegrees * kPi / 180;
  set_.noLevels = false;
  switch (view_) {
    case View::InfiniteWalls:
      set_.line = infiniteWallsSuperposition(set_.L, set_.m, set_.n1, set_.n2, set_.w, phase);
      break;
    case View::FiniteWall:
      set_.line = finiteWallSuperposition(set_.L, set_.m, set_.U, set_.n1, set_.n2, set_.w, phase);
      if (set_.line.first.n == 0) {
        set_.noLevels = true;
        busy.release();
        // As the finite-wall screen tells it.
        ui.window.prompt().ask(
            translate("StepWall", "There are no bound states (E<U) under these conditions"),
            translate("StepWall", "WARNING"), PromptIcon::Exclamation, PromptButtons::Ok);
      } else {
        // A level above the last bound one is the last, written back as the finite-wall
        // screen writes its n.
        if (set_.line.first.n != set_.n1) {
          ui.n1.setText(shortNumber(static_cast<float>(set_.line.first.n)));
        }
        if (set_.line.second.n != set_.n2) {
          ui.n2.setText(shortNumber(static_cast<float>(set_.line.second.n)));
        }
        set_.n1 = set_.line.first.n;
        set_.n2 = set_.line.second.n;
      }
      break;
    case View::SquareBox:
      set_.square = squareBoxSuperposition(kSquareSide, kSquareMass, set_.nx1, set_.ny1, set_.nx2,
                                           set_.ny2, set_.w, phase);
      break;
  }
  levelsStale_ = true;
  // The values over one period do not change in time: made once a show.
  set_.periodTable = set_.noLevels ? ValueTable{} : periodTable();
  setTime(0, ui, true);
}

double BeatView::clockRate(const BeatControls& ui) const {
  const double speed = readByRule(ui.speed.text(), kSpeedEntry).exact;
  // The speed is in periods in ten seconds; a density that does not move runs its clock
  // at that many atomic units in ten seconds.
  const double T = period();
  return speed / 10 * (std::isfinite(T) ? T : 1);
}

void BeatView::setTime(double t, const BeatControls& ui, bool still) {
  t_ = std::isfinite(t) ? t : 0;
  drawAt(ui, still);
}

void BeatView::advance(double seconds, const BeatControls& ui) {
  if (!(seconds > 0) || !std::isfinite(seconds)) {
    return;
  }
  setTime(wrapped(t_ + seconds * clockRate(ui), period()), ui, false);
}

void BeatView::step(int direction, const BeatControls& ui) {
  const double T = period();
  const double size = std::isfinite(T) ? T / kStepsPerPeriod : 1 / kStepsPerPeriod;
  // Steps land on the grid of steps, so that forty steps make exactly one period.
  const double k = std::round(t_ / size) + (direction >= 0 ? 1 : -1);
  setTime(wrapped(k * size, T), ui, true);
}

Beat BeatView::tracedBeat() const {
  switch (view_) {
    case View::InfiniteWalls:
      return set_.line.probabilityBelow(set_.A);
    case View::FiniteWall:
      return set_.line.probabilityBeyondL();
    case View::SquareBox:
      return set_.square.meanX();
  }
  return {};
}

std::string BeatView::tracedName() const {
  switch (view_) {
    case View::InfiniteWalls:
      return translate("BeatView", "P(x < A)");
    case View::FiniteWall:
      return translate("BeatView", "P(tunneling)");
    case View::SquareBox:
      return translate("BeatView", "<x>");
  }
  return {};
}

std::string BeatView::setWords() const {
  const std::string w = fourDigits(set_.w * 100);
  const std::string phase = fourDigits(set_.phaseDegrees);
  switch (view_) {
    case View::InfiniteWalls:
      return fillIn(translate("BeatView",
                              "levels %1 and %2 between two infinite walls, L = %3, m = %4, "
                              "A = %5, w1 = %6%, phase = %7\u00B0"),
                    {std::to_string(set_.n1), std::to_string(set_.n2), fourDigits(set_.L),
                     fourDigits(set_.m), fourDigits(set_.A), w, phase});
    case View::FiniteWall:
      return fillIn(translate("BeatView",
                              "levels %1 and %2 in a box with one finite wall, L = %3, m = %4, "
                              "U = %5, w1 = %6%, phase = %7\u00B0"),
                    {std::to_string(set_.n1), std::to_string(set_.n2), fourDigits(set_.L),
                     fourDigits(set_.m), fourDigits(set_.U), w, phase});
    case View::SquareBox:
      return fillIn(
          translate("BeatView",
                    "states (%1,%2) and (%3,%4) of the square box, L = %5, m = %6, "
                    "w1 = %7%, phase = %8\u00B0"),
          {std::to_string(set_.nx1), std::to_string(set_.ny1), std::to_string(set_.nx2),
           std::to_string(set_.ny2), fourDigits(kSquareSide), fourDigits(kSquareMass), w, phase});
  }
  return {};
}

std::string BeatView::spokenSummary(bool still) const {
  if (set_.noLevels) {
    return translate("StepWall", "There are no bound states (E<U) under these conditions");
  }
  const Beat beat = tracedBeat();
  const bool percent = view_ != View::SquareBox;
  const auto value = [percent](double v) { return percent ? percentWords(v) : fourDigits(v); };
  const double T = period();
  std::string text;
  if (moves() && view_ != View::SquareBox) {
    const Beat x = set_.line.meanX();
    text =
        fillIn(translate("BeatView",
                         "Probability density of the superposition of %1: it oscillates with "
                         "the period T = %2 a.u. (%3 fs); %4 swings between %5 and %6, <x> "
                         "between %7 and %8."),
               {setWords(), fourDigits(T), fourDigits(T * kFemtosecondsPerAtomicUnit), tracedName(),
                value(beat.low()), value(beat.high()), fourDigits(x.low()), fourDigits(x.high())});
  } else if (moves()) {
    text = fillIn(translate("BeatView",
                            "Probability density of the superposition of %1: it oscillates with "
                            "the period T = %2 a.u. (%3 fs); <x> swings between %4 and %5."),
                  {setWords(), fourDigits(T), fourDigits(T * kFemtosecondsPerAtomicUnit),
                   value(beat.low()), value(beat.high())});
  } else if (view_ == View::SquareBox && set_.square.stationary() &&
             !(set_.square.first == set_.square.second) && set_.square.crossWeight() > 0) {
    text = fillIn(translate("BeatView",
                            "Probability density of the superposition of %1: it does not move: "
                            "the two states have the same energy, so the beat term never "
                            "changes in time. %2 = %3."),
                  {setWords(), tracedName(), value(beat.at(0))});
  } else {
    text = fillIn(translate("BeatView",
                            "Probability density of the superposition of %1: it does not move: "
                            "only one stationary state is present. %2 = %3."),
                  {setWords(), tracedName(), value(beat.at(0))});
  }
  if (still && moves()) {
    text += " ";
    if (view_ != View::SquareBox) {
      text += fillIn(
          translate("BeatView", "Now %1: %2 = %3, <x> = %4."),
          {clockText(t_), tracedName(), value(beat.at(t_)), fourDigits(set_.line.meanX().at(t_))});
    } else {
      text +=
          fillIn(translate("BeatView", "Now %1: <x> = %2."), {clockText(t_), value(beat.at(t_))});
    }
  }
  return text;
}

void BeatView::drawAt(const BeatControls& ui, bool still) {
  ui.time.setText(clockText(t_));
  if (set_.noLevels) {
    for (PlotSurface* panel : {&ui.density, &ui.trace, &ui.levels}) {
      panel->clear();
    }
    stillDrawn_ = false;
    ui.density.summarize(spokenSummary(still));
    return;
  }
  // While the clock runs, a frame redraws only what moves; a standing clock draws all.
  const bool whole = still || !stillDrawn_;
  if (view_ == View::SquareBox) {
    drawSquareDensity(ui.density);
  } else {
    drawLineDensity(ui.density, whole);
  }
  drawTrace(ui.trace, whole);
  stillDrawn_ = true;
  // The levels do not change in time: drawn once a show.
  if (levelsStale_) {
    drawLevels(ui.levels);
    levelsStale_ = false;
  }
  describePanels(ui);
  ui.density.summarize(spokenSummary(still));
}

// The box, its walls and the names of its places are the still part, drawn again only
// when `whole`; the density, its shading, its mean and <x> move at every frame.
void BeatView::drawLineDensity(PlotSurface& panel, bool whole) const {
  const double X = finitePositive(set_.line.xEnd()) ? set_.line.xEnd() : set_.L;
  const double ceiling =
      finitePositive(set_.line.densityCeiling()) ? set_.line.densityCeiling() : 1;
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
    if (view_ == View::InfiniteWalls) {
      panel.line(f(set_.L), 0, f(set_.L), f(1.22 * ceiling), kBlack);
    } else {
      panel.setDrawStyle(LineStyle::Dot);
      panel.line(f(set_.L), 0, f(set_.L), f(1.22 * ceiling), kBlack);
      panel.setDrawStyle(LineStyle::Solid);
    }
    panel.setDrawWidth(1);
    panel.printAt(f(-0.05 * X), f(-0.105 * ceiling), "0");
    panel.printAt(f(set_.L - 0.02 * X), f(-0.105 * ceiling), "L");
    if (view_ == View::InfiniteWalls) {
      panel.printAt(f(set_.A - 0.01 * X), f(-0.105 * ceiling), "A");
    }
    panel.markStill();
  }
  const double dx = X / kDensitySamples;
  // The shaded probability: columns under the curve over [0, A], or beyond L.
  const double from = view_ == View::InfiniteWalls ? 0 : set_.L;
  const double to = view_ == View::InfiniteWalls ? set_.A : X;
  for (int i = 0; i <= kDensitySamples; ++i) {
    const double x = i * dx;
    if (x >= from && x <= to) {
      // A box as wide as a sample, so that the columns close up at any scale.
      panel.box(f(x), f(set_.line.density(x, t_)), f(std::min(x + dx, to)), 0, kLightRed);
    }
  }
  // The mean of the beat, dotted: the density swings about it.
  panel.setDrawStyle(LineStyle::Dot);
  const auto meanDensity = [this](double x) {
    const double a = set_.line.psi1(x);
    const double b = set_.line.psi2(x);
    return set_.line.w * a * a + (1 - set_.line.w) * b * b;
  };
  // Every fourth sample serves a few half-waves; a high level needs them all.
  const int stride = std::max(set_.n1, set_.n2) > 8 ? 1 : 4;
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
  if (std::max(set_.n1, set_.n2) > 8) {
    // A high level turns at every few pixels, where even a thin smooth stroke costs a
    // projector's frame: each sample's column joins it to the next, filled as pixels.
    float height = f(set_.line.density(0, t_));
    for (int i = 0; i < kDensitySamples; ++i) {
      const float next = f(set_.line.density((i + 1) * dx, t_));
      panel.line(f(i * dx), height, f(i * dx), next, kLightBlue);
      height = next;
    }
  } else {
    for (int i = 0; i <= kDensitySamples; ++i) {
      panel.point(f(i * dx), f(set_.line.density(i * dx, t_)), kLightBlue);
    }
  }
  panel.setDrawWidth(1);
  // <x>(t) marked on the axis.
  const double mean = set_.line.meanX().at(t_);
  // Right under the axis, the tick labels below it.
  const float tip = f(-0.01 * ceiling);
  const float base = f(-0.08 * ceiling);
  const float half = f(0.015 * X);
  panel.markedLine(f(mean), tip, f(mean - half), base, kLightMagenta);
  panel.markedLine(f(mean - half), base, f(mean + half), base, kLightMagenta);
  panel.markedLine(f(mean + half), base, f(mean), tip, kLightMagenta);
  panel.printAt(f(mean + 1.5 * half), f(-0.005 * ceiling), "<x>", TextRole::Marked);
  if (view_ == View::InfiniteWalls) {
    panel.line(f(set_.A), 0, f(set_.A), f(1.22 * ceiling), kLightRed);
    panel.printAt(f(0.45 * X), f(1.31 * ceiling),
                  "P(x < A )=" + percentText(set_.line.probabilityBelow(set_.A).at(t_)));
  } else {
    // Left of the middle, so that a language's longer word for tunnelling stays inside.
    panel.printAt(f(0.45 * X), f(1.31 * ceiling),
                  tunnellingText(set_.line.probabilityBeyondL().at(t_)));
  }
}

void BeatView::drawSquareDensity(PlotSurface& panel) {
  auto scene = std::make_shared<objPicture>();
  auto grid = std::make_shared<ObjGrid3D>();
  layOutSurfaceGrid(*grid);
  scene->objects.push_back(grid);
  const double ceiling =
      finitePositive(set_.square.densityCeiling()) ? set_.square.densityCeiling() : 1;
  // The model square's -5..5 is the box's 0..L; the highest density the beat reaches is
  // the height 2.5 of the model screen's density surface.
  float x = kSurfaceStart;
  for (int i = 1; i <= kSurfaceNodes; ++i) {
    float z = kSurfaceStart;
    const double bx = (static_cast<double>(x) + 5) / 10 * kSquareSide;
    for (int j = 1; j <= kSurfaceNodes; ++j) {
      const double by = (static_cast<double>(z) + 5) / 10 * kSquareSide;
      grid->SetValue(x, static_cast<float>(2.5 * set_.square.density(bx, by, t_) / ceiling), z);
      z = static_cast<float>(z + kSurfaceStep);
    }
    x = static_cast<float>(x + kSurfaceStep);
  }
  panel.setDrawWidth(1);
  surfaceWindow_.setScene(std::move(scene));
  surfaceWindow_.RenderScene(panel);
  drawAxisArrows(panel);
  panel.setDrawWidth(1);
  panel.setScale(0, 0, static_cast<float>(kSurfacePanelWidth),
                 static_cast<float>(kSurfacePanelHeight));
  panel.printAt(6, 4, "|\u03A8(x, y, t)|\u00B2");
  if (set_.square.stationary() && set_.square.crossWeight() > 0) {
    panel.printAt(6, 200, translate("BeatView", "E1 = E2: this density does not move"));
  }
}

// The trace is redrawn at every frame of the animation, but only its marker moves: the
// rest is its still part, drawn again only when `whole`.
void BeatView::drawTrace(PlotSurface& panel, bool whole) const {
  const Beat beat = tracedBeat();
  const double T = period();
  const bool moving = moves();
  const double span = moving ? T : 1;
  const bool percent = view_ != View::SquareBox;
  // A probability that stays small (the tunnelling one) gets a scale up to the next 5 %
  // above its highest value, so that its swing can be seen.
  const double top = !percent             ? kSquareSide
                     : beat.high() >= 0.5 ? 1
                                          : std::max(0.05, std::ceil(beat.high() * 1.25 * 20) / 20);
  const auto f = [](double v) { return static_cast<float>(v); };
  if (!whole) {
    panel.clearMoving();
  } else {
    panel.clear();
    panel.setScale(f(-0.16 * span), f(1.2 * top), f(1.04 * span), f(-0.3 * top));
    panel.setDrawWidth(1);
    panel.line(0, 0, f(span), 0, kBlack);
    panel.line(0, 0, 0, f(top), kBlack);
    panel.setDrawStyle(LineStyle::Dot);
    panel.line(0, f(top), f(span), f(top), kGrey);
    panel.setDrawStyle(LineStyle::Solid);
    panel.printAt(f(-0.15 * span), f(1.05 * top),
                  percent ? fourDigits(top * 100) + "%" : std::string("L"));
    panel.printAt(f(-0.1 * span), f(0.08 * top), "0");
    panel.printAt(f(0.02 * span), f(1.19 * top),
                  fillIn(moving ? translate("BeatView", "%1 over one period")
                                : translate("BeatView", "%1, constant in time"),
                         {tracedName()}));
    panel.printAt(f(-0.01 * span), f(-0.04 * top), "0");
    panel.printAt(f(0.48 * span), f(-0.04 * top),
                  moving ? fillIn(translate("BeatView", "T = %1 a.u."), {fourDigits(T)})
                         : translate("BeatView", "no period"));
    panel.setDrawWidth(1);
    for (int i = 0; i <= kTraceSamples; ++i) {
      const double t = span * i / kTraceSamples;
      panel.point(f(t), f(beat.at(moving ? t : 0)), kLightBlue);
    }
    panel.markStill();
  }
  // The current time.
  const double now = moving ? wrapped(t_, T) : 0;
  panel.setDrawWidth(2);
  panel.line(f(now), 0, f(now), f(top), kLightRed);
  panel.setDrawWidth(1);
  panel.box(f(now - 0.01 * span), f(beat.at(t_) - 0.03 * top), f(now + 0.01 * span),
            f(beat.at(t_) + 0.03 * top), kLightRed);
}

void BeatView::drawLevels(PlotSurface& panel) const {
  panel.clear();
  const double E1 = view_ == View::SquareBox ? set_.square.E1 : set_.line.E1;
  const double E2 = view_ == View::SquareBox ? set_.square.E2 : set_.line.E2;
  double top = 1.3 * std::max(E1, E2);
  if (view_ == View::FiniteWall) {
    top = std::max(top, 1.1 * set_.U);
  }
  if (!finitePositive(top)) {
    top = 1;
  }
  const auto f = [](double v) { return static_cast<float>(v); };
  panel.setScale(0, f(top), 10, f(-0.2 * top));
  panel.setDrawWidth(1);
  panel.line(1, 0, 1, f(top), kBlack);
  panel.printAt(1.3f, f(0.99 * top), translate("BeatView", "E / hartree"));
  // The other levels of the box, thin.
  std::vector<double> others;
  switch (view_) {
    case View::InfiniteWalls:
      for (int k = 1; k <= kMaxDiagramLevels; ++k) {
        const double e = k * k * kPi * kPi / (2 * set_.m * set_.L * set_.L);
        if (e >= top) {
          break;
        }
        others.push_back(e);
      }
      break;
    case View::FiniteWall: {
      const BoundLevels levels = FindBoundLevels(set_.L, set_.m, set_.U);
      for (int k = 1; k <= std::min(levels.count, kMaxDiagramLevels); ++k) {
        others.push_back(levels.energy[static_cast<std::size_t>(k)]);
      }
      panel.setDrawStyle(LineStyle::Dot);
      panel.line(1, f(set_.U), 9.5f, f(set_.U), kBlack);
      panel.setDrawStyle(LineStyle::Solid);
      panel.printAt(8.2f, f(set_.U + 0.05 * top), "U");
      break;
    }
    case View::SquareBox:
      for (int nx = 1; nx <= kMaxQuantumNumber; ++nx) {
        for (int ny = 1; ny <= kMaxQuantumNumber; ++ny) {
          const double e =
              (nx * nx + ny * ny) * kPi * kPi / (2 * kSquareMass * kSquareSide * kSquareSide);
          if (e < top) {
            others.push_back(e);
          }
        }
      }
      break;
  }
  for (const double e : others) {
    panel.line(2, f(e), 6, f(e), kLightBlue);
  }
  panel.setDrawWidth(2);
  panel.line(2, f(E1), 6, f(E1), kLightRed);
  panel.line(2, f(E2), 6, f(E2), kLightRed);
  panel.setDrawWidth(1);
  const bool sameEnergy = E1 == E2;
  panel.printAt(6.3f, f(E1 + 0.035 * top), sameEnergy ? "1, 2" : "1", TextRole::Marked);
  if (!sameEnergy) {
    panel.printAt(6.3f, f(E2 + 0.035 * top), "2", TextRole::Marked);
  }
  const double T = period();
  panel.printAt(0.3f, f(-0.04 * top), "\u0394E = " + fourDigits(E2 - E1));
  panel.printAt(0.3f, f(-0.11 * top),
                std::isfinite(T) ? fillIn(translate("BeatView", "T = %1 a.u."), {fourDigits(T)})
                                 : std::string("T = \u221E"));
}

ValueTable BeatView::periodTable() const {
  ValueTable table;
  table.caption = fillIn(translate("BeatView", "superposition of %1"), {setWords()});
  table.columns = {
      translate("BeatView", "t / a.u."), translate("BeatView", "t / fs"),
      view_ == View::SquareBox ? tracedName()
                               : fillIn(translate("BeatView", "%1 / %"), {tracedName()}),
      view_ == View::SquareBox ? translate("BeatView", "<y>") : translate("BeatView", "<x>")};
  const Beat beat = tracedBeat();
  const Beat second = view_ == View::SquareBox ? set_.square.meanY() : set_.line.meanX();
  const double T = period();
  const int rows = moves() ? static_cast<int>(kStepsPerPeriod) : 0;
  const double scale = view_ == View::SquareBox ? 1 : 100;
  for (int k = 0; k <= rows; ++k) {
    const double t = rows > 0 ? T * k / rows : 0;
    table.rows.push_back({numberCell(t), numberCell(t * kFemtosecondsPerAtomicUnit),
                          numberCell(beat.at(t) * scale), numberCell(second.at(t))});
  }
  return table;
}

void BeatView::describePanels(const BeatControls& ui) const {
  std::string stem = viewScreen(view_).fileStem;
  if (view_ == View::SquareBox) {
    stem += "_" + std::to_string(set_.nx1) + std::to_string(set_.ny1) + "_" +
            std::to_string(set_.nx2) + std::to_string(set_.ny2);
  } else {
    stem += "_n" + std::to_string(set_.n1) + "_n" + std::to_string(set_.n2) + "_L" +
            fourDigits(set_.L) + "_m" + fourDigits(set_.m);
  }
  stem += "_t" + fourDigits(t_);
  const std::string description =
      fillIn(translate("BeatView", "Superposition in time (atomic units): %1, %2"),
             {setWords(), clockText(t_)});
  for (PlotSurface* panel : {&ui.density, &ui.trace, &ui.levels}) {
    panel->describe(stem, description, set_.periodTable);
  }
  ui.trace.summarize(fillIn(translate("BeatView", "%1 over one period of %2, a marker at %3."),
                            {tracedName(), setWords(), clockText(t_)}));
  const double E1 = view_ == View::SquareBox ? set_.square.E1 : set_.line.E1;
  const double E2 = view_ == View::SquareBox ? set_.square.E2 : set_.line.E2;
  ui.levels.summarize(
      fillIn(translate("BeatView",
                       "Energy levels of %1: E1 = %2 hartree, E2 = %3 hartree, ΔE = %4 hartree."),
             {setWords(), fourDigits(E1), fourDigits(E2), fourDigits(E2 - E1)}));
}

}  // namespace quellor
