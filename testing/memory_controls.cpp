// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "testing/memory_controls.h"

#include "window/control_table.h"
#include "window/panel_size.h"

namespace quellor {

// Hands out the test window's panels, fields and buttons by name, each made on the first request
// and found by string_view without a copy. addPanel puts a fresh list of the given size under the
// name, in place of any panel already there.
DisplayList& MemoryControls::addPanel(const std::string& name, int widthPixels, int heightPixels) {
  auto& slot = panels_[name];
  slot = std::make_unique<DisplayList>(widthPixels, heightPixels);
  return *slot;
}

DisplayList& MemoryControls::panel(std::string_view name) {
  auto it = panels_.find(name);
  if (it == panels_.end()) {
    // An unknown panel takes the size it has in the main window.
    const PixelSize size = windowPanelSize(name);
    return addPanel(std::string(name), size.width, size.height);
  }
  return *it->second;
}

MemoryTextField& MemoryControls::field(std::string_view name) {
  auto it = fields_.find(name);
  if (it == fields_.end()) {
    it = fields_.emplace(std::string(name), MemoryTextField{}).first;
  }
  return it->second;
}

MemoryButton& MemoryControls::button(std::string_view name) {
  auto it = buttons_.find(name);
  if (it == buttons_.end()) {
    // A new button starts enabled.
    it = buttons_.emplace(std::string(name), MemoryButton{}).first;
  }
  return it->second;
}

}  // namespace quellor
