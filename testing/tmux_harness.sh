# shellcheck shell=bash
# The sourcing script sets socket and session and uses locale_env.
# shellcheck disable=SC2154,SC2034
# Set-up shared by the tmux tests of every program, sourced after `socket` and
# `session` are set: a private tmux server removed at exit, a UTF-8 locale
# when the system has one, the screen as captured, waiting for a text on it,
# and the failure report (naming the case in $name, when the script sets it).
command -v tmux >/dev/null 2>&1 || { echo "SKIP: tmux is not installed (Debian: tmux)"; exit 77; }

# The server's socket is the file $socket in a scratch directory of its own,
# not in tmux's shared socket directory: a server that is killed leaves its
# socket file behind. At every end of the script (exit, a failure, an error,
# a signal: bash runs the EXIT trap for each) the server is killed and the
# directory removed. A script that sets an EXIT trap of its own calls
# cleanup from it.
tmux_dir=$(mktemp -d "${TMPDIR:-/tmp}/chooser-tmux-XXXXXX") || {
  echo "FAIL: no scratch directory for the tmux server"
  exit 1
}
tm() { tmux -S "$tmux_dir/$socket" -f /dev/null "$@"; }
cleanup() {
  tm kill-server >/dev/null 2>&1 || true
  rm -rf "$tmux_dir"
}
trap cleanup EXIT

# Environment words that select a UTF-8 locale, or nothing.
if locale -a 2>/dev/null | grep -qix 'c\.utf-\?8'; then
  locale_env="LANG=C.UTF-8 LC_ALL=C.UTF-8"
else
  locale_env=""
fi

screen() { tm capture-pane -p -t "$session"; }

fail() {
  echo "FAIL: $*"
  echo "--- screen ---"
  screen 2>/dev/null
  exit 1
}

# Waits until the screen holds one of the texts (fixed strings), at most 10
# seconds, and sets found to it; fails when none comes.
found=""
wait_for_any() {
  local i text
  for ((i = 0; i < 200; i++)); do
    for text in "$@"; do
      screen | grep -qF -- "$text" && { found=$text; return 0; }
    done
    sleep 0.05
  done
  fail "${name:+$name: }timed out waiting for: $*"
}

# True once the screen holds the text (fixed string), false when it has not
# come after $2 seconds (default 10).
appears() {
  local i limit=$((${2:-10} * 20))
  for ((i = 0; i < limit; i++)); do
    screen | grep -qF -- "$1" && return 0
    sleep 0.05
  done
  return 1
}

# Waits until the screen holds the text, at most $2 seconds (default 10);
# fails otherwise.
wait_for() {
  appears "$@" || fail "${name:+$name: }timed out waiting for: $1"
}
