#!/usr/bin/env bash
# Measures one whole scripted chooser run in a private tmux server at 80x25:
# the three pages, colour, reserve yes, errors no ("polygonal"), leave.
# Prints the bytes the program sent to the terminal (counted with
# pipe-pane) and, for each key of the consultation, the time from sending
# the key to the moment the updated screen shows the expected text (polled
# with capture-pane, so tmux's own delay is included).
# Usage: measure_session.sh path/to/chooser [TERM [BYTES_FILE]]
#   BYTES_FILE keeps a copy of the bytes sent.
set -u

chooser=${1:?usage: $0 path/to/chooser [TERM [BYTES_FILE]]}
term=${2:-screen}
keep=${3:-}
command -v tmux >/dev/null 2>&1 || { echo "tmux not found"; exit 1; }

work=$(mktemp -d)
tm() { tmux -S "$work/tmux.sock" -f /dev/null "$@"; }
trap 'tm kill-server >/dev/null 2>&1; rm -rf "$work"' EXIT

# The pane waits for its go file, so pipe-pane is in place before chooser
# writes its first byte.
tm new-session -d -s run -x 80 -y 25 \
  "while [ ! -e $work/go ]; do sleep 0.05; done; env LANG=C.UTF-8 TERM=$term $chooser; touch $work/done; sleep 60"
tm pipe-pane -o -t run "cat > $work/bytes"
sleep 0.2
touch "$work/go"

now_us() { echo $(($(date +%s%N) / 1000)); }

# Sends a key and waits for the text; prints the time taken in microseconds.
key_until() {
  local key=$1 text=$2 start i
  start=$(now_us)
  tm send-keys -t run "$key"
  for ((i = 0; i < 5000; i++)); do
    tm capture-pane -p -t run | grep -qF -- "$text" && { echo $(($(now_us) - start)); return; }
  done
  echo "timed out waiting for: $text" >&2
  exit 1
}

for ((i = 0; i < 200; i++)); do
  tm capture-pane -p -t run | grep -qF "What Is Quarlo" && break
  sleep 0.05
done
key_until Enter "Distribution Notice" >/dev/null
key_until Enter "DISCLAIMER:" >/dev/null
key_until Enter "Your Selection =" >/dev/null
t_monitor=$(key_until c "Will the grid be used for reserve calculations ? ")
t_yes=$(key_until y "Is the data subject to large errors ? ")
t_no=$(key_until n " 4). The data is in linear lines.")
# The floor: one send-keys and one capture-pane that find the text at once.
start=$(now_us)
tm send-keys -t run ""
tm capture-pane -p -t run | grep -qF "Conclusion:"
t_floor=$(($(now_us) - start))
key_until x "Program interrupted" >/dev/null
for ((i = 0; i < 200; i++)); do
  [[ -e $work/done ]] && break
  sleep 0.05
done
sleep 0.3
tm pipe-pane -t run
[[ -n $keep ]] && cp "$work/bytes" "$keep"

echo "TERM=$term, one scripted run (3 pages, 'c', 'y', 'n', exit):"
echo "bytes sent to the terminal: $(wc -c <"$work/bytes")"
echo "key to updated screen: 'c' ${t_monitor} us (consultation screen and first question)," \
  "'y' ${t_yes} us (next question), 'n' ${t_no} us (conclusion and reasoning);" \
  "tmux round trip alone ${t_floor} us"
