#!/usr/bin/env bash
# The terminal face for real: the console demo in a private tmux server with
# an 80x25 window, checked through capture-pane. Also the too-small terminal,
# a resize, the user break, SIGTERM, a console error and the run without a
# terminal.
# Usage: tmux_demo_test.sh path/to/console_demo
set -u

demo=${1:?usage: $0 path/to/console_demo}
socket="console-demo-$$"
session=""
# shellcheck source-path=SCRIPTDIR source=../../../testing/tmux_harness.sh
. "$(dirname "$0")/../../../testing/tmux_harness.sh"
# The demo's notes (its pid, the terminal settings before and after) go in
# the harness's scratch directory, removed with it at exit.
work=$tmux_dir

row() { screen | sed -n "$(($1 + 1))p"; }

# Starts the demo with arguments in a new session of the given size. The
# shell around it keeps the pane alive, shows the exit status and notes the
# terminal settings before and after.
start() {
  session=$1
  local cols=$2 rows=$3
  shift 3
  tm new-session -d -s "$session" -x "$cols" -y "$rows" \
    "stty -g > $work/$session.before; env $locale_env TERM=screen sh -c 'echo \$\$ > $work/$session.pid; exec $demo $*'; echo \"exit status \$?\"; stty -g > $work/$session.after; sleep 60" ||
    fail "cannot start tmux"
}

same_terminal_settings() {
  local i
  for ((i = 0; i < 100; i++)); do
    [[ -s $work/$session.after ]] && break
    sleep 0.05
  done
  cmp -s "$work/$session.before" "$work/$session.after" || fail "terminal settings not restored"
}

# --- the interactive demo ---------------------------------------------------
start main 80 25
wait_for "Press keys to see their codes"
[[ $(row 0) == "┌"*" Console demo "*"┐" ]] || fail "frame or title of window 1: $(row 0)"
[[ $(row 24) == "└"*"┘" ]] || fail "bottom of window 1: $(row 24)"
row 2 | grep -qF "Box ┌─┐│└┘ blocks ░▒▓█ letters çÿüé" || fail "code page 437 characters"
# Bright yellow on blue in the banner: colours and intensity reach the terminal.
tm capture-pane -p -e -t "$session" | sed -n 3p | grep -qE $'\e\\[[0-9;]*44m' ||
  fail "no blue background in the banner"

tm send-keys -t "$session" a Up F1
tm send-keys -t "$session" -l 'ç'
tm send-keys -t "$session" Escape
sleep 0.1
tm send-keys -t "$session" BSpace Tab
wait_for "61 00 48 00 3B 87 1B 08 09 "
# Ctrl-S reaches the console (no flow control; at a key read it is a key
# like any other); Ctrl-P is taken by the console (the printer echo).
tm send-keys -t "$session" C-s
wait_for "08 09 13 "
tm send-keys -t "$session" C-p Enter
wait_for "61 00 48 00 3B 87 1B 08 09 13 0D"

wait_for "Type a line:"
tm send-keys -t "$session" -l 'hellx'
tm send-keys -t "$session" BSpace
tm send-keys -t "$session" -l 'o wörld'
tm send-keys -t "$session" Enter
wait_for "You typed [hello wörld]"
tm send-keys -t "$session" q
wait_for "exit status 0"
[[ $(row 1) == "Program interrupted" ]] || fail "closing text not on row 1: '$(row 1)'"
screen | grep -qF "┌" && fail "windows left on the screen after the normal end"
same_terminal_settings

# --- user break: the windows stay, the closing text is written ----------------
start brk 80 25
wait_for "Press keys to see their codes"
tm send-keys -t "$session" C-c
wait_for "exit status 130"
screen | grep -qF "│ │Program interrupted" || fail "closing text of the user break"
screen | grep -qF "───Keys───" || fail "windows gone after the user break"
same_terminal_settings

# --- SIGTERM while waiting for a key -----------------------------------------
start term 80 25
wait_for "Press keys to see their codes"
kill -TERM "$(cat "$work/term.pid")"
wait_for "exit status 143"
same_terminal_settings

# --- a console error: the message on the bottom line, non-zero status --------
start err 80 25 --error
wait_for "exit status 1"
screen | grep -qF "Console error 1015" || fail "console error message"
same_terminal_settings

# --- too small a terminal ----------------------------------------------------
start small 60 20
wait_for "exit status 1"
screen | grep -qF "Terminal too small: 80x25 needed, 60x20 found" || fail "too-small message"

# --- a larger terminal, made smaller and larger again --------------------------
start big 100 30
wait_for "Press keys to see their codes"
[[ $(row 0) == "┌"*"┐" ]] || fail "screen not in the top-left corner"
row 25 | grep -q '[^ ]' && fail "text below row 24"
tm resize-window -t "$session" -x 70 -y 20
sleep 0.3
wait_for "Press keys to see their codes"
[[ $(row 0) == "┌"*"─" ]] || fail "clipped frame: $(row 0)"
tm resize-window -t "$session" -x 90 -y 28
for ((i = 0; i < 100; i++)); do
  [[ $(row 24) == "└"*"┘" ]] && break
  sleep 0.05
done
[[ $(row 24) == "└"*"┘" ]] || fail "not redrawn whole after growing: $(row 24)"
tm send-keys -t "$session" C-d
wait_for "[end of input]"

# --- a locale without the box characters: the terminal's line drawing -------
saved_locale_env=$locale_env
locale_env="LANG=C LC_ALL=C"
start ascii 80 25
wait_for "Press keys to see their codes"
[[ $(row 0) == [^\ ]*" Console demo "*[^\ ] ]] || fail "no frame in the C locale: $(row 0)"
row 2 | grep -qF "letters ????" || fail "letters outside the locale not shown as ?"
tm send-keys -t "$session" C-z
wait_for "[end of input]"
locale_env=$saved_locale_env

# --- no terminal -------------------------------------------------------------
session=""
out=$("$demo" </dev/null 2>&1)
status=$?
[[ $status -ne 0 ]] || fail "no terminal: status 0"
[[ $out == *"must both be a terminal"* ]] || fail "no terminal: message '$out'"

echo "PASS"
