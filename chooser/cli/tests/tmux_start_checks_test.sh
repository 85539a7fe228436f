#!/usr/bin/env bash
# What the chooser checks before it takes the screen: terminal types it cannot
# drive (unknown, no cursor addressing, hard-copy) and the terminal's size
# (the real one, whatever LINES and COLUMNS say; a terminal that reports none).
# A refused start says why on standard error, ends with status 1 and sends no
# control sequence at all; an accepted one shows the first page and leaves on
# Escape. Driven through a private tmux server.
# Usage: tmux_start_checks_test.sh path/to/chooser
set -u

chooser=${1:?usage: $0 path/to/chooser}
socket="chooser-start-$$"
session=""
# shellcheck source-path=SCRIPTDIR source=../../../testing/tmux_harness.sh
. "$(dirname "$0")/../../../testing/tmux_harness.sh"
command -v tic >/dev/null 2>&1 || { echo "SKIP: tic is not installed (Debian: ncurses-bin)"; exit 77; }

work=$(mktemp -d)
trap 'cleanup; rm -rf "$work"' EXIT

# Terminal descriptions of our own: one without cursor addressing, one that
# prints on paper (and could address the cursor).
cat >"$work/types.src" <<'EOF'
nocup-test|screen without cursor addressing,
	am, cols#80, lines#25,
	bel=^G, clear=\E[H\E[J, cr=\r, cud1=\n, home=\E[H, ind=\n,
hardcopy-test|printing terminal,
	am, hc, os, cols#80, lines#25,
	bel=^G, cr=\r, cud1=\n, cup=\E[%i%p1%d;%p2%dH, ind=\n,
EOF
tic -o "$work/terminfo" "$work/types.src" || { echo "cannot compile terminal types"; exit 1; }
own_types="TERMINFO=$work/terminfo"

# The screen with wrapped lines joined, for messages longer than a row.
joined() { tm capture-pane -p -J -t "$session"; }

cannot_drive='This program cannot drive the terminal type'
no_cup='": it cannot move the cursor.'
too_small='Terminal too small: 80x25 needed,'
unknown_size='Terminal size unknown: 80x25 needed (columns x rows), and the terminal reports no size;'

# name | window (columns x rows) | shell words before the start | environment | expected:
# "runs", or the message on standard error of a refused start.
cases=(
  "a known type|80x25||TERM=screen|runs"
  "an unknown type|80x25||TERM=no-such-terminal|$cannot_drive \"no-such-terminal\"."
  "dumb|80x25||TERM=dumb|$cannot_drive \"dumb$no_cup"
  "no cursor addressing|80x25||$own_types TERM=nocup-test|$cannot_drive \"nocup-test$no_cup"
  "hard-copy|80x25||$own_types TERM=hardcopy-test|$cannot_drive \"hardcopy-test$no_cup"
  "LINES and COLUMNS smaller than the terminal|80x25||LINES=20 COLUMNS=60|runs"
  "LINES alone smaller than the terminal|80x25||LINES=10|runs"
  "LINES and COLUMNS larger than a small terminal|60x20||LINES=25 COLUMNS=80|$too_small 60x20 found (columns x rows)."
  "a terminal that reports no size|80x25|stty rows 0 cols 0;||$unknown_size"
  "no size reported, LINES and COLUMNS give it|80x25|stty rows 0 cols 0;|LINES=25 COLUMNS=80|runs"
  "no size reported, LINES and COLUMNS too small|80x25|stty rows 0 cols 0;|LINES=20 COLUMNS=60|$too_small 60x20 found (columns x rows)."
)

n=0
for entry in "${cases[@]}"; do
  IFS='|' read -r name window before environment expected <<<"$entry"
  n=$((n + 1))
  session="start$n"
  out="$work/$session.out"
  # The pane waits for a first Enter, so that its output is recorded from
  # before the start; the shell around chooser then shows the exit status.
  tm new-session -d -s "$session" -x "${window%x*}" -y "${window#*x}" \
    "read -r _; $before env $locale_env TERM=screen $environment $(printf %q "$chooser"); \
     echo \"exit status \$?\"; sleep 60" || fail "cannot start tmux"
  tm pipe-pane -o -t "$session" "cat > $(printf %q "$out")"
  tm send-keys -t "$session" Enter
  if [[ $expected == runs ]]; then
    wait_for_any "What Is Quarlo ?" "exit status"
    [[ $found == "What Is Quarlo ?" ]] || fail "$name: the program did not start"
    tm send-keys -t "$session" Escape
    wait_for_any "exit status 0"
  else
    wait_for_any "exit status"
    screen | grep -qxF "exit status 1" || fail "$name: exit status is not 1"
    joined | grep -qF -- "$expected" || fail "$name: no message '$expected'"
    sleep 0.2  # the recorder catches up
    grep -q $'\e' "$out" && fail "$name: control sequences were sent before the refusal"
  fi
  # The session stays until the server goes at exit: killing the last one
  # would take the server down while the next case starts it again.
done
echo "PASS"
