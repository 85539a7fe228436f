#!/usr/bin/env bash
# `chooser FILE` in a real terminal on a synthetic line survey: the same
# questions, with what the data say below each explanation; the answers
# typed, not the data, decide the recommendation. A file that cannot be
# read ends the program before the screen is taken.
# Usage: tmux_data_consultation_test.sh path/to/chooser path/to/make_synthetic.py
set -u

chooser=${1:?usage: $0 path/to/chooser path/to/make_synthetic.py}
generator=${2:?usage: $0 path/to/chooser path/to/make_synthetic.py}
socket="chooser-data-test-$$"
session=chooser
# shellcheck source-path=SCRIPTDIR source=../../../testing/tmux_harness.sh
. "$(dirname "$0")/../../../testing/tmux_harness.sh"

data="$tmux_dir/sets"
/usr/bin/python3 "$generator" "$data" --only lines_parallel >/dev/null 2>&1 || {
  echo "SKIP: the synthetic sets need /usr/bin/python3 with numpy (Debian: python3-numpy)"
  exit 77
}

row() { screen | sed -n "$(($1 + 1))p"; }

# The shell around chooser keeps the pane alive and shows the exit status.
start() {
  tm new-session -d -s "$session" -x 80 -y 25 \
    "env $locale_env TERM=screen $(printf %q "$chooser") $(printf %q "$1"); echo \"exit status \$?\"; sleep 60" ||
    { echo "cannot start tmux"; exit 1; }
}

start "$data/lines_parallel.xyz"
wait_for "What Is Quarlo ?"
tm send-keys -t "$session" Enter
wait_for "Distribution Notice"
tm send-keys -t "$session" Enter
wait_for "DISCLAIMER:"
tm send-keys -t "$session" Enter
wait_for "Your Selection ="
tm send-keys -t "$session" c
wait_for "Will the grid be used for reserve calculations ? "
# The reserve question is about intent: nothing of the data below it.
[[ -z $(row 18 | tr -d ' │║') ]] || fail "a note below the reserve question: '$(row 18)'"

name="answers against the data"
for question in "Is the data cyclic (repeating) ? " "Is there a regional trend to the data ? " \
  "Is the data subject to large errors ? "; do
  tm send-keys -t "$session" n
  wait_for "$question"
done
tm send-keys -t "$session" n
wait_for "Is the data arranged in lines such as seismic lines ? "
# Below the three lines of explanation, a gap, the suggested answer and the
# evidence, inside the window's frame.
wait_for "Your data suggest: yes."
[[ $(row 19) == *"Your data suggest: yes."* ]] || fail "suggestion on row 19: '$(row 19)'"
[[ $(row 20) == *"Lines: 100% of the points lie on 10 lines"* ]] || fail "evidence on row 20: '$(row 20)'"
[[ $(row 23) == *"└"* || $(row 23) == *"+"* || $(row 23) == *"-"* ]] || fail "the frame moved: '$(row 23)'"

# The data say yes; the user answers no: inverse distance, by rule 7.
tm send-keys -t "$session" n
wait_for "We suggest you use the inverse distance or triangular gridding algorithm"
tm send-keys -t "$session" x
wait_for "exit status 0"
tm kill-session -t "$session"

name="a file that cannot be read"
start "$tmux_dir/none.xyz"
wait_for "exit status 1"
# Joined where the terminal wrapped it.
tm capture-pane -p -J -t "$session" | grep -qF "chooser: $tmux_dir/none.xyz: cannot open: No such file or directory" ||
  fail "no message for the missing file"
screen | grep -qF "What Is Quarlo" && fail "the screen was taken for a missing file"
echo "PASS"
