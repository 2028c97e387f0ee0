// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/page_table.h"

#include <array>

#include "i18n/translate.h"

namespace quellor {

namespace {

// Each model screen's help menu item and the "Return" button of its help page; the title screen
// has no row here.
constexpr ModelScreen kScreens[] = {
    {Screen::InfiniteWalls, "mnuinfinitas", "Command7"},
    {Screen::FiniteWall, "mnufinitas", "Command8"},
    {Screen::TwoDimensional, "mnubidimensionais", "Command9"},
};

}  // namespace

const ModelScreen* modelScreen(Screen screen) {
  // A linear scan over three rows, so a screen not listed, the title included, falls through to
  // nullptr.
  for (const ModelScreen& model : kScreens) {
    if (model.screen == screen) {
      return &model;
    }
  }
  return nullptr;
}

namespace {

// The help pages and the constants page, in table order. The order of the scrolled pages here is
// the order layersOverScreens stacks them in. The constants page has an empty scroll name, zero
// scroll width and a factor of 1, so it is treated as a page that fits.
constexpr auto kPages = std::to_array<PageDesign>({
    {"Picture9",
     PageId::InfiniteWalls,
     Screen::InfiniteWalls,
     {1200, 135, 11565, 26551},
     "VScroll1",
     250,
     11.1,
     QUELLOR_TRANSLATE_NOOP("Controls", "help: two infinite walls")},
    {"Picture10",
     PageId::FiniteWall,
     Screen::FiniteWall,
     {1200, 490, 11565, 44252},
     "VScroll2",
     250,
     13.2,
     QUELLOR_TRANSLATE_NOOP("Controls", "help: one finite wall")},
    {"Picture11",
     PageId::TwoDimensional,
     Screen::TwoDimensional,
     {1200, 490, 11565, 14063},
     "VScroll3",
     255,
     4.8,
     QUELLOR_TRANSLATE_NOOP("Controls", "help: two-dimensional box")},
    {"Picture18",
     PageId::Constants,
     Screen::Title,
     {1200, 454, 11565, 9505},
     "",
     0,
     1,
     QUELLOR_TRANSLATE_NOOP("Controls", "useful constants")},
});

// Frame parts, bottom to top. The first band runs from kPageWindowBottom to kPageFrameBottom, 9960
// to 10815, a height of 855 twips, so it covers the bottom of the scrolled pages.
constexpr auto kFrame = std::to_array<FramePart>({
    {"Picture14",
     true,
     {kFrameLeft, kPageWindowBottom, kFrameWidth, kPageFrameBottom - kPageWindowBottom}},
    {"Picture15", false, {kFrameLeft, 480, 255, 9485}},
    {"Picture13", false, {12760, 490, 255, 9470}},
    {"Picture12", true, {kFrameLeft, 0, 12255, 375}},
    {"Picture16", false, {kFrameLeft, 360, 12060, 135}},
});

// A page scrolls exactly when it names a scroll bar.
bool scrolls(const PageDesign& page) {
  return page.scroll[0] != '\0';
}

}  // namespace

std::span<const PageDesign> pageDesigns() {
  return kPages;
}

// Every page's bar shares left 13320, top 360 and height 9615; only the width comes from the page,
// 250 or 255 here.
TwipsRect scrollBarPlace(const PageDesign& page) {
  return {13320, 360, page.scrollWidth, 9615};
}

std::span<const FramePart> pageFrame() {
  return kFrame;
}

// Each later push lies above the earlier ones. The result is Picture9 to Picture11, the five frame
// parts, Picture18, VScroll1 to VScroll3, the return buttons, then the backdrop and the title.
std::vector<const char*> layersOverScreens() {
  std::vector<const char*> layers;
  for (const PageDesign& page : kPages) {
    if (scrolls(page)) {
      layers.push_back(page.name);
    }
  }
  for (const FramePart& part : kFrame) {
    layers.push_back(part.name);
  }
  // The constants page, which has no scroll bar, lies above the frame.
  for (const PageDesign& page : kPages) {
    if (!scrolls(page)) {
      layers.push_back(page.name);
    }
  }
  for (const PageDesign& page : kPages) {
    if (scrolls(page)) {
      layers.push_back(page.scroll);
    }
  }
  // The result of modelScreen is dereferenced unchecked, so every screen in kModelScreens must
  // have a row in kScreens.
  for (const Screen screen : kModelScreens) {
    layers.push_back(modelScreen(screen)->returnButton);
  }
  layers.push_back(kBackdrop);
  layers.push_back(kTitle);
  return layers;
}

}  // namespace quellor
