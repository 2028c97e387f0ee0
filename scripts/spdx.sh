#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Quellor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Gives every source file of the repository its SPDX tags (copyright and licence), in the
# comment syntax of its kind, after a first line that must stay first (#!, <?xml,
# <!DOCTYPE). Files that are tagged already are left alone.
#   bash scripts/spdx.sh           tag the files that lack it
#   bash scripts/spdx.sh --check   list them, and fail if there are any
# Left out: LICENSE, the Debian copyright file (its own format), the README, pictures and
# the test data, whose bytes are read as they stand.
set -euo pipefail
cd "$(dirname "$0")/.."
check=0
[ "${1:-}" = "--check" ] && check=1

copyright="SPDX-FileCopyrightText: The Quellor developers"
licence="SPDX-License-Identifier: GPL-3.0-or-later"

# The comment that opens and closes a line of each kind of file.
style_of() {
  case "$1" in
    *.cpp | *.h) echo "// |" ;;
    *.css) echo "/* | */" ;;
    *.svg | *.html | *.qrc | *.xml | *.xml.in) echo "<!-- | -->" ;;
    *.1 | *.1.in) echo '.\" |' ;;
    *.sh | *.py | *.txt | *.cmake | *.in | *.supp | .clang-format | .gitignore | .ci/run) echo "# |" ;;
    *) echo "" ;;
  esac
}

untagged=()
while IFS= read -r file; do
  case "$file" in
    LICENSE | README.md | packaging/copyright | tests/data/* | *.png | *.jpg) continue ;;
  esac
  style=$(style_of "$file")
  [ -n "$style" ] || continue
  grep -q "SPDX-License-Identifier" "$file" && continue
  untagged+=("$file")
  [ "$check" -eq 1 ] && continue
  open=${style%%|*}
  close=${style#*|}
  tags="${open}${copyright}${close}"$'\n'"${open}${licence}${close}"
  tags=${tags//  / }
  first=$(head -n 1 "$file")
  tmp=$(mktemp)
  case "$first" in
    '#!'* | '<?xml'* | '<!DOCTYPE'*)
      { printf '%s\n%s\n' "$first" "$tags"; tail -n +2 "$file"; } >"$tmp"
      ;;
    *) { printf '%s\n' "$tags"; cat "$file"; } >"$tmp" ;;
  esac
  cat "$tmp" >"$file"
  rm -f "$tmp"
done < <(git ls-files)

if [ "$check" -eq 1 ]; then
  if [ ${#untagged[@]} -gt 0 ]; then
    printf 'no SPDX tags: %s\n' "${untagged[@]}" >&2
    exit 1
  fi
  echo "spdx: every source file is tagged"
elif [ ${#untagged[@]} -gt 0 ]; then
  printf 'tagged: %s\n' "${untagged[@]}"
fi
