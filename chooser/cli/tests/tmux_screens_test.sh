#!/usr/bin/env bash
# Every screen of scripted chooser runs, under several terminal types,
# against the screens recorded in screens/: the characters and attributes of
# every cell (as screen_cells.awk writes them), the cursor, and what stays on
# the terminal after the end. The terminal face may send whatever bytes it
# likes as long as the terminal ends up showing these screens.
# Usage: tmux_screens_test.sh path/to/chooser [--record]
#   --record writes the screens of this chooser into screens/ instead of
#   comparing, under the first terminal type of each kind.
# The runs are read through a name reference in run_screens.
# shellcheck disable=SC2034
set -u

chooser=${1:?usage: $0 path/to/chooser [--record]}
record=${2:-}
here=$(cd "$(dirname "$0")" && pwd)
recorded="$here/screens"
socket="chooser-screens-$$"
session=screens
# shellcheck source-path=SCRIPTDIR source=../../../testing/tmux_harness.sh
. "$here/../../../testing/tmux_harness.sh"

[[ -n $locale_env ]] || { echo "no C.UTF-8 locale, the screens are recorded in one: skipped"; exit 77; }

# The runs: steps of "key|text the screen shows once the key is taken". The
# first step has no key: the screen the program starts with. Each step ends
# where the program waits for the next key, or after its end. A step marked
# with a leading "." is only driven: its screen is one that another run
# records already. The key "resize" narrows the terminal and widens it
# again, so that the screen is drawn again whole (down to the bottom row of
# the frame, which the narrowed terminal lost).
colour_run=(
  "|What Is Quarlo ?"
  "Enter|Distribution Notice"
  "Enter|DISCLAIMER:"
  "Enter|Your Selection ="
  "c|Will the grid be used for reserve calculations ? "
  "y|Is the data subject to large errors ? "
  "resize|└──────────────────────────────────────────────────────────────────────────────┘"
  "n| 4). The data is in linear lines."
  "x|exit status 0"
)
# Monochrome attributes, a restart, an invalid answer (the bell, then the
# restart prompt) and leaving from there.
mono_run=(
  ".|What Is Quarlo ?"
  ".Enter|Distribution Notice"
  ".Enter|DISCLAIMER:"
  ".Enter|Your Selection ="
  "m|Will the grid be used for reserve calculations ? "
  "y|Is the data subject to large errors ? "
  "n| 4). The data is in linear lines."
  "r|Will the grid be used for reserve calculations ? "
  "q|Press 'R' To Re-start"
  "Enter|exit status 0"
)
# Leaving after a conclusion.
leave_run=(
  ".|What Is Quarlo ?"
  ".Enter|Distribution Notice"
  ".Enter|DISCLAIMER:"
  ".Enter|Your Selection ="
  ".c|Will the grid be used for reserve calculations ? "
  ".y|Is the data subject to large errors ? "
  ".n| 4). The data is in linear lines."
  "x|exit status 0"
)
# A user break at a question: the windows stay.
break_run=(
  ".|What Is Quarlo ?"
  ".Enter|Distribution Notice"
  ".Enter|DISCLAIMER:"
  ".Enter|Your Selection ="
  ".c|Will the grid be used for reserve calculations ? "
  "C-c|exit status 130"
)

# Terminal types, the kind of screens each is held to, and its runs: the
# colour types show the same cells; a monochrome one shows its own
# attributes; one without a screen of its own for full-screen programs keeps
# the last screen at the end instead of having its text printed again.
terminals=(
  "tmux-256color colour colour mono break"
  "xterm-256color colour colour mono break"
  "screen colour colour mono break"
  "xterm-mono monochrome colour mono"
  "linux colour-no-alternate-screen leave break"
)

work=$(mktemp -d)
trap 'cleanup; rm -rf "$work"' EXIT

# The screen with attributes, and the cursor: position and whether it shows.
capture() {
  tm capture-pane -p -e -t "$session" | awk -f "$here/../../../testing/screen_cells.awk"
  tm display-message -p -t "$session" 'cursor #{cursor_x},#{cursor_y} shown #{cursor_flag}'
}

# Waits for the text, then until the screen stays the same over three looks.
settled_capture() {
  local text=$1 i last="" now same=0
  for ((i = 0; i < 200; i++)); do
    tm capture-pane -p -t "$session" | grep -qF -- "$text" && break
    sleep 0.05
  done
  ((i < 200)) || fail "timed out waiting for: $text" >&2
  for ((i = 0; i < 100 && same < 2; i++)); do
    sleep 0.1
    now=$(capture)
    if [[ $now == "$last" ]]; then ((same++)); else same=0; fi
    last=$now
  done
  printf '%s\n' "$last"
}

# Runs one scripted run under a terminal type; prints its screens. What
# chooser writes to standard error is kept apart and told afterwards: the
# sanitizer build reports a leak of the terminal library at exit on
# 256-colour terminals, which must not turn the exit status shown here.
run_screens() {
  local name=$1 term=$2 step key text
  local -n steps="${name}_run"
  : >"$work/stderr"
  tm new-session -d -s "$session" -x 80 -y 25 \
    "env $locale_env TERM=$term LSAN_OPTIONS=exitcode=0 $(printf %q "$chooser") 2>$work/stderr; echo \"exit status \$?\"; sleep 60" ||
    fail "cannot start tmux"
  for step in "${steps[@]}"; do
    key=${step%%|*}
    text=${step#*|}
    if [[ $key == resize ]]; then
      tm resize-window -t "$session" -x 70 -y 20
      sleep 0.3
      tm resize-window -t "$session" -x 80 -y 25
    elif [[ -n ${key#.} ]]; then
      tm send-keys -t "$session" "${key#.}"
    fi
    if [[ $key == .* ]]; then
      settled_capture "$text" >/dev/null
    else
      echo "== after '${key:-start}'"
      settled_capture "$text"
    fi
  done
  tm kill-session -t "$session"
  if [[ -s $work/stderr ]]; then
    echo "note: $name run, TERM=$term: chooser wrote to standard error:" >&2
    head -n 5 "$work/stderr" >&2
  fi
}

version=$(tmux -V)
failures=0
declare -A recorded_kind=()
for entry in "${terminals[@]}"; do
  read -r term kind runs <<<"$entry"
  if ! infocmp "$term" >/dev/null 2>&1; then
    echo "no terminfo entry for $term: left out"
    continue
  fi
  dir="$recorded/$kind-terminal"
  if [[ $record == --record ]]; then
    [[ -n ${recorded_kind[$kind]:-} ]] && continue
    recorded_kind[$kind]=yes
    mkdir -p "$dir"
    for name in $runs; do
      { echo "# $version, TERM=$term"; run_screens "$name" "$term"; } >"$dir/$name.txt"
    done
    echo "recorded in ${dir#"$here/"}"
    continue
  fi
  for name in $runs; do
    expected="$dir/$name.txt"
    # Another tmux may show some cells otherwise (the colour of a cleared
    # cell, say).
    if [[ $(head -n 1 "$expected") != "# $version,"* ]]; then
      echo "screens recorded with another tmux than $version: skipped"
      exit 77
    fi
    run_screens "$name" "$term" >"$work/screens"
    tail -n +2 "$expected" >"$work/expected"
    if ! diff -u "$work/expected" "$work/screens" >"$work/diff"; then
      echo "FAIL: $name run, TERM=$term: screens differ from ${expected#"$here/"}"
      head -n 40 "$work/diff"
      failures=$((failures + 1))
    fi
  done
done
[[ $record == --record ]] && exit 0
((failures == 0)) || exit 1
echo "PASS"
