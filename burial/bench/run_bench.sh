#!/bin/bash
# Times whole runs of burial side by side: a 99-interval history whose steps
# swing through 18 isotherms each, against the smallest run (an empty history
# file). Then reports the peak memory of both.
#
# usage: burial/bench/run_bench.sh [path/to/burial]   (default: build/bin/burial)
# needs: hyperfine, GNU time (/usr/bin/time), python3
set -euo pipefail

exe=$(realpath "${1:-build/bin/burial}")
[ -x "$exe" ] || { echo "no program at $exe (build it first)" >&2; exit 1; }
for tool in hyperfine /usr/bin/time python3; do
  command -v "$tool" >/dev/null || { echo "missing $tool (apt-get install -y hyperfine time)" >&2; exit 1; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/burial-bench-XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir "$work/full" "$work/small"

# 99 intervals, 3 M.A. apart: alternately 6 km of burial and 6 km of uplift,
# so at 30 degrees C/km each step crosses 18 isotherms between 20 and 200 C.
for i in $(seq 1 99); do
  if (( i % 2 )); then echo "$(( 300 - 3 * i )) 6.0"; else echo "$(( 300 - 3 * i )) -6.0"; fi
done > "$work/full/SWING.TXT"
: > "$work/small/EMPTY.TXT"
printf 'n\nBenchmark\n2\ny\nn\nSWING.TXT\n20\n30\ny\n' > "$work/full/stdin"
printf 'n\nBenchmark\n2\ny\nn\nEMPTY.TXT\n20\n30\nn\n' > "$work/small/stdin"

run() { echo "cd '$work/$1' && '$exe' < stdin > /dev/null"; }

hyperfine --warmup 20 --min-runs 200 --export-json "$work/times.json" \
  --command-name "smallest run (no interval)" "$(run small)" \
  --command-name "99 intervals, many isotherms" "$(run full)"

python3 - "$work/times.json" <<'PY'
import json, sys
small, full = json.load(open(sys.argv[1]))["results"]
print(f"mean: smallest {small['mean']*1e3:.3f} ms, full {full['mean']*1e3:.3f} ms, "
      f"ratio full/smallest {full['mean']/small['mean']:.2f} (aim: at most 1.5)")
PY

for case in small full; do
  (cd "$work/$case" && /usr/bin/time -v "$exe" < stdin > /dev/null 2> time.log) || true
  kb=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/$case/time.log")
  echo "peak memory, $case run: $kb KiB (aim: under 4096 KiB)"
done
echo "full run wrote: $(wc -l < "$work/full/MATURE.DAT") MATURE.DAT records, $(wc -l < "$work/full/MONI.DAT") MONI.DAT lines"
