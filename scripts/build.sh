#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Quellor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds the program, build/quellor, with only what the program needs. A new build folder
# is configured for the program alone (Release, no tests); one that scripts/test.sh has
# configured keeps its settings.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --program
if [ ! -f build/CMakeCache.txt ]; then
  cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
fi
cmake --build build -j2 --target quellor
