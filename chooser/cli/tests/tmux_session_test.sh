#!/usr/bin/env bash
# A whole chooser run in a real terminal: the three pages, colour, one
# consultation to "polygonal", a restart to "polynomial trend surface", and
# leaving. Driven through a private tmux server with a fixed 80x25 window.
# Usage: tmux_session_test.sh path/to/chooser
set -u

chooser=${1:?usage: $0 path/to/chooser}
socket="chooser-test-$$"
session=chooser
# shellcheck source-path=SCRIPTDIR source=../../../testing/tmux_harness.sh
. "$(dirname "$0")/../../../testing/tmux_harness.sh"

# The text of one screen row (0-based), as captured.
row() { screen | sed -n "$(($1 + 1))p"; }

# Waits until one screen row holds the text, at most 10 seconds: a screen
# may still be drawing when the first of its texts shows.
expect_row() {
  local i
  for ((i = 0; i < 200; i++)); do
    [[ $(row "$1") == *"$2"* ]] && return 0
    sleep 0.05
  done
  fail "row $1 is '$(row "$1")', expected it to contain '$2'"
}

# The shell around chooser keeps the pane alive and shows the exit status.
tm new-session -d -s "$session" -x 80 -y 25 \
  "env $locale_env TERM=screen $(printf %q "$chooser"); echo \"exit status \$?\"; sleep 60" ||
  { echo "cannot start tmux"; exit 1; }

wait_for "What Is Quarlo ?"
expect_row 22 "Press <ENTER> To Continue"
tm send-keys -t "$session" Enter
wait_for "Distribution Notice"
tm send-keys -t "$session" Enter
wait_for "DISCLAIMER:"
expect_row 3 "DISCLAIMER:"
tm send-keys -t "$session" Enter
wait_for "Your Selection ="
expect_row 8 "Select Either Monochrome or Color Monitor (C/M)"

tm send-keys -t "$session" c
wait_for "Will the grid be used for reserve calculations ? "
expect_row 1 "Quarlo - Version 1.6"
expect_row 5 "Answer the questions (y/n) to obtain a gridding algorithm recommendation"
expect_row 7 "Questions and Answers"
expect_row 14 "Explanations"
expect_row 15 "Some gridding algorithms will chop off the highest and lowest values"
# Colour: blue on light grey banner, blue Questions and Answers window,
# green Explanations window.
attrs() { tm capture-pane -e -p -t "$session" | sed -n "$(($1 + 1))p"; }
[[ $(attrs 2) == *$'\e[34m\e[47m'* ]] || fail "banner colours: $(attrs 2 | cat -v)"
[[ $(attrs 8) == *$'\e[44m'* ]] || fail "Questions and Answers colours: $(attrs 8 | cat -v)"
[[ $(attrs 15) == *$'\e[42m'* ]] || fail "Explanations colours: $(attrs 15 | cat -v)"

tm send-keys -t "$session" y
wait_for "Is the data subject to large errors ? "
expect_row 8 "Will the grid be used for reserve calculations ? y"
tm send-keys -t "$session" n
wait_for "We suggest you use the polygonal gridding algorithm"
expect_row 8 " Conclusion:"
expect_row 15 " Reasoning :"
expect_row 22 " 4). The data is in linear lines."
expect_row 5 "Press 'R' To Re-start The Program, Any Other Key To Exit"

tm send-keys -t "$session" r
wait_for "Will the grid be used for reserve calculations ? "
expect_row 5 "Answer the questions (y/n)"
tm send-keys -t "$session" n
wait_for "Is the data cyclic (repeating) ? "
tm send-keys -t "$session" n
wait_for "Is there a regional trend to the data ? "
tm send-keys -t "$session" y
wait_for "We suggest you use the polynomial trend surface gridding algorithm"
expect_row 16 " 1). The data will not be used for reserve calcuations."

tm send-keys -t "$session" x
wait_for "exit status 0"
expect_row 1 "Program interrupted"
others=$(screen | sed -e '2d' -e '/^exit status 0$/d' | tr -d ' \n')
[[ -z $others ]] || fail "the screen should be blank but for the message"
echo "PASS"
