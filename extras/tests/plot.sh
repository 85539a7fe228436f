#!/usr/bin/env bash
# Draws a hand-made run (plot-fixture.sh) to SVG and PNG and checks the
# pictures, the times at which the phases are marked, and the script's
# refusals.
# Usage: plot.sh PATH_TO_burial-plot
set -euo pipefail
plot=$(realpath "$1")

# shellcheck source-path=SCRIPTDIR source=checks.sh
. "$(dirname "$0")/checks.sh"
require gnuplot "gnuplot is not installed (Debian: gnuplot-nox); the plot cannot be checked"

# shellcheck source-path=SCRIPTDIR source=plot-fixture.sh
. "$(dirname "$0")/plot-fixture.sh"

run=$work/run
write_run "$run"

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
  # The title, the four thresholds and the axes.
  for text in 'Test basin "A"' '50% shale_rich' 'onset of oil (TTI 14)' \
    'end of oil (TTI 150)' 'end of wet gas (TTI 1450)' 'end of dry gas (TTI 64500)' 'Time (M.A.)' \
    'Burial depth (km)'; do
    grep -qF "$text" "$svg" || fail "SVG lacks the text: $text"
  done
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

# Links at the pictures' names are replaced, not written through; a gnuplot
# that fails on the second picture replaces neither and leaves no temporary.
mkdir "$work/links"
echo keep >"$work/victim"
ln -s "$work/victim" "$work/links/burial-plot.svg"
ln -s "$work/victim" "$work/links/burial-plot.png"
if run_plot "$run" --svg --png -o "$work/links"; then
  [ "$(cat "$work/victim")" = keep ] || fail "a link's target was written through"
  { [ ! -L "$work/links/burial-plot.svg" ] && [ ! -L "$work/links/burial-plot.png" ]; } ||
    fail "a picture is still a link"
else
  fail "plot over links failed: $(cat "$work/err")"
fi
mkdir "$work/halfway" "$work/bin"
echo old >"$work/halfway/burial-plot.svg"
echo old >"$work/halfway/burial-plot.png"
real_gnuplot=$(command -v gnuplot)
cat >"$work/bin/gnuplot" <<FAKE
#!/bin/sh
case "\$*" in *png*) echo "broken on purpose" >&2; exit 1 ;; esac
exec "$real_gnuplot" "\$@"
FAKE
chmod +x "$work/bin/gnuplot"
if PATH="$work/bin:$PATH" run_plot "$run" --svg --png -o "$work/halfway"; then
  fail "a failing gnuplot went unreported"
fi
[ "$(cat "$work/halfway/burial-plot.svg")" = old ] || fail "a failed run replaced the SVG"
[ "$(cat "$work/halfway/burial-plot.png")" = old ] || fail "a failed run replaced the PNG"
[ -z "$(find "$work/halfway" -name '.*' -print)" ] || fail "a failed run left a temporary"

# When each phase began: the crossings worked out in plot-fixture.sh, and
# variants of that run, each made in the run's directory.
onset_logged_early() { # the onset report stands before the estimate
  sed -i 's/generation at      85\.00/generation at      95.00/' MONI.DAT
}
index_too_large() { # an infinite index from 60 M.A. on
  sed -i '4,$s/ \{6\}\.[0-9]\{4\}E+0[0-9]/***********#INF/' MATURE.DAT
  sed -i '/time =      60\.00/,$d' MONI.DAT
  sed 's/$/\r/' >>MONI.DAT <<'DATA'
 ************************************************************************
 degradation: tti = ***********#INF time =      60.00
 degradation: tti = ***********#INF time =      40.00
 degradation: tti = ***********#INF time =      20.00
 degradation: tti = ***********#INF time =        .00
DATA
}
# Each case: variant (- for the run itself) | labels that must be drawn,
# separated by ';' | a text that must not be drawn.
while IFS='|' read -r variant labels absent; do
  dir=$work/labels/$variant
  write_run "$dir"
  if [ "$variant" != - ]; then (cd "$dir" && "$variant"); fi
  if ! run_plot "$dir" --svg; then
    fail "$variant: not drawn: $(cat "$work/err")"
    continue
  fi
  IFS=';' read -ra wanted <<<"$labels"
  for label in "${wanted[@]}"; do
    grep -qF "$label" "$dir/burial-plot.svg" || fail "$variant: no label '$label'"
  done
  if grep -qF "$absent" "$dir/burial-plot.svg"; then fail "$variant: '$absent' drawn"; fi
done <<'CASES'
-|oil from ≈90.0 M.A.;wet gas from ≈79.0 M.A.;dry gas from ≈55.0 M.A.|degradation
onset_logged_early|oil from ≈95.0 M.A.;wet gas from ≈79.0 M.A.;dry gas from ≈55.0 M.A.|oil from ≈90.0
index_too_large|oil from ≈90.0 M.A.;wet gas from ≈79.0 M.A.;degradation first logged at 60.00 M.A.|dry gas from
CASES

# Refusals, each with a message that names the problem.
mkdir "$work/empty"
expect_refusal "no data" "$work/empty" 'BURIAL.DAT not found'
cp "$run/BURIAL.DAT" "$run/MONI.DAT" "$work/empty/"
expect_refusal "MATURE.DAT missing" "$work/empty" 'MATURE.DAT not found'
: >"$work/empty/MATURE.DAT"
expect_refusal "MATURE.DAT empty, drawn anyway" "$work/empty" 'MATURE.DAT holds no' --force
expect_refusal "no display" "$run" 'no display' --screen
expect_refusal "missing output directory" "$run" 'does not exist' --svg -o "$work/nowhere"
expect_refusal "unknown option" "$run" 'unknown argument' --bogus

finish "plot check(s) failed" "plot: SVG and PNG drawn and checked"
