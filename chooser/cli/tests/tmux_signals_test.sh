#!/usr/bin/env bash
# Every signal that ends the chooser leaves the terminal as it was found:
# the chooser, waiting at its first question in a real terminal, is sent
# each signal of the table (those whose default action ends a process,
# SIGKILL aside, which no program can catch; of the real-time ones the
# first and the last); the terminal modes must come back, the alternate
# screen go off, the cursor show, the attributes be reset, and the process
# end with the signal's own status (SIGINT, SIGTERM and SIGHUP end it
# through the console, as they always have). Driven through a private tmux
# server, one 80x25 session per signal.
# Usage: tmux_signals_test.sh path/to/chooser
set -u

chooser=${1:?usage: $0 path/to/chooser}
socket="chooser-signals-$$"
session=""
# shellcheck source-path=SCRIPTDIR source=../../../testing/tmux_harness.sh
. "$(dirname "$0")/../../../testing/tmux_harness.sh"
# shellcheck source-path=SCRIPTDIR source=tmux_consultation.sh
. "$(dirname "$0")/tmux_consultation.sh"

# Signal and the exit status the shell sees.
cases=(
  "INT 130" "TERM 143" "HUP 129"
  "QUIT 131" "ABRT 134" "USR1 138" "USR2 140" "ALRM 142" "PIPE 141"
  "VTALRM 154" "PROF 155" "XCPU 152" "XFSZ 153" "IO 157" "PWR 158" "STKFLT 144"
  "RTMIN 162" "RTMAX 192"
  "SEGV 139" "BUS 135" "FPE 136" "ILL 132" "TRAP 133" "SYS 159"
)

# All sessions first, so that the chooser runs start side by side.
for entry in "${cases[@]}"; do
  read -r name _ <<<"$entry"
  start_chooser "$name" xterm-256color
done
for entry in "${cases[@]}"; do
  read -r name _ <<<"$entry"
  session=$name
  to_first_question 20
  kill -s "$name" "$(chooser_pid)"
done
for entry in "${cases[@]}"; do
  read -r name status <<<"$entry"
  session=$name
  expect_terminal_back "$status"
done
echo "PASS"
