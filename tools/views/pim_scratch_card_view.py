"""The scratch-card view: the player's coin and cash counters, the title with the count of cards
left, one card at a time (its headline prize, a 3 x 3 grid of cells under a scratch-off cover),
and in the card's place, inside its frame, the video prompt with its countdown, the out-of-stock
panel or the daily lock. Over it all: the prize pop-up, the celebrations, the flying rewards and
the full-screen image of the card change.

The view is scaled as a whole so the design's 720 x 1280 fits the screen (PimScratchCardView does
it), so these places are those of a 9:16 screen; a longer or wider screen shows more backdrop
around them. The title, the count and the card stay together in the middle."""
from ui import (WHITE, animated_button, call, image, localized_text, node, particles, rect, stretch, text,
                view_root)

ATLAS = "Atlas/ScratchCard"
TITLE_AT = (0, 478)
CARDS_LEFT_AT = (0, 416)
CARD_AT = (0, -66)
CARD = (640, 900)
# The panels that take the card's place cover its inside (tools/art/ScratchCardTickets), leaving
# the frame and its foot of dots.
PANEL = (568, 790)
PANEL_AT = (0, 19)
# Within a panel, from its centre: the title on its band, the picture, the message, the button.
PANEL_TITLE_AT = (0, 323)
PANEL_PICTURE_AT = (0, 110)
PANEL_INFO_AT = (0, -135)
PANEL_BUTTON_AT = (0, -265)
PANEL_TEXT = (480, 80)
# The headline and the grid lie on the ticket's header band and tray (tools/art/ScratchCardTickets).
HEADLINE_AT = (0, 310)
GRID_AT = (0, -88)
GRID = (560, 560)
CELL = 170
PITCH = 185
COUNTER = (250, 76)
DESIGNS = 3
DECOYS = 5
YELLOW = "FBFF17FF"
GREEN = "72DC0AFF"


def sprite(name):
    # The tickets and the backdrop are large enough for textures of their own.
    if name.startswith("card_bg_"):
        return f"{ATLAS}Tickets#{name}"
    if name == "bg_view":
        return f"{ATLAS}Bg#{name}"
    return f"{ATLAS}#{name}"


def cell_centre(number):
    """Cells are numbered 1..9, row by row from the top left."""
    row, column = divmod(number - 1, 3)
    return ((column - 1) * PITCH, GRID_AT[1] + (1 - row) * PITCH)


def counter(name, icon, pos):
    """A rolling counter pill in the top bar, placed from its right end (narrow screens keep both in
    sight); flying rewards land on its icon."""
    return node(name, rect((1, 1), COUNTER, pos), image("Atlas/Common#bar_bg", sliced=True),
                children=[
                    node("Icon", rect((0, 0.5), (84, 84), (30, 2)), image(f"Atlas/Common#{icon}")),
                    node("Count", rect((0, 0), (-92, -8), (30, 0), anchor_max=(1, 1)),
                         text("0", 36, WHITE), {"type": "ListenGold", "goldText": f"Content/Top/{name}/Count"}),
                ])


def celebration(name, picture):
    clips = [{"name": "animation", "length": 1.6, "loop": False, "sprite": sprite(picture), "pulse": 0.08}]
    return node(name, rect(size=(520, 360)), {"type": "SkeletonAnimation", "raycastTarget": False,
                                              "data": {"clips": clips, "startClip": ""}})


def cells():
    result = []
    for number in range(1, 10):
        result.append(node(f"Cell{number}", rect(size=(CELL, CELL), pos=cell_centre(number)),
                           image(sprite("cell_bg")),
                           children=[
                               node("Highlight", rect(size=(190, 190)), image(sprite("cell_highlight")),
                                    active=False),
                               node(str(number), rect(size=(140, 140)), image(sprite("decoy_1_1"))),
                           ]))
    return result


