#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Quellor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Quellor and runs every test: the Release build with GCC, its Debian package
# installed into a scratch root and checked, the same suite under AddressSanitizer and
# UndefinedBehaviorSanitizer (a Debug build), the Qt-free core built with clang, and a
# minute of each fuzzer from its seed corpus. Every build treats warnings as errors.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --with-display
export QT_QPA_PLATFORM=offscreen LC_ALL=C LANG=C LANGUAGE=
bash scripts/spdx.sh --check
bash scripts/deps.sh --check
jobs=2

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON -DQUELLOR_WERROR=ON \
  -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
cmake --build build -j"$jobs"
passed=0
run_suite() {
  local dir=$1 log
  log="$dir/ctest.log"
  (cd "$dir" && ctest --output-on-failure -j"$jobs") | tee "$log"
  local total
  total=$(sed -n 's/.*tests passed, 0 tests failed out of \([0-9]*\).*/\1/p' "$log" | tail -n 1)
  passed=$((passed + ${total:-0}))
}

run_suite build
bash scripts/check-package.sh build

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DQUELLOR_WERROR=ON -DQUELLOR_SANITIZE=ON \
  -DQUELLOR_BENCH=OFF >/dev/null
cmake --build build-asan -j"$jobs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
run_suite build-asan

# The core libraries with the other compiler, optimised as a distribution builds them.
CXX=clang++ cmake -S . -B build-clang -DCMAKE_BUILD_TYPE=Release -DQUELLOR_WERROR=ON \
  -DBUILD_TESTING=OFF >/dev/null
cmake --build build-clang -j"$jobs" --target quellor_numbers quellor_files quellor_i18n quellor_plot quellor_paintplan quellor_boxes \
  quellor_window quellor_onedim \
  quellor_twodim quellor_render3d quellor_superpose quellor_superview quellor_session
echo "clang: the core builds without a warning"

CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUELLOR_WERROR=ON \
  -DQUELLOR_FUZZ=ON >/dev/null
cmake --build build-fuzz -j"$jobs"
# Each fuzzer starts from real entry texts (tests/fuzz/corpus/) and keeps what it finds
# in a corpus of its own in the build folder, so a run on the same machine goes on from
# where the last one stopped; a minute each lets it reach inputs of the seeds' length
# and beyond.
for fuzzer in build-fuzz/tests/fuzz/*_fuzz; do
  [ -x "$fuzzer" ] || continue
  name=$(basename "$fuzzer")
  case "$name" in
    show_views_fuzz) seeds=tests/fuzz/corpus/views ;;
    show_*) seeds=tests/fuzz/corpus/show ;;
    *) seeds=tests/fuzz/corpus/${name%_fuzz} ;;
  esac
  mkdir -p "build-fuzz/corpus/$name"
  echo "fuzzing $name for 60 s"
  "$fuzzer" -max_total_time=60 -max_len=4096 -timeout=20 -print_final_stats=0 \
    "build-fuzz/corpus/$name" "$seeds" >/dev/null 2>"build-fuzz/$name.log" \
    || { tail -n 40 "build-fuzz/$name.log"; exit 1; }
done
echo "fuzzing: no failure"
echo "summary: $passed passed, 0 failed"
