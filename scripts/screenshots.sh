#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Quellor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Regenerates the screenshots in docs/screenshots: each model screen after a typical pair of
# presses, the title screen, and each help page at its top and scrolled to its end, all drawn
# by the program itself through its script mode, without a display.
#   bash scripts/screenshots.sh            (builds build/quellor first when needed)
#   QUELLOR=path/to/quellor bash scripts/screenshots.sh
set -euo pipefail
cd "$(dirname "$0")/.."
out=docs/screenshots
quellor=${QUELLOR:-build/quellor}
if [ -z "${QUELLOR:-}" ]; then
  bash scripts/build.sh >/dev/null
fi
mkdir -p "$out"
export QT_QPA_PLATFORM=offscreen LC_ALL=C LANG=C LANGUAGE=

infinite_walls='menu mnuinf
type Text2 3
type Text4 1
type Text6 1
click Command1
type Text10 2
type Text12 1.5
type Text14 1
type Text16 0.3
click Command2'

finite_wall='menu mnufin
type Text2 3
type Text4 5
type Text6 1
type Text8 4
click Command3
type Text10 1
type Text12 1
type Text14 1
type Text16 4
click Command4'

two_dim_box='menu mnubidimensional
type Text4 3
type Text8 2
click Command5
type Text12 2
type Text16 2
click Command6'

script=$(mktemp)
trap 'rm -f "$script"' EXIT
cat >"$script" <<SCRIPT
# The title screen as the program opens.
save window $out/title.png

$infinite_walls
save window $out/infinite_walls.png
menu mnuinfinitas
scroll VScroll1 32767
save window $out/help_infinite_walls_top.png
scroll VScroll1 -32768
save window $out/help_infinite_walls_end.png
click Command7
menu mnuconstants
save window $out/constants.png
click Command7

$finite_wall
save window $out/finite_wall.png
menu mnufinitas
scroll VScroll2 32767
save window $out/help_finite_wall_top.png
scroll VScroll2 -32768
save window $out/help_finite_wall_end.png
click Command8

$two_dim_box
save window $out/two_dim_box.png
menu mnubidimensionais
scroll VScroll3 32767
save window $out/help_two_dim_box_top.png
scroll VScroll3 -32768
save window $out/help_two_dim_box_end.png
click Command9

# The superposition views at a quarter of their periods, and a pair of one energy.
menu mnusupinf
time 0.1061
save window $out/superposition_infinite_walls.png
menu mnusupfin
time 1.4
save window $out/superposition_finite_wall.png
menu mnusupbid
time 0.03
save window $out/superposition_square_box.png
type nx1 1
type ny1 2
type nx2 2
type ny2 1
click Show
save window $out/superposition_square_box_same_energy.png
type nx1 1
type ny1 1
click Show
SCRIPT

# The three views again in each language with a decimal comma.
for language in de es pt_BR; do
  cat >>"$script" <<SCRIPT
menu mnulang_$language
menu mnusupinf
time 0.1061
save window $out/superposition_infinite_walls_$language.png
menu mnusupfin
time 1.4
save window $out/superposition_finite_wall_$language.png
menu mnusupbid
time 0.03
save window $out/superposition_square_box_$language.png
SCRIPT
done

"$quellor" --script "$script" >/dev/null
ls -1 "$out"/*.png
