// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/control_table.h"

#include <array>

#include "window/twips.h"

namespace quellor {

namespace {

constexpr int kUpperRow = 3600;
constexpr int kLowerRow = 7560;
constexpr int kBoxW = 495;
constexpr int kBoxH = 285;

using K = ControlKind;
using F = LabelFont;

// The Symbol-font letter Y of the classic layout is the Greek capital psi.
constexpr const char* kPsi = "\u03A8";

constexpr auto kControls = std::to_array<ControlDesign>({
    {"Picture1", K::Panel, 1080, 122, 5535, 3375, kOneDimensional, "", F::Sans, 0x000000},
    {"Picture2", K::Panel, 1080, 4080, 5535, 3375, kOneDimensional, "", F::Sans, 0x000000},
    {"Picture3", K::Panel, 7680, 120, 2175, 6855, kOneDimensional, "", F::Sans, 0x000000},
    {"Picture4", K::Panel, 9840, 120, 1815, 6855, kOneDimensional, "", F::Sans, 0x000000},
    {"Picture6", K::Panel, 1080, 120, 5535, 3375, kTwoDimensional, "", F::Sans, 0x0000FF},
    {"Picture7", K::Panel, 1080, 4080, 5535, 3375, kTwoDimensional, "", F::Sans, 0xFF0000},
    {"Picture8", K::Panel, 7680, 120, 5084, 8655, kTwoDimensional, "", F::Sans, 0x000000},

    {"Text1", K::Label, 1080, kUpperRow, kBoxW, kBoxH, kInfiniteWalls, "n"},
    {"Text9", K::Label, 1080, kLowerRow, kBoxW, kBoxH, kInfiniteWalls, "n"},
    {"Text38", K::Label, 960, kUpperRow, 615, 315, kFiniteWall, "level"},
    {"Text50", K::Label, 960, kLowerRow, kBoxW, kBoxH, kFiniteWall, "level"},
    {"Text2", K::Entry, 1560, kUpperRow, kBoxW, kBoxH, kOneDimensional},
    {"Text10", K::Entry, 1560, kLowerRow, kBoxW, kBoxH, kOneDimensional},
    {"Text3", K::Label, 2400, kUpperRow, kBoxW, kBoxH, kOneDimensional, "L"},
    {"Text11", K::Label, 2400, kLowerRow, kBoxW, kBoxH, kOneDimensional, "L"},
    {"Text30", K::Label, 2400, kUpperRow, kBoxW, kBoxH, kTwoDimensional, "nx"},
    {"Text32", K::Label, 2400, kLowerRow, kBoxW, kBoxH, kTwoDimensional, "nx"},
    {"Text4", K::Entry, 2880, kUpperRow, kBoxW, kBoxH, kAllScreens},
    {"Text12", K::Entry, 2880, kLowerRow, kBoxW, kBoxH, kAllScreens},
    {"Text5", K::Label, 3720, kUpperRow, kBoxW, kBoxH, kOneDimensional, "m"},
    {"Text13", K::Label, 3720, kLowerRow, kBoxW, kBoxH, kOneDimensional, "m"},
    {"Text6", K::Entry, 4200, kUpperRow, kBoxW, kBoxH, kOneDimensional},
    {"Text14", K::Entry, 4200, kLowerRow, kBoxW, kBoxH, kOneDimensional},
    {"Text7", K::Label, 5040, kUpperRow, kBoxW, kBoxH, kFiniteWall, "U"},
    {"Text29", K::Label, 5040, kLowerRow, kBoxW, kBoxH, kFiniteWall, "U"},
    {"Text15", K::Label, 5040, kLowerRow, kBoxW, kBoxH, kInfiniteWalls, "A"},
    {"Text31", K::Label, 5040, kUpperRow, kBoxW, kBoxH, kTwoDimensional, "ny"},
    {"Text33", K::Label, 5040, kLowerRow, kBoxW, kBoxH, kTwoDimensional, "ny"},
    {"Text8", K::Entry, 5520, kUpperRow, kBoxW, kBoxH, kFiniteWall | kTwoDimensional},
    {"Text16", K::Entry, 5520, kLowerRow, kBoxW, kBoxH, kAllScreens},

    {"Text17", K::EchoHeader, 8280, 7080, kBoxW, kBoxH, kOneDimensional, "L"},
    {"Text18", K::EchoHeader, 8760, 7080, kBoxW, kBoxH, kOneDimensional, "m"},
    {"Text19", K::EchoHeader, 9240, 7080, kBoxW, kBoxH, kFiniteWall, "U"},
    {"Text20", K::EchoHeader, 10080, 7080, kBoxW, kBoxH, kOneDimensional, "L"},
    {"Text21", K::EchoHeader, 10560, 7080, kBoxW, kBoxH, kOneDimensional, "m"},
    {"Text22", K::EchoHeader, 11040, 7080, kBoxW, kBoxH, kFiniteWall, "U"},
    {"Text23", K::EchoValue, 8280, 7320, kBoxW, kBoxH, kOneDimensional},
    {"Text24", K::EchoValue, 8760, 7320, kBoxW, kBoxH, kOneDimensional},
    {"Text25", K::EchoValue, 9240, 7320, kBoxW, kBoxH, kFiniteWall},
    {"Text26", K::EchoValue, 10080, 7320, kBoxW, kBoxH, kOneDimensional},
    {"Text27", K::EchoValue, 10560, 7320, kBoxW, kBoxH, kOneDimensional},
    {"Text28", K::EchoValue, 11040, 7320, kBoxW, kBoxH, kFiniteWall},

    // Axis names: psi first, so that the bars framing it lie on top.
    {"Text34", K::AxisLabel, 240, 240, 615, 495, kOneDimensional, kPsi, F::Symbol14},
    {"Text35", K::AxisLabel, 293, 4200, 495, 495, kOneDimensional, kPsi, F::Symbol14},
    {"Text39", K::AxisLabel, 240, 240, 375, 375, kTwoDimensional, kPsi, F::Symbol14},
    {"Text44", K::AxisLabel, 240, 4200, 375, 375, kTwoDimensional, kPsi, F::Symbol14},
    {"Text49", K::AxisLabel, 120, 120, 255, 735, kFiniteWall, "|", F::Symbol20},
    {"Text47", K::AxisLabel, 720, 120, 255, 735, kFiniteWall, "|", F::Symbol20},
    {"Text36", K::AxisLabel, 0, 4080, 375, 735, kOneDimensional, "|", F::Symbol20},
    {"Text37", K::AxisLabel, 720, 4080, 255, 735, kOneDimensional, "|", F::Symbol20},
    {"Text45", K::AxisLabel, 0, 4080, 255, 600, kTwoDimensional, "|", F::Symbol20},
    {"Text42", K::AxisLabel, 720, 4080, 255, 585, kTwoDimensional, "|", F::Symbol20},
    {"Text46", K::AxisLabel, 0, 120, 255, 630, kNoScreen, "|", F::Symbol20},
    {"Text48", K::AxisLabel, 840, 120, 135, 195, kFiniteWall, "2"},
    {"Text43", K::AxisLabel, 840, 4080, 135, 285, kAllScreens, "2"},
    {"Text40", K::AxisLabel, 480, 480, 255, 255, kTwoDimensional, "x,y"},
    {"Text41", K::AxisLabel, 480, 4440, 255, 255, kTwoDimensional, "x,y"},

    {"Command1", K::Button, 6720, 3000, 855, 495, kInfiniteWalls, "Show"},
    {"Command2", K::Button, 6720, 6960, 855, 495, kInfiniteWalls, "Show"},
    {"Command3", K::Button, 6720, 3000, 855, 495, kFiniteWall, "Show"},
    {"Command4", K::Button, 6720, 6960, 855, 495, kFiniteWall, "Show"},
    {"Command5", K::Button, 6720, 3000, 855, 495, kTwoDimensional, "Show"},
    {"Command6", K::Button, 6720, 6960, 855, 495, kTwoDimensional, "Show"},
});

constexpr const char* kOneDimPanels[] = {"Picture1", "Picture2", "Picture3", "Picture4"};
constexpr const char* kTwoDimPanels[] = {"Picture6", "Picture7", "Picture8"};
constexpr const char* kInfiniteWallsBlanks[] = {"Text2",  "Text4",  "Text6",  "Text10",
                                                "Text12", "Text14", "Text16", "Text23",
                                                "Text24", "Text26", "Text27"};
constexpr const char* kFiniteWallBlanks[] = {"Text2",  "Text4",  "Text6",  "Text10", "Text12",
                                             "Text14", "Text16", "Text23", "Text24", "Text26",
                                             "Text27", "Text8",  "Text25", "Text28"};
constexpr const char* kTwoDimBlanks[] = {"Text4", "Text8", "Text12", "Text16"};

constexpr ModelScreen kScreens[] = {
    {Screen::InfiniteWalls, kInfiniteWalls, "Command1", "Command2", "mnuinfinitas", "Command7",
     "Text2", kOneDimPanels, kInfiniteWallsBlanks},
    {Screen::FiniteWall, kFiniteWall, "Command3", "Command4", "mnufinitas", "Command8", "Text2",
     kOneDimPanels, kFiniteWallBlanks},
    {Screen::TwoDimensional, kTwoDimensional, "Command5", "Command6", "mnubidimensionais",
     "Command9", "Text4", kTwoDimPanels, kTwoDimBlanks},
};

}  // namespace

std::span<const ControlDesign> modelScreenControls() {
  return kControls;
}

bool inUpperRow(std::string_view name) {
  for (const ControlDesign& c : kControls) {
    if (name == c.name) {
      return c.top < (kUpperRow + kLowerRow) / 2;
    }
  }
  return false;
}

PixelSize windowPanelSize(std::string_view name) {
  const auto size = [](const ControlDesign& c) {
    return PixelSize{twipsToPixels(c.width), twipsToPixels(c.height)};
  };
  for (const ControlDesign& c : kControls) {
    if (c.kind == ControlKind::Panel && name == c.name) {
      return size(c);
    }
  }
  return size(kControls[0]);  // Picture1, a plot panel
}

const ModelScreen* modelScreen(Screen screen) {
  for (const ModelScreen& model : kScreens) {
    if (model.screen == screen) {
      return &model;
    }
  }
  return nullptr;
}

}  // namespace quellor
