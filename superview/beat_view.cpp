// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "superview/beat_view.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "i18n/translate.h"
#include "numbers/decimal_separator.h"
#include "numbers/number_text.h"
#include "numbers/pi.h"
#include "plot/palette.h"

namespace quellor {

namespace {

constexpr int kTraceSamples = 240;
// The most levels a level diagram draws besides the two marked ones.
constexpr int kMaxDiagramLevels = 60;

bool finitePositive(double v) {
  return std::isfinite(v) && v > 0;
}

// t less its whole periods, in [0, T): the beat's turns take the whole periods off
// exactly, however late t is.
double wrapped(const Beat& beat, double t, double period) {
  if (!std::isfinite(period) || period <= 0) {
    return t;
  }
  return beat.turnAt(t) * period;
}

}  // namespace

std::string fourDigits(double value) {
  if (!std::isfinite(value)) {
    return "\u221E";
  }
  // Every value with its own digits, however small: a period of 1e-12 a.u. is 1e-13 fs,
  // not 0.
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
  if (nothingShown()) {
    return std::numeric_limits<double>::infinity();
  }
  return periodOfSet();
}

bool BeatView::moves() const {
  return !nothingShown() && std::isfinite(period()) && crossWeight() > 0;
}

std::string BeatView::valueWords(double v) const {
  return tracedIsProbability() ? percentText(v) : fourDigits(v);
}

std::string BeatView::swingWords(const std::string& name, const Beat& beat,
                                 bool probability) const {
  const auto words = [probability](double v) {
    return probability ? percentText(v) : fourDigits(v);
  };
  // A swing below a part in 1e12 of the value is rounding, not motion.
  const double scale = std::max({std::abs(beat.low()), std::abs(beat.high()), 1e-300});
  if (beat.high() - beat.low() <= 1e-12 * scale) {
    return fillIn(translate("BeatView", "%1 stays at %2."), {name, words(beat.at(0))});
  }
  return fillIn(translate("BeatView", "%1 swings between %2 and %3."),
                {name, words(beat.low()), words(beat.high())});
}

std::string BeatView::oscillationWords(double T) const {
  return fillIn(translate("BeatView",
                          "Probability density of the superposition of %1: it oscillates with "
                          "the period T = 2π/ΔE = %2 a.u. (%3 fs)."),
                {setWords(), fourDigits(T), fourDigits(T * kFemtosecondsPerAtomicUnit)});
}

std::pair<std::string, std::string> BeatView::weightAndPhaseWords() const {
  return {fourDigits(w_ * 100), fourDigits(phaseDegrees_)};
}

void BeatView::open() {
  open_ = true;
  if (opened_) {
    for (const auto& [role, text] : keptTexts_) {
      entryOf(ui_, role).setText(text);
    }
    levelsStale_ = true;
    startClock();
    setTime(0, true);
    return;
  }
  opened_ = true;
  for (const StartingText& start : startingTexts()) {
    entryOf(ui_, start.role).setText(start.text);
  }
  show(Row::Upper);
}

void BeatView::leave() {
  if (!open_) {
    return;
  }
  keptTexts_.clear();
  const Screen screen = viewScreen(view_).screen;
  for (const ControlDesign& design : layoutControls()) {
    if (design.kind == ControlKind::Entry && design.shownOn(screen)) {
      keptTexts_.emplace_back(design.roleOn(screen), entryOf(ui_, design.roleOn(screen)).text());
    }
  }
  open_ = false;
}

void BeatView::rewriteKeptTexts(std::string (*rewrite)(std::string)) {
  for (auto& kept : keptTexts_) {
    kept.second = rewrite(std::move(kept.second));
  }
}

void BeatView::readCommonEntries() {
  w_ = takeEntry(ui_.w1, kWeightEntry).exact / 100;
  phaseDegrees_ = takeEntry(ui_.phase, kPhaseEntry).exact;
  takeEntry(ui_.speed, kSpeedEntry);
}

void BeatView::show(Row) {
  BusyScope busy(ui_.window.cursor());
  readEntries();
  readCommonEntries();
  superpose(phaseDegrees_ * kPi / 180, busy);
  levelsStale_ = true;
  // The values over one period do not change in time: made once a show.
  periodTable_ = nothingShown() ? ValueTable{} : periodTable();
  startClock();
  setTime(0, true);
}

void BeatView::redraw() {
  levelsStale_ = true;
  stillDrawn_ = false;
  if (!nothingShown()) {
    periodTable_ = periodTable();
  }
  drawAt(true);
}

void BeatView::startClock() {
  const double speed = readByRule(ui_.speed.text(), kSpeedEntry).exact;
  // The speed is in periods in ten seconds; a density that does not move runs its clock
  // at that many atomic units in ten seconds.
  const double T = period();
  rate_ = speed / 10 * (std::isfinite(T) ? T : 1);
}

void BeatView::setTime(double t, bool still) {
  t_ = std::isfinite(t) ? t : 0;
  drawAt(still);
}

void BeatView::advance(double seconds) {
  if (!(seconds > 0) || !std::isfinite(seconds)) {
    return;
  }
  const Beat beat = tracedBeat();
  const double T = period();
  setTime(wrapped(beat, wrapped(beat, t_, T) + seconds * rate_, T), false);
}

void BeatView::step(int direction) {
  const double T = period();
  const double by = direction >= 0 ? 1 : -1;
  if (!std::isfinite(T)) {
    setTime((std::round(t_ * kStepsPerPeriod) + by) / kStepsPerPeriod, true);
    return;
  }
  // Steps land on the grid of steps of the period, T k / 40 exactly, so that forty steps
  // make exactly one period; the step nearest the clock is found from the beat's turns.
  double k = std::round(tracedBeat().turnAt(t_) * kStepsPerPeriod) + by;
  if (k < 0) {
    k += kStepsPerPeriod;
  } else if (k >= kStepsPerPeriod) {
    k -= kStepsPerPeriod;
  }
  setTime(T * k / kStepsPerPeriod, true);
}

std::string BeatView::spokenSummary(bool still) const {
  if (nothingShown()) {
    return whyNothingShown();
  }
  const Beat beat = tracedBeat();
  std::string text;
  if (moves()) {
    text = movingWords(period());
  } else if (sameEnergy()) {
    text = fillIn(translate("BeatView",
                            "Probability density of the superposition of %1: it does not move: "
                            "the two states have the same energy, so the beat term never "
                            "changes in time. %2 = %3."),
                  {setWords(), tracedName(), valueWords(beat.at(0))});
  } else {
    text = fillIn(translate("BeatView",
                            "Probability density of the superposition of %1: it does not move: "
                            "only one stationary state is present. %2 = %3."),
                  {setWords(), tracedName(), valueWords(beat.at(0))});
  }
  if (still && moves()) {
    text += " ";
    text += nowWords(t_);
  }
  return text;
}

void BeatView::drawAt(bool still) {
  ui_.time.setText(clockText(t_));
  if (nothingShown()) {
    for (PlotSurface* panel : {&ui_.density, &ui_.trace, &ui_.levels}) {
      panel->clear();
    }
    stillDrawn_ = false;
    ui_.density.summarize(spokenSummary(still));
    return;
  }
  // While the clock runs, a frame redraws only what moves; a standing clock draws all.
  const bool whole = still || !stillDrawn_;
  drawDensity(ui_.density, whole);
  drawTrace(ui_.trace, whole);
  stillDrawn_ = true;
  // The levels do not change in time: drawn once a show.
  if (levelsStale_) {
    drawLevels(ui_.levels);
    levelsStale_ = false;
  }
  describePanels();
  ui_.density.summarize(spokenSummary(still));
}

// The trace is redrawn at every frame of the animation, but only its marker moves: the
// rest is its still part, drawn again only when `whole`.
void BeatView::drawTrace(PlotSurface& panel, bool whole) const {
  const Beat beat = tracedBeat();
  const double T = period();
  const bool moving = moves();
  const double span = moving ? T : 1;
  const bool percent = tracedIsProbability();
  // A probability that stays small (the tunnelling one) gets a scale up to the next 5 %
  // above its highest value, so that its swing can be seen. A position runs up to the
  // box's length.
  const double top = !percent             ? tracedTop()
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
    panel.printAt(f(0.15 * span), f(-0.04 * top),
                  moving ? fillIn(translate("BeatView", "T = 2π/ΔE = %1 a.u."), {fourDigits(T)})
                         : translate("BeatView", "no period"));
    panel.setDrawWidth(1);
    for (int i = 0; i <= kTraceSamples; ++i) {
      const double t = span * i / kTraceSamples;
      panel.point(f(t), f(beat.at(moving ? t : 0)), kLightBlue);
    }
    panel.markStill();
  }
  // The current time.
  const double now = moving ? wrapped(beat, t_, T) : 0;
  panel.setDrawWidth(2);
  panel.line(f(now), 0, f(now), f(top), kLightRed);
  panel.setDrawWidth(1);
  panel.box(f(now - 0.01 * span), f(beat.at(t_) - 0.03 * top), f(now + 0.01 * span),
            f(beat.at(t_) + 0.03 * top), kLightRed);
}

