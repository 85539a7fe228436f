# shellcheck shell=bash
# The sourcing script sets socket and session and uses locale_env.
# shellcheck disable=SC2154,SC2034
# Set-up shared by the chooser's tmux tests, sourced after `socket` and
# `session` are set: a private tmux server removed at exit, a UTF-8 locale
# when the system has one, the screen as captured, and the failure report.
command -v tmux >/dev/null 2>&1 || { echo "tmux not found: skipped"; exit 77; }

tm() { tmux -L "$socket" -f /dev/null "$@"; }
cleanup() { tm kill-server >/dev/null 2>&1 || true; }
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
