# shellcheck shell=bash
# A hand-made run for the plot checks, sourced after checks.sh: the three
# files as burial writes them (CR LF line ends, numbers without a leading
# zero, TTI in E format, the title padded to 72 characters), and a way to run
# the plot script on a directory. Needs $plot, the script under test.
#
# The TTI crosses its thresholds here (worked by hand):
# - 14 between the MATURE.DAT points 100.00 (1.4) and 80.00 (140), no phase
#   line between them: in the logarithm 14 lies half way, at 90.0 M.A.; the
#   onset report at 85.00 is later, so it does not hold the estimate back.
# - 150 between the oil line at 80.00 (140) and the wet-gas line at 70.00
#   (240), consecutive pieces: linearly 80 - 10 * (150 - 140) / (240 - 140),
#   79.0 M.A.
# - 1450 between the wet-gas line at 60.00 (1000) and the dry-gas line at
#   50.00 (1900): 60 - 10 * (1450 - 1000) / (1900 - 1000), 55.0 M.A.
# - 64500 never.

# Writes the run into a new directory: write_run DIR
write_run() {
  local dir=$1
  mkdir -p "$dir"
  sed 's/$/\r/' >"$dir/BURIAL.DAT" <<'DATA'
     120.00      .2500
     100.00     1.1000
      80.00     2.4000
      60.00     3.2000
      40.00     2.9000
      20.00     3.6000
        .00      .0000
DATA
  sed 's/$/\r/' >"$dir/MATURE.DAT" <<'DATA'
    120.00       .2000E-02
    100.00       .1400E+01
     80.00       .1400E+03
     60.00       .1000E+04
     40.00       .2000E+04
     20.00       .3000E+04
       .00       .4000E+04
DATA
  {
    printf ' %-72s\n\n' 'Test basin "A" & <B>: 50% shale_rich'
    cat <<'DATA'
 ************************************************************************
 onset of oil generation at      85.00
 ************************************************************************
 ************************************************************************
 oil generation: tti =       .1400E+03 time =      80.00
 ************************************************************************
 wet-gas generation: tti =       .2400E+03 time =      70.00
 wet-gas generation: tti =       .1000E+04 time =      60.00
 ************************************************************************
 dry-gas generation: tti =       .1900E+04 time =      50.00
 dry-gas generation: tti =       .2000E+04 time =      40.00
 dry-gas generation: tti =       .3000E+04 time =      20.00
 dry-gas generation: tti =       .4000E+04 time =        .00
DATA
  } | sed 's/$/\r/' >"$dir/MONI.DAT"
}

# Runs the plot script in a directory without a display; records its output
# in $work/out and $work/err: run_plot DIR ARGS...
# shellcheck disable=SC2154 # $plot from the check, $work from checks.sh
run_plot() {
  local dir=$1
  shift
  (cd "$dir" && env -u DISPLAY -u WAYLAND_DISPLAY "$plot" "$@") >"$work/out" 2>"$work/err"
}

# Expects the plot script to refuse, with a message on stderr that matches
# the pattern (grep -E): expect_refusal WHAT DIR PATTERN ARGS...
expect_refusal() {
  local what=$1 dir=$2 pattern=$3
  shift 3
  if run_plot "$dir" "$@"; then
    fail "$what: accepted"
  elif ! grep -qE -- "$pattern" "$work/err"; then
    fail "$what: message '$(cat "$work/err")' does not match '$pattern'"
  fi
}
