// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "onedim/infinite_walls_controls.h"
#include "onedim/step_wall_controls.h"
#include "plot/display_list.h"
#include "twodim/square_box_controls.h"
#include "window/recording_prompt.h"
#include "window/screen_controls.h"
#include "window/show_steps.h"

namespace quellor {

class MemoryTextField final : public TextField {
 public:
  std::string text() const override { return text_; }
  void setText(std::string_view text) override { text_ = std::string(text); }

 private:
  std::string text_;
};

class MemoryButton final : public CommandButton {
 public:
  bool isEnabled() const override { return enabled_; }
  void setEnabled(bool enabled) override { enabled_ = enabled; }

 private:
  bool enabled_ = true;
};

// A window without a toolkit: controls come into being when first asked for, panels
// with the size given to addPanel or else the size they have in the main window. It records the
// message boxes in `messages` (answered with `messages.next`) and the busy-cursor changes.
// Tests and benchmarks drive the screens through it.
class MemoryControls final : public NamedControls, private BusyCursor {
 public:
  // Each screen's handles, bound afresh on every call, so that a panel replaced by
  // addPanel is the one drawn on.
  InfiniteWallsControls infiniteWalls() { return bindInfiniteWallsControls(*this); }
  StepWallControls stepWall() { return bindStepWallControls(*this); }
  SquareBoxControls squareBox() { return bindSquareBoxControls(*this); }
  // Opens a model screen as the window does: its lower "Show" disabled, its panels
  // cleared, its entries and echo boxes blank.
  void open(Screen screen) { resetScreen(*this, screen); }

  DisplayList& addPanel(const std::string& name, int widthPixels, int heightPixels);

  DisplayList& panel(std::string_view name) override;
  MemoryTextField& field(std::string_view name) override;
  MemoryButton& button(std::string_view name) override;
  BusyCursor& cursor() override { return *this; }
  MessagePrompt& prompt() override { return messages; }
  void refreshWindow() override { ++windowRefreshes; }

  bool busy = false;
  std::vector<bool> busyChanges;
  int windowRefreshes = 0;
  RecordingPrompt messages;

 private:
  void setBusy(bool value) override {
    busy = value;
    busyChanges.push_back(value);
  }

  std::map<std::string, std::unique_ptr<DisplayList>, std::less<>> panels_;
  std::map<std::string, MemoryTextField, std::less<>> fields_;
  std::map<std::string, MemoryButton, std::less<>> buttons_;
};

}  // namespace quellor
