// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace quellor {

// Gives a closed standard input, output or error a descriptor that fails every use
// (/dev/null opened the wrong way round), so that no file the program opens later
// takes its number: a picture being saved must never become the script's output.
// A write to a closed output then fails as it should, and is reported.
void holdClosedStandardStreams();

}  // namespace quellor
