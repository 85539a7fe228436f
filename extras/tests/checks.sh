# shellcheck shell=bash
# Set-up shared by the packaging checks, sourced after `set -euo pipefail`:
# a scratch directory removed at exit, a count of failures that lets a check
# go on to report everything it finds, and the end of a check.

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# Skips the check (status 77) when a tool is missing: require TOOL HINT
require() {
  command -v "$1" >/dev/null || {
    echo "SKIP: $2"
    exit 77
  }
}

# Ends the check: finish "what was wrong" "what was checked"
finish() {
  if ((failures)); then
    echo "$failures $1" >&2
    exit 1
  fi
  echo "$2"
}