def card():
    headline = node("Headline", rect(size=(480, 120), pos=HEADLINE_AT), image(sprite("headline_bg")),
                    children=[
                        node("Caption", rect((0.5, 1), (400, 40), (0, 8)),
                             localized_text("10300", "WIN UP TO", 30, WHITE)),
                        node("Icon", rect((0, 0.5), (96, 96), (78, 0)), image(sprite("usd_icon"))),
                        node("Value", rect((0, 0), (-150, -20), (50, -4), anchor_max=(1, 1)),
                             text("0", 62, YELLOW)),
                    ])
    cover = node("Cover", rect(size=GRID, pos=GRID_AT),
                 {"type": "ScratchSurface", "color": "C9CED6FF", "raycastTarget": True,
                  "brushScale": [2, 2], "maskResolution": 1},
                 {"type": "ScratchProgress", "finishRate": 0.7})
    hint = node("Hint", rect(size=(600, 50), pos=(0, -490)),
                localized_text("10301", "Scratch to reveal 3 matching prizes!", 30, WHITE))
    return node("GameNode", rect(size=CARD), children=[
        node("Grid", rect(size=GRID, pos=GRID_AT), image(sprite("cover"), color="00000000")),
        headline,
        node("Cells", rect(size=(0, 0)), children=cells()),
        cover,
        hint,
    ])


def panel(name, title_id, title, picture, picture_size, children=(), picture_at=PANEL_PICTURE_AT):
    """A panel in the card's place: its title on the band at the top, its picture below, then what
    the caller adds (a message, a button) in the places named above, so none covers another."""
    return node(name, rect(size=PANEL, pos=PANEL_AT), image(sprite("card_panel")),
                children=[node("Title", rect(size=(PANEL_TEXT[0], 70), pos=PANEL_TITLE_AT),
                               localized_text(title_id, title, 44, WHITE)),
                          node("Picture", rect(size=picture_size, pos=picture_at), image(sprite(picture))),
                          *children],
                active=False)


def info(text_id, fallback, at=PANEL_INFO_AT):
    return node("Info", rect(size=PANEL_TEXT, pos=at), localized_text(text_id, fallback, 36, WHITE))


def video_prompt():
    button = node("BtnVideo", rect(size=(380, 120), pos=PANEL_BUTTON_AT), image(sprite("btn_video"), raycast=True),
                  animated_button(call("ScratchCardUI", "OnUnlock")),
                  children=[node("Label", rect((0, 0), (-120, -20), (40, 4), anchor_max=(1, 1)),
                                 localized_text("10303", "+3 CARDS", 44, WHITE))])
    countdown = node("Countdown", rect(size=(380, 120), pos=PANEL_BUTTON_AT), image(sprite("countdown_bg")),
                     children=[node("Label", rect((0, 0), (-120, -20), (40, 4), anchor_max=(1, 1)),
                                    text("00:00", 48, WHITE))],
                     active=False)
    return panel("VideoNode", "10304", "More cards!", "art_video", (420, 310),
                 [info("10302", "Watch a video for more cards"), button, countdown])


def out_of_stock():
    play = node("BtnPlay", rect(size=(360, 120), pos=PANEL_BUTTON_AT), image(sprite("btn_play"), raycast=True),
                {"type": "PimScratchCardGamePlay",
                 "playCallback": [call("PimScratchCardGamePlay", "OpenView", "ClickGamePlay", target="Content/Card/PlayGameNode/BtnPlay")]},
                animated_button(call("PimScratchCardPlayPanel", "OnClickPlay", target="Content/Card/PlayGameNode")),
                children=[node("Label", rect((0, 0), (-40, -20), (0, 4), anchor_max=(1, 1)),
                               localized_text("10306", "PLAY", 48, WHITE))])
    stock = panel("PlayGameNode", "10305", "No cards left", "art_stock", (380, 304),
                  [info("10307", "Play the puzzle to win more"), play])
    stock["components"].append({"type": "PimScratchCardPlayPanel", "root": "Content/Card/PlayGameNode",
                                "playNode": "Content/Card/PlayGameNode/BtnPlay"})
    return stock


