// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/recording_prompt.h"

namespace quellor {

PromptAnswer RecordingPrompt::ask(std::string_view prompt, std::string_view title, PromptIcon icon,
                                  PromptButtons buttons) {
  // A box that offers only OK is answered OK whatever `next` holds; any other box takes `next`.
  const PromptAnswer answer = buttons == PromptButtons::Ok ? PromptAnswer::Ok : next;
  shown.push_back({std::string(prompt), std::string(title), icon, buttons, answer});
  // A set answer lasts for one box only, so a later box is not answered Cancel by a value left
  // over.
  next = PromptAnswer::Ok;
  return answer;
}

}  // namespace quellor
