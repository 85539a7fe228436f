#!/usr/bin/env python3
"""The layers of the tree: which library may include which.

Every project header is included by its path from the repository root. A
library's sources (not its tests, benchmarks or fuzzers, which may use any
library) include only headers of their own folder and of the libraries
listed below for it: never a header of a program, nor of a library above
it. Usage: layering_test.py REPOSITORY_ROOT
"""
import pathlib
import re
import sys

# Each library or program folder, with what its sources may include beyond
# itself. The longest folder that holds a file is its owner.
LAYERS = {
    "testing": [],
    "output": [],
    "text": [],
    "fmtio": ["output"],
    "tti": [],
    "burial/history": ["fmtio", "tti"],
    "burial/files": ["fmtio", "tti"],
    "burial": ["burial/history", "burial/files", "fmtio", "tti", "output", "text"],
    "well/maturity": ["tti"],
    "well/model": ["well/maturity", "tti", "text"],
    "well/inference": ["text"],
    "well/study": ["well/inference", "well/model", "well/maturity", "tti", "output", "text"],
    "well/cli": ["well/study", "well/inference", "well/model", "well/maturity", "burial/history", "burial/files",
                 "fmtio", "tti", "output", "text"],
    "spatial": ["text"],
    "chooser/console": [],
    "chooser/knowledge": [],
    "chooser/evidence": ["spatial", "text"],
    "chooser/screens": ["chooser/knowledge", "chooser/console"],
    "chooser/report": ["chooser/knowledge", "chooser/evidence", "spatial", "output", "text"],
    "chooser/cli": ["chooser/report", "chooser/screens", "chooser/knowledge", "chooser/evidence",
                    "chooser/console", "spatial", "output", "text"],
}
NOT_LIBRARY = re.compile(r"/(tests|bench|fuzz|demo)/")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def owner(path: str):
    best = None
    for folder in LAYERS:
        if path.startswith(folder + "/") and (best is None or len(folder) > len(best)):
            best = folder
    return best


def main() -> int:
    root = pathlib.Path(sys.argv[1])
    faults = []
    checked = 0
    for source in sorted(root.rglob("*")):
        if source.suffix not in {".h", ".cpp"} or not source.is_file():
            continue
        rel = source.relative_to(root).as_posix()
        if rel.startswith("build") or NOT_LIBRARY.search("/" + rel):
            continue
        folder = owner(rel)
        if folder is None:
            continue
        checked += 1
        allowed = [folder] + LAYERS[folder]
        for number, line in enumerate(source.read_text(errors="replace").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            header = match.group(1)
            if "/" not in header:
                faults.append(f"{rel}:{number}: \"{header}\" is not spelled from the root")
                continue
            target = owner(header)
            if target is None:
                faults.append(f"{rel}:{number}: \"{header}\" is in no library")
            elif target not in allowed:
                faults.append(f"{rel}:{number}: {folder} includes {header}, of {target}")
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} include(s) against the layers")
        return 1
    print(f"layers: {checked} sources of {len(LAYERS)} libraries and programs include only "
          "what lies below them")
    return 0


if __name__ == "__main__":
    sys.exit(main())
