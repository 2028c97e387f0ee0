// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/panel_size.h"

#include "window/control_table.h"
#include "window/twips.h"

namespace quellor {

PixelSize windowPanelSize(std::string_view name) {
  const auto size = [](const ControlDesign& c) {
    return PixelSize{twipsToPixels(c.width), twipsToPixels(c.height)};
  };
  for (const ControlDesign& c : layoutControls()) {
    if (c.kind == ControlKind::Panel && name == c.name) {
      return size(c);
    }
  }
  return size(layoutControls()[0]);  // Picture1, a plot panel
}

}  // namespace quellor
