#!/usr/bin/env python3
"""Writes the puzzle's level files assets/Levels/1.json ... 100.json and the settings file
assets/game_configuration.json.

Early levels are six columns wide with three colours; later ones grow to eight and ten columns,
four and five colours, and from level 40 on some cells are RandomBlock tiles that draw their colour
when the board is built. Every board starts with at least one group of two touching blocks of one
colour among its fixed blocks. The star scores of a level follow a greedy play of its board (always
the largest group), with RandomBlock cells drawn once here.

Deterministic: the same seed writes the same files. Run it after changing the rules below; the
results are committed, and tools/level_check verifies them.
"""
import json
import pathlib
import random

ROOT = pathlib.Path(__file__).resolve().parent.parent
OUT = ROOT / "assets"
SEED = 20260315
LEVELS = 100
DEFAULT_TILE_SCORE = 5
TILE = "Quillon.Game.Common.BlockTile"


def width_of(level: int) -> int:
    if level <= 25:
        return 6
    if level <= 55:
        return 8
    return 8 if level % 3 == 0 else 10


def height_of(level: int, width: int, rng: random.Random) -> int:
    # Rows that fit the board area at the board's scale for the width (1.45, 1.1, 0.88 of a block).
    return {6: rng.choice([7, 8]), 8: rng.choice([10, 11]), 10: rng.choice([12, 13])}[width]


def colours_of(level: int) -> int:
    if level <= 15:
        return 3
    if level <= 50:
        return 4
    return 5


def random_share(level: int) -> float:
    """The share of RandomBlock cells: none before level 40, then up to a third."""
    if level < 40:
        return 0.0
    return min(0.33, 0.08 + (level - 40) * 0.004)


def has_group(cells, width, height) -> bool:
    for y in range(height):
        for x in range(width):
            kind = cells[x + y * width]
            if kind is None or kind < 0:
                continue
            if x + 1 < width and cells[x + 1 + y * width] == kind:
                return True
            if y + 1 < height and cells[x + (y + 1) * width] == kind:
                return True
    return False


def group_of(cells, width, height, seed):
    kind = cells[seed]
    seen = {seed}
    todo = [seed]
    while todo:
        cell = todo.pop()
        x, y = cell % width, cell // width
        for nx, ny in ((x, y - 1), (x, y + 1), (x - 1, y), (x + 1, y)):
            if 0 <= nx < width and 0 <= ny < height:
                n = nx + ny * width
                if n not in seen and cells[n] == kind:
                    seen.add(n)
                    todo.append(n)
    return seen


def settle(cells, width, height):
    for x in range(width):
        column = [cells[x + y * width] for y in range(height) if cells[x + y * width] is not None]
        column = [None] * (height - len(column)) + column
        for y in range(height):
            cells[x + y * width] = column[y]
    kept = [x for x in range(width) if any(cells[x + y * width] is not None for y in range(height))]
    shifted = [None] * (width * height)
    for nx, x in enumerate(kept):
        for y in range(height):
            shifted[nx + y * width] = cells[x + y * width]
    cells[:] = shifted


def clear_score(count: int, width: int) -> int:
    total = 0
    for k in range(1, count + 1):
        term = DEFAULT_TILE_SCORE * k
        total += int(term * 1.5) if width == 6 else term
    return total


def greedy_score(cells, width, height) -> int:
    cells = list(cells)
    score = 0
    while True:
        best = None
        for seed, kind in enumerate(cells):
            if kind is None:
                continue
            group = group_of(cells, width, height, seed)
            if len(group) >= 2 and (best is None or len(group) > len(best)):
                best = group
        if best is None:
            return score
        score += clear_score(len(best), width)
        for cell in best:
            cells[cell] = None
        settle(cells, width, height)


def round_to(value: float, step: int) -> int:
    return max(step, int(round(value / step)) * step)


