# shellcheck shell=bash
# The sourcing script sets chooser; tm, screen, fail and locale_env come
# from tmux_harness.sh.
# shellcheck disable=SC2154
# Steps shared by the tmux tests that take the chooser through a run,
# sourced after tmux_harness.sh: a scratch directory removed at exit, the
# chooser started in a pane of its own that reports how it ended, waiting
# for a text, the way to the first question, and the rest of a consultation.

work=$(mktemp -d "${TMPDIR:-/tmp}/chooser-tmux-XXXXXX")
trap 'cleanup; rm -rf "$work"' EXIT

# start_chooser NAME TERM [BEFORE] [WRAPPER] [AFTER]: a new 80x25 session
# NAME, current, in the scratch directory, with no core files. The shell
# there runs BEFORE, notes the terminal modes, runs the chooser with TERM
# (through the WRAPPER command words, if given), its process id in
# NAME.pid, then prints "exit status N, terminal modes same" (or
# "changed") followed by what AFTER prints, and keeps the pane open.
start_chooser() {
  session=$1
  local term=$2 before=${3:-:} wrapper=${4:-} after=${5:-}
  tm new-session -d -s "$session" -x 80 -y 25 -c "$work" \
    "ulimit -c 0; $before; saved=\$(stty -g); \
     env $locale_env TERM=$term sh -c 'echo \$\$ > $session.pid; exec \"\$@\"' sh \
       $wrapper $(printf %q "$chooser"); st=\$?; \
     [ \"\$(stty -g)\" = \"\$saved\" ] && m=same || m=changed; \
     echo \"exit status \$st, terminal modes \$m$after\"; sleep 60" ||
    fail "cannot start tmux"
}

# The process id of the chooser of the current session.
chooser_pid() {
  local i
  for ((i = 0; i < 200; i++)); do
    [[ -s $work/$session.pid ]] && { cat "$work/$session.pid"; return 0; }
    sleep 0.05
  done
  fail "no process id"
}

# From the first introduction page to the first question, in colour; $1 is
# the wait for each screen in seconds.
to_first_question() {
  local limit=${1:-10}
  wait_for "What Is Quarlo ?" "$limit"
  tm send-keys -t "$session" Enter
  wait_for "Distribution Notice" "$limit"
  tm send-keys -t "$session" Enter
  wait_for "DISCLAIMER:" "$limit"
  tm send-keys -t "$session" Enter
  wait_for "Your Selection =" "$limit"
  tm send-keys -t "$session" c
  wait_for "Will the grid be used for reserve calculations ? " "$limit"
}

# From the first question to "polygonal", and out at the restart prompt.
finish_consultation() {
  local limit=${1:-10}
  tm send-keys -t "$session" y
  wait_for "Is the data subject to large errors ? " "$limit"
  tm send-keys -t "$session" n
  wait_for "We suggest you use the polygonal gridding algorithm" "$limit"
  wait_for "Press 'R' To Re-start The Program, Any Other Key To Exit" "$limit"
  tm send-keys -t "$session" x
}

# Fails unless the terminal of the current session is back as it was found:
# modes as noted, the alternate screen off, the cursor visible and the
# closing line written without attributes. $1 is the status expected.
expect_terminal_back() {
  wait_for "exit status $1, terminal modes same" 20
  [[ $(tm display-message -p -t "$session" '#{alternate_on}') == 0 ]] ||
    fail "the alternate screen is still on"
  [[ $(tm display-message -p -t "$session" '#{cursor_flag}') == 1 ]] || fail "the cursor is hidden"
  local closing
  closing=$(tm capture-pane -e -p -t "$session" | grep -F "exit status $1")
  [[ $closing != *$'\e['* ]] || fail "attributes still set: $(cat -v <<<"$closing")"
}
