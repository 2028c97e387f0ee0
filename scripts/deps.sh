#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Quellor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Prints the dependency graph of the program's folders, one "from -> to" line per edge,
# sorted, as the #include "folder/..." lines of their sources give it.
#   bash scripts/deps.sh           print the graph
#   bash scripts/deps.sh --check   print it, and fail on what the layering forbids:
#                                  - an edge that runs up or sideways between the
#                                    layers below (twodim/ -> onedim/, plot/ -> window/);
#                                  - a toolkit-free folder that includes app/, tests/ or
#                                    testing/, or any header of the toolkit (<Q...>);
#                                  - any folder of the program -> tests/ or testing/;
#                                  - a layout table (window/*_table.*) that includes
#                                    another table.
set -euo pipefail
cd "$(dirname "$0")/.."
check=0
[ "${1:-}" = "--check" ] && check=1

# The toolkit-free folders, each with its layer: a folder may include only folders of a
# lower layer. app/ (the toolkit) and testing/ (what tests share) sit above them all.
declare -A layer=([numbers]=0 [files]=1 [i18n]=0 [plot]=1 [boxes]=1 [render3d]=2 [window]=2 [paintplan]=2 [onedim]=3 [twodim]=3 [superpose]=2 [superview]=5 [session]=6)
core="numbers files i18n plot boxes paintplan window onedim twodim render3d superpose superview session"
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
  case "$to" in tests | testing | */testing)
    [ "$from" = testing ] || bad+=("$edge")
    continue
    ;;
  esac
  [ "$from" = testing ] && [ "$to" != app ] && continue
  if [ -n "${layer[$from]:-}" ]; then
    if [ -z "${layer[$to]:-}" ] || [ "${layer[$to]}" -ge "${layer[$from]}" ]; then
      bad+=("$edge")
    fi
  fi
done <<<"$edges"
for folder in $core; do
  [ -d "$folder" ] || continue
  while IFS= read -r hit; do
    [ -n "$hit" ] && bad+=("toolkit header in $hit")
  done < <(grep -rlE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<Q' --include='*.cpp' \
    --include='*.h' "$folder" || true)
done
# Each layout table stands alone: what they share is in window/layout_kinds.h.
for table in window/*_table.h window/*_table.cpp; do
  [ -f "$table" ] || continue
  own=$(basename "${table%.*}")
  while IFS= read -r other; do
    [ -n "$other" ] && [ "$other" != "$own" ] && bad+=("$table includes the table $other")
  done < <(grep -hoE '^[[:space:]]*#[[:space:]]*include[[:space:]]+"window/[a-z_]+_table\.h"' "$table" |
    sed -E 's/.*window\/([a-z_]+)\.h"/\1/')
done
if [ ${#bad[@]} -gt 0 ]; then
  printf 'forbidden dependency: %s\n' "${bad[@]}" >&2
  exit 1
fi
echo "deps: no forbidden dependency"
