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

# Fails unless the program carries neither a symbol table nor debug
# information: check_stripped FILE WHAT
check_stripped() {
  command -v readelf >/dev/null || {
    echo "note: readelf is not installed (Debian: binutils); $2 was not checked for symbols"
    return 0
  }
  if readelf -S --wide "$1" | grep -Eq ' \.(symtab|debug_[a-z]+) '; then
    fail "$2 is not stripped"
  fi
}

# Fails unless the file is compressed as gzip -9n makes it: no file name and
# no time stamp in the header, best compression: check_man_gzip FILE WHAT
check_man_gzip() {
  local header
  gzip -t "$1" 2>/dev/null || {
    fail "$2 is not a gzip file"
    return
  }
  # ID1 ID2 CM FLG MTIME(4) XFL: deflate, no flags, time 0, XFL 2 (best).
  header=$(od -An -tx1 -N9 "$1" | tr -d ' \n')
  [ "$header" = 1f8b08000000000002 ] || fail "$2 is not compressed with gzip -9n (header $header)"
}

# Fails for each relative link of a Markdown file that names no file beside
# it: check_links FILE WHAT
check_links() {
  local dir target
  dir=$(dirname "$1")
  while read -r target; do
    case $target in *://* | mailto:* | '#'*) continue ;; esac
    target=${target%%#*}
    [ -e "$dir/$target" ] || fail "$2 links to $target, which is not installed"
  done < <(grep -o '](\([^) ]*\))' "$1" | sed 's/^](\(.*\))$/\1/')
}