def lock():
    # No button: the picture and the message share the room evenly.
    return panel("PnlLock", "10308", "All done for today!", "art_lock", (450, 320),
                 [info("10309", "New cards tomorrow", (0, -205))], picture_at=(0, 65))


def cards_left():
    """The count of cards left under the title; ScratchCardUI fills in the number."""
    label = localized_text("10340", "Cards left: 0", 30, WHITE)
    label["formatArgs"] = ["0"]
    return node("CardsLeft", rect(size=(280, 46), pos=CARDS_LEFT_AT), image("Atlas/Common#bar_bg", sliced=True),
                children=[node("Label", stretch(8), label)])


def settlement():
    black = node("Black", stretch(), image("Atlas/Common#white", raycast=True, color="000000FF"))
    # The title on the panel's red ribbon, the prize on its dark plate: both colours of the amount
    # (code sets yellow for coins, green for cash) read on it.
    panel_ = node("Panel", rect(size=(520, 420), pos=(0, 60)), children=[
        # The rays shine from behind the panel, never across its plate.
        node("Rays", rect(size=(720, 720)), image(sprite("rays"))),
        node("Plate", stretch(), image(sprite("reward_panel"))),
        node("Icon", rect(size=(120, 120), pos=(-120, -49)), image(sprite("usd_icon"))),
        node("Amount", rect(size=(260, 110), pos=(70, -49)), text("0", 72, GREEN)),
        node("Title", rect((0.5, 1), (380, 64), (0, -102)),
             localized_text("10310", "YOU WIN!", 48, WHITE)),
    ])
    gold = node("SettlementGoldNode", rect(size=(0, 0), pos=(0, 320)), children=[
        celebration("Gold", "celebrate_gold"),
        celebration("Usd", "celebrate_usd"),
    ], active=False)
    return node("Settlement", stretch(), children=[gold, node("Reward", stretch(), children=[black, panel_],
                                                               active=False)])


def fly_layer():
    return node("Effects", stretch(), children=[
        node("GreenPs", rect(size=(8, 8), pos=(0, 60)),
             particles("8CF25AFF", 40, 900, 1.1, 46, -600, sprite("spark"), 30)),
        node("YellowPs", rect(size=(8, 8), pos=(0, 60)),
             particles("FFE14AFF", 40, 900, 1.1, 46, -600, sprite("spark"), 30)),
        node("Fly", stretch()),
    ])


