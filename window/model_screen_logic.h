// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "window/control_table.h"
#include "window/screen_controls.h"
#include "window/screen_logic.h"

// What the three model screens share as screens: opening one empties it; each row's
// "Show" keeps the texts it left in its entries (its values, written back), so that a
// change of language draws the shown sets again from them; the row's own drawing is the
// screen's (showRow).
namespace quellor {

class ModelScreenLogic : public ScreenLogic {
 public:
  ModelScreenLogic(Screen screen, NamedControls& window) : screen_(screen), window_(window) {}

  Screen screen() const { return screen_; }
  // Its lower "Show" disabled, its panels cleared, its entries and echo boxes blank.
  void open() override;
  void show(Row row) override;
  void redraw() override;
  void rewriteKeptTexts(std::string (*rewrite)(std::string)) override;
  std::optional<std::string> shownText(Row row, Role role) const override;

 protected:
  // Reads the row's entries and draws its set. False: nothing was drawn (the screen has
  // told why).
  virtual bool showRow(Row row) = 0;

 private:
  struct ShownRow {
    bool drawn = false;
    std::vector<std::pair<TextField*, std::string>> texts;
  };
  ShownRow& shown(Row row) { return shown_[row == Row::Upper ? 0 : 1]; }
  const ShownRow& shown(Row row) const { return shown_[row == Row::Upper ? 0 : 1]; }
  std::vector<std::pair<TextField*, std::string>> entryTexts(Row row);

  Screen screen_;
  NamedControls& window_;
  std::array<ShownRow, 2> shown_;
};

// A model screen over its typed handles and its drawing: `Drawing::showUpper(ui)` and
// `showLower(ui)` draw a row's set and tell whether they drew one (or return nothing
// where they always do).
template <typename Drawing, typename Controls>
class BoundModelScreen final : public ModelScreenLogic {
 public:
  BoundModelScreen(Screen screen, NamedControls& window, Controls ui)
      : ModelScreenLogic(screen, window), ui_(ui) {}

 private:
  bool showRow(Row row) override {
    const auto draw = [this, row] {
      return row == Row::Upper ? drawing_.showUpper(ui_) : drawing_.showLower(ui_);
    };
    if constexpr (std::is_void_v<decltype(draw())>) {
      draw();
      return true;
    } else {
      return draw();
    }
  }

  Controls ui_;
  Drawing drawing_;
};

}  // namespace quellor
