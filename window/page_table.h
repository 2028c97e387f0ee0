// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <vector>

#include "window/layout_kinds.h"
#include "window/twips.h"

// The layout of what lies over the model screens: the help and constants pages, the
// frame around them, their scroll bars and "Return" buttons, and the title picture on its
// backdrop, in twips. The order of the window's layers, bottom to top, is derived from
// it.
namespace quellor {

// What belongs to each model screen besides its controls: its help item and the "Return"
// button of its help page.
struct ModelScreen {
  Screen screen;
  const char* helpItem;
  const char* returnButton;
};

// What belongs to a model screen; nullptr for the title screen.
const ModelScreen* modelScreen(Screen screen);

// The four pages of the "&Help" menu.
enum class PageId { InfiniteWalls, FiniteWall, TwoDimensional, Constants };

// The help menu's item of the constants page; the help pages' items are their screens'.
inline constexpr const char* kConstantsItem = "mnuconstants";

// Where the page frame's bottom band ends, in twips: the bottom of the whole layout.
inline constexpr int kPageFrameBottom = 10815;
// The bottom of the page window: a scrolled page ends here, under the bottom band.
inline constexpr int kPageWindowBottom = 9960;
// The page frame's outer edges in twips, from the left of its top band to the right of
// its bottom band: no part of a page is ever drawn outside them.
inline constexpr int kFrameLeft = 960;
inline constexpr int kFrameWidth = 12615;

struct PageDesign {
  const char* name;
  PageId id;
  Screen screen;  // whose help it is; the title for the constants page
  TwipsRect place;
  const char* scroll;  // empty: the page fits and has no scroll bar
  int scrollWidth;
  double factor;       // twips per unit of the scroll bar
  const char* spoken;  // what a screen reader calls the page
};

std::span<const PageDesign> pageDesigns();

// Where a page's scroll bar stands.
TwipsRect scrollBarPlace(const PageDesign& page);

// The parts of the frame around the pages, bottom to top.
struct FramePart {
  const char* name;
  bool dark;  // dark blue, else white
  TwipsRect place;
};

std::span<const FramePart> pageFrame();

// The "Return" button of each help page.
inline constexpr TwipsRect kReturnPlace{13800, 9480, 1215, 495};

// The title screen: the title picture on a backdrop that hides everything else.
inline constexpr const char* kBackdrop = "Picture17";
inline constexpr TwipsRect kBackdropPlace{-240, 0, 15787, 245745};
inline constexpr const char* kTitle = "Picture5";
inline constexpr TwipsRect kTitlePlace{2160, 500, 11384, 9438};

// The controls that lie over the model screens, bottom to top: the help pages, the
// frame, the constants page, the scroll bars, the "Return" buttons, the backdrop and the
// title.
std::vector<const char*> layersOverScreens();

}  // namespace quellor