def build():
    top = node("Top", rect((0, 1), (0, 120), (0, -60), anchor_max=(1, 1)), children=[
        node("Close", rect((0, 0.5), (84, 88), (60, 0)), image("Atlas/Common#btn_close", raycast=True),
             animated_button(call("PimScratchCardView", "OnClickCloseView", target=""))),
        counter("Gold", "icon_coin", (-410, -60)),
        counter("Usd", "icon_cash", (-145, -60)),
    ])
    title = node("Title", rect(size=(600, 72), pos=TITLE_AT), localized_text("10311", "Scratch & Win", 60, WHITE))
    content = node("Content", stretch(), children=[
        # The backdrop covers any screen at its own proportions.
        node("Bg", stretch(), {"type": "AspectRatioFitter", "aspectMode": "EnvelopeParent", "aspectRatio": 720 / 1280},
             image(sprite("bg_view"))),
        title,
        cards_left(),
        node("Card", rect(size=CARD, pos=CARD_AT), children=[
            node("Design", rect(size=CARD), image(sprite("card_bg_1"))),
        ]),
        top,
    ])
    card_node = content["children"][3]
    card_node["children"].extend([card(), video_prompt(), out_of_stock(), lock()])
    # The panels sit in the card's place; paths below are from the template root.
    designs = [{"Bg": sprite(f"card_bg_{d}"), "BgIcon": [sprite(f"decoy_{d}_{k}") for k in range(1, DECOYS + 1)]}
               for d in range(1, DESIGNS + 1)]
    grid = "Content/Card/GameNode/Cells"
    ui = {"type": "ScratchCardUI",
          "GameNode": "Content/Card/GameNode", "VideoNode": "Content/Card/VideoNode",
          "PlayGameNode": "Content/Card/PlayGameNode", "PnlLock": "Content/Card/PnlLock",
          "BgIcons": designs, "imgBg": "Content/Card/Design",
          "spItemSpriteRender": [f"{grid}/Cell{n}/{n}" for n in range(1, 10)],
          "ItemBgObjects": [f"{grid}/Cell{n}/Highlight" for n in range(1, 10)],
          "BigUSDSprite": sprite("big_usd"), "SmallUSDSprite": sprite("small_usd"),
          "MiniUSDSprite": sprite("mini_usd"), "BigGoldSprite": sprite("big_gold"),
          "SmallGoldSprite": sprite("small_gold"), "MiniGoldSprite": sprite("mini_gold"),
          "USDIconSprite": sprite("usd_icon"), "GoldIconSprite": sprite("gold_icon"),
          "rewardIconImage": "Content/Card/GameNode/Headline/Icon",
          "rewardValueText": "Content/Card/GameNode/Headline/Value",
          "SettlementGoldAnimation": "Settlement/SettlementGoldNode/Gold",
          "SettlementUSDAnimation": "Settlement/SettlementGoldNode/Usd",
          "SettlementGoldNode": "Settlement/SettlementGoldNode",
          "SettlementRewardNode": "Settlement/Reward", "rewardParent": "Settlement/Reward/Panel",
          "rewardBlackImage": "Settlement/Reward/Black", "rewardImage": "Settlement/Reward/Panel/Icon",
          "rewardText": "Settlement/Reward/Panel/Amount", "cutScreenImage": "CutScreen",
          "rewardGoldText": "Content/Top/Gold/Count", "rewardUSDText": "Content/Top/Usd/Count",
          "GreenPs": "Effects/GreenPs", "YellowPs": "Effects/YellowPs",
          "preFireworks": "Prefabs/Common/fireworks",
          "btnVideo": "Content/Card/VideoNode/BtnVideo", "countdown": "Content/Card/VideoNode/Countdown",
          "lblCountdown": "Content/Card/VideoNode/Countdown/Label", "lblCardAmount": "Content/CardsLeft/Label"}
    manager = {"type": "ScratchCardManager", "MainUI": ".",
               "ScratchSurfaceSprite": sprite("cover"), "ScratchSurfaceSpriteHasAlpha": True,
               "MaskProgressCutOffValue": 0.33, "EraseTexture": sprite("brush"), "EraseTextureScale": [2, 2],
               "Card": "Content/Card/GameNode/Cover", "Progress": "Content/Card/GameNode/Cover",
               "SpriteCard": "Content/Card/GameNode/Cover", "effectParent": "Effects/Fly",
               "usdEffect": "Prefabs/Common/cash", "goldEffect": "Prefabs/Common/coin",
               "usdEndPos": "Content/Top/Usd/Icon", "goldEndPos": "Content/Top/Gold/Icon"}
    root = view_root("PimScratchCardView", {"type": "PimScratchCardView", "manager": ".",
                                            "animationRoot": "Content",
                                            # The first card of a visit takes touches once the view is open.
                                            "onOpenEvent": [call("ScratchCardManager", "StartScratch")]},
                     content, settlement(), fly_layer(),
                     node("CutScreen", stretch(), {"type": "Image", "raycastTarget": False}, active=False))
    root["components"].extend([ui, manager])
    return root


VIEWS = {"Prefabs/Views/PimScratchCardView": build}
