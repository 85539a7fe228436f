#!/usr/bin/env bash
# The screen printed again after the chooser leaves the alternate screen: in
# the locale's character set (plain ASCII in the C locale, where the screen
# itself used the terminal's line drawing), and clipped to the width of the
# terminal as it is at the end (after a narrowing, no wrapped frame). A user
# break at the first question leaves the windows on the screen, so the whole
# frame is printed again. Driven through a private tmux server.
# Usage: tmux_final_text_test.sh path/to/chooser
set -u

chooser=${1:?usage: $0 path/to/chooser}
socket="chooser-final-$$"
session=""
# shellcheck source-path=SCRIPTDIR source=../../../testing/tmux_harness.sh
. "$(dirname "$0")/../../../testing/tmux_harness.sh"

# The text repeated n times.
repeat() {
  local i out=""
  for ((i = 0; i < $2; i++)); do out+=$1; done
  printf '%s' "$out"
}

# name | locale | width at the end | the frame's top-left corner, horizontal
# line, top-right corner (when not clipped), bottom-left corner
cases=(
  "C locale|LANG=C LC_ALL=C|80|+|-|+|+"
  "UTF-8, narrowed|$locale_env|60|┌|─||└"
)

n=0
for entry in "${cases[@]}"; do
  IFS='|' read -r name locale width top_left line top_right bottom_left <<<"$entry"
  n=$((n + 1))
  session="final$n"
  [[ -n $locale ]] || { echo "no UTF-8 locale: '$name' skipped"; continue; }
  tm new-session -d -s "$session" -x 80 -y 25 \
    "env $locale TERM=screen $(printf %q "$chooser"); echo \"exit status \$?\"; sleep 60" ||
    fail "cannot start tmux"
  for page in "Distribution Notice" "DISCLAIMER:" "Your Selection ="; do
    wait_for "Press <ENTER> To Continue"
    tm send-keys -t "$session" Enter
    wait_for "$page"
  done
  tm send-keys -t "$session" c
  wait_for "Will the grid be used for reserve calculations ? "
  if ((width != 80)); then
    tm resize-window -t "$session" -x "$width" -y 25
    sleep 0.5
  fi
  tm send-keys -t "$session" C-c
  wait_for "exit status 130"

  # The pane's whole text, its scrolled-off lines included; wrapped lines
  # stay apart, as they show.
  text=$(tm capture-pane -p -S -200 -t "$session")
  top=$(printf '%s\n' "$text" | grep -nxF -- "$top_left$(repeat "$line" $((width - 1 - ${#top_right})))$top_right" |
    head -n 1 | cut -d: -f1)
  [[ -n $top ]] || fail "$name: no top row of the frame, $width columns wide"
  bottom=$(printf '%s\n' "$text" | grep -nF -- "$bottom_left$(repeat "$line" 5)" | tail -n 1 | cut -d: -f1)
  [[ -n $bottom ]] || fail "$name: no bottom row of the frame"
  ((bottom - top == 24)) || fail "$name: the frame spans $((bottom - top + 1)) rows, not 25"
  printf '%s\n' "$text" | grep -qF "Will the grid be used for reserve calculations ?" ||
    fail "$name: the question is not printed again"
  if [[ $locale == *LANG=C\ * ]]; then
    printf '%s\n' "$text" | LC_ALL=C grep -q $'[\x80-\xff]' &&
      fail "$name: characters outside ASCII printed in the C locale"
  fi
  # The session stays until the server goes at exit: killing the last one
  # would take the server down while the next case starts it again.
done
echo "PASS"
