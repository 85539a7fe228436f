#!/usr/bin/env bash
# Leave-one-out ordinary kriging of the same 10,000 points with the same
# spherical model and neighbourhood (the 20 nearest points), side by side in
# one run: gstat's krige.cv in R, then ours; prints both times, both RMSEs
# and the ratio of the times. Both run on one core.
#   compare_gstat.sh [BUILD_DIR]   (default: build-dev; needs its loo_kriging)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build-dev}
loo=$build/bin/loo_kriging
points=${POINTS:-10000}
nmax=${NMAX:-20}
for tool in /usr/bin/python3 /usr/bin/Rscript "$loo"; do
  [ -x "$tool" ] || {
    echo "compare_gstat: $tool is missing" >&2
    exit 77
  }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
/usr/bin/python3 "$root/spatial/tests/data/make_synthetic.py" "$work" --points "$points" --only noisy
cat >"$work/gstat.R" <<'R'
args <- commandArgs(trailingOnly = TRUE)
suppressPackageStartupMessages({ library(sp); library(gstat) })
d <- read.table(args[1], header = TRUE)
coordinates(d) <- ~x + y
m <- fit.variogram(variogram(z ~ 1, d), vgm(NA, "Sph", NA, NA))
took <- system.time(cv <- krige.cv(z ~ 1, d, model = m, nmax = as.integer(args[2]), verbose = FALSE))
cat(sprintf("%.10g %.10g %.10g %.4f %.8f\n", m$psill[1], m$psill[2], m$range[2],
            took[["elapsed"]], sqrt(mean(cv$residual^2))))
R
read -r nugget psill range gstat_s gstat_rmse < <(taskset -c 0 /usr/bin/Rscript "$work/gstat.R" "$work/noisy.xyz" "$nmax")
read -r ours_s ours_rmse < <(taskset -c 0 "$loo" "$work/noisy.xyz" "$nugget" "$psill" "$range" "$nmax")
echo "points $points, nmax $nmax, spherical model: nugget $nugget, partial sill $psill, range $range"
echo "gstat krige.cv:      $gstat_s s, RMSE $gstat_rmse"
echo "ours (leave-one-out): $ours_s s, RMSE $ours_rmse"
awk -v g="$gstat_s" -v o="$ours_s" 'BEGIN { printf "ratio (gstat / ours): %.1f\n", g / o }'
