#!/usr/bin/env bash
# Sets of files that do not come from one whole run of burial: each is
# refused with a message that names what is wrong and status 1, and --force
# draws one anyway. The whole run is the hand-made one of plot-fixture.sh.
# The sets are looked at before gnuplot is needed, so the refusals are
# checked without it; drawing needs it.
# Usage: plot-sets.sh PATH_TO_burial-plot
set -euo pipefail
plot=$(realpath "$1")

# shellcheck source-path=SCRIPTDIR source=checks.sh
. "$(dirname "$0")/checks.sh"
# shellcheck source-path=SCRIPTDIR source=plot-fixture.sh
. "$(dirname "$0")/plot-fixture.sh"
have_gnuplot=yes
command -v gnuplot >/dev/null || have_gnuplot=no

# The whole run itself is drawn without a word on stderr; without gnuplot it
# gets as far as the drawing, which says that gnuplot is missing.
write_run "$work/whole"
if run_plot "$work/whole" --svg; then
  if [ -s "$work/err" ]; then fail "whole run: messages on stderr: $(cat "$work/err")"; fi
elif [ $have_gnuplot = yes ] || [ "$(cat "$work/err")" != "burial-plot: gnuplot not found; install it (Debian: apt install gnuplot-nox)" ]; then
  fail "whole run refused: $(cat "$work/err")"
fi

# Each case: what it is | what spoils the run (run in its directory) | the
# message expected (grep -E).
while IFS='|' read -r what spoil pattern; do
  dir=$work/sets/${what// /_}
  write_run "$dir"
  (cd "$dir" && eval "$spoil")
  expect_refusal "$what" "$dir" "$pattern"
  grep -q 'draw them anyway with --force' "$work/err" || fail "$what: the message does not name --force"
done <<'CASES'
a later run broken off after BURIAL.DAT|touch -d '-1 hour' MATURE.DAT MONI.DAT|BURIAL.DAT is [0-9]+ s newer than MATURE.DAT
MONI.DAT of an earlier run|touch -d '-1 hour' MONI.DAT|BURIAL.DAT is [0-9]+ s newer than MONI.DAT
BURIAL.DAT of another history|sed -i '1s/120\.00/130.00/' BURIAL.DAT|BURIAL.DAT starts at 130.00 M.A., MATURE.DAT at 120.00 M.A.
MATURE.DAT empty|: >MATURE.DAT|MATURE.DAT is empty
MONI.DAT empty|: >MONI.DAT|MONI.DAT is empty
MATURE.DAT cut inside a record|truncate -s -5 MATURE.DAT|MATURE.DAT ends in a broken-off line
BURIAL.DAT without its last line end|truncate -s -2 BURIAL.DAT|BURIAL.DAT ends in a broken-off line
lines ended by LF alone|sed -i 's/\r$//' MONI.DAT|MONI.DAT line 1 does not end with CR LF
a record that is not one|sed -i '3s/.*/    80.00     garbage\r/' MATURE.DAT|MATURE.DAT line 3 is not a time-TTI record
a record out of its columns|sed -i '2s/^ //' BURIAL.DAT|BURIAL.DAT line 2 is not a time-depth record
a line foreign to the phase log|sed -i '5s/.*/ oil generation started\r/' MONI.DAT|MONI.DAT line 5 is not a line of the phase log
MATURE.DAT of a run broken off in the maturation|sed -i '5,$d' MATURE.DAT|BURIAL.DAT ends at 0.00 M.A., MATURE.DAT at 60.00 M.A.
MONI.DAT of a run broken off in the maturation|sed -i '$d' MONI.DAT|MONI.DAT ends at 20.00 M.A., MATURE.DAT at 0.00 M.A.
MONI.DAT without the phases|sed -i '3,$d' MONI.DAT|MONI.DAT logs no phase, but MATURE.DAT reaches TTI .4000E\+04
CASES

if [ $have_gnuplot = no ]; then
  finish "mixed-set check(s) failed" "plot: mixed sets refused"
  echo "SKIP: gnuplot is not installed (Debian: gnuplot-nox); mixed sets are refused, but no plot was drawn"
  exit 77
fi

# Told to draw anyway, it draws a mixed set and says what is wrong.
write_run "$work/forced"
touch -d '-1 hour' "$work/forced/MATURE.DAT" "$work/forced/MONI.DAT"
if run_plot "$work/forced" --svg --force; then
  [ -s "$work/forced/burial-plot.svg" ] || fail "--force: no SVG written"
  grep -q 'warning: BURIAL.DAT is [0-9]* s newer than MATURE.DAT' "$work/err" ||
    fail "--force: no warning: $(cat "$work/err")"
  grep -q 'drawing them anyway' "$work/err" || fail "--force: does not say it draws anyway"
else
  fail "--force: refused: $(cat "$work/err")"
fi

finish "mixed-set check(s) failed" "plot: mixed sets refused, drawn with --force"
