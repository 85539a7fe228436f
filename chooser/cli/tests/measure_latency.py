#!/usr/bin/env python3
"""Time from a key press to the finished screen update of chooser, on a
pseudo-terminal of 80x25 without any terminal emulator in between.

The update counts as finished when chooser shows the text cursor again
(the "cursor visible" sequence that the console sends when it waits for the
next key). Prints, for each key of one scripted consultation, the time and
the bytes of the update, and the bytes of the whole run.

Usage: measure_latency.py path/to/chooser [TERM]
"""
import fcntl
import os
import pty
import select
import struct
import sys
import termios
import time

chooser = sys.argv[1]
term = sys.argv[2] if len(sys.argv) > 2 else "screen"
SHOW_CURSOR = b"\x1b[?25h"

pid, fd = pty.fork()
if pid == 0:
    os.environ.update(TERM=term, LANG="C.UTF-8", LC_ALL="C.UTF-8")
    os.execv(chooser, [chooser])

fcntl.ioctl(fd, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))


def read_until_waiting(timeout=5.0):
    """Reads until the cursor is shown and no more output follows at once."""
    data = b""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        ready, _, _ = select.select([fd], [], [], 0.05 if SHOW_CURSOR in data else 0.5)
        if not ready:
            if SHOW_CURSOR in data:
                break
            continue
        try:
            chunk = os.read(fd, 65536)
        except OSError:
            break
        if not chunk:
            break
        data += chunk
        if data.endswith(SHOW_CURSOR):
            stamp = time.monotonic()
            ready, _, _ = select.select([fd], [], [], 0.05)
            if not ready:
                return data, stamp
    return data, time.monotonic()


total = 0
first, _ = read_until_waiting()
total += len(first)
keys = [(b"\r", "page 1 Enter"), (b"\r", "page 2 Enter"), (b"\r", "page 3 Enter"),
        (b"c", "'c': consultation screen and first question"), (b"y", "'y': next question"),
        (b"n", "'n': conclusion and reasoning"), (b"x", "'x': leave")]
for key, label in keys:
    start = time.monotonic()
    os.write(fd, key)
    data, stamp = read_until_waiting()
    total += len(data)
    print(f"{label:45s} {1e3 * (stamp - start):7.2f} ms {len(data):6d} bytes")
# The rest of the output after leaving.
while True:
    ready, _, _ = select.select([fd], [], [], 0.5)
    if not ready:
        break
    try:
        chunk = os.read(fd, 65536)
    except OSError:
        break
    if not chunk:
        break
    total += len(chunk)
_, status = os.waitpid(pid, 0)
print(f"TERM={term}: {total} bytes for the whole run, exit status {os.waitstatus_to_exitcode(status)}")
