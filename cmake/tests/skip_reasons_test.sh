#!/usr/bin/env bash
# ctest shows why each skipped test was skipped: a scratch project with
# skip_reasons.cmake and one test per case (a script's SKIP line, GoogleTest's
# skip with and without a message, markup characters, no output at all) is
# run through ctest with a JUnit report, as the test presets do, and the
# lines after its summary are compared. A second run without a report must
# not repeat them.
# Usage: skip_reasons_test.sh SOURCE_DIR CMAKE CTEST
set -euo pipefail
source_dir=$(realpath "$1")
cmake=$2
ctest=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# name | exit status | output (printf format) | the line expected after the summary
cases=(
  "plot|77|SKIP: gnuplot is not installed (Debian: gnuplot-nox)\n|	plot: gnuplot is not installed (Debian: gnuplot-nox)"
  "gtest_message|0|[ RUN      ] Open.Unreadable\nopen_test.cpp:131: Skipped\nroot reads every file\n\n[  SKIPPED ] Open.Unreadable (0 ms)\n|	gtest_message: root reads every file"
  "gtest_bare|0|[ RUN      ] Open.Bare\nopen_test.cpp:12: Skipped\n\n[  SKIPPED ] Open.Bare (0 ms)\n|	gtest_bare: no reason given (open_test.cpp:12)"
  "markup|77|checking\nSKIP: needs <b> & \"c\" 'd'\n|	markup: needs <b> & \"c\" 'd'"
  "last_line|77|first\nonly the last line tells\n|	last_line: only the last line tells"
  "silent|77||	silent: SKIP_RETURN_CODE=77"
  "passes|0|SKIP: printed by a test that passes\n|"
)

mkdir "$work/src" "$work/out"
{
  echo 'cmake_minimum_required(VERSION 3.25)'
  echo 'project(skip_reasons_check NONE)'
  echo 'include(CTest)'
  echo "include(\"$source_dir/cmake/skip_reasons.cmake\")"
} >"$work/src/CMakeLists.txt"
expected=$work/expected
echo "Why they did not run:" >"$expected"
for case in "${cases[@]}"; do
  IFS='|' read -r name status output line <<<"$case"
  # shellcheck disable=SC2059 # the output is a printf format
  printf "$output" >"$work/out/$name"
  echo "add_test(NAME $name COMMAND sh -c \"cat '$work/out/$name'; exit $status\")" >>"$work/src/CMakeLists.txt"
  # The skip marks of a script and of GoogleTest (as gtest_discover_tests sets it).
  printf '%s\n' "set_tests_properties($name PROPERTIES SKIP_RETURN_CODE 77" \
    '  SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")' >>"$work/src/CMakeLists.txt"
  [ -z "$line" ] || echo "$line" >>"$expected"
done

"$cmake" -S "$work/src" -B "$work/build" >"$work/configure.log" 2>&1 || {
  cat "$work/configure.log"
  echo "FAIL: the scratch project does not configure"
  exit 1
}
"$ctest" --test-dir "$work/build" --output-junit Testing/Temporary/results.xml >"$work/run1" 2>&1 || {
  cat "$work/run1"
  echo "FAIL: ctest failed"
  exit 1
}
sed -n '/^Why they did not run:$/,$p' "$work/run1" >"$work/reasons"
diff -u "$expected" "$work/reasons" || {
  echo "--- ctest said ---"
  cat "$work/run1"
  echo "FAIL: the reasons after the summary are not the expected ones"
  exit 1
}

"$ctest" --test-dir "$work/build" >"$work/run2" 2>&1
if grep -q 'Why they did not run' "$work/run2"; then
  cat "$work/run2"
  echo "FAIL: a run without a report shows the reasons of the run before"
  exit 1
fi
echo "PASS: ${#cases[@]} cases"
