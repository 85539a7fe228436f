#!/usr/bin/env bash
# A whole chooser run under valgrind in a real terminal, on the 256-colour
# terminal types (where ncurses sizes its colour-pair table as the pairs are
# set up): the pages, colour, one consultation to "polygonal", and out.
# valgrind must report no error at all, leaks included. Driven through a
# private tmux server, one 80x25 session per terminal type.
# Usage: tmux_valgrind_test.sh path/to/chooser [sanitized]
set -u

chooser=${1:?usage: $0 path/to/chooser [sanitized]}
if [[ ${2:-} == sanitized ]]; then
  echo "SKIP: a sanitizer build does not run under valgrind"
  exit 77
fi
command -v valgrind >/dev/null 2>&1 || { echo "SKIP: valgrind is not installed (Debian: valgrind)"; exit 77; }
socket="chooser-valgrind-$$"
session=""
# shellcheck source-path=SCRIPTDIR source=../../../testing/tmux_harness.sh
. "$(dirname "$0")/../../../testing/tmux_harness.sh"
# shellcheck source-path=SCRIPTDIR source=tmux_consultation.sh
. "$(dirname "$0")/tmux_consultation.sh"

terminal_types=(xterm-256color tmux-256color)
error_status=99

for term in "${terminal_types[@]}"; do
  start_chooser "$term" "$term" "" \
    "valgrind --error-exitcode=$error_status --leak-check=full --log-file=$term.log"
done
for term in "${terminal_types[@]}"; do
  session=$term
  to_first_question 60
  finish_consultation 60
done
for term in "${terminal_types[@]}"; do
  session=$term
  for ((i = 0; i < 1200; i++)); do
    screen | grep -qF "exit status " && break
    sleep 0.05
  done
  if ! screen | grep -qF "exit status 0, terminal modes same"; then
    echo "--- valgrind on $term ---"
    cat "$work/$term.log"
    fail "valgrind found errors on $term"
  fi
done
echo "PASS"
