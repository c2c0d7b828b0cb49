#!/usr/bin/env python3
"""Runs clang-tidy on src/ and tools/, as built in BUILD: lint.py BUILD JOBS.

A file that passed is not checked again until it, a header of ours that it includes, its flags or
the configuration changes. What passed is remembered in the user's cache folder, across checkouts.
"""

import concurrent.futures
import functools
import hashlib
import json
import os
import re
import shlex
import subprocess
import sys
from pathlib import Path

TIDY = "clang-tidy-16"
ROOT = Path(__file__).resolve().parent.parent
PASSED = Path(os.environ.get("XDG_CACHE_HOME", Path.home() / ".cache")) / "rimguard" / "lint"


@functools.cache
def includes_of(path):
    names = re.findall(r'^#include "(.+)"', path.read_text(), re.MULTILINE)
    places = [folder / name for name in names for folder in (path.parent, ROOT / "src", ROOT / "tools")]
    return [place for place in places if place.is_file()]


def with_includes(source):
    found, waiting = set(), [source]
    while waiting:
        path = waiting.pop()
        if path not in found:
            found.add(path)
            waiting += includes_of(path)
    return sorted(found)


def flags_of(entry):
    """The flags that decide what the code means; g++'s precompiled header is not for clang."""
    command = entry["command"].replace("-isystem ", "-isystem")
    return [flag for flag in shlex.split(command) if flag.startswith(("-I", "-isystem", "-D", "-std"))]


def lint(entry):
    """Returns what clang-tidy found, or an empty text."""
    source, flags = Path(entry["file"]), flags_of(entry)
    digest = hashlib.sha256(" ".join([TIDY, *flags]).replace(str(ROOT), "").encode())
    for path in [ROOT / ".clang-tidy", *with_includes(source)]:
        digest.update(path.read_bytes())
    mark = PASSED / digest.hexdigest()
    if mark.exists():
        return ""
    result = subprocess.run([TIDY, "--quiet", source, "--", *flags], capture_output=True, text=True)
    if result.returncode != 0:
        return result.stdout or result.stderr or f"{TIDY} failed on {source}\n"
    mark.touch()
    return ""


def main(build, jobs):
    PASSED.mkdir(parents=True, exist_ok=True)
    entries = [
        entry
        for entry in json.loads((Path(build) / "compile_commands.json").read_text())
        if entry["file"].startswith((f"{ROOT}/src/", f"{ROOT}/tools/"))
    ]
    failures = 0
    with concurrent.futures.ThreadPoolExecutor(int(jobs)) as pool:
        for findings in filter(None, pool.map(lint, entries)):
            print(findings, end="", flush=True)
            failures += 1
    print(f"{len(entries) - failures} of {len(entries)} files are clean.")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
