"""The slot machine's reel cell: the symbol's icon, the seven's change animation and the amount shown
on a plate at the foot of the cell when a result is presented. A reel makes one cell per row of its
strip."""
from ui import image, node, rect, text

ATLAS = "Atlas/Slot"
CELL = (117, 94)
# The amount's plate sits inside the cell's lower edge, so it never reaches the row below, even at
# the short pulse's scale of 1.2 (the rows are 15 apart).
TAG = (112, 36)
TAG_LIFT = 2
# Seconds of the seven's change; the cell's owner waits for its end before doubling the amounts.
CHANGE_SECONDS = 0.8


def seven():
    clips = [{"name": "change", "length": CHANGE_SECONDS, "loop": False,
              "sprite": f"{ATLAS}#sym_seven_gold", "pulse": 0.12}]
    return node("Seven", rect(size=CELL), {"type": "SkeletonAnimation", "raycastTarget": False,
                                           "data": {"clips": clips, "startClip": ""}}, active=False)


def amount():
    # Golden digits on a dark plate: the engine's text has no outline, so the plate gives the contrast.
    return node("Amount", rect((0.5, 0), TAG, (0, TAG_LIFT + TAG[1] / 2)),
                image(f"{ATLAS}#amount_tag"), text("", 28, "FFE14AFF"), active=False)


def reel_item():
    return node("ReelItem", rect(size=CELL),
                {"type": "PimSlotReelItem", "icon": "Icon", "seven": "Seven", "lblAmount": "Amount"},
                children=[
                    node("Icon", rect(size=CELL), {"type": "Image", "raycastTarget": False}),
                    seven(),
                    amount(),
                ])


VIEWS = {"Prefabs/Slot/ReelItem": reel_item}
