#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Quellor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the accessibility walk on a virtual display of its own with a private D-Bus
# session, on which the accessibility bus starts when the program asks for it.
#   accessibility_test.sh QUELLOR_EXECUTABLE
set -euo pipefail
for tool in xvfb-run dbus-run-session /usr/libexec/at-spi-bus-launcher; do
  if ! command -v "$tool" >/dev/null 2>&1 && [ ! -x "$tool" ]; then
    echo "the accessibility test needs $tool (scripts/install-deps.sh --with-display)" >&2
    exit 1
  fi
done
# The system's Python, which has the accessibility bindings, whatever else is on PATH.
exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
  dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/accessibility_test.py" "$1"