def make_level(level: int, rng: random.Random) -> dict:
    width = width_of(level)
    height = height_of(level, width, rng)
    colours = colours_of(level)
    share = random_share(level)
    while True:
        # -1 marks a RandomBlock cell, which no group check may count on.
        kinds = [-1 if rng.random() < share else rng.randrange(colours) for _ in range(width * height)]
        if has_group(kinds, width, height):
            break
    drawn = [rng.randrange(colours) if kind < 0 else kind for kind in kinds]
    played = greedy_score(drawn, width, height)
    tiles = [
        {"$type": TILE, "blockerType": "None", "type": "RandomBlock" if kind < 0 else f"Block{kind + 1}"}
        for kind in kinds
    ]
    score1 = round_to(played * 0.35, 10)
    return {
        "id": level,
        "width": width,
        "height": height,
        "tiles": tiles,
        "limitType": "Moves",
        "limit": 20 + level // 4,
        "penalty": 0,
        "goals": [{"$type": "Quillon.Game.Common.ReachScoreGoal", "score": score1}],
        "availableColors": [f"ColorBlock{c + 1}" for c in range(colours)],
        "score1": score1,
        "score2": round_to(played * 0.6, 10),
        "score3": round_to(played * 0.85, 10),
        "score4": round_to(played * 1.1, 10),
        "awardBoostersWithRemainingMoves": False,
        "awardedBoosterType": "Dynamite",
        "collectableChance": 0,
        "availableBoosters": {"Dynamite": True, "ResetItem": True},
        "scoreReward1": 0.1,
        "scoreReward2": 0.2,
        "scoreReward3": 0.3,
        "scoreReward4": 0.5,
    }


def dump_level(data: dict) -> str:
    """Two-space indentation with one tile a line, as level files are read by people too."""
    lines = ["{"]
    items = list(data.items())
    for i, (key, value) in enumerate(items):
        comma = "," if i + 1 < len(items) else ""
        if key == "tiles":
            lines.append(f'  "tiles": [')
            for j, tile in enumerate(value):
                lines.append("    " + json.dumps(tile, ensure_ascii=False) + ("," if j + 1 < len(value) else ""))
            lines.append("  ]" + comma)
        else:
            lines.append(f"  {json.dumps(key)}: {json.dumps(value, ensure_ascii=False)}{comma}")
    lines.append("}")
    return "\n".join(lines) + "\n"


def game_configuration() -> dict:
    boosters = ["HorizontalBomb", "VerticalBomb", "Dynamite", "ColorBomb"]
    return {
        "defaultTileScore": DEFAULT_TILE_SCORE,
        "tileScoreOverrides": [
            *({"$type": "Quillon.Game.Common.BlockScore", "type": f"Block{n}", "score": DEFAULT_TILE_SCORE}
              for n in range(1, 6)),
            {"$type": "Quillon.Game.Common.BoosterScore", "type": "Dynamite", "score": 20},
        ],
        "maxLives": 5,
        "timeToNextLife": 1800,
        "livesRefillCost": 100,
        "initialCoins": 500,
        "numExtraMoves": 5,
        "extraMovesCost": 50,
        "numExtraTime": 15,
        "extraTimeCost": 50,
        "boosterNeededMatches": dict(zip(boosters, [5, 5, 6, 7])),
        "ingameBoosterAmount": {name: 1 for name in boosters},
        "ingameBoosterCost": {name: 100 for name in boosters},
        "defaultZoomLevel": 1.0,
        "defaultCanvasScalingMatch": 0.5,
        "adsGameIdIos": "",
        "adsGameIdAndroid": "",
        "adsTestMode": False,
        "rewardedAdCoins": 0,
        "onlineRewardTime": 60,
        "onlineReward": 10,
        "bubbleShowTime": 60,
        "flyShowTime": 120,
    }


def main() -> None:
    rng = random.Random(SEED)
    folder = OUT / "Levels"
    folder.mkdir(parents=True, exist_ok=True)
    for level in range(1, LEVELS + 1):
        (folder / f"{level}.json").write_text(dump_level(make_level(level, rng)), encoding="utf-8")
    (OUT / "game_configuration.json").write_text(
        json.dumps(game_configuration(), indent=2, ensure_ascii=False) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
