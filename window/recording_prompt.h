// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "window/screen_controls.h"

namespace quellor {

// A message box as it was put to the user, and the answer it got.
struct PromptRecord {
  std::string prompt;
  std::string title;
  PromptIcon icon;
  PromptButtons buttons;
  PromptAnswer answer;
};

// Message boxes without a screen (the script mode, the stand-in window of the tests):
// each box is answered with `next`, a box with only OK with OK, and recorded in `shown`;
// then `next` goes back to OK.
class RecordingPrompt final : public MessagePrompt {
 public:
  PromptAnswer ask(std::string_view prompt, std::string_view title, PromptIcon icon,
                   PromptButtons buttons) override;

  PromptAnswer next = PromptAnswer::Ok;
  std::vector<PromptRecord> shown;
};

}  // namespace quellor
