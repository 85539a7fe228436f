#!/usr/bin/env bash
# Prints the reason of every test that did not run, read from ctest's JUnit
# report, and removes the report so that a later run without one shows
# nothing stale. Run by ctest after its summary (CTestCustom.cmake, written
# by skip_reasons.cmake); prints nothing when there is no report.
# Usage: skip-reasons.sh JUNIT_FILE
set -u
report=${1:?usage: $0 JUNIT_FILE}
[ -f "$report" ] || exit 0

# The report is ctest's: one element or text line per line, the output of
# a test XML-escaped inside <system-out>, so a "<" is always markup.
# The reason is a script's "SKIP: " line, else the line after GoogleTest's
# "FILE:LINE: Skipped", else the last line of output, else ctest's own.
awk '
function unescape(s) {
  gsub(/&lt;/, "<", s); gsub(/&gt;/, ">", s); gsub(/&quot;/, "\"", s)
  gsub(/&apos;/, "\047", s); gsub(/&amp;/, "\\&", s)
  return s
}
function attribute(line, key,   v) {
  if (!match(line, key "=\"[^\"]*\"")) return ""
  v = substr(line, RSTART + length(key) + 2, RLENGTH - length(key) - 3)
  return unescape(v)
}
function take(line) {
  if (reason == "" && line ~ /^SKIP: /) reason = substr(line, 7)
  if (gtest_mark != "" && line ~ /[^[:space:]]/) {
    if (reason == "" && line !~ /^\[  SKIPPED \]/) reason = line
    if (reason == "") reason = "no reason given (" gtest_mark ")"
    gtest_mark = ""
  }
  if (line ~ /: Skipped$/) gtest_mark = substr(line, 1, length(line) - 9)
  if (line ~ /[^[:space:]]/) last = line
}
/<testcase / {
  name = attribute($0, "name"); notrun = ($0 ~ /status="notrun"/)
  message = ""; reason = ""; last = ""; gtest_mark = ""; in_output = 0
  next
}
!notrun { next }
/<skipped / { message = attribute($0, "message") }
/<system-out>/ { in_output = 1; sub(/.*<system-out>/, "") }
in_output {
  line = $0
  ended = sub(/<\/system-out>.*/, "", line)
  take(unescape(line))
  if (ended) in_output = 0
  next
}
/<\/testcase>/ {
  if (reason == "") reason = last
  if (reason == "") reason = message
  if (!count++) print "Why they did not run:"
  print "\t" name ": " reason
  notrun = 0
}
' "$report" || true
rm -f "$report"
exit 0
