// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/screen_layout.h"

#include "window/control_table.h"
#include "window/view_table.h"

namespace quellor {

// A view's controls come from the view table, filtered by shownOn. A model screen's controls come
// from the model table, kept when its screen bitmask has this screen's flag. The title has no flag
// bits in any row, so it gets an empty list.
std::vector<const char*> controlsOfScreen(Screen screen) {
  std::vector<const char*> names;
  if (const ViewScreen* view = viewScreenOf(screen)) {
    for (const ViewControlDesign& design : viewControls()) {
      if (design.shownOn(view->view)) {
        names.push_back(design.name);
      }
    }
    return names;
  }
  for (const ControlDesign& design : modelScreenControls()) {
    if ((design.screens() & flagOf(screen)) != 0) {
      names.push_back(design.name);
    }
  }
  return names;
}

const char* firstEntryOfScreen(Screen screen) {
  if (const ViewScreen* view = viewScreenOf(screen)) {
    return firstEntryOf(view->view);
  }
  return firstEntryOf(screen);
}

TwipsRect contentOfScreen(Screen screen) {
  if (const ViewScreen* view = viewScreenOf(screen)) {
    return viewContent(view->view);
  }
  // The title is answered here with an empty rectangle rather than asking contentOf.
  return screen == Screen::Title ? TwipsRect{} : contentOf(screen);
}

}  // namespace quellor
