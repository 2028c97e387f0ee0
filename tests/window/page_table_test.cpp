// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/page_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quellor {
namespace {

// The layers over the model screens, bottom to top: what a page hides and what hides a
// page follows from this order (the frame over the scrolled pages, the title over all).
TEST(PageTable, LayersOverTheScreensKeepTheirOrder) {
  const std::vector<const char*> layers = layersOverScreens();
  EXPECT_EQ(std::vector<std::string>(layers.begin(), layers.end()),
            (std::vector<std::string>{"Picture9", "Picture10", "Picture11", "Picture14",
                                      "Picture15", "Picture13", "Picture12", "Picture16",
                                      "Picture18", "VScroll1", "VScroll2", "VScroll3", "Command7",
                                      "Command8", "Command9", "Picture17", "Picture5"}));
}

// Each help page belongs to a model screen whose help item opens it; the constants page
// to none. A page that scrolls is taller than the window it is seen through.
TEST(PageTable, HelpPagesBelongToTheirScreens) {
  for (const PageDesign& page : pageDesigns()) {
    const bool scrolls = page.scroll[0] != '\0';
    if (page.id == PageId::Constants) {
      EXPECT_EQ(modelScreen(page.screen), nullptr);
      EXPECT_FALSE(scrolls);
    } else {
      EXPECT_NE(modelScreen(page.screen), nullptr) << page.name;
      EXPECT_TRUE(scrolls) << page.name;
      EXPECT_GT(page.place.top + page.place.height, kPageWindowBottom) << page.name;
    }
  }
}

}  // namespace
}  // namespace quellor
