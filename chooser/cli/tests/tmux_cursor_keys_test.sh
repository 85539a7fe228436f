#!/usr/bin/env bash
# Cursor keys are never taken for Escape: on the first introduction page
# (where Escape ends the program) each cursor sequence is sent, in either
# cursor mode, whole or split after its Escape byte as a slow or remote link
# delivers it; the program must go on and turn the page on the next Enter.
# Escape alone still ends it, after the Escape delay. ESCDELAY, when set,
# gives that delay. Driven through a private tmux server with an 80x25 window.
# Usage: tmux_cursor_keys_test.sh path/to/chooser
set -u

chooser=${1:?usage: $0 path/to/chooser}
socket="chooser-keys-$$"
session=""
# shellcheck source-path=SCRIPTDIR source=../../../testing/tmux_harness.sh
. "$(dirname "$0")/../../../testing/tmux_harness.sh"

# name | environment | the keys: bytes in hex, "pause" for a pause well
# below the Escape delay, "long-pause" for one of half a second.
cases=(
  "arrows, application mode||1b 4f 41 1b 4f 42 1b 4f 43 1b 4f 44"
  "arrows, normal mode||1b 5b 41 1b 5b 42 1b 5b 43 1b 5b 44"
  "Home and End, both modes||1b 5b 48 1b 5b 46 1b 4f 48 1b 4f 46"
  "Home and End, numbered||1b 5b 31 7e 1b 5b 34 7e 1b 5b 37 7e 1b 5b 38 7e"
  "up split, normal mode||1b pause 5b 41"
  "up split, application mode||1b pause 4f 41"
  "up split after the bracket||1b 5b pause 41"
  "up split long, with ESCDELAY=2000|ESCDELAY=2000|1b long-pause 5b 41"
)

n=0
for entry in "${cases[@]}"; do
  IFS='|' read -r name environment keys <<<"$entry"
  n=$((n + 1))
  session="keys$n"
  tm new-session -d -s "$session" -x 80 -y 25 \
    "env $locale_env TERM=screen $environment $(printf %q "$chooser"); \
     echo \"exit status \$?\"; sleep 60" || fail "cannot start tmux"
  wait_for_any "Press <ENTER> To Continue"
  bytes=()
  for word in $keys; do
    case $word in
      pause | long-pause)
        ((${#bytes[@]})) && tm send-keys -t "$session" -H "${bytes[@]}"
        bytes=()
        if [[ $word == pause ]]; then sleep 0.05; else sleep 0.5; fi
        ;;
      *) bytes+=("$word") ;;
    esac
  done
  ((${#bytes[@]})) && tm send-keys -t "$session" -H "${bytes[@]}"
  # Taken for Escape, the keys would have ended the program: the Enter then
  # reaches the shell behind it.
  tm send-keys -t "$session" Enter
  wait_for_any "Distribution Notice" "exit status"
  [[ $found == "Distribution Notice" ]] || fail "$name: the keys ended the program"
  tm send-keys -t "$session" Escape
  wait_for_any "exit status"
  screen | grep -qxF "exit status 0" || fail "$name: Escape did not end the program with status 0"
  # The session stays until the server goes at exit: killing the last one
  # would take the server down while the next case starts it again.
done
echo "PASS"
