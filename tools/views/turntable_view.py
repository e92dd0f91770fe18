"""The lucky wheel and its prize view.

The wheel "Turntable": a glossy wheel of eight segments inside a rim of blinking bulbs, the pointer
at the top (angle zero, where the winning segment stops) and the spin button at the centre. Each
segment is a copy of the segment template, turned about the wheel's centre, its icon and amount
on the segment's centre line.

The prize view "TurnReward": the prize's icon on rays, the amount, the double button with the
doubled amount, and the plain-prize text button that appears after two seconds.
"""
from ui import (BROWN, WHITE, animated_button, call, image, localized_text, node, popup_root, rect, text)

WHEEL = 560
RIM = 640
# The wheel view's panel: the title, the subtitle, the pointer and the rim, top to bottom.
PANEL = (RIM, 860)
WHEEL_Y = -PANEL[1] // 2 + RIM // 2
# Room for the panel and, above and below it, for the puzzle's top bar, so the title never sits on
# the counters the prize flies to.
WHEEL_FIT = (PANEL[0] + 32, 1210)
PRIZE_PANEL = (600, 700)
PRIZE_FIT = (PRIZE_PANEL[0] + 32, PRIZE_PANEL[1] + 32)
SEGMENT_ICON_Y = 200
SEGMENT_LABEL_Y = 140
GOLD = "FFE066FF"
SHADOW = "7A1020FF"


def segment():
    """One segment's label, drawn upright along the segment's centre line."""
    item = {"type": "TurntableItem", "icon": "Icon", "lblCount": "Count", "select": "Select"}
    return node("TurntableItem", rect(size=(0, 0)), item,
                children=[
                    node("Select", rect(size=(210, 262), pivot=(0.5, 0)), image("Atlas/Turntable#select"),
                         active=False),
                    node("Icon", rect(size=(72, 72), pos=(0, SEGMENT_ICON_Y)), image("Atlas/Common#icon_cash")),
                    # Never wrapped: a turned label is drawn upright in the box around it, which is
                    # narrower than the label at some angles.
                    node("Count", rect(size=(120, 46), pos=(0, SEGMENT_LABEL_Y)),
                         {**text("0", 36, WHITE), "horizontalOverflow": "Overflow"}),
                ])


def wheel_view():
    lights = node("Lights", rect(size=(RIM, RIM), pos=(0, WHEEL_Y)),
                  {"type": "TurnShow", "targetOne": "Panel/Lights/A", "targetTow": "Panel/Lights/B",
                   "interval": 0.4},
                  children=[node("A", rect(size=(RIM, RIM)), image("Atlas/Turntable#lights_a")),
                            node("B", rect(size=(RIM, RIM)), image("Atlas/Turntable#lights_b"))])
    # The disc is drawn in quarters: the software renderer fails on one large rotated sprite.
    half = WHEEL // 2
    quarters = [node(f"Disc{corner}", rect(size=(half, half), pos=(dx * half // 2, dy * half // 2)),
                     image(f"Atlas/Turntable#disc_{corner}"))
                for corner, dx, dy in (("tl", -1, 1), ("tr", 1, 1), ("bl", -1, -1), ("br", 1, -1))]
    wheel = node("Wheel", rect(size=(WHEEL, WHEEL), pos=(0, WHEEL_Y)), children=[*quarters, node("Items", rect(size=(0, 0)))])
    spin = {"type": "SpinWheelComponent", "wheel": "Panel/Wheel", "container": "Panel/Wheel/Items",
            "handle": "Panel/Pointer", "completed": call("TurntableView", "OnFinishedSpin", target="")}
    panel = node("Panel", rect(size=PANEL), spin,
                 children=[
                     node("Title", rect((0.5, 1), (560, 110), (0, -70)),
                          localized_text("10160", "Lucky Wheel", 76, GOLD)),
                     node("Subtitle", rect((0.5, 1), (560, 44), (0, -146)),
                          localized_text("10161", "Spin and win a prize!", 30, WHITE)),
                     wheel,
                     lights,
                     node("Hub", rect(size=(160, 190), pos=(0, WHEEL_Y + 15)), image("Atlas/Turntable#spin_button"),
                          children=[node("Label", rect(size=(110, 60), pos=(0, -15)),
                                         localized_text("10162", "GO", 44, WHITE))]),
                     node("Pointer", rect(size=(96, 140), pos=(0, WHEEL_Y + WHEEL // 2 + 40), pivot=(0.5, 0.7)),
                          image("Atlas/Turntable#needle")),
                 ])
    view = {"type": "TurntableView", "preItem": "Prefabs/Views/TurntableItem", "spinWheel": "Panel",
            "animationRoot": "Panel"}
    return popup_root("Turntable", view, WHEEL_FIT, panel)


def prize_icon():
    """The prize's icon, set to its sprite's native size by the view; its parent enlarges it."""
    holder = node("Prize", rect(size=(96, 96), pos=(0, 90)),
                  children=[node("Icon", rect(size=(96, 96)), image("Atlas/Common#icon_cash"))])
    holder["scale"] = [1.7, 1.7, 1]
    return holder


def reward_view():
    double = node("Double", rect((0.5, 0), (400, 110), (0, 150)),
                  image("Atlas/Common#btn_green", sliced=True, raycast=True),
                  animated_button(call("TurnRewardView", "OnClickCliam", target="")),
                  children=[
                      node("Video", rect((0, 0.5), (64, 48), (56, 4)), image("Atlas/Turntable#icon_video")),
                      node("Label", rect((0, 0.5), (170, 60), (170, 4)),
                           localized_text("10163", "Double", 42, WHITE)),
                      node("Amount", rect((1, 0.5), (150, 60), (-90, 4)), text("+0.00", 40, WHITE)),
                  ])
    close = node("Close", rect((0.5, 0), (420, 64), (0, 62)),
                 localized_text("10164", "No thanks, just take it", 32, BROWN),
                 {"type": "Image", "sprite": "Atlas/Common#white", "color": "FFFFFF00", "raycastTarget": True},
                 animated_button(call("TurnRewardView", "OnClickClose", target="")),
                 active=False)
    panel = node("Panel", rect(size=PRIZE_PANEL), image("Atlas/Turntable#reward_panel", raycast=True),
                 children=[
                     node("Title", rect((0.5, 1), (440, 80), (0, -70)),
                          localized_text("10165", "Congratulations!", 50, WHITE)),
                     node("Rays", rect(size=(360, 360), pos=(0, 90)), image("Atlas/Turntable#rays")),
                     prize_icon(),
                     node("Reward", rect(size=(420, 90), pos=(0, -95)), text("0.00", 72, SHADOW)),
                     double,
                     close,
                 ])
    view = {"type": "TurnRewardView", "lblReward": "Panel/Reward", "lblDoubleReward": "Panel/Double/Amount",
            "lblCloseReward": "Panel/Close", "icon": "Panel/Prize/Icon", "animationRoot": "Panel"}
    return popup_root("TurnReward", view, PRIZE_FIT, panel)


VIEWS = {
    "Prefabs/Views/TurntableView": wheel_view,
    "Prefabs/Views/TurntableItem": segment,
    "Prefabs/Views/TurnRewardView": reward_view,
}
