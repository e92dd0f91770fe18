"""The settlement "Settle" of a won level: the ribbon, the level's stars, the reward, the sweeping
multiplier bar, the doubled claim by video and, after 2 s, the plain claim."""
from ui import (BROWN, WHITE, animated_button, call, image, localized_text, node, popup_root, rect, text)

PANEL = (640, 860)
# The panel and the ribbon above it, as wide as the ribbon and as tall as twice the ribbon's reach
# above the centre, with a margin.
FIT = (692, 1098)
MULTIPLES = (2, 3, 4, 5, 4, 3, 2)
# Segment colours from the edges (x2) to the middle (x5).
SEGMENT_COLOURS = {2: "5CC96BFF", 3: "3FA9F5FF", 4: "A66BFFFF", 5: "FFB020FF"}
BAR_HALF = 318
SEGMENT = 2 * BAR_HALF / len(MULTIPLES)


def stars():
    nodes = []
    for i, (x, y, size) in enumerate(((-130, -8, 96), (0, 14, 124), (130, -8, 96))):
        nodes.append(node(f"Off{i + 1}", rect(size=(size, size), pos=(x, y)), image("Atlas/Puzzle#star_off")))
        nodes.append(node(f"Star{i + 1}", rect(size=(size, size), pos=(x, y)), image("Atlas/Puzzle#star_on"),
                          active=False))
    return node("Stars", rect((0.5, 1), (420, 140), (0, -200)), children=nodes)


def bar():
    # The segments lie edge to edge, so the pointer is always over exactly one; the gap between
    # two is drawn inside each segment's own rectangle.
    segments = []
    for i, factor in enumerate(MULTIPLES):
        segments.append(node(f"Gear{i}", rect(size=(SEGMENT, 64), pos=(-BAR_HALF + i * SEGMENT, 0), pivot=(0, 0.5)),
                             children=[node("Fill", rect((0, 0), (-4, 0), anchor_max=(1, 1)),
                                            image("Atlas/Settle#segment", sliced=True, color=SEGMENT_COLOURS[factor])),
                                       node("Label", rect((0, 0), (0, 0), anchor_max=(1, 1)),
                                            text(f"x{factor}", 32, WHITE))]))
    pointer = node("Handle", rect(size=(50, 58), pos=(-BAR_HALF, 50)), image("Atlas/Settle#pointer"))
    return node("Bar", rect((0.5, 0.5), (2 * BAR_HALF + 16, 84), (0, -84)),
                image("Atlas/Settle#bar_bg", sliced=True), children=[*segments, pointer])


def build():
    panel = node("Panel", rect(size=PANEL, pos=(0, 10)), image("Atlas/Common#panel", sliced=True, raycast=True),
                 children=[
                     node("Glow", rect((0.5, 1), (560, 560), (0, -170)), image("Atlas/Settle#glow")),
                     node("Ribbon", rect((0.5, 1), (660, 150), (0, 18)), image("Atlas/Settle#ribbon"),
                          children=[node("Title", rect((0.5, 0.5), (460, 70), (0, 12)),
                                         localized_text("10140", "Level Complete!", 46, WHITE))]),
                     stars(),
                     node("Reward", rect((0.5, 0.5), (420, 110), (0, 96)), image("Atlas/Settle#reward_bg", sliced=True),
                          children=[node("Icon", rect((0, 0.5), (96, 96), (56, 2)), image("Atlas/Common#icon_cash")),
                                    node("Amount", rect((0, 0), (-120, 0), (50, 0), anchor_max=(1, 1)),
                                         text("+0.00", 58, "FFF7E0FF"))]),
                     node("Hint", rect((0.5, 0.5), (520, 40), (0, 20)),
                          localized_text("10141", "Stop the arrow on a big multiplier!", 26, BROWN)),
                     bar(),
                     node("Video", rect((0.5, 0.5), (440, 118), (0, -222)),
                          image("Atlas/Common#btn_green", sliced=True, raycast=True),
                          animated_button(call("SettleView", "OnClickDoubleReceive")),
                          children=[
                              node("Icon", rect((0, 0.5), (78, 78), (60, 4)), image("Atlas/Settle#icon_video")),
                              node("Caption", rect((0.5, 0.5), (300, 40), (40, 24)),
                                   localized_text("10142", "Claim multiplied", 30, WHITE)),
                              node("Amount", rect((0.5, 0.5), (300, 50), (40, -18)), text("+0.00", 40, WHITE)),
                          ]),
                     node("Plain", rect((0.5, 0.5), (360, 64), (0, -334)),
                          {**text("+0.00", 34, BROWN, "MiddleRight"), "raycastTarget": True},
                          animated_button(call("SettleView", "OnClickReceive")),
                          children=[node("Caption", rect((0, 0.5), (210, 50), (105, 0)),
                                         localized_text("10143", "Just take", 30, BROWN, "MiddleLeft"))],
                          active=False),
                 ])
    view = {"type": "SettleView", "animationRoot": "Panel",
            "BaseRewardText": "Panel/Plain", "DoubleRewardText": "Panel/Reward/Amount",
            "MultipleText": "Panel/Video/Amount",
            "gears": [f"Panel/Bar/Gear{i}" for i in range(len(MULTIPLES))], "handle": "Panel/Bar/Handle",
            "videoBtn": "Panel/Video", "levelstars": [f"Panel/Stars/Star{i + 1}" for i in range(3)]}
    return popup_root("Settle", view, FIT, panel)


VIEWS = {"Prefabs/Views/SettleView": build}
