// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "window/recording_prompt.h"

namespace quellor {

class ScriptedWindow;

// The window's state as one JSON object: screen mode, cursor, every control (visible,
// enabled, text of entries, labels and buttons, top of pages in twips), every menu
// item (enabled, caption) and the message boxes in `messages`.
std::string windowDumpJson(const ScriptedWindow& window, const std::vector<PromptRecord>& messages);

}  // namespace quellor
