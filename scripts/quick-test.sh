#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Quellor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The quick inner loop: builds the program and the tests of the toolkit-free folders and
# of the window (offscreen, with the script mode end to end), and runs them. Leaves out
# what the full test command adds: the real window on a virtual display, the
# accessibility bus, the package, the sanitizers, clang and the fuzzers.
#   quick-test.sh            both labels, core and window
#   quick-test.sh core       the toolkit-free folders alone (seconds once built)
set -euo pipefail
cd "$(dirname "$0")/.."
labels=${1:-core|window}
bash scripts/install-deps.sh
export QT_QPA_PLATFORM=offscreen LC_ALL=C LANG=C LANGUAGE=
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON -DQUELLOR_WERROR=ON \
  -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
targets=()
for part in numbers files i18n plot paintplan window boxes onedim render3d twodim superpose superview session; do
  [ -d "tests/$part" ] && targets+=("${part}_tests")
done
[ "$labels" = core ] || targets+=(app_tests quellor)
cmake --build build -j2 --target "${targets[@]}"
(cd build && ctest -L "$labels" -j2 --output-on-failure)
