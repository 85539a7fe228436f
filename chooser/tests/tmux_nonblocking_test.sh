#!/usr/bin/env bash
# A terminal left non-blocking (O_NONBLOCK on the open file that the shell
# and its programs share) must not end the chooser: set by an earlier
# program before the chooser starts, or by another one while it waits at a
# question, the chooser must still run a whole consultation to its end, with
# status 0, and leave the flag as the other program set it. Driven through a
# private tmux server, one 80x25 session per case.
# Usage: tmux_nonblocking_test.sh path/to/chooser path/to/stdin_nonblocking
set -u

chooser=${1:?usage: $0 path/to/chooser path/to/stdin_nonblocking}
flag_tool=${2:?usage: $0 path/to/chooser path/to/stdin_nonblocking}
socket="chooser-nonblocking-$$"
session=""
# shellcheck source-path=SCRIPTDIR source=tmux_harness.sh
. "$(dirname "$0")/tmux_harness.sh"
# shellcheck source-path=SCRIPTDIR source=tmux_consultation.sh
. "$(dirname "$0")/tmux_consultation.sh"

tool=$(printf %q "$flag_tool")
show=", standard input \$($tool show)"

# before: the flag is set before the chooser starts.
start_chooser before screen "$tool set" "" "$show"
# during: a program in the background, sharing the terminal, sets it once
# the first question is on the screen, and says so in during.set (a
# background job reads /dev/null unless told otherwise, hence the terminal
# through descriptor 3).
start_chooser during screen \
  "exec 3<&0; { $tool set-at during.go <&3 && touch during.set; } & exec 3<&-"

for session in before during; do
  to_first_question 10
  if [[ $session == during ]]; then
    touch "$work/during.go"
    for ((i = 0; i < 200; i++)); do
      [[ -e $work/during.set ]] && break
      sleep 0.05
    done
    [[ -e $work/during.set ]] || fail "the flag was not set"
  fi
  finish_consultation 10
  wait_for "exit status 0, terminal modes same"
done
session=before
wait_for "exit status 0, terminal modes same, standard input non-blocking"
echo "PASS"
