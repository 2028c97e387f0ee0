#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Quellor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian/Ubuntu packages a build needs, only those that are missing.
#   install-deps.sh --program   what building and running the program needs
#   install-deps.sh             that, and what the tests need: GoogleTest, Google Benchmark,
#                               clang with its sanitizer runtime, and the tools that check
#                               the Debian package
#   --with-display              adds a virtual display (Xvfb), a window manager (openbox) and
#                               the desktop's accessibility bus (AT-SPI, with its Python
#                               bindings) to either
set -euo pipefail

program=(cmake make g++ pkg-config qt6-base-dev qt6-svg-dev qt6-tools-dev qt6-l10n-tools
  qt6-translations-l10n libgl-dev fonts-dejavu-core)
# A|B: the first of the names the distribution has. clang's sanitizer and fuzzer runtime
# is libclang-rt-dev on Debian 12 and Ubuntu 24.04; older releases name it after clang's
# version or ship it with clang itself.
testing=(libgtest-dev libbenchmark-dev clang "libclang-rt-dev|libclang-rt-14-dev"
  dpkg-dev file desktop-file-utils appstream man-db)

packages=("${program[@]}")
with_tests=1
for arg in "$@"; do
  case "$arg" in
    --program) with_tests=0 ;;
    --with-display)
      packages+=(xvfb xauth xdotool openbox poppler-utils at-spi2-core python3-pyatspi
        "dbus-daemon|dbus")
      ;;
    *)
      echo "usage: install-deps.sh [--program] [--with-display]" >&2
      exit 2
      ;;
  esac
done
[ "$with_tests" -eq 1 ] && packages+=("${testing[@]}")

installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"
}
available() {
  apt-cache policy "$1" 2>/dev/null | grep -q "Candidate: [^(]"
}

missing=()
for entry in "${packages[@]}"; do
  IFS='|' read -ra names <<<"$entry"
  found=0
  for name in "${names[@]}"; do
    installed "$name" && found=1 && break
  done
  [ "$found" -eq 1 ] || missing+=("$entry")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
"${sudo_cmd[@]}" apt-get update -qq
chosen=()
for entry in "${missing[@]}"; do
  IFS='|' read -ra names <<<"$entry"
  if [ ${#names[@]} -eq 1 ]; then
    chosen+=("$entry")
    continue
  fi
  for name in "${names[@]}"; do
    if available "$name"; then
      chosen+=("$name")
      continue 2
    fi
  done
  echo "None of ${names[*]} is known here; going on without it." >&2
done
echo "Installing: ${chosen[*]}"
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${chosen[@]}"
