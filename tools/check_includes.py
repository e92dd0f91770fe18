#!/usr/bin/env python3
"""Checks that every include of our own code points down the layers, never up or sideways.

The engine includes nothing above it, the services nothing of the features, a feature nothing of
another feature (shared pieces go down into a service); the runner, the tests and the benchmarks
may include what they need. Prints each include that breaks the rule and exits 1 when there is one.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent

# Each folder (a library target) and the folders its files may include, itself always allowed.
# A folder not named here inherits the rule of its nearest named parent.
ENGINE = ["engine/core", "engine/ui", "engine/tween", "engine/anim", "engine/template", "engine/audio"]
SERVICES = ["frame", "host", "state"]
# Pieces the features share (the flying rewards and the currency counters), above the services.
SHARED = ["rewards/common"]
FEATURES = ["puzzle", "rewards", "minigames/scratch", "minigames/slot"]
LAYERS = {
    "engine/core": [],
    "engine/ui": ["engine/core"],
    "engine/audio": ["engine/core"],
    "engine/tween": ["engine/core", "engine/ui"],
    "engine/anim": ["engine/core", "engine/ui"],
    "engine/template": ["engine/core", "engine/ui", "engine/anim", "engine/tween", "engine/audio"],
    "engine/platform": ENGINE,
    "frame": ENGINE,
    "host": ENGINE + ["frame"],
    "state": ENGINE + ["frame", "host"],
    "rewards/common": ENGINE + SERVICES,
    **{feature: ENGINE + SERVICES + SHARED for feature in FEATURES},
    "app": None,  # the runner assembles everything
    "tests": None,
    "bench": None,
    "tools": None,
}

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def layer_of(relative: str):
    """The named folder a path belongs to: the longest key of LAYERS that is a prefix of it."""
    best = None
    for name in LAYERS:
        if relative == name or relative.startswith(name + "/"):
            if best is None or len(name) > len(best):
                best = name
    return best


def main() -> int:
    problems = []
    for path in sorted(ROOT.rglob("*")):
        if path.suffix not in (".h", ".hpp", ".cpp") or not path.is_file():
            continue
        relative = path.relative_to(ROOT).as_posix()
        if relative.startswith("build/") or "/build/" in relative:
            continue
        own = layer_of(relative)
        if own is None:
            problems.append(f"{relative}: the folder belongs to no layer; add it to tools/check_includes.py")
            continue
        allowed = LAYERS[own]
        if allowed is None:
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            target = match.group(1)
            target_layer = layer_of(target)
            if target_layer is None or target_layer == own:
                continue
            if target_layer not in allowed:
                problems.append(f"{relative}:{number}: {own} may not include {target} ({target_layer})")
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} include(s) point up or sideways", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
