"""The slot machine's reel cell: the symbol's icon, the seven's change animation and the amount label
shown over the symbol when a result is presented. A reel makes one cell per row of its strip."""
from ui import node, rect, text

ATLAS = "Atlas/Slot"
CELL = (117, 94)
# Seconds of the seven's change; the cell's owner waits for its end before doubling the amounts.
CHANGE_SECONDS = 0.8


def seven():
    clips = [{"name": "change", "length": CHANGE_SECONDS, "loop": False,
              "sprite": f"{ATLAS}#sym_seven_gold", "pulse": 0.12}]
    return node("Seven", rect(size=CELL), {"type": "SkeletonAnimation", "raycastTarget": False,
                                           "data": {"clips": clips, "startClip": ""}}, active=False)


def amount():
    # Big and golden so that it reads over every symbol; the engine's text has no outline.
    label = text("", 38, "FFE14AFF", best_fit=False)
    label["horizontalOverflow"] = "Overflow"
    label["verticalOverflow"] = "Overflow"
    return node("Amount", rect((0.5, 0), (CELL[0], 50), (0, 2)), label, active=False)


def reel_item():
    return node("ReelItem", rect(size=CELL),
                {"type": "PimSlotReelItem", "icon": "Icon", "seven": "Seven", "lblAmount": "Amount"},
                children=[
                    node("Icon", rect(size=CELL), {"type": "Image", "raycastTarget": False}),
                    seven(),
                    amount(),
                ])


VIEWS = {"Prefabs/Slot/ReelItem": reel_item}
