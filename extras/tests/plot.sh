#!/usr/bin/env bash
# Draws a hand-made run (records as the burial program writes them: CR LF
# line ends, numbers without a leading zero, TTI in E format) to SVG and PNG
# and checks the pictures and the script's refusals.
# Usage: plot.sh PATH_TO_burial-plot
set -euo pipefail
plot=$(realpath "$1")

# shellcheck source-path=SCRIPTDIR source=checks.sh
. "$(dirname "$0")/checks.sh"
require gnuplot "gnuplot is not installed (Debian: gnuplot-nox); the plot cannot be checked"

# Runs the plot script in a directory without a display; records its output.
run_plot() { # dir args...
  local dir=$1
  shift
  (cd "$dir" && env -u DISPLAY -u WAYLAND_DISPLAY "$plot" "$@") >"$work/out" 2>"$work/err"
}

run=$work/run
mkdir "$run"
crlf() { sed 's/$/\r/'; }
crlf >"$run/BURIAL.DAT" <<'DATA'
     120.00      .2500
     100.00     1.1000
      80.00     2.4000
      60.00     3.2000
      40.00     2.9000
      20.00     3.6000
        .00      .0000
DATA
crlf >"$run/MATURE.DAT" <<'DATA'
    120.00       .2000E-02
    100.00       .3125E-01
     80.00       .1650E+02
     60.00       .2100E+03
     40.00       .4800E+03
     20.00       .1700E+04
       .00       .2300E+04
DATA
crlf >"$run/MONI.DAT" <<'DATA'
 Test basin "A" & <B>: 50% shale_rich
 
 ************************************************************************
 onset of oil generation at      85.00
 ************************************************************************
 ************************************************************************
 oil generation: tti =       .1650E+02 time =      80.00
 ************************************************************************
 wet-gas generation: tti =       .2100E+03 time =      60.00
 ************************************************************************
 end of wet-gas generation at      22.50
 ************************************************************************
DATA

# Both files into another directory; the data stay untouched.
mkdir "$work/pictures"
before=$(cd "$run" && md5sum ./*)
if run_plot "$run" --svg --png --output-dir "$work/pictures"; then
  svg=$work/pictures/burial-plot.svg
  png=$work/pictures/burial-plot.png
  [ -s "$svg" ] || fail "no SVG written"
  [ -s "$png" ] || fail "no PNG written"
  [ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "PNG signature missing"
  grep -q '</svg>' "$svg" || fail "SVG not finished"
  if command -v python3 >/dev/null; then
    python3 -c 'import sys, xml.dom.minidom; xml.dom.minidom.parse(sys.argv[1])' "$svg" || fail "SVG is not well-formed XML"
  fi
  # The title, the four thresholds and the phases logged in MONI.DAT.
  for text in 'Test basin "A"' '50% shale_rich' 'onset of oil (TTI 14)' \
    'end of oil (TTI 150)' 'end of wet gas (TTI 1450)' 'end of dry gas (TTI 64500)' \
    'oil from 85.00 M.A.' 'wet gas from 60.00 M.A.' 'dry gas from 22.50 M.A.' 'Time (M.A.)' \
    'Burial depth (km)'; do
    grep -qF "$text" "$svg" || fail "SVG lacks the text: $text"
  done
  if grep -q 'degradation from' "$svg"; then fail "SVG marks a degradation phase that MONI.DAT never logged"; fi
  if [ -s "$work/err" ]; then fail "messages on stderr: $(cat "$work/err")"; fi
else
  fail "plot to SVG and PNG failed: $(cat "$work/err")"
fi
[ "$(cd "$run" && md5sum ./*)" = "$before" ] || fail "the data files were changed"

# Without a display and without options: both files in the current directory.
if run_plot "$run"; then
  { [ -s "$run/burial-plot.svg" ] && [ -s "$run/burial-plot.png" ]; } || fail "default run did not write both files"
  grep -q 'burial-plot.svg' "$work/out" || fail "default run does not say what it wrote"
else
  fail "default run failed: $(cat "$work/err")"
fi

# Refusals, each with a message that names the problem.
expect_refusal() { # what dir message-pattern args...
  local what=$1 dir=$2 pattern=$3
  shift 3
  if run_plot "$dir" "$@"; then
    fail "$what: accepted"
  elif ! grep -q "$pattern" "$work/err"; then
    fail "$what: message '$(cat "$work/err")' does not match '$pattern'"
  fi
}
mkdir "$work/empty"
expect_refusal "no data" "$work/empty" 'BURIAL.DAT not found'
cp "$run/BURIAL.DAT" "$run/MONI.DAT" "$work/empty/"
expect_refusal "MATURE.DAT missing" "$work/empty" 'MATURE.DAT not found'
: >"$work/empty/MATURE.DAT"
expect_refusal "MATURE.DAT empty" "$work/empty" 'MATURE.DAT holds no'
expect_refusal "no display" "$run" 'no display' --screen
expect_refusal "missing output directory" "$run" 'does not exist' --svg -o "$work/nowhere"
expect_refusal "unknown option" "$run" 'unknown argument' --bogus

finish "plot check(s) failed" "plot: SVG and PNG drawn and checked"
