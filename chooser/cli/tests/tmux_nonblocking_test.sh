#!/usr/bin/env bash
# A terminal left non-blocking (O_NONBLOCK on the open file that the shell
# and its programs share) must not end the chooser: set by an earlier
# program before the chooser starts, or by another one while it waits at a
# question, the chooser must still run a whole consultation to its end, with
# status 0. However it ends, a signal included, the flag must be as the
# other program set it. Driven through a private tmux server, one 80x25
# session per case.
# Usage: tmux_nonblocking_test.sh path/to/chooser path/to/stdin_nonblocking
set -u

chooser=${1:?usage: $0 path/to/chooser path/to/stdin_nonblocking}
flag_tool=${2:?usage: $0 path/to/chooser path/to/stdin_nonblocking}
socket="chooser-nonblocking-$$"
session=""
# shellcheck source-path=SCRIPTDIR source=../../../testing/tmux_harness.sh
. "$(dirname "$0")/../../../testing/tmux_harness.sh"
# shellcheck source-path=SCRIPTDIR source=tmux_consultation.sh
. "$(dirname "$0")/tmux_consultation.sh"

tool=$(printf %q "$flag_tool")
show=", standard input \$($tool show)"

# Name, when the flag is set, how the run ends (a whole consultation, or a
# signal at the first question), and the status.
cases=(
  "before before consultation 0"
  "during during consultation 0"
  "quit before QUIT 131"
  "term before TERM 143"
)

for entry in "${cases[@]}"; do
  read -r name when _ <<<"$entry"
  if [[ $when == before ]]; then
    start_chooser "$name" screen "$tool set" "" "$show"
  else
    # A program in the background, sharing the terminal, sets the flag
    # once it is told to, and says so in NAME.set (a background job reads
    # /dev/null unless told otherwise, hence the terminal through
    # descriptor 3).
    start_chooser "$name" screen \
      "exec 3<&0; { $tool set-at $name.go <&3 && touch $name.set; } & exec 3<&-" "" "$show"
  fi
done

for entry in "${cases[@]}"; do
  read -r name when end status <<<"$entry"
  session=$name
  to_first_question 10
  if [[ $when == during ]]; then
    touch "$work/$name.go"
    for ((i = 0; i < 200; i++)); do
      [[ -e $work/$name.set ]] && break
      sleep 0.05
    done
    [[ -e $work/$name.set ]] || fail "the flag was not set"
  fi
  if [[ $end == consultation ]]; then
    finish_consultation 10
  else
    kill -s "$end" "$(chooser_pid)"
  fi
  wait_for "exit status $status, terminal modes same, standard input non-blocking"
done
echo "PASS"
