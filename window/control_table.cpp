// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/control_table.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <tuple>

#include "i18n/translate.h"
#include "window/twips.h"

namespace quellor {

namespace {

// Tops of the upper and lower parameter rows and the size of an entry box, in the units of every
// position here, which contentOf returns as a TwipsRect.
constexpr int kUpperRow = 3600;
constexpr int kLowerRow = 7560;
constexpr int kBoxW = 495;
constexpr int kBoxH = 285;

using K = ControlKind;
using F = LabelFont;
using R = Role;

// The Symbol-font letter Y of the classic layout is the Greek capital psi.
constexpr const char* kPsi = "\u03A8";

// Index of a screen within a parts array; the static_assert below checks that SquareBoxBeat's
// index is kScreenCount − 1.
constexpr std::size_t at(Screen screen) {
  return static_cast<std::size_t>(screen);
}

// A model screens' control's parts: its part on the infinite walls, the finite wall and
// the square box.
constexpr std::array<Part, kScreenCount> onModels(Part inf, Part fin, Part two) {
  // The screens not named keep a value-initialised Part, so the beat views get none of the model
  // screens' parts.
  std::array<Part, kScreenCount> parts{};
  parts[at(Screen::InfiniteWalls)] = inf;
  parts[at(Screen::FiniteWall)] = fin;
  parts[at(Screen::TwoDimensional)] = two;
  return parts;
}

// A views' control's parts: the same part on each view of `views`.
constexpr std::array<Part, kScreenCount> onViews(unsigned views, Part part) {
  std::array<Part, kScreenCount> parts{};
  for (const Screen view :
       {Screen::InfiniteWallsBeat, Screen::FiniteWallBeat, Screen::SquareBoxBeat}) {
    // `views` is a mask of flagOf bits; only the three beat views are tested, so any model-screen
    // bit in it is ignored and those screens keep a value-initialised Part.
    if ((views & flagOf(view)) != 0) {
      parts[at(view)] = part;
    }
  }
  return parts;
}

// A row of the parameter entries: its name and place and its role on each screen.
constexpr ControlDesign entry(const char* name, int left, Row row, R inf, R fin, R two) {
  // The row picks the top, 3600 for the upper row and 7560 for the lower; every entry is 495 by
  // 285, e.g. Text4 at (2880, 3600).
  return {name,  K::Entry, left, row == Row::Upper ? kUpperRow : kLowerRow,
          kBoxW, kBoxH,    row,  onModels({inf}, {fin}, {two})};
}

// The caption before an entry, with the entry's role.
constexpr ControlDesign label(const char* name, int left, int width, int height, Row row,
                              const char* text, R inf, R fin, R two) {
  // Labels take the entries' row tops so each lines up with its entry; kNoScreen fills the
  // decoration slot, so screens() counts a label only where its part has a role.
  return {name,      K::Label, left, row == Row::Upper ? kUpperRow : kLowerRow,
          width,     height,   row,  onModels({inf}, {fin}, {two}),
          kNoScreen, text};
}

// An echo box (header or value) of the one-dimensional level panels.
constexpr ControlDesign echo(const char* name, ControlKind kind, int left, Row row, R role,
                             bool finiteOnly, const char* text = "") {
  // Headers sit at top 7080 and values at 7320 below them; with finiteOnly the infinite-walls part
  // gets Role::None, so the U boxes have no role on the infinite walls, and the square box gets a
  // value-initialised Part.
  return {name,      kind,  left, kind == K::EchoHeader ? 7080 : 7320,
          kBoxW,     kBoxH, row,  onModels({finiteOnly ? R::None : role}, {role}, {}),
          kNoScreen, text};
}

// An axis name left of a panel: a decoration of the screens given.
constexpr ControlDesign axis(const char* name, int left, int top, int width, int height,
                             unsigned screens, const char* text, LabelFont font = F::Sans) {
  // An axis name has no parts; its screens are only the `screens` mask in the decoration slot,
  // which screens() starts from, e.g. Text40 on kTwoDimensional.
  return {name, K::AxisLabel, left, top, width, height, Row::None, {}, screens, text, font};
}

constexpr ControlDesign show(const char* name, Row row, Screen screen) {
  // The button is 855 by 495 at left 6720, top 3000 in the upper row and 6960 in the lower, and
  // plays Show on the one model screen given, e.g. Command6 on the lower row of the square box.
  const Part part{R::Show};
  return {name,
          K::Button,
          6720,
          row == Row::Upper ? 3000 : 6960,
          855,
          495,
          row,
          onModels(screen == Screen::InfiniteWalls ? part : Part{},
                   screen == Screen::FiniteWall ? part : Part{},
                   screen == Screen::TwoDimensional ? part : Part{}),
          kNoScreen,
          QUELLOR_TRANSLATE_NOOP("Controls", "Show")};
}

// The superposition views: their entries lie in one row under the panels, a label
// before each, and the clock's controls in a row above them.
constexpr int kEntryTop = 6720;
// The clock's row lies 600 above the entries' row; slot k starts at 1080 + 1200·k, its label 615
// wide at the slot's left and its entry 630 in.
constexpr int kTimeTop = 6120;
constexpr int kSlotLeft = 1080;
constexpr int kSlotWidth = 1200;
constexpr int kLabelWidth = 615;
constexpr int kEntryOffset = 630;
constexpr int kButtonWidth = 855;
constexpr int kButtonHeight = 405;

constexpr ControlDesign viewEntry(const char* name, int slot, unsigned views, R role,
                                  const char* spoken) {
  // Slot 2, for instance, puts the entry at 1080 + 2400 + 630 = 4110; each view entry counts as
  // the upper row and carries its spoken name in its Part.
  return {name,
          K::Entry,
          kSlotLeft + slot * kSlotWidth + kEntryOffset,
          kEntryTop,
          kBoxW,
          kBoxH,
          Row::Upper,
          onViews(views, {role, spoken})};
}

constexpr ControlDesign viewLabel(const char* name, int slot, unsigned views, R role,
                                  const char* text) {
  // The label starts the slot, e.g. slot 2 at 3480 and 615 wide, ending at 4095, 15 short of its
  // entry at 4110; it carries no spoken name.
  return {name,  K::Label,   kSlotLeft + slot * kSlotWidth, kEntryTop, kLabelWidth,
          kBoxH, Row::Upper, onViews(views, {role}),        kNoScreen, text};
}

// A button of the clock's row, or (in the entries' row) "Show".
constexpr ControlDesign viewButton(const char* name, int left, int top, R role, const char* text,
                                   const char* spoken) {
  // Every view button is on all three beat views; only Show gets Row::Upper, the clock's buttons
  // Row::None, which rowRank puts last.
  return {name,
          K::Button,
          left,
          top,
          kButtonWidth,
          kButtonHeight,
          role == R::Show ? Row::Upper : Row::None,
          onViews(kAllBeats, {role, spoken}),
          kNoScreen,
          text};
}

constexpr ControlDesign viewPanel(const char* name, int left, int top, int width, int height,
                                  R role, const char* spoken) {
  // View panels belong to no row and sit on all three beat views.
  return {name, K::Panel, left, top, width, height, Row::None, onViews(kAllBeats, {role, spoken})};
}

// The one table every query below scans; its order counts, since controlFor and controlOf return
// the first match and panelOrder and tabOrder keep it among ties.
constexpr auto kControls = std::to_array<ControlDesign>({
    {"Picture1", K::Panel, 1080, 122, 5535, 3375, Row::Upper,
     onModels({R::Plot, QUELLOR_TRANSLATE_NOOP("Controls", "wavefunction of the upper set")},
              {R::Plot, QUELLOR_TRANSLATE_NOOP("Controls", "probability density of the upper set")},
              {})},
    {"Picture2", K::Panel, 1080, 4080, 5535, 3375, Row::Lower,
     onModels({R::Plot, QUELLOR_TRANSLATE_NOOP("Controls", "probability density of the lower set")},
              {R::Plot, QUELLOR_TRANSLATE_NOOP("Controls", "probability density of the lower set")},
              {})},
    {"Picture3", K::Panel, 7680, 120, 2175, 6855, Row::Upper,
     onModels({R::Levels, QUELLOR_TRANSLATE_NOOP("Controls", "energy levels of the upper set")},
              {R::Levels, QUELLOR_TRANSLATE_NOOP("Controls", "energy levels of the upper set")},
              {})},
    {"Picture4", K::Panel, 9840, 120, 1815, 6855, Row::Lower,
     onModels({R::Levels, QUELLOR_TRANSLATE_NOOP("Controls", "energy levels of the lower set")},
              {R::Levels, QUELLOR_TRANSLATE_NOOP("Controls", "energy levels of the lower set")},
              {})},
    {"Picture6", K::Panel, 1080, 120, 5535, 3375, Row::Upper,
     onModels(
         {}, {},
         {R::Plot, QUELLOR_TRANSLATE_NOOP("Controls", "wavefunction surface of the upper state")}),
     kNoScreen, "", F::Sans, 0x0000FF},
    {"Picture7", K::Panel, 1080, 4080, 5535, 3375, Row::Lower,
     onModels({}, {},
              {R::Plot, QUELLOR_TRANSLATE_NOOP("Controls",
                                               "probability density surface of the lower state")}),
     kNoScreen, "", F::Sans, 0xFF0000},
    {"Picture8", K::Panel, 7680, 120, 5084, 8655, Row::None,
     onModels({}, {}, {R::Levels, QUELLOR_TRANSLATE_NOOP("Controls", "energy level diagram")})},

    label("Text1", 1080, kBoxW, kBoxH, Row::Upper, "n", R::Level, R::None, R::None),
    label("Text9", 1080, kBoxW, kBoxH, Row::Lower, "n", R::Level, R::None, R::None),
    label("Text38", 960, 615, 315, Row::Upper, QUELLOR_TRANSLATE_NOOP("Controls", "level"), R::None,
          R::Level, R::None),
    label("Text50", 960, kBoxW, kBoxH, Row::Lower, QUELLOR_TRANSLATE_NOOP("Controls", "level"),
          R::None, R::Level, R::None),
    entry("Text2", 1560, Row::Upper, R::Level, R::Level, R::None),
    entry("Text10", 1560, Row::Lower, R::Level, R::Level, R::None),
    label("Text3", 2400, kBoxW, kBoxH, Row::Upper, "L", R::L, R::L, R::None),
    label("Text11", 2400, kBoxW, kBoxH, Row::Lower, "L", R::L, R::L, R::None),
    label("Text30", 2400, kBoxW, kBoxH, Row::Upper, "nx", R::None, R::None, R::nx),
    label("Text32", 2400, kBoxW, kBoxH, Row::Lower, "nx", R::None, R::None, R::nx),
    entry("Text4", 2880, Row::Upper, R::L, R::L, R::nx),
    entry("Text12", 2880, Row::Lower, R::L, R::L, R::nx),
    label("Text5", 3720, kBoxW, kBoxH, Row::Upper, "m", R::m, R::m, R::None),
    label("Text13", 3720, kBoxW, kBoxH, Row::Lower, "m", R::m, R::m, R::None),
    entry("Text6", 4200, Row::Upper, R::m, R::m, R::None),
    entry("Text14", 4200, Row::Lower, R::m, R::m, R::None),
    label("Text7", 5040, kBoxW, kBoxH, Row::Upper, "U", R::None, R::U, R::None),
    label("Text29", 5040, kBoxW, kBoxH, Row::Lower, "U", R::None, R::U, R::None),
    label("Text15", 5040, kBoxW, kBoxH, Row::Lower, "A", R::A, R::None, R::None),
    label("Text31", 5040, kBoxW, kBoxH, Row::Upper, "ny", R::None, R::None, R::ny),
    label("Text33", 5040, kBoxW, kBoxH, Row::Lower, "ny", R::None, R::None, R::ny),
    entry("Text8", 5520, Row::Upper, R::None, R::U, R::ny),
    entry("Text16", 5520, Row::Lower, R::A, R::U, R::ny),

    echo("Text17", K::EchoHeader, 8280, Row::Upper, R::L, false, "L"),
    echo("Text18", K::EchoHeader, 8760, Row::Upper, R::m, false, "m"),
    echo("Text19", K::EchoHeader, 9240, Row::Upper, R::U, true, "U"),
    echo("Text20", K::EchoHeader, 10080, Row::Lower, R::L, false, "L"),
    echo("Text21", K::EchoHeader, 10560, Row::Lower, R::m, false, "m"),
    echo("Text22", K::EchoHeader, 11040, Row::Lower, R::U, true, "U"),
    echo("Text23", K::EchoValue, 8280, Row::Upper, R::L, false),
    echo("Text24", K::EchoValue, 8760, Row::Upper, R::m, false),
    echo("Text25", K::EchoValue, 9240, Row::Upper, R::U, true),
    echo("Text26", K::EchoValue, 10080, Row::Lower, R::L, false),
    echo("Text27", K::EchoValue, 10560, Row::Lower, R::m, false),
    echo("Text28", K::EchoValue, 11040, Row::Lower, R::U, true),

    // Axis names: psi first, so that the bars framing it lie on top.
    axis("Text34", 240, 240, 615, 495, kOneDimensional, kPsi, F::Symbol14),
    axis("Text35", 293, 4200, 495, 495, kOneDimensional, kPsi, F::Symbol14),
    axis("Text39", 240, 240, 375, 375, kTwoDimensional, kPsi, F::Symbol14),
    axis("Text44", 240, 4200, 375, 375, kTwoDimensional, kPsi, F::Symbol14),
    axis("Text49", 120, 120, 255, 735, kFiniteWall, "|", F::Symbol20),
    axis("Text47", 720, 120, 255, 735, kFiniteWall, "|", F::Symbol20),
    axis("Text36", 0, 4080, 375, 735, kOneDimensional, "|", F::Symbol20),
    axis("Text37", 720, 4080, 255, 735, kOneDimensional, "|", F::Symbol20),
    axis("Text45", 0, 4080, 255, 600, kTwoDimensional, "|", F::Symbol20),
    axis("Text42", 720, 4080, 255, 585, kTwoDimensional, "|", F::Symbol20),
    axis("Text46", 0, 120, 255, 630, kNoScreen, "|", F::Symbol20),
    axis("Text48", 840, 120, 135, 195, kFiniteWall, "2"),
    axis("Text43", 840, 4080, 135, 285, kAllScreens, "2"),
    axis("Text40", 480, 480, 255, 255, kTwoDimensional, "x,y"),
    axis("Text41", 480, 4440, 255, 255, kTwoDimensional, "x,y"),

    show("Command1", Row::Upper, Screen::InfiniteWalls),
    show("Command2", Row::Lower, Screen::InfiniteWalls),
    show("Command3", Row::Upper, Screen::FiniteWall),
    show("Command4", Row::Lower, Screen::FiniteWall),
    show("Command5", Row::Upper, Screen::TwoDimensional),
    show("Command6", Row::Lower, Screen::TwoDimensional),

    // The superposition views.
    viewPanel("Density", 1080, 120, 5535, 3375, R::Density,
              QUELLOR_TRANSLATE_NOOP("Controls", "probability density of the superposition")),
    viewPanel("Trace", 1080, 3600, 5535, 2280, R::Trace,
              QUELLOR_TRANSLATE_NOOP("Controls", "probability over one period")),
    viewPanel("Levels", 6840, 120, 3240, 5760, R::Levels,
              QUELLOR_TRANSLATE_NOOP("Controls", "energy levels of the two states")),

    viewLabel("n1Label", 0, kLineBeats, R::n1, "n1"),
    viewEntry("n1", 0, kLineBeats, R::n1,
              QUELLOR_TRANSLATE_NOOP("Controls", "level of the first state n1")),
    viewLabel("n2Label", 1, kLineBeats, R::n2, "n2"),
    viewEntry("n2", 1, kLineBeats, R::n2,
              QUELLOR_TRANSLATE_NOOP("Controls", "level of the second state n2")),
    viewLabel("nx1Label", 0, kSquareBoxBeat, R::nx1, "nx1"),
    viewEntry("nx1", 0, kSquareBoxBeat, R::nx1,
              QUELLOR_TRANSLATE_NOOP("Controls", "first state, quantum number nx1")),
    viewLabel("ny1Label", 1, kSquareBoxBeat, R::ny1, "ny1"),
    viewEntry("ny1", 1, kSquareBoxBeat, R::ny1,
              QUELLOR_TRANSLATE_NOOP("Controls", "first state, quantum number ny1")),
    viewLabel("LLabel", 2, kLineBeats, R::L, "L"),
    viewEntry("L", 2, kLineBeats, R::L, QUELLOR_TRANSLATE_NOOP("Controls", "box length L")),
    viewLabel("nx2Label", 2, kSquareBoxBeat, R::nx2, "nx2"),
    viewEntry("nx2", 2, kSquareBoxBeat, R::nx2,
              QUELLOR_TRANSLATE_NOOP("Controls", "second state, quantum number nx2")),
    viewLabel("mLabel", 3, kLineBeats, R::m, "m"),
    viewEntry("m", 3, kLineBeats, R::m, QUELLOR_TRANSLATE_NOOP("Controls", "mass m")),
    viewLabel("ny2Label", 3, kSquareBoxBeat, R::ny2, "ny2"),
    viewEntry("ny2", 3, kSquareBoxBeat, R::ny2,
              QUELLOR_TRANSLATE_NOOP("Controls", "second state, quantum number ny2")),
    viewLabel("ALabel", 4, kInfiniteWallsBeat, R::A, "A"),
    viewEntry("A", 4, kInfiniteWallsBeat, R::A,
              QUELLOR_TRANSLATE_NOOP("Controls", "interval end A")),
    viewLabel("ULabel", 4, kFiniteWallBeat, R::U, "U"),
    viewEntry("U", 4, kFiniteWallBeat, R::U,
              QUELLOR_TRANSLATE_NOOP("Controls", "barrier height U")),
    viewLabel("w1Label", 5, kAllBeats, R::w1, QUELLOR_TRANSLATE_NOOP("Controls", "w1 %")),
    viewEntry("w1", 5, kAllBeats, R::w1,
              QUELLOR_TRANSLATE_NOOP("Controls", "weight of the first state w1 in percent")),
    viewLabel("phaseLabel", 6, kAllBeats, R::phase, QUELLOR_TRANSLATE_NOOP("Controls", "phase")),
    viewEntry("phase", 6, kAllBeats, R::phase,
              QUELLOR_TRANSLATE_NOOP("Controls", "relative phase in degrees")),
    viewButton("Show", 9720, 6660, R::Show, QUELLOR_TRANSLATE_NOOP("Controls", "Show"),
               QUELLOR_TRANSLATE_NOOP("Controls", "Show the superposition at t = 0")),

    viewButton("Reset", 1080, kTimeTop, R::Reset, QUELLOR_TRANSLATE_NOOP("Controls", "t = 0"),
               QUELLOR_TRANSLATE_NOOP("Controls", "Reset the clock to t = 0")),
    viewButton("StepBack", 2040, kTimeTop, R::StepBack,
               QUELLOR_TRANSLATE_NOOP("Controls", "Step \u2190"),
               QUELLOR_TRANSLATE_NOOP("Controls", "Step back")),
    viewButton("Play", 3000, kTimeTop, R::Play, QUELLOR_TRANSLATE_NOOP("Controls", "Play"),
               QUELLOR_TRANSLATE_NOOP("Controls", "Play or pause")),
    viewButton("StepForward", 3960, kTimeTop, R::StepForward,
               QUELLOR_TRANSLATE_NOOP("Controls", "Step \u2192"),
               QUELLOR_TRANSLATE_NOOP("Controls", "Step forward")),
    {"SpeedLabel", K::Label, 4920, kTimeTop + 60, kLabelWidth, kBoxH, Row::None,
     onViews(kAllBeats, {R::Speed}), kNoScreen, QUELLOR_TRANSLATE_NOOP("Controls", "speed")},
    {"Speed", K::Entry, 5550, kTimeTop + 60, kBoxW, kBoxH, Row::None,
     onViews(kAllBeats,
             {R::Speed, QUELLOR_TRANSLATE_NOOP("Controls", "speed, periods in ten seconds")})},
    {"Time", K::Readout, 6240, kTimeTop + 60, 3000, kBoxH, Row::None,
     onViews(kAllBeats, {R::Time, QUELLOR_TRANSLATE_NOOP("Controls", "time")})},
});

// Ties the screen flag constants to flagOf and checks that SquareBoxBeat has the last index below
// kScreenCount, so at() of it stays inside a parts array.
static_assert(flagOf(Screen::TwoDimensional) == kTwoDimensional &&
              flagOf(Screen::SquareBoxBeat) == kSquareBoxBeat &&
              static_cast<std::size_t>(Screen::SquareBoxBeat) + 1 == kScreenCount);

int rowRank(Row row) {
  // Upper 0, lower 1, none 2: the row key of the sorts in panelOrder and tabOrder.
  return row == Row::Upper ? 0 : row == Row::Lower ? 1 : 2;
}

// The role a control plays wherever it is shown (a panel or a button keeps its role
// across screens).
Role roleAnywhere(const ControlDesign& c) {
  // Screens are scanned in index order and the first role found wins, so a control like Text4, L
  // on two screens and nx on the square box, reports whichever comes first in Screen order.
  for (const Part& part : c.parts) {
    if (part.role != Role::None) {
      return part.role;
    }
  }
  return Role::None;
}

template <typename Keep>
std::vector<const ControlDesign*> select(Keep keep) {
  // The pointers point into the static table and keep its order.
  std::vector<const ControlDesign*> chosen;
  for (const ControlDesign& c : kControls) {
    if (keep(c)) {
      chosen.push_back(&c);
    }
  }
  return chosen;
}

// Where the keyboard meets a control: the parameter rows' entries, the "Show" buttons,
// the clock's controls, then the panels; others not at all.
int tabGroup(const ControlDesign& c) {
  // A parameter row's entry is group 0, the Speed entry (Row::None) is 2 like the clock buttons,
  // and any panel 3.
  switch (c.kind) {
    case ControlKind::Entry:
      return c.row == Row::None ? 2 : 0;
    case ControlKind::Button:
      // A button is group 1 when its first role is Show; the clock's buttons fall to 2.
      return roleAnywhere(c) == Role::Show ? 1 : 2;
    case ControlKind::Panel:
      return 3;
    case ControlKind::Label:
    case ControlKind::EchoHeader:
    case ControlKind::EchoValue:
    case ControlKind::Readout:
    case ControlKind::AxisLabel:
      break;
  }
  // Labels, echo boxes, readouts and axis names get 4, which tabOrder's filter (< 3) drops, like
  // the panels it re-adds itself.
  return 4;
}

}  // namespace

unsigned ControlDesign::screens() const {
  // Starts from the decoration flags and adds each screen whose part has a role; e.g. Text8 adds
  // the finite-wall and square-box flags, as its infinite-walls role is None.
  unsigned flags = decorates;
  for (std::size_t screen = 0; screen < parts.size(); ++screen) {
    if (parts[screen].role != Role::None) {
      flags |= flagOf(static_cast<Screen>(screen));
    }
  }
  return flags;
}

std::span<const ControlDesign> layoutControls() {
  // The span views the static table itself, in table order.
  return kControls;
}

const ControlDesign& controlFor(Screen screen, Row row, Role role, ControlKind kind) {
  for (const ControlDesign& c : kControls) {
    // Kind, row and the role on that one screen must all match; Role::None never matches, so
    // asking for it always throws, and the first match in table order wins.
    if (c.kind == kind && c.row == row && role != Role::None && c.roleOn(screen) == role) {
      return c;
    }
  }
  throw std::out_of_range("no control for that screen, row and role");
}

const ControlDesign& controlOf(Role role, ControlKind kind, unsigned screens) {
  for (const ControlDesign& c : kControls) {
    // Unlike controlFor, the row is not checked and the role may be on any screen in the `screens`
    // mask; the first match in table order wins.
    if (c.kind != kind || role == Role::None) {
      continue;
    }
    for (std::size_t screen = 0; screen < c.parts.size(); ++screen) {
      if (c.parts[screen].role == role && (flagOf(static_cast<Screen>(screen)) & screens) != 0) {
        return c;
      }
    }
  }
  throw std::out_of_range("no control plays that role there");
}

Row rowOf(std::string_view name) {
  // Names are compared exactly; an unknown name gives Row::None, as a rowless control does, so
  // isLayoutControl is what tells them apart.
  for (const ControlDesign& c : kControls) {
    if (name == c.name) {
      return c.row;
    }
  }
  return Row::None;
}

bool isLayoutControl(std::string_view name) {
  return std::any_of(kControls.begin(), kControls.end(),
                     [name](const ControlDesign& c) { return name == c.name; });
}

std::string_view spokenParameter(Role role) {
  switch (role) {
    case Role::Level:
      return QUELLOR_TRANSLATE_NOOP("Controls", "level n");
    case Role::L:
      return QUELLOR_TRANSLATE_NOOP("Controls", "box length L");
    case Role::m:
      return QUELLOR_TRANSLATE_NOOP("Controls", "mass m");
    case Role::U:
      return QUELLOR_TRANSLATE_NOOP("Controls", "barrier height U");
    case Role::A:
      return QUELLOR_TRANSLATE_NOOP("Controls", "interval end A");
    case Role::nx:
      return QUELLOR_TRANSLATE_NOOP("Controls", "quantum number nx");
    case Role::ny:
      return QUELLOR_TRANSLATE_NOOP("Controls", "quantum number ny");
    default:
      break;
  }
  // Roles not listed above, such as panels, buttons and the view roles, give an empty view.
  return {};
}

std::vector<const ControlDesign*> panelOrder() {
  // Plot panels come before level panels and, within each, rows go upper, lower, none; stable_sort
  // keeps the table order among equals, giving Picture1, Picture6, Picture2, Picture7, Density,
  // Trace, then Picture3, Picture4, Picture8, Levels.
  auto panels = select([](const ControlDesign& c) { return c.kind == ControlKind::Panel; });
  std::stable_sort(panels.begin(), panels.end(), [](const auto* a, const auto* b) {
    return std::tuple(roleAnywhere(*a) == Role::Levels, rowRank(a->row)) <
           std::tuple(roleAnywhere(*b) == Role::Levels, rowRank(b->row));
  });
  return panels;
}

std::vector<const ControlDesign*> panelsOf(Screen screen) {
  auto panels = panelOrder();
  // Removing afterwards keeps panelOrder's sequence for the one screen.
  std::erase_if(panels, [screen](const ControlDesign* c) { return !c->shownOn(screen); });
  return panels;
}

std::vector<const ControlDesign*> blanksOf(Screen screen) {
  // Entries and echo values, in table order; labels and echo headers are left out.
  return select([screen](const ControlDesign& c) {
    return (c.kind == ControlKind::Entry || c.kind == ControlKind::EchoValue) && c.shownOn(screen);
  });
}

std::vector<const ControlDesign*> tabOrder() {
  // Panels are appended in panelOrder so that the sort below, which leaves group-3 ties in place,
  // keeps that sequence.
  auto order = select([](const ControlDesign& c) { return tabGroup(c) < 3; });
  for (const ControlDesign* panel : panelOrder()) {
    order.push_back(panel);
  }
  // The model screens' controls, then the views': the controls of the screens that share
  // them are one run of the chain.
  std::stable_sort(order.begin(), order.end(), [](const auto* a, const auto* b) {
    // Controls on any beat view go after all others, e.g. the views' Show button after every
    // model-screen panel.
    const bool aOnViews = (a->screens() & kAllBeats) != 0;
    const bool bOnViews = (b->screens() & kAllBeats) != 0;
    if (aOnViews != bOnViews) {
      return bOnViews;
    }
    // The "Show" buttons keep the table's order: each screen's upper row first; so do
    // the panels, already in their order.
    const int group = tabGroup(*a);
    if (group != tabGroup(*b)) {
      return group < tabGroup(*b);
    }
    if (group == 1 || group == 3) {
      // Show buttons, and panels, compare equal within their group, so stable_sort keeps Command1
      // to Command6 in table order.
      return false;
    }
    // The rest order by row and then left edge: upper Text2 at 1560 precedes upper Text4 at 2880,
    // which precedes every lower entry.
    return std::tuple(rowRank(a->row), a->left) < std::tuple(rowRank(b->row), b->left);
  });
  return order;
}

std::vector<const char*> controlsOf(Screen screen) {
  // Names, in table order, of each control shown on the screen.
  std::vector<const char*> names;
  for (const ControlDesign& c : kControls) {
    if (c.shownOn(screen)) {
      names.push_back(c.name);
    }
  }
  return names;
}

TwipsRect contentOf(Screen screen) {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  // `any` lets the first shown control seed the bounds instead of the zeros.
  bool any = false;
  for (const ControlDesign& c : kControls) {
    if (!c.shownOn(screen)) {
      continue;
    }
    // Each shown control stretches the bounds to its own right edge left + width and bottom edge
    // top + height.
    left = any ? std::min(left, c.left) : c.left;
    top = any ? std::min(top, c.top) : c.top;
    right = any ? std::max(right, c.left + c.width) : c.left + c.width;
    bottom = any ? std::max(bottom, c.top + c.height) : c.top + c.height;
    any = true;
  }
  // A screen with no shown control gets a value-initialised rectangle.
  if (!any) {
    return {};
  }
  // The margin is 285 / 2 = 142 after integer division; left and top are clamped at 0, e.g. a left
  // edge of 120 gives 0, not −22, while right and bottom are not clamped.
  constexpr int kMargin = kBoxH / 2;
  left = std::max(0, left - kMargin);
  top = std::max(0, top - kMargin);
  // Width and height are measured from the clamped corner, so clamping adds to them: left 120 and
  // right 5000 give a width of 5000 + 142 − 0 = 5142.
  return {left, top, right + kMargin - left, bottom + kMargin - top};
}

const char* firstEntryOf(Screen screen) {
  // Follows tabOrder, so it gives the first entry the keyboard reaches on the screen, or nullptr
  // when the screen shows no entry.
  for (const ControlDesign* c : tabOrder()) {
    if (c->kind == ControlKind::Entry && c->shownOn(screen)) {
      return c->name;
    }
  }
  return nullptr;
}

}  // namespace quellor
