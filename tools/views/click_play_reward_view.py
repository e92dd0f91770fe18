"""The accumulated-clear reward "ClickPlayReward": a title, the reward's icon on a glow, its amount
and the claim button."""
from ui import (BROWN, WHITE, animated_button, call, image, localized_text, node, popup_root, rect, text)

PANEL = (580, 640)
# The panel and the ribbon above it, as wide as the ribbon and as tall as twice the ribbon's reach
# above the centre, with a margin.
FIT = (652, 880)


def build():
    panel = node("Panel", rect(size=PANEL, pos=(0, 20)), image("Atlas/Common#panel", sliced=True, raycast=True),
                 children=[
                     node("Ribbon", rect((0.5, 1), (620, 140), (0, 14)), image("Atlas/Settle#ribbon"),
                          children=[node("Title", rect((0.5, 0.5), (440, 66), (0, 12)),
                                         localized_text("10145", "Great Clearing!", 42, WHITE))]),
                     node("Glow", rect((0.5, 0.5), (420, 420), (0, 70)), image("Atlas/Settle#glow")),
                     node("Icon", rect((0.5, 0.5), (170, 170), (0, 80)), image("Atlas/Common#icon_cash")),
                     node("Reward", rect((0.5, 0.5), (380, 96), (0, -70)), image("Atlas/Settle#reward_bg", sliced=True),
                          children=[node("Amount", rect((0, 0), (-24, 0), anchor_max=(1, 1)),
                                         text("+0.00", 54, "FFF7E0FF"))]),
                     node("Hint", rect((0.5, 0.5), (480, 40), (0, -150)),
                          localized_text("10146", "A gift for clearing so many blocks", 26, BROWN)),
                     node("Claim", rect((0.5, 0), (360, 110), (0, 90)),
                          image("Atlas/Common#btn_green", sliced=True, raycast=True),
                          animated_button(call("ClickPlayRewardView", "OnGetRewardClick")),
                          children=[node("Label", rect((0, 0), (0, -12), anchor_max=(1, 1), pos=(0, 4)),
                                         localized_text("10147", "Claim", 42, WHITE))]),
                 ])
    view = {"type": "ClickPlayRewardView", "animationRoot": "Panel", "icon": "Panel/Icon",
            "rewardTxt": "Panel/Reward/Amount"}
    return popup_root("ClickPlayReward", view, FIT, panel)


VIEWS = {"Prefabs/Views/ClickPlayRewardView": build}
