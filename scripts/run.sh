#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Quellor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Quellor and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  cat >&2 <<'MSG'
Quellor is built (build/quellor), but there is no display to open its window on.
Headless alternatives:
  xvfb-run -a build/quellor              (a virtual display; apt-get install xvfb xauth)
  build/quellor --script FILE            (drive the window without a screen, see README)
MSG
  exit 1
fi
exec build/quellor "$@"