void BeatView::drawLevels(PlotSurface& panel) const {
  panel.clear();
  const auto [E1, E2] = energies();
  double top = levelsTop(1.3 * std::max(E1, E2));
  if (!finitePositive(top)) {
    top = 1;
  }
  const auto f = [](double v) { return static_cast<float>(v); };
  // Under the axis: the gap, the period and what the lines are.
  panel.setScale(0, f(top), 10, f(-0.34 * top));
  panel.setDrawWidth(1);
  panel.line(1, 0, 1, f(top), kBlack);
  panel.printAt(1.3f, f(0.99 * top), translate("BeatView", "E / hartree"));
  // The other levels of the box, thin.
  std::vector<double> others = otherLevels(top);
  if (others.size() > static_cast<std::size_t>(kMaxDiagramLevels)) {
    others.resize(kMaxDiagramLevels);
  }
  drawLevelMarks(panel, top);
  for (const double e : others) {
    // The caption at the top keeps its line clear.
    if (e < 0.93 * top) {
      panel.line(2, f(e), 6, f(e), kLightBlue);
    }
  }
  panel.setDrawWidth(2);
  panel.line(2, f(E1), 6, f(E1), kLightRed);
  panel.line(2, f(E2), 6, f(E2), kLightRed);
  panel.setDrawWidth(1);
  const auto [first, second] = levelNames();
  if (E1 == E2) {
    // One line for both states: one name over it, the other under it.
    panel.printAt(6.3f, f(E1 + 0.035 * top), first, TextRole::Marked);
    panel.printAt(6.3f, f(E1 - 0.005 * top), second, TextRole::Marked);
  } else {
    panel.printAt(6.3f, f(E1 + 0.035 * top), first, TextRole::Marked);
    panel.printAt(6.3f, f(E2 + 0.035 * top), second, TextRole::Marked);
  }
  // The gap is a positive energy whichever state is the higher; a density that does not
  // move has no period.
  panel.printAt(0.3f, f(-0.04 * top),
                fillIn(translate("BeatView", "ΔE = %1 hartree"), {fourDigits(std::abs(E2 - E1))}));
  panel.printAt(0.3f, f(-0.11 * top),
                moves()
                    ? fillIn(translate("BeatView", "T = 2π/ΔE = %1 a.u."), {fourDigits(period())})
                    : translate("BeatView", "no period"));
  // The key: thick red the two states, thin blue the box's other levels.
  panel.setDrawWidth(2);
  panel.line(0.3f, f(-0.215 * top), 1.3f, f(-0.215 * top), kLightRed);
  panel.setDrawWidth(1);
  panel.printAt(1.6f, f(-0.18 * top), translate("BeatView", "the two states"));
  panel.line(0.3f, f(-0.285 * top), 1.3f, f(-0.285 * top), kLightBlue);
  panel.printAt(1.6f, f(-0.25 * top), translate("BeatView", "other levels"));
}

