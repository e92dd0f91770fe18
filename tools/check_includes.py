#!/usr/bin/env python3
"""Checks that every include of our own code points down the layers, never up or sideways.

The engine includes nothing above it, the services nothing of the features, a feature nothing of
another feature (shared pieces go down into common/ or a service); inside the frame, a folder
includes only folders of the tiers below its own. The runner, the tests and the benchmarks may
include what they need. Prints each include that breaks the rule and exits 1 when there is one.

Every run first checks the rules themselves (no two folders allowed each other, the cases of
SELF_CHECK judged as written); `--self-check` does only that.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent

# Each folder (a library target) and the folders its files may include, itself always allowed.
# A folder not named here inherits the rule of its nearest named parent; a source file in a folder
# that neither is nor has a named parent (frame/ itself, say) is reported.
ENGINE = ["engine/core", "engine/ui", "engine/tween", "engine/anim", "engine/template", "engine/audio"]
# The frame's folders by tier, lowest first: a folder may include every folder of the tiers below
# its own and none of its own tier.
FRAME_TIERS = [
    ["frame/util"],
    ["frame/events", "frame/timers", "frame/text", "frame/sound"],
    ["frame/views", "frame/buttons"],
    ["frame/entrance"],
    ["frame/startup"],
]
FRAME = [folder for tier in FRAME_TIERS for folder in tier]
SERVICES = FRAME + ["host", "state"]
# Pieces the features share (the flying rewards and the currency counters), above the services.
SHARED = ["common"]
FEATURES = ["puzzle", "rewards", "minigames/scratch", "minigames/slot"]
LAYERS = {
    "engine/core": [],
    "engine/ui": ["engine/core"],
    "engine/audio": ["engine/core"],
    "engine/tween": ["engine/core", "engine/ui"],
    "engine/anim": ["engine/core", "engine/ui"],
    "engine/template": ["engine/core", "engine/ui", "engine/anim", "engine/tween", "engine/audio"],
    "engine/platform": ENGINE,
    **{
        folder: ENGINE + [lower for below in FRAME_TIERS[:tier] for lower in below]
        for tier, folders in enumerate(FRAME_TIERS)
        for folder in folders
    },
    "host": ENGINE + FRAME,
    "state": ENGINE + FRAME + ["host"],
    "common": ENGINE + SERVICES,
    **{feature: ENGINE + SERVICES + SHARED for feature in FEATURES},
    "app": None,  # the runner assembles everything
    "tests": None,
    "bench": None,
    "tools": None,
}

# (file, quoted include, whether the rules allow it): the layering as it is meant, judged on every run.
SELF_CHECK = [
    ("engine/ui/Canvas.cpp", "engine/core/Object.h", True),
    ("engine/ui/Canvas.cpp", "engine/tween/Tween.h", False),
    ("engine/core/Scene.cpp", "frame/util/Singleton.h", False),
    ("frame/util/Utils.h", "engine/core/Random.h", True),
    ("frame/util/Utils.h", "frame/views/UIManager.h", False),
    ("frame/timers/Timer.cpp", "frame/util/UnitFormat.h", True),
    ("frame/text/LanguageManager.cpp", "frame/sound/SoundManager.h", False),
    ("frame/events/EventManager.cpp", "frame/timers/Timer.h", False),
    ("frame/views/UIManager.cpp", "frame/events/EventManager.h", True),
    ("frame/views/UIManager.cpp", "frame/buttons/ButtonAnimated.h", False),
    ("frame/buttons/ButtonSounds.cpp", "frame/sound/SoundManager.h", True),
    ("frame/entrance/EntranceRouting.cpp", "frame/views/BaseUI.h", True),
    ("frame/entrance/EntranceRouting.cpp", "frame/startup/StartupHooks.h", False),
    ("frame/startup/LoadView.cpp", "frame/entrance/EntranceRouting.h", True),
    ("frame/startup/LoadView.cpp", "host/Native.h", False),
    ("frame/Loose.cpp", "frame/util/Utils.h", False),
    ("host/Native.cpp", "frame/startup/StartupHooks.h", True),
    ("host/Native.cpp", "state/UserModel.h", False),
    ("state/UserModel.cpp", "host/Platform.h", True),
    ("state/UserModel.cpp", "common/FlyItem.h", False),
    ("common/FlyItem.cpp", "state/UserModel.h", True),
    ("common/FlyItem.cpp", "puzzle/ClickGamePlay.h", False),
    ("puzzle/ClickGamePlay.cpp", "common/FlyItem.h", True),
    ("puzzle/ClickGamePlay.cpp", "rewards/LuckCardView.h", False),
    ("rewards/LuckCardView.cpp", "common/CurrencyCash.h", True),
    ("minigames/slot/SlotView.cpp", "minigames/scratch/ScratchView.h", False),
    ("minigames/slot/SlotView.cpp", "app/Runner.h", False),
    ("tests/frame/util/UtilsTest.cpp", "app/Runner.h", True),
    ("app/Runner.cpp", "minigames/slot/SlotView.h", True),
]

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def layer_of(relative: str):
    """The named folder a path belongs to: the longest key of LAYERS that is a prefix of it."""
    best = None
    for name in LAYERS:
        if relative == name or relative.startswith(name + "/"):
            if best is None or len(name) > len(best):
                best = name
    return best


def verdict(relative: str, target: str):
    """Why the file at relative may not include target, or None when it may."""
    own = layer_of(relative)
    if own is None:
        return "the folder belongs to no layer; move the file into a folder of the layers or add its folder to tools/check_includes.py"
    allowed = LAYERS[own]
    target_layer = layer_of(target)
    if allowed is None or target_layer is None or target_layer == own or target_layer in allowed:
        return None
    return f"{own} may not include {target} ({target_layer})"


def rule_problems():
    """Faults of the rules themselves: a folder allowed to reach itself again through others (a
    cycle of layers), an allowed folder the table does not name, a case judged wrongly."""
    problems = []
    for name, allowed in LAYERS.items():
        for other in allowed or []:
            if other not in LAYERS:
                problems.append(f"rules: {name} allows {other}, which is no folder of the table")
        reached, pending = set(), list(allowed or [])
        while pending:
            other = pending.pop()
            if other in reached or other not in LAYERS:
                continue
            reached.add(other)
            pending.extend(LAYERS[other] or [])
        if name in reached:
            problems.append(f"rules: {name} may include itself again through the folders it may include")
    for relative, target, expected in SELF_CHECK:
        if (verdict(relative, target) is None) != expected:
            wanted = "allowed" if expected else "refused"
            problems.append(f"rules: {relative} including {target} should be {wanted}")
    return problems


def main(arguments) -> int:
    problems = rule_problems()
    if problems or "--self-check" in arguments:
        for problem in problems:
            print(problem)
        return 1 if problems else 0
    for path in sorted(ROOT.rglob("*")):
        if path.suffix not in (".h", ".hpp", ".cpp") or not path.is_file():
            continue
        relative = path.relative_to(ROOT).as_posix()
        if relative.startswith("build/") or "/build/" in relative:
            continue
        if layer_of(relative) is None:
            problems.append(f"{relative}: {verdict(relative, '')}")
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
            match = INCLUDE.match(line)
            if match:
                problem = verdict(relative, match.group(1))
                if problem:
                    problems.append(f"{relative}:{number}: {problem}")
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} include(s) point up or sideways", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
