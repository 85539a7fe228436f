#!/usr/bin/env bash
# The user's guide quotes what burial writes for its first run, for a history
# started with and without the deposition of the horizon, and for the sample
# history, and the message that refuses an older time: runs each and checks
# that every record and message quoted is the one the program writes today.
# Usage: guide-examples.sh PATH_TO_burial PATH_TO_guide.md EXAMPLES_DIR
set -euo pipefail
burial=$(realpath "$1")
guide=$(realpath "$2")
examples=$(realpath "$3")

# shellcheck source-path=SCRIPTDIR source=checks.sh
. "$(dirname "$0")/checks.sh"

# Runs burial in a new directory with the answers on standard input:
# run_burial DIR < ANSWERS
run_burial() {
  mkdir -p "$1"
  (cd "$1" && "$burial" >screen.txt 2>&1) || fail "$1: burial failed: $(tail -n 3 "$1/screen.txt")"
}
records() { tr -d '\r' <"$1"; }
quoted() { # what line
  grep -qxF -- "$2" "$guide" || fail "$1: the guide does not quote '$2'"
}

# The answers of the guide's first run, with the thickness laid down by
# 20 M.A.: first_run THICKNESS
first_run() {
  printf '%s\n' n 'First run: one horizon' 1 y n 20 30 100 0 y 80 1.0 y 50 1.0 y 20 "$1" y 0 -0.3 n n
}

# The first run: BURIAL.DAT and MATURE.DAT side by side, then MONI.DAT.
run_burial "$work/first" < <(first_run 0.8)
while IFS='|' read -r depth tti; do
  quoted "first run" "$depth    $tti"
done < <(paste -d '|' <(records "$work/first/BURIAL.DAT") <(records "$work/first/MATURE.DAT"))
while IFS= read -r line; do
  quoted "first run" "$line"
done < <(records "$work/first/MONI.DAT" | tail -n +3)

# The history started with the deposition of the horizon (its age, thickness
# 0) before 1.5 km at 100 M.A.: both files side by side, and BURIAL.DAT of
# the same history without that first interval.
run_burial "$work/start" < <(printf '%s\n' n Start 1 y n 20 30 120 0 y 100 1.5 n n)
while IFS='|' read -r depth tti; do
  quoted "start at deposition" "$depth    $tti"
done < <(paste -d '|' <(records "$work/start/BURIAL.DAT") <(records "$work/start/MATURE.DAT"))
run_burial "$work/start-deep" < <(printf '%s\n' n Start 1 y n 20 30 100 1.5 n n)
quoted "start without deposition" "$(records "$work/start-deep/BURIAL.DAT")"

# An older time typed after 100 M.A. is refused with the message quoted.
run_burial "$work/older" < <(printf '%s\n' n Older 1 y n 20 30 100 0 y 120 1 100 0 n n)
refusal=$(grep 'is older than' "$work/older/screen.txt") || fail "older time: no refusal on screen"
quoted "older time" "$refusal"

# Its variant that shows the onset line (quoted inside a list item).
run_burial "$work/onset" < <(first_run 0.75)
while IFS= read -r line; do
  quoted "onset variant" "  $line"
done < <(records "$work/onset/MONI.DAT" | tail -n +3)

# The sample: the table of both files, and the first lines of MONI.DAT.
cp "$examples/SAMPLE.TXT" "$work/"
run_burial "$work" <"$examples/sample-answers.txt"
while read -r time depth && read -r _ tti <&3; do
  grep -qF -- "| \`$time\` | \`$depth\` |" "$guide" || fail "sample: no row for BURIAL.DAT at $time, $depth"
  grep -qF -- "| \`$time\` | \`$tti\` |" "$guide" || fail "sample: no row for MATURE.DAT at $time, $tti"
done < <(records "$work/BURIAL.DAT") 3< <(records "$work/MATURE.DAT")
while IFS= read -r line; do
  quoted "sample" "$line"
done < <(records "$work/MONI.DAT" | sed -n 3,13p)

finish "example(s) of the guide out of date" "guide: the quoted runs are what burial writes"
