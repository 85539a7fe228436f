#!/usr/bin/env bash
# Runs burial on the sample history with the scripted answers, checks its
# three files and draws them.
# Usage: sample-run.sh PATH_TO_burial PATH_TO_burial-plot EXAMPLES_DIR
set -euo pipefail
burial=$(realpath "$1")
plot=$(realpath "$2")
examples=$(realpath "$3")

# shellcheck source-path=SCRIPTDIR source=checks.sh
. "$(dirname "$0")/checks.sh"

cp "$examples/SAMPLE.TXT" "$work/"
status=0
(cd "$work" && "$burial" <"$examples/sample-answers.txt" >screen.txt 2>&1) || status=$?
if [ $status -ne 0 ]; then
  tail -n 20 "$work/screen.txt" >&2
  echo "FAIL: burial exited with status $status" >&2
  exit 1
fi
tail -n 1 "$work/screen.txt" | grep -q 'Stop - Program terminated\.$' || fail "no stop message at the end"
grep -q 'Time:   60.00 M.A.' "$work/screen.txt" || fail "the regime change at 60 M.A. was not asked"

for f in BURIAL.DAT MATURE.DAT MONI.DAT; do
  [ -s "$work/$f" ] || fail "$f missing or empty"
done
# One record per interval of the file (the regime-change line is none) and
# the present-day point.
intervals=$(grep -cv '\*\*\*' "$examples/SAMPLE.TXT")
records=$(grep -c '' "$work/BURIAL.DAT")
[ "$records" -eq $((intervals + 1)) ] || fail "BURIAL.DAT has $records records, expected $((intervals + 1))"
tail -n 1 "$work/BURIAL.DAT" | grep -q '^        \.00      \.0000'$'\r''$' || fail "BURIAL.DAT does not end at the surface today"
head -n 1 "$work/MONI.DAT" | grep -q 'Sample basin' || fail "MONI.DAT does not start with the title"
grep -q 'oil generation' "$work/MONI.DAT" || fail "the sample never reaches the oil window"

if command -v gnuplot >/dev/null; then
  if (cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY "$plot" --svg --png) >"$work/plot.out" 2>&1; then
    { [ -s "$work/burial-plot.svg" ] && [ -s "$work/burial-plot.png" ]; } || fail "plot files not written"
    # The labels as the README and the user's guide quote them.
    for label in 'oil from ≈106.4 M.A.' 'wet gas from ≈88.3 M.A.'; do
      grep -qF "$label" "$work/burial-plot.svg" || fail "the plot does not label '$label'"
    done
  else
    fail "burial-plot failed: $(cat "$work/plot.out")"
  fi
else
  echo "note: gnuplot is not installed; the sample run was not drawn"
fi

# A run broken off at the regime change (the answers end there) leaves the
# records it wrote beside the MATURE.DAT and MONI.DAT of the run before;
# the plot refuses that set.
head -n 8 "$examples/sample-answers.txt" >"$work/broken-answers.txt"
(cd "$work" && "$burial" <broken-answers.txt >broken-screen.txt 2>&1) || true
if (cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY "$plot" --svg) >"$work/plot.out" 2>&1; then
  fail "the files of a broken-off run were drawn"
elif ! grep -q 'BURIAL.DAT ends at 65.00 M.A., MATURE.DAT at 0.00 M.A.' "$work/plot.out"; then
  fail "the broken-off run is refused for another reason: $(cat "$work/plot.out")"
fi

finish "problem(s) in the sample run" "sample run: $records burial points, drawn"
