# shellcheck shell=bash
# The sourcing script sets socket and session and uses locale_env.
# shellcheck disable=SC2154,SC2034
# Set-up shared by the chooser's tmux tests, sourced after `socket` and
# `session` are set: a private tmux server removed at exit, a UTF-8 locale
# when the system has one, the screen as captured, and the failure report.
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
