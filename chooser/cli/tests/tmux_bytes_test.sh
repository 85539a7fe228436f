#!/usr/bin/env bash
# The bytes that one whole scripted session (measure_session.sh: the three
# pages, colour, two answers, leave) sends to the terminal stay within the
# bounds of each terminal type. For a scripted session they are the same on
# every run. And "Program interrupted" goes out once: printed after the
# alternate screen is left, never painted on it just before.
# Usage: tmux_bytes_test.sh path/to/chooser
set -u

chooser=${1:?usage: $0 path/to/chooser}
here=$(cd "$(dirname "$0")" && pwd)
command -v tmux >/dev/null 2>&1 || { echo "SKIP: tmux is not installed (Debian: tmux)"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Terminal type and the most bytes its session may send.
limits=(tmux-256color:20000 xterm-256color:11000 screen:20000)

measured=0
failures=0
for pair in "${limits[@]}"; do
  term=${pair%%:*}
  limit=${pair#*:}
  if ! infocmp "$term" >/dev/null 2>&1; then
    echo "no terminfo entry for $term: left out"
    continue
  fi
  out=$("$here/measure_session.sh" "$chooser" "$term" "$work/bytes" 2>&1)
  bytes=$(sed -n 's/^bytes sent to the terminal: //p' <<<"$out")
  if [[ -z $bytes ]]; then
    echo "FAIL: TERM=$term: no measurement"
    echo "$out"
    failures=$((failures + 1))
    continue
  fi
  measured=$((measured + 1))
  if ((bytes > limit)); then
    echo "FAIL: TERM=$term: $bytes bytes for the session, at most $limit allowed"
    failures=$((failures + 1))
  else
    echo "TERM=$term: $bytes bytes (at most $limit)"
  fi
  closing=$(grep -o "Program interrupted" "$work/bytes" | wc -l)
  if ((closing != 1)); then
    echo "FAIL: TERM=$term: \"Program interrupted\" sent $closing times"
    failures=$((failures + 1))
  fi
done
((failures == 0)) || exit 1
((measured > 0)) || { echo "no terminal type to measure: skipped"; exit 77; }
echo "PASS"
