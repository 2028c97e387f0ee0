// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace quellor {

// Which model screens show a control.
enum ScreenFlag : unsigned {
  kNoScreen = 0,
  kInfiniteWalls = 1,
  kFiniteWall = 2,
  kTwoDimensional = 4,
  kOneDimensional = kInfiniteWalls | kFiniteWall,
  kAllScreens = 7,
};

enum class ControlKind {
  Panel,       // drawing surface
  Entry,       // editable one-line box
  Label,       // parameter name: dark blue, yellow bold text
  EchoHeader,  // pale yellow, dark-blue bold text
  EchoValue,   // pale yellow, written only by the program
  AxisLabel,   // axis name left of a panel: dark blue, pale-yellow bold text
  Button,
};

enum class LabelFont { Sans, Symbol14, Symbol20 };

// One control of the model screens, in twips, in creation order (later ones lie on
// top of earlier ones where they overlap).
struct ControlDesign {
  const char* name;
  ControlKind kind;
  int left;
  int top;
  int width;
  int height;
  unsigned screens;
  const char* text = "";  // caption of labels and buttons
  LabelFont font = LabelFont::Sans;
  unsigned foreRgb = 0x000000;  // panels only
};

std::span<const ControlDesign> modelScreenControls();

// Whether a control of the table stands in the upper parameter row (with the upper
// "Show") rather than the lower one; false for a name the table does not have.
bool inUpperRow(std::string_view name);

struct PixelSize {
  int width;
  int height;
};

// A drawing panel's size in pixels at the designed scale (its twips at 15 twips a pixel),
// so that a window without a toolkit draws exactly as the real one. Any name that is not
// a panel of the table gets the size of a plot panel.
PixelSize windowPanelSize(std::string_view name);

// The screen the window shows; its number is the window's ScreenMode.
enum class Screen : std::int16_t {
  Title = 0,
  InfiniteWalls = 1,
  FiniteWall = 2,
  TwoDimensional = 3,
};

inline constexpr Screen kModelScreens[] = {Screen::InfiniteWalls, Screen::FiniteWall,
                                           Screen::TwoDimensional};

// What belongs to each model screen: its flag, its "Show" buttons, its help item and
// "Return" button, the entry the keys go to first, the panels cleared and the entries
// and echo boxes blanked when it is opened.
struct ModelScreen {
  Screen screen;
  ScreenFlag flag;
  const char* showUpper;
  const char* showLower;
  const char* helpItem;
  const char* returnButton;
  const char* firstEntry;
  std::span<const char* const> panels;
  std::span<const char* const> blanks;
};

// What belongs to a model screen; nullptr for the title screen.
const ModelScreen* modelScreen(Screen screen);

}  // namespace quellor
