#!/usr/bin/env bash
# The chooser under a storm of keys and a resize, in a real terminal: several
# thousand random keys typed at an introduction page and at the monitor
# question (some while the screen is being drawn, so the type-ahead buffer
# overflows), control keys among them, then a consultation during which the
# terminal is resized larger, smaller and back. The program must keep
# answering, finish the consultation, and leave the terminal as it found it.
# Driven through a private tmux server with an 80x25 window.
# Usage: tmux_storm_test.sh path/to/chooser
set -u

chooser=${1:?usage: $0 path/to/chooser}
socket="chooser-storm-$$"
session=storm
# shellcheck source-path=SCRIPTDIR source=../../../testing/tmux_harness.sh
. "$(dirname "$0")/../../../testing/tmux_harness.sh"

# Sends a key until the screen shows the text: the bell throws away keys that
# are still pending, so a key sent right after a storm may be lost.
press_until() {
  local key=$1 text=$2 _
  for _ in 1 2 3 4 5; do
    tm send-keys -t "$session" "$key"
    appears "$text" 3 && return 0
  done
  fail "no '$text' after pressing $key"
}

# Printable keys (no Escape, Enter or control keys); the second set lacks
# C and M, the answers to the monitor question.
all_keys='A-Za-z0-9 .,:!?()+=_-'
no_monitor_keys='ABD-LN-Zabd-ln-z0-9 .,:!?()+=_-'

# n random keys of the set $2 (default all_keys), in chunks.
storm() {
  local n=$1 set=${2:-$all_keys} chunk
  while ((n > 0)); do
    chunk=$(LC_ALL=C tr -dc "$set" </dev/urandom | head -c 400)
    tm send-keys -t "$session" -l -- "$chunk"
    n=$((n - 400))
  done
}

# The shell around chooser keeps the pane alive, shows the exit status and
# whether the terminal modes came back as they were.
tm new-session -d -s "$session" -x 80 -y 25 \
  "saved=\$(stty -g); env $locale_env TERM=screen $(printf %q "$chooser"); st=\$?; \
   [ \"\$(stty -g)\" = \"\$saved\" ] && m=same || m=changed; \
   echo \"exit status \$st, terminal modes \$m\"; sleep 60" ||
  { echo "cannot start tmux"; exit 1; }

appears "What Is Quarlo ?" || fail "no first page"
appears "Press <ENTER> To Continue" || fail "no prompt on the first page"

# A storm into the line read of the first page, with backspaces among it.
storm 3000
for ((i = 0; i < 50; i++)); do tm send-keys -t "$session" BSpace; done
storm 1000
sleep 1
press_until Enter "Distribution Notice"
# Type-ahead overflow: with the program stopped, an Enter and a storm wait
# in the terminal. Once it goes on, the Enter ends the page and the storm
# meets the drawing of the next one: the type-ahead buffer fills, the bell
# rings and the keys pending are dropped. The next page must still answer.
appears "DISCLAIMER:" 1 && fail "the third page came before its Enter"
shell_pid=$(tm display-message -p -t "$session" '#{pane_pid}')
chooser_pid=$(pgrep -P "$shell_pid" | head -n 1)
[[ -n $chooser_pid ]] || fail "chooser process not found"
kill -STOP "$chooser_pid"
tm send-keys -t "$session" Enter
storm 3000
sleep 0.5
kill -CONT "$chooser_pid"
appears "DISCLAIMER:" || fail "no third page after the overflow"
# Keys typed while a page is drawn; they may reach the monitor question,
# so they are no answers to it, and an Enter there only rings the bell.
tm send-keys -t "$session" Enter
storm 2000 "$no_monitor_keys"
sleep 1
press_until Enter "Your Selection ="

# At the monitor question every key but C or M rings the bell and asks again:
# random keys without those letters, cursor and function keys, Ctrl-S (a
# pause that the next key ends) and Ctrl-P (printer echo on and off).
for ((round = 0; round < 5; round++)); do
  storm 400 "$no_monitor_keys"
  tm send-keys -t "$session" Up Down Left Right F1 F5 F10 PageUp PageDown Home End IC DC
  tm send-keys -t "$session" C-s x C-p C-p
done
sleep 1
appears "Your Selection =" 5 || fail "the monitor question went away during the storm"
press_until c "Will the grid be used for reserve calculations ? "

# A resize during the consultation: larger, smaller than the screen, back.
tm resize-window -t "$session" -x 100 -y 30
sleep 0.5
tm resize-window -t "$session" -x 60 -y 20
sleep 0.5
tm resize-window -t "$session" -x 80 -y 25
sleep 0.5
appears "Will the grid be used for reserve calculations ? " 5 ||
  fail "the question is not shown again after the resize"
screen | sed -n 8p | grep -qF "Questions and Answers" || fail "window 4 is not redrawn"

tm send-keys -t "$session" y
appears "Is the data subject to large errors ? " || fail "no second question after the resize"
tm send-keys -t "$session" n
appears "We suggest you use the polygonal gridding algorithm" || fail "no recommendation"
appears "Press 'R' To Re-start The Program, Any Other Key To Exit" || fail "no restart prompt"

tm send-keys -t "$session" x
appears "exit status 0, terminal modes same" || fail "the program did not end cleanly"
[[ $(tm display-message -p -t "$session" '#{alternate_on}') == 0 ]] ||
  fail "the alternate screen is still on"
[[ $(tm display-message -p -t "$session" '#{cursor_flag}') == 1 ]] || fail "the cursor is hidden"
echo "PASS"