ValueTable BeatView::periodTable() const {
  ValueTable table;
  table.caption = fillIn(translate("BeatView", "superposition of %1"), {setWords()});
  const bool percent = tracedIsProbability();
  table.columns = {translate("BeatView", "t / a.u."), translate("BeatView", "t / fs"),
                   percent ? fillIn(translate("BeatView", "%1 / %"), {tracedName()}) : tracedName(),
                   secondName()};
  const Beat beat = tracedBeat();
  const Beat second = secondBeat();
  const double T = period();
  const int rows = moves() ? static_cast<int>(kStepsPerPeriod) : 0;
  const double scale = percent ? 100 : 1;
  for (int k = 0; k <= rows; ++k) {
    const double t = rows > 0 ? T * k / rows : 0;
    table.rows.push_back({numberCell(t), numberCell(t * kFemtosecondsPerAtomicUnit),
                          numberCell(beat.at(t) * scale), numberCell(second.at(t))});
  }
  return table;
}

// What the level panel shows, each value in full: the two energies with their states,
// their difference and the period.
ValueTable BeatView::levelsTable() const {
  ValueTable table;
  table.caption = fillIn(translate("BeatView", "energy levels of %1"), {setWords()});
  table.columns = {translate("BeatView", "quantity"), translate("BeatView", "quantum numbers"),
                   translate("BeatView", "value"), translate("BeatView", "unit")};
  const auto [E1, E2] = energies();
  const auto [first, second] = levelNames();
  const std::string hartree = translate("BeatView", "hartree");
  const double T = period();
  table.rows.push_back({textCell("E1"), textCell(first), numberCell(E1), textCell(hartree)});
  table.rows.push_back({textCell("E2"), textCell(second), numberCell(E2), textCell(hartree)});
  // As the panel prints them: the gap positive, no period for a density that stands.
  table.rows.push_back(
      {textCell("\u0394E"), textCell(""), numberCell(std::abs(E2 - E1)), textCell(hartree)});
  table.rows.push_back({textCell("T"), textCell(""), moves() ? numberCell(T) : textCell("\u221E"),
                        textCell(translate("BeatView", "a.u."))});
  return table;
}

void BeatView::describePanels() const {
  const std::string stem =
      std::string(viewScreen(view_).fileStem) + fileStemOfSet() + "_t" + fourDigits(t_);
  const std::string description =
      fillIn(translate("BeatView", "Superposition in time (atomic units): %1, %2"),
             {setWords(), clockText(t_)});
  for (PlotSurface* panel : {&ui_.density, &ui_.trace}) {
    panel->describe(stem, description, periodTable_);
  }
  ui_.levels.describe(stem, description, levelsTable());
  ui_.trace.summarize(
      moves()
          ? fillIn(translate("BeatView", "%1 over one period of %2, a marker at %3."),
                   {tracedName(), setWords(), clockText(t_)})
          : fillIn(translate("BeatView", "%1 of %2, constant in time: the density does not move."),
                   {tracedName(), setWords()}));
  const auto [E1, E2] = energies();
  ui_.levels.summarize(
      fillIn(translate("BeatView",
                       "Energy levels of %1: E1 = %2 hartree, E2 = %3 hartree, ΔE = %4 hartree."),
             {setWords(), fourDigits(E1), fourDigits(E2), fourDigits(std::abs(E2 - E1))}));
}

}  // namespace quellor
