#!/bin/bash
# Times the maturity of the same 10,000 paths side by side in one run: this
# library (Google Benchmark: the whole maturity of a path, and Easy%Ro alone)
# and a plain vectorised NumPy Easy%Ro (easy_ro_numpy.py), then prints the
# time per path of each and their ratios.
#
# usage: well/maturity/bench/compare.sh [path/to/well_maturity_bench]
#        (default: build/bin/well_maturity_bench)
# needs: /usr/bin/python3 with numpy (python3-numpy)
set -euo pipefail

here=$(dirname "$0")
exe=$(realpath "${1:-build/bin/well_maturity_bench}")
[ -x "$exe" ] || { echo "no benchmark at $exe (build it first)" >&2; exit 1; }
/usr/bin/python3 -c 'import numpy' 2>/dev/null || { echo "missing numpy (apt-get install -y python3-numpy)" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/well-maturity-bench-XXXXXX")
trap 'rm -rf "$work"' EXIT

"$exe" --benchmark_filter='BM_(OnePath|Paths|EasyRoPaths)' --benchmark_repetitions=3 \
  --benchmark_report_aggregates_only=true --benchmark_format=json > "$work/cpp.json"
/usr/bin/python3 "$here/easy_ro_numpy.py" 10000 3 > "$work/numpy.txt"

/usr/bin/python3 - "$work/cpp.json" "$work/numpy.txt" <<'PY'
import json, sys
runs = {b["run_name"]: b for b in json.load(open(sys.argv[1]))["benchmarks"]
        if b.get("aggregate_name") == "median"}
numpy_us = float(next(l.split()[1] for l in open(sys.argv[2]) if l.startswith("numpy_per_path_us")))
one_path_us = runs["BM_OnePath"]["real_time"] / 1000.0  # ns
whole_us = runs["BM_Paths/10000"]["per_path_us"]
easy_us = runs["BM_EasyRoPaths/10000"]["per_path_us"]
print(f"one path of 100 steps, whole maturity:    {one_path_us:9.2f} us")
print(f"10,000 paths, whole maturity, per path:   {whole_us:9.2f} us")
print(f"10,000 paths, Easy%Ro alone, per path:    {easy_us:9.2f} us")
print(f"10,000 paths, NumPy Easy%Ro, per path:    {numpy_us:9.2f} us")
print(f"ratio NumPy / whole maturity:             {numpy_us / whole_us:9.1f}")
print(f"ratio NumPy / Easy%Ro alone:              {numpy_us / easy_us:9.1f}")
PY
