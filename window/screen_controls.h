// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "plot/plot_surface.h"

namespace quellor {

// A one-line entry or a read-only box of the window, as the model code sees it.
class TextField {
 public:
  virtual ~TextField() = default;
  virtual std::string text() const = 0;  // UTF-8
  virtual void setText(std::string_view text) = 0;
};

class CommandButton {
 public:
  virtual ~CommandButton() = default;
  virtual bool isEnabled() const = 0;
  virtual void setEnabled(bool enabled) = 0;
};

class BusyCursor {
 public:
  virtual ~BusyCursor() = default;
  virtual void setBusy(bool busy) = 0;
};

enum class PromptIcon { None, Critical, Question, Exclamation, Information };
enum class PromptButtons { Ok, OkCancel };
enum class PromptAnswer { Ok, Cancel };

// A modal message box.
class MessagePrompt {
 public:
  virtual ~MessagePrompt() = default;
  virtual PromptAnswer ask(std::string_view prompt, std::string_view title, PromptIcon icon,
                           PromptButtons buttons) = 0;
};

// What a screen's "Show" actions use of the window besides its controls: the busy
// cursor, the message box and an immediate repaint.
class ScreenWindow {
 public:
  virtual ~ScreenWindow() = default;
  virtual BusyCursor& cursor() = 0;
  virtual MessagePrompt& prompt() = 0;
  // Repaint the whole window now (used before a long computation).
  virtual void refreshWindow() = 0;
};

// The window's controls by their names (`Picture1`, `Text2`, `Command2`, ...). The
// screens never look a control up by name: they get typed handles (window/role_binder.h),
// bound from this once, when the session makes the screens. Only that binding, the script mode and
// tests use names. Asking for a name the window does not have throws std::out_of_range,
// which the binding turns into a failed start rather than a failed press.
class NamedControls : public ScreenWindow {
 public:
  virtual PlotSurface& panel(std::string_view name) = 0;
  virtual TextField& field(std::string_view name) = 0;
  virtual CommandButton& button(std::string_view name) = 0;
};

// Busy cursor for the lifetime of a scope; `release()` ends it early.
class BusyScope {
 public:
  explicit BusyScope(BusyCursor& cursor) : cursor_(&cursor) { cursor_->setBusy(true); }
  ~BusyScope() { release(); }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;
  void release() {
    if (cursor_ != nullptr) {
      cursor_->setBusy(false);
      cursor_ = nullptr;
    }
  }

 private:
  BusyCursor* cursor_;
};

}  // namespace quellor
