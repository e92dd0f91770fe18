"""The puzzle board's pooled pieces: the five blocks, their light and fragment effects, and the
flying score text."""
from ui import WHITE, image, node, rect, stretch, text
from ui import particles as ui_particles

CELL = 64
COLOURS = {1: "FF5A5AFF", 2: "FFC83CFF", 3: "4AA8FFFF", 4: "5CD65CFF", 5: "B072FFFF"}


def state(name, length, curves=(), loop=False, next_state=""):
    result = {"name": name, "length": length, "loop": loop, "curves": list(curves)}
    if next_state:
        result["next"] = next_state
    return result


def curve(prop, *keys):
    return {"property": prop, "keys": [{"time": t, "value": v} for t, v in keys]}


def animator(states, triggers, default=""):
    """An animator whose every trigger moves to the state of the same name from any state."""
    controller = {"states": states, "transitions": [{"from": "", "to": t, "trigger": t} for t in triggers]}
    if default:
        controller["defaultState"] = default
    return {"type": "Animator", "controller": controller}


def block(kind):
    states = [
        state("Idle", 0),
        state("Show", 0.32, [curve("scale", (0, 0.2), (0.2, 1.12), (0.32, 1))], next_state="Idle"),
        state("Reset", 0, [curve("scale", (0, 1)), curve("rotation", (0, 0))], next_state="Idle"),
        state("NoMatches", 0.36, [curve("rotation", (0, 0), (0.06, 12), (0.18, -12), (0.3, 7), (0.36, 0))],
              next_state="Idle"),
        state("Falling", 0.2, [curve("scale", (0, 1), (0.08, 0.9), (0.2, 1))], next_state="Idle"),
    ]
    return node(f"Block{kind}", rect(size=(CELL, CELL)),
                image(f"Atlas/Puzzle#block{kind}"),
                {"type": "Quillon.Game.Common.Block", "blockType": f"Block{kind}"},
                animator(states, ["Show", "Reset", "NoMatches", "Falling"], "Idle"),
                children=[
                    node("Ball", rect((1, 0), (30, 30), (-14, 14)), image(f"Atlas/Puzzle#ball{kind}")),
                    node("Touch", stretch(), image("Atlas/Common#white", raycast=True, color="FFFFFF00"),
                         {"type": "Button", "transition": "None"}),
                ])


def particles(colour, count, speed, lifetime, size, gravity, radius=8):
    return ui_particles(colour, count, speed, lifetime, size, gravity, "Atlas/Puzzle#fx_fragment", radius)


def light(kind):
    glow = state("Play", 0.35, [curve("scale", (0, 0.6), (0.14, 1.15), (0.35, 1.3)),
                               curve("alpha", (0, 1), (0.12, 0.95), (0.35, 0))])
    return node(f"Light{kind}", rect(size=(112, 112)),
                image("Atlas/Puzzle#fx_light", color=COLOURS[kind]),
                {"type": "CellLight", "animation": ".", "boom": "Boom"},
                animator([state("Rest", 0, [curve("alpha", (0, 0))]), glow], [], "Rest"),
                {"type": "Quillon.Core.AutoDestoryPooled", "autoTime": 0.4},
                children=[node("Boom", rect(size=(8, 8)),
                               particles("FFF6C8FF", 10, 320, 0.45, 16, 0, radius=14))])


def fragments(kind):
    return node(f"Fragments{kind}", rect(size=(8, 8)),
                particles(COLOURS[kind], 9, 420, 0.8, 22, -1400, radius=20),
                {"type": "CellParticles", "fragmentParticles": "."},
                {"type": "Quillon.Core.AutoDestoryPooled", "autoTime": 0.9})


def score_text():
    label = text("+0", 40, WHITE, best_fit=False)
    label["horizontalOverflow"] = "Overflow"
    return node("ScoreText", rect(size=(150, 58)), image("Atlas/Puzzle#score_text_bg", sliced=True),
                {"type": "ScoreAwardText", "rect": ".", "text": "Label"},
                children=[node("Label", stretch(), label)])


VIEWS = {
    **{f"Prefabs/Puzzle/Block{k}": (lambda k=k: block(k)) for k in COLOURS},
    **{f"Prefabs/Puzzle/Light{k}": (lambda k=k: light(k)) for k in COLOURS},
    **{f"Prefabs/Puzzle/Fragments{k}": (lambda k=k: fragments(k)) for k in COLOURS},
    "Prefabs/Puzzle/ScoreText": score_text,
}
