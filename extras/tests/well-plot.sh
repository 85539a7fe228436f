#!/usr/bin/env bash
# Draws the example well's burial-history diagram with burial-well --plot to
# SVG and PNG and checks the pictures, the shading by TTI, the default
# without a display, and the refusals when gnuplot fails or is missing.
# Usage: well-plot.sh PATH_TO_burial-well EXAMPLES_DIR
set -euo pipefail
well=$(realpath "$1")
examples=$(realpath "$2")

# shellcheck source-path=SCRIPTDIR source=checks.sh
. "$(dirname "$0")/checks.sh"
require gnuplot "gnuplot is not installed (Debian: gnuplot-nox); the diagram cannot be checked"
unset DISPLAY WAYLAND_DISPLAY

# Runs burial-well in a directory: draw DIR ARGS...; output in $work/out
# and $work/err.
draw() {
  local dir=$1
  shift
  mkdir -p "$dir"
  (cd "$dir" && "$well" "$examples/example-well.txt" "$@" >"$work/out" 2>"$work/err")
}

# Both pictures into -o DIR, with the CSV files; nothing else left there.
# Each case: options | texts the SVG must hold, separated by ';'.
while IFS='|' read -r options texts; do
  dir=$work/pictures-${options// /_}
  # shellcheck disable=SC2086 # the options are words
  if ! draw "$work/run" --plot -o "$dir" $options; then
    fail "$options: not drawn: $(cat "$work/err")"
    continue
  fi
  svg=$dir/burial-history.svg
  png=$dir/burial-history.png
  [ -s "$svg" ] || fail "$options: no SVG written"
  [ -s "$png" ] || fail "$options: no PNG written"
  [ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "$options: PNG signature missing"
  grep -q '</svg>' "$svg" || fail "$options: SVG not finished"
  if command -v python3 >/dev/null; then
    python3 -c 'import sys, xml.dom.minidom; xml.dom.minidom.parse(sys.argv[1])' "$svg" || fail "$options: SVG is not well-formed XML"
  fi
  IFS=';' read -ra wanted <<<"$texts"
  for text in "${wanted[@]}"; do
    grep -qF "$text" "$svg" || fail "$options: SVG lacks the text: $text"
  done
  listing=$(find "$dir" -mindepth 1 -printf '%f\n' | sort | tr '\n' ' ')
  [ "$listing" = "burial-history.png burial-history.svg calibration.csv horizons.csv windows.csv " ] || fail "$options: the directory holds: $listing"
  grep -qF "Burial-history diagram: $dir/burial-history.svg" "$work/out" || fail "$options: the SVG is not named on standard output"
  # The one warning the example well has: its erosion removes Scar-Silt, as it means to.
  others=$(grep -vF 'removes Scar-Silt (line 21, 200 m) entirely' "$work/err" || true)
  if [ -n "$others" ]; then fail "$options: messages on stderr: $others"; fi
done <<'CASES'
|Example well 7/12-3 (made up);Time (Ma);Depth (km);oil window (%Ro 0.55-1.3);gas window (%Ro 1.3-2);isotherms every 20 °C;erosion;hiatus;Brae-Shale;%Ro today;Temperature today (°C);measured
--ro tti|oil window (TTI 15-160);gas window (TTI 160-1500)
--compaction none --ro easy|oil window (%Ro 0.55-1.3)
CASES

# Without -o and without a display: both pictures in the current directory.
if draw "$work/default" --plot; then
  { [ -s "$work/default/burial-history.svg" ] && [ -s "$work/default/burial-history.png" ]; } || fail "without -o: not both pictures in the current directory"
else
  fail "without -o: $(cat "$work/err")"
fi

# A display named but no window to be had (gnuplot-nox has no window
# terminal; elsewhere the display does not exist): the pictures instead.
if (cd "$work/default" && DISPLAY=:97 "$well" "$examples/example-well.txt" --plot >"$work/out" 2>"$work/err"); then
  grep -qF 'burial-well: no window could be opened; writing the diagram to files instead' "$work/err" || fail "no window: not said: $(cat "$work/err")"
  grep -qF 'Burial-history diagram: ./burial-history.png' "$work/out" || fail "no window: the PNG is not named: $(cat "$work/out")"
else
  fail "no window: $(cat "$work/err")"
fi

# gnuplot failing: its message, status 1, no file written (the CSV files
# neither: the run's files are one set).
mkdir "$work/bin"
printf '#!/bin/sh\necho "gnuplot: broken on purpose" >&2\nexit 1\n' >"$work/bin/gnuplot"
chmod +x "$work/bin/gnuplot"
status=0
PATH="$work/bin:$PATH" draw "$work/broken" --plot -o pictures || status=$?
[ "$status" = 1 ] || fail "a failing gnuplot: status $status, not 1"
grep -qF 'burial-well: the burial-history diagram: gnuplot could not draw it: gnuplot: broken on purpose' "$work/err" || fail "a failing gnuplot is not reported: $(cat "$work/err")"
[ ! -e "$work/broken/pictures" ] || fail "a failing gnuplot left files: $(ls -A "$work/broken/pictures")"

# gnuplot missing.
status=0
mkdir "$work/missing"
(cd "$work/missing" && PATH="$work/nowhere" "$well" "$examples/example-well.txt" --plot -o pictures \
  >"$work/out" 2>"$work/err") || status=$?
[ "$status" = 1 ] || fail "no gnuplot: status $status, not 1"
grep -qF 'gnuplot not found; install it (Debian: apt install gnuplot-nox)' "$work/err" || fail "a missing gnuplot is not named: $(cat "$work/err")"

finish "well plot check(s) failed" "well plot: the example well's diagram drawn to SVG and PNG and checked"
