#!/usr/bin/env bash
# Formats every manual page with all groff warnings on, and through man-db
# when it is installed; any warning fails. Also checks the sections a reader
# expects and that the NAME line can be indexed by apropos.
# Usage: man-pages.sh MAN_DIR
set -euo pipefail
export LC_ALL=C.UTF-8
dir=$1

# shellcheck source-path=SCRIPTDIR source=checks.sh
. "$(dirname "$0")/checks.sh"
require groff "groff is not installed (Debian: groff-base)"

shopt -s nullglob
pages=("$dir"/*.1)
[ ${#pages[@]} -gt 0 ] || {
  echo "FAIL: no pages in $dir" >&2
  exit 1
}

for page in "${pages[@]}"; do
  name=$(basename "$page" .1)
  groff -t -ww -b -man -Tutf8 -z "$page" 2>"$work/groff.err" || fail "$name: groff failed"
  if [ -s "$work/groff.err" ]; then fail "$name: groff warns: $(cat "$work/groff.err")"; fi

  if command -v man >/dev/null; then
    MANWIDTH=80 man --warnings -E ascii -l "$page" >"$work/man.out" 2>"$work/man.err" || fail "$name: man failed"
    if [ -s "$work/man.err" ]; then fail "$name: man warns: $(cat "$work/man.err")"; fi
    # Lines longer than the width mean text that could not be filled.
    awk -v n="$name" 'length($0) > 80 { print n ": line too wide: " $0; bad = 1 } END { exit bad }' \
      "$work/man.out" >&2 || fail "$name: lines wider than 80 columns"
  fi
  if command -v lexgrog >/dev/null; then
    lexgrog "$page" | grep -q "\"$name - " || fail "$name: NAME section is not indexable: $(lexgrog "$page")"
  fi

  for section in NAME SYNOPSIS DESCRIPTION 'EXIT STATUS' EXAMPLES 'SEE ALSO'; do
    grep -q "^\.SH \"\\?$section\"\\?\$" "$page" || fail "$name: no $section section"
  done
done

finish "manual page problem(s)" "man pages: ${#pages[@]} formatted without warnings"
