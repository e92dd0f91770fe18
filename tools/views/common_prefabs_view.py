"""The reward icons and effects that the flying-reward service makes on the effect layer.

Icons are plain images; the burst and star effects carry an animator with the state the service
plays ("boom", "star"), and the random effect spins on its own until it is removed.
"""
from ui import image, node, particles, rect

ICON = (72, 72)


def icon(name, sprite, size=ICON):
    def build():
        return node(name, rect(size=size), image(f"Atlas/Common#{sprite}"))
    return build


def keys(*pairs):
    return [{"time": t, "value": v} for t, v in pairs]


def animator(state, length, curves, loop=False):
    return {"type": "Animator",
            "controller": {"states": [{"name": state, "length": length, "loop": loop, "curves": curves}],
                           "defaultState": state}}


def boom():
    """A flash that swells and fades in half a second."""
    curves = [{"property": "scale", "keys": keys((0, 0.3), (0.2, 1.3), (0.5, 1.6))},
              {"property": "alpha", "keys": keys((0, 1), (0.25, 1), (0.5, 0))}]
    return node("boom", rect(size=(160, 160)), {"type": "CanvasGroup"}, animator("boom", 0.5, curves),
                children=[node("Flash", rect(size=(160, 160)), image("Atlas/Common#fx_boom")),
                          node("Ring", rect(size=(200, 200)), image("Atlas/Common#fx_ring"))])


def start_effect():
    """A star that pops out of a ring and fades, in 0.6 s."""
    curves = [{"property": "scale", "keys": keys((0, 0.2), (0.25, 1.2), (0.4, 1.0), (0.6, 1.1))},
              {"property": "rotation", "keys": keys((0, -30), (0.4, 0))},
              {"property": "alpha", "keys": keys((0, 1), (0.4, 1), (0.6, 0))}]
    return node("startEffect", rect(size=(140, 140)), {"type": "CanvasGroup"}, animator("star", 0.6, curves),
                children=[node("Ring", rect(size=(160, 160)), image("Atlas/Common#fx_ring")),
                          node("Star", rect(size=(96, 96)), image("Atlas/Common#star"))])


def random_effect():
    """A ring of sparks that turns slowly, for as long as it is shown."""
    curves = [{"property": "rotation", "keys": keys((0, 0), (2, -360))}]
    return node("random", rect(size=(160, 160)), animator("spin", 2, curves, loop=True),
                children=[node("Ring", rect(size=(160, 160)), image("Atlas/Common#fx_ring")),
                          node("Flash", rect(size=(90, 90)), image("Atlas/Common#fx_boom"))])


def burst(name, pos, colour, count, speed, size):
    return node(name, rect(size=(8, 8), pos=pos), particles(colour, count, speed, 1.3, size, -500, "Atlas/Common#star", 12))


def fireworks():
    """Three bursts of sparks in festive colours, played together by the mini-games' wins."""
    return node("fireworks", rect(size=(8, 8)), children=[
        burst("Gold", (0, 120), "FFD84AFF", 36, 760, 40),
        burst("Pink", (-230, -20), "FF6FB5FF", 28, 620, 34),
        burst("Blue", (230, -40), "6FD8FFFF", 28, 620, 34),
    ])


VIEWS = {
    "Prefabs/Common/cash": icon("cash", "icon_cash"),
    "Prefabs/Common/coin": icon("coin", "icon_coin"),
    "Prefabs/Common/ticket": icon("ticket", "icon_ticket"),
    "Prefabs/Common/card": icon("card", "icon_card"),
    # The star box's star, and the small star of a single cell reward.
    "Prefabs/Common/Star": icon("Star", "star", (80, 80)),
    "Prefabs/Common/star": icon("star", "star", (56, 56)),
    "Prefabs/Common/boom": boom,
    "Prefabs/Common/startEffect": start_effect,
    "Prefabs/Common/random": random_effect,
    "Prefabs/Common/fireworks": fireworks,
}
