#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Quellor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Prints the dependency graph of the program's folders, one "from -> to" line per edge,
# sorted, as the #include "folder/..." lines of their sources give it.
#   bash scripts/deps.sh           print the graph
#   bash scripts/deps.sh --check   print it, and fail on an edge the layering forbids:
#                                  twodim/ -> onedim/, a core folder (numbers, plot,
#                                  onedim, twodim, render3d) -> app/, or any folder of
#                                  the program -> tests/ or testing/ (the folder at the
#                                  top, or one inside a folder)
set -euo pipefail
cd "$(dirname "$0")/.."
check=0
[ "${1:-}" = "--check" ] && check=1

core="numbers plot onedim twodim render3d"
folders="$core app testing"

edges=$(
  for from in $folders; do
    [ -d "$from" ] || continue
    # The folder of each include; a testing/ folder inside one counts as a folder of its
    # own ("plot/testing").
    grep -rhoE '^[[:space:]]*#[[:space:]]*include[[:space:]]+"[A-Za-z0-9_]+/([A-Za-z0-9_]+/)?' \
      --include='*.cpp' --include='*.h' "$from" |
      sed -E 's/.*"//; s/\/$//; /\/testing$/!s/\/.*//' |
      while read -r to; do
        [ "$to" = "$from" ] || echo "$from -> $to"
      done
  done | sort -u
)
[ -z "$edges" ] || printf '%s\n' "$edges"
[ "$check" -eq 1 ] || exit 0

bad=()
while IFS= read -r edge; do
  [ -n "$edge" ] || continue
  from=${edge%% -> *}
  to=${edge##* -> }
  [ "$from" = testing ] && continue
  if [ "$from" = twodim ] && [ "$to" = onedim ]; then
    bad+=("$edge")
  fi
  case "$to" in tests | testing | */testing) bad+=("$edge") ;; esac
  case " $core " in *" $from "*) [ "$to" = app ] && bad+=("$edge") ;; esac
done <<<"$edges"
if [ ${#bad[@]} -gt 0 ]; then
  printf 'forbidden dependency: %s\n' "${bad[@]}" >&2
  exit 1
fi
echo "deps: no forbidden dependency"
