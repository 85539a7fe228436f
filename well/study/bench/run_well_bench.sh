#!/usr/bin/env bash
# Side by side in one run: the whole model of the benchmark well (20 units
# over 200 Myr: burial with compaction, temperatures, TTI and Easy%Ro of
# every horizon) by well_study_bench and by the plain NumPy model
# (well_model_numpy.py), with the ratio per model, the two models'
# present-day Easy%Ro of the deepest horizon, and the 10,000-model sweep on
# one core and on every core.
#
# usage: well/study/bench/run_well_bench.sh [path/to/well_study_bench]
#        (default: build/bin/well_study_bench)
# needs: /usr/bin/python3 with numpy (Debian: python3-numpy)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bench=$(realpath "${1:-build/bin/well_study_bench}")
[ -x "$bench" ] || {
  echo "no benchmark at $bench (build it first)" >&2
  exit 1
}
/usr/bin/python3 -c 'import numpy' 2>/dev/null || {
  echo "numpy is missing (Debian: python3-numpy)" >&2
  exit 1
}
work=$(mktemp -d "${TMPDIR:-/tmp}/well-bench-XXXXXX")
trap 'rm -rf "$work"' EXIT

echo "== C++: one whole model, then the sweeps (load average: $(cut -d' ' -f1-3 /proc/loadavg))"
"$bench" --benchmark_format=json --benchmark_out="$work/cpp.json" --benchmark_out_format=json \
  --benchmark_repetitions=1 >/dev/null
# NumPy: the same well; OpenBLAS's core-type settings of this workplace only
# slow a current NumPy, so they are left out of its environment.
echo "== NumPy: the same model"
env -u OPENBLAS_CORETYPE -u OPENBLAS_L2_SIZE /usr/bin/python3 "$here/well_model_numpy.py" \
  "$here/bench-well.txt" 20 5 >"$work/numpy.txt"

/usr/bin/python3 - "$work/cpp.json" "$work/numpy.txt" <<'PY'
import json, sys
runs = {b["name"]: b for b in json.load(open(sys.argv[1]))["benchmarks"]}
numpy = dict(line.split() for line in open(sys.argv[2]))
model = runs["BM_WholeModel/porosity:1"]
cpp_us = model["real_time"] if model["time_unit"] == "us" else model["real_time"] * 1e3
np_us = float(numpy["numpy_per_model_us"])
print(f"whole model, C++:   {cpp_us:10.1f} us   Easy%Ro of the base today {model['ro_base']:.6f}")
print(f"whole model, NumPy: {np_us:10.1f} us   Easy%Ro of the base today {float(numpy['numpy_ro_base']):.6f}")
print(f"C++ is {np_us / cpp_us:.1f} times as fast per model")
for name, run in runs.items():
    if name.startswith("BM_Sweep"):
        print(f"sweep of {int(run['models'])} models on {int(run['threads'])} thread(s): "
              f"{run['real_time'] / 1e3:.2f} s, {run['models_per_s']:.0f} models/s, "
              f"{run['models_per_s_per_core']:.0f} models/s per core")
PY
