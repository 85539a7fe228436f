#!/usr/bin/env bash
# The make of the presets' builds (their CMAKE_MAKE_PROGRAM): make itself,
# given one job per core this process may run on (nproc) where nothing has
# set the number of jobs: not the command line (`cmake --build --preset P
# -j N`, CMAKE_BUILD_PARALLEL_LEVEL, make -jN) and not a make above this one
# (MAKEFLAGS). At most one job per GiB of memory available, the most one
# compile of this tree takes (0.9 GiB, 0.2 on average). A preset of CMake
# 3.25 cannot say "the cores" itself: its "jobs" is a fixed number, or 0
# for make's unbounded -j, which starts every compile of the tree at once.
set -u

given=no
for word in "$@"; do
  case $word in
    --jobs* | -j* | -[!-]*j*) given=yes ;;
  esac
done
# A make above passes its jobs on in MAKEFLAGS: "-jN" and the jobserver,
# or a "j" among the one-letter flags of its first word for a bare -j.
flags=${MAKEFLAGS-}
case " $flags" in
  *" -j"* | *--jobserver*) given=yes ;;
esac
case ${flags%% *} in
  -*) ;;
  *j*) given=yes ;;
esac
if [[ $given == yes ]]; then
  exec make "$@"
fi

jobs=$(nproc 2>/dev/null) || jobs=1
[[ $jobs =~ ^[1-9][0-9]*$ ]] || jobs=1
available_kib=$(awk '$1 == "MemAvailable:" { print $2 }' /proc/meminfo 2>/dev/null) || available_kib=""
if [[ $available_kib =~ ^[0-9]+$ ]]; then
  by_memory=$((available_kib / 1048576))
  ((by_memory >= 1)) || by_memory=1
  ((jobs <= by_memory)) || jobs=$by_memory
fi
exec make -j"$jobs" "$@"
