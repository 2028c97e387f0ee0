#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Quellor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds the Debian package from a configured and built tree, unpacks it into a scratch
# root and checks what a desktop will read from it: the program runs and tells its
# version, the dependencies name installed packages, the desktop entry, its icon, the
# AppStream file and the manual page are valid, the catalogues of its languages are there.
#   bash scripts/check-package.sh BUILD_DIR
set -euo pipefail
build=${1:?usage: check-package.sh BUILD_DIR}
cd "$build"
rm -f quellor_*.deb
cpack -G DEB >cpack.log 2>&1 || { cat cpack.log; exit 1; }
deb=$(ls quellor_*.deb)
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
share=$root/usr/share
fail() {
  echo "package: $*" >&2
  exit 1
}

version=$(dpkg-deb -f "$deb" Version)
[ "$("$root/usr/bin/quellor" --version)" = "quellor $version" ] ||
  fail "the installed quellor --version does not say $version"

# dpkg-shlibdeps wrote the dependencies; each must be a package this machine has.
depends=$(dpkg-deb -f "$deb" Depends)
case "$depends" in *libqt6widgets6*) ;; *) fail "no Qt in Depends: $depends" ;; esac
case "$depends" in *fonts-dejavu-core*) ;; *) fail "no DejaVu fonts in Depends: $depends" ;; esac
IFS=',' read -ra entries <<<"$depends"
for entry in "${entries[@]}"; do
  name=$(sed -e 's/^ *//' -e 's/[ (|].*//' <<<"$entry")
  dpkg-query -W -f='${Status}' "$name" 2>/dev/null | grep -q "install ok installed" ||
    fail "dependency $name is not an installed package"
done

desktop=$(ls "$share"/applications/*.desktop)
desktop-file-validate "$desktop"
id=$(basename "$desktop" .desktop)
grep -qx "Exec=quellor" "$desktop" || fail "the desktop entry does not start quellor"
grep -qx "Icon=$id" "$desktop" || fail "the desktop entry's icon is not $id"
[ -f "$share/icons/hicolor/scalable/apps/$id.svg" ] || fail "no scalable icon $id.svg"
for size in 16 24 32 48 64 128 256; do
  [ -f "$share/icons/hicolor/${size}x${size}/apps/$id.png" ] || fail "no ${size}x${size} icon"
done

metainfo=$share/metainfo/$id.metainfo.xml
appstreamcli validate --no-net "$metainfo"
appstreamcli validate-tree --no-net "$root" >/dev/null
release=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -n 1)
[ "$release" = "$version" ] || fail "the newest release in $id.metainfo.xml is $release, not $version"

man_page=$share/man/man1/quellor.1.gz
warnings=$(man --warnings -l "$man_page" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "the manual page has warnings: $warnings"
rendered=$(MANWIDTH=80 man -l "$man_page" 2>/dev/null)
for section in OPTIONS "SCRIPT MODE" "EXIT STATUS"; do
  grep -q "^$section" <<<"$rendered" || fail "the manual page has no $section"
done

# The catalogues of the program's languages, where the installed program looks for them.
for language in pt_BR es de; do
  catalogue=$share/quellor/translations/quellor_$language.qm
  [ -s "$catalogue" ] || fail "no catalogue quellor_$language.qm"
done

echo "package: $deb installs quellor $version with a valid desktop entry, icon, AppStream file, manual page and catalogues"
