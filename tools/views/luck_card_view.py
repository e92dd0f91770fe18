"""The lucky card view: the treasure box, four prize cards, the title, and the restart (video), OK
and close buttons. Prizes fly to the counters of the view below (the puzzle's top bar)."""
from ui import (BROWN, WHITE, animated_button, call, image, localized_text, node, popup_root, rect, text)

CARD = (250, 340)
# The card places in template order; the view deals card i to place i and then shuffles.
PLACES = [(-150, 215), (150, 215), (-150, -185), (150, -185)]
BOX_AT = (0, 15)
TITLE_AT = (0, 455)
BUTTON_AT = (0, -485)
# From the close button's right edge to the buttons' lower edge on both sides of the centre, with a
# margin.
FIT = (708, 1110)


def card(index, pos):
    name = f"Card{index + 1}"
    path = f"Content/Cards/{name}"
    item = {"type": "CardItem", "icon": f"{path}/Front/Icon", "lblReward": f"{path}/Front/Reward",
            "video": f"{path}/Video", "card": path}
    turner = {"type": "CardTurnOverComponent", "mFront": f"{path}/Front", "mBack": f"{path}/Back",
              "mCardState": "Front", "mTime": 0.3}
    return node(name, rect(size=CARD, pos=pos),
                image("Atlas/Common#white", raycast=True, color="FFFFFF00"),
                item, turner,
                animated_button(call("CardItem", "OnClickOpen", target=path), play_sound=False),
                children=[
                    node("Front", rect(size=CARD), image("Atlas/Card#card_front"),
                         children=[
                             node("Icon", rect(size=(120, 120), pos=(0, 30)), image("Atlas/Common#icon_coin")),
                             node("Reward", rect(size=(210, 70), pos=(0, -105)), text("0", 46, BROWN)),
                         ]),
                    node("Back", rect(size=CARD), image("Atlas/Card#card_back"), active=False),
                    node("Video", rect((1, 1), (72, 72), (-28, -28)), image("Atlas/Card#icon_video"),
                         active=False),
                ])


def box():
    clips = [
        {"name": "idle", "length": 1.2, "loop": True, "sprite": "Atlas/Card#box_closed", "pulse": 0.03},
        {"name": "open", "length": 0.8, "loop": False, "sprite": "Atlas/Card#box_open", "pulse": 0.12},
    ]
    return node("Box", rect(size=(300, 270), pos=BOX_AT),
                {"type": "SkeletonAnimation", "data": {"clips": clips, "startClip": "idle"}})


def button(name, sprite, size, label_id, label, handler, icon=None, active=False):
    children = [node("Label", rect((0, 0), (-24 if not icon else -110, -16), (0 if not icon else 40, 4),
                                   anchor_max=(1, 1)),
                     localized_text(label_id, label, 46, WHITE))]
    if icon:
        children.insert(0, node("Icon", rect((0, 0.5), (76, 76), (62, 4)), image(icon)))
    return node(name, rect(size=size, pos=BUTTON_AT), image(sprite, sliced=True, raycast=True),
                animated_button(call("LuckCardView", handler, target="")),
                children=children, active=active)


def build():
    content = node("Content", rect((0, 0), (0, 0), anchor_max=(1, 1)), children=[
        node("Light", rect(size=(620, 620), pos=BOX_AT), image("Atlas/Card#light"), active=False),
        box(),
        node("StartPos", rect(size=(10, 10), pos=(BOX_AT[0], BOX_AT[1] + 40))),
        node("Center", rect(size=(10, 10), pos=BOX_AT)),
        node("Cards", rect(size=(0, 0)), children=[card(i, pos) for i, pos in enumerate(PLACES)]),
        node("Title", rect(size=(600, 130), pos=TITLE_AT), image("Atlas/Card#title_ribbon"),
             children=[node("Label", rect((0, 0), (-150, -50), (0, 10), anchor_max=(1, 1)),
                            localized_text("10180", "Pick 3 cards!", 50, WHITE))],
             active=False),
        button("Restart", "Atlas/Common#btn_green", (400, 116), "10181", "Again", "OnClickRestart",
               icon="Atlas/Card#icon_video"),
        button("OK", "Atlas/Common#btn_orange", (320, 116), "10182", "OK", "OnClickClose"),
        node("Close", rect(size=(84, 88), pos=(300, 455)), image("Atlas/Common#btn_close", raycast=True),
             animated_button(call("LuckCardView", "OnClickClose", target="")), active=False),
    ])
    view = {"type": "LuckCardView", "animationRoot": "Content",
            "items": [f"Content/Cards/Card{i + 1}" for i in range(4)],
            "box": "Content/Box", "btnClose": "Content/Close", "btnOK": "Content/OK",
            "btnRestart": "Content/Restart", "center": "Content/Center", "startPos": "Content/StartPos",
            "title": "Content/Title", "lgiht": "Content/Light"}
    return popup_root("LuckCard", view, FIT, content)


VIEWS = {"Prefabs/Views/LuckCardView": build}
