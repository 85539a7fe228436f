#!/usr/bin/env bash
# Bytes the terminal face sends for the scripted run of the console demo
# (console_demo --script), once with only the changed cells sent and once
# repainting the whole screen on every operation. Runs in a private tmux
# server at 80x25 and counts the pane's output with pipe-pane.
# Usage: measure_bytes.sh path/to/console_demo [TERM]
set -u

demo=${1:?usage: $0 path/to/console_demo [TERM]}
term=${2:-screen}
command -v tmux >/dev/null 2>&1 || { echo "tmux not found"; exit 1; }

work=$(mktemp -d)
tm() { tmux -S "$work/tmux.sock" -f /dev/null "$@"; }
trap 'tm kill-server >/dev/null 2>&1; rm -rf "$work"' EXIT

measure() {
  local name=$1
  shift
  # The pane waits for its go file, so pipe-pane is in place before the demo
  # writes its first byte.
  tm new-session -d -s "$name" -x 80 -y 25 \
    "while [ ! -e $work/$name.go ]; do sleep 0.05; done; env LANG=C.UTF-8 TERM=$term $demo $*; touch $work/$name.done; sleep 60"
  tm pipe-pane -o -t "$name" "cat > $work/$name.bytes"
  sleep 0.2
  touch "$work/$name.go"
  local i
  for ((i = 0; i < 400; i++)); do
    [[ -e $work/$name.done ]] && break
    sleep 0.05
  done
  sleep 0.3
  tm pipe-pane -t "$name"
  wc -c <"$work/$name.bytes"
}

changed=$(measure changed --script)
full=$(measure full --script --full-repaint)
shows=$("$demo" --count-shows)
echo "TERM=$term, scripted run of console_demo --script: $shows screen updates"
echo "changed cells only:        $changed bytes"
echo "full repaint on every show: $full bytes"
echo "per update: $((changed / shows)) bytes against $((full / shows)) bytes"
