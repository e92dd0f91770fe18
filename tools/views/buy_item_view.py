"""The booster purchase popup "BuyItem": the booster's icon and tip, and a button that adds five of
it after a rewarded video; the close button shows after two seconds."""
from ui import (BROWN, WHITE, animated_button, call, image, localized_text, node, popup_root, rect, text)

PANEL = (600, 720)
# The panel and its close button, which stands out of the top right corner, with a margin.
FIT = (688, 812)


def build():
    rays = node("Rays", rect(size=(320, 320), pos=(0, 110)), image("Atlas/Booster#rays"),
                {"type": "Animator", "controller": {"states": [
                    {"name": "Spin", "length": 8, "loop": True, "curves": [
                        {"property": "rotation", "keys": [{"time": 0, "value": 0}, {"time": 8, "value": -360}]}]}]}})
    get = node("Get", rect((0.5, 0), (380, 110), (0, 100)), image("Atlas/Common#btn_green", sliced=True, raycast=True),
               animated_button(call("BuyItemView", "GetItemClick", target="")),
               children=[node("Video", rect((0, 0.5), (64, 48), (62, 4)), image("Atlas/Booster#icon_video")),
                         node("Label", rect((0, 0), (-120, -16), (46, 4), anchor_max=(1, 1)),
                              localized_text("10121", "Get for free", 40, WHITE))])
    panel = node("Panel", rect(size=PANEL), image("Atlas/Common#panel", sliced=True, raycast=True),
                 children=[
                     # The rays turn behind the title, not over it.
                     rays,
                     node("Title", rect((0.5, 1), (500, 90), (0, -66)),
                          localized_text("10120", "Out of boosters", 50, BROWN)),
                     node("Icon", rect(size=(200, 200), pos=(0, 110)), image("Atlas/Booster#Ic_boom_b")),
                     node("Amount", rect(size=(160, 70), pos=(130, 30)), text("x5", 56, "FF8A1EFF")),
                     node("Tip", rect(size=(520, 100), pos=(0, -118)), text("", 30, BROWN)),
                     get,
                     node("Close", rect((1, 1), (84, 88), (-14, -14)), image("Atlas/Common#btn_close", raycast=True),
                          animated_button(call("BuyItemView", "ClickClose", target="")), active=False),
                 ])
    view = {"type": "BuyItemView", "icon": "Panel/Icon", "tipText": "Panel/Tip", "CloseBtn": "Panel/Close",
            "animationRoot": "Panel"}
    return popup_root("BuyItem", view, FIT, panel)


VIEWS = {"Prefabs/Views/BuyItemView": build}
