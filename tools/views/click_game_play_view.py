"""The puzzle view "ClickGamePlay": the top bar with the level and the wallet, the star bar and the
star box, the board with its pools, the booster stocks, the praise word and the flying texts."""
from currency import cash_counter, coin_counter
from ui import (BROWN, WHITE, animated_button, call, image, localized_text, node, rect, stretch, text,
                view_root)

BLOCKS = range(1, 6)
BAR_LEFT = 244
BAR_RIGHT = 150
DIGITS = 6
DIGIT_PITCH = 21
# The top bar, and under it the star panel; the board's area starts below them.
TOP_BAR = 150
STARS_BOTTOM = 265
# Everything below the board stands in this band above the bottom edge.
BOTTOM_BAND = 156
BOARD_GAP = 4
# The mascot at the left and the mini-game buttons at the right of the band; the boosters are
# centred between them, so the row holds from the narrowest phone (628 units) to a tablet.
RABBIT = (132, 150)
RABBIT_X = 72
SIDE = (80, 104)
SIDE_GAP = 8
SIDE_RIGHT = 8
BOOSTER = (124, 112)
BOOSTER_GAP = 12
BAND_Y = 72
# The counters leave this much of the top bar's right end free for a small button.
SCRATCH_X = -SIDE_RIGHT - SIDE[0] / 2
SLOT_X = SCRATCH_X - SIDE[0] - SIDE_GAP
BOOSTER_PITCH = BOOSTER[0] + BOOSTER_GAP
# From the screen's centre to the middle between the mascot's right edge and the Slot button's left.
BOOSTERS_X = (RABBIT_X + RABBIT[0] / 2 + SLOT_X - SIDE[0] / 2) / 2
TOP_RIGHT_ROOM = 92
COUNTER = (220, 64)


def filled(sprite, amount=0.0):
    component = image(sprite)
    component.update({"imageType": "Filled", "fillMethod": "Horizontal", "fillOrigin": 0, "fillAmount": amount})
    return component


def pool(name, template, size=0):
    return node(name, rect(), {"type": "Quillon.Core.ElementObjectPool", "templateObject": template,
                                "initialSize": size})


def setting_button():
    """The gear that opens the settings, in the room the counters leave at the top bar's right
    end, level with the gap between the two counters."""
    gear = node("Setting", rect(size=(52, 56)), image("Atlas/Common#btn_setting", raycast=True),
                animated_button(call("ClickGamePlayView", "OnClickSetting")))
    return node("SettingGap", rect((1, 0.5), (TOP_RIGHT_ROOM, 60), (-TOP_RIGHT_ROOM / 2, -1)), children=[gear])


def top_bar():
    level = node("Level", rect((0, 0.5), (172, 80), (196, 14)), image("Atlas/Puzzle#level_badge"),
                 children=[
                     node("Caption", rect((0.5, 0.5), (150, 32), (0, 15)),
                          localized_text("10110", "Level", 26, "FFF7E0FF")),
                     node("Number", rect((0.5, 0.5), (150, 44), (0, -14)), text("1", 40, WHITE)),
                 ])
    app_name = node("AppName", rect((0, 0.5), (200, 30), (196, -46)), text("", 22, "FFF7E0DD"))
    back = node("Back", rect((0, 0.5), (76, 80), (58, 8)), image("Atlas/Common#btn_close", raycast=True),
                animated_button(call("ClickGamePlayView", "CloseClick")))
    counter_x = -TOP_RIGHT_ROOM - COUNTER[0] / 2
    return node("Top", rect((0, 1), (0, TOP_BAR), (0, -TOP_BAR / 2), anchor_max=(1, 1)),
                image("Atlas/Puzzle#topbar_bg", sliced=True),
                children=[back, level, app_name, setting_button(),
                          cash_counter("Cash", (counter_x, 35), anchor=(1, 0.5), parent="Top", size=COUNTER),
                          coin_counter("Coin", (counter_x, -37), anchor=(1, 0.5), parent="Top", size=COUNTER)])


def star_panel():
    stars = []
    for i, at in enumerate((0.25, 0.5, 1.0)):
        stars.append(node(f"Star{i + 1}Off", rect((at, 0.5), (52, 52), (0, 2)), image("Atlas/Puzzle#star_off")))
        stars.append(node(f"Star{i + 1}", rect((at, 0.5), (52, 52), (0, 2)), image("Atlas/Puzzle#star_on"),
                          active=False))
    # Between the score box and the star box, as wide as the screen allows.
    bar = node("StarBar", rect((0, 0.5), (-BAR_LEFT - BAR_RIGHT, 34), ((BAR_LEFT - BAR_RIGHT) / 2, -6),
                               anchor_max=(1, 0.5)),
               image("Atlas/Puzzle#starbar_bg", sliced=True),
               {"type": "StarProgressBar", "barImage": "Stars/StarBar/Fill",
                "Stars": ["Stars/StarBar/Star1", "Stars/StarBar/Star2", "Stars/StarBar/Star3"],
                "scorePos": "Stars/StarBar/Head"},
               children=[node("Fill", stretch(3), filled("Atlas/Puzzle#starbar_fill")),
                         node("Head", rect((0, 0.5), (10, 10), (30, 0))), *stars])
    width = DIGIT_PITCH * DIGITS
    slots = [node(f"Slot{i}", rect((1, 0.5), (DIGIT_PITCH, 56), (-14 - DIGIT_PITCH * (i + 0.5), -10)),
                  text("0", 38, "FFFFFF38", best_fit=False)) for i in range(DIGITS)]
    score_label = text("0", 38, WHITE, "MiddleRight", best_fit=False)
    score = node("ScoreBox", rect((0, 0.5), (200, 92), (118, 0)), image("Atlas/Common#bar_bg", sliced=True),
                 children=[node("Caption", rect((0.5, 1), (180, 30), (0, -18)),
                                localized_text("10113", "Score", 22, "FFF7E0DD")),
                           *slots,
                           node("Score", rect((1, 0.5), (width, 56), (-14 - width / 2, -10)), score_label)])
    box = node("StarBox", rect((1, 0.5), (110, 110), (-72, 0)),
               {"type": "LevelStarBox", "bagImage": "Stars/StarBox/Bar/Fill", "starText": "Stars/StarBox/Bar/Count"},
               children=[
                   node("Bag", rect((0.5, 0.5), (80, 80), (0, 14)), image("Atlas/Puzzle#starbox_bag")),
                   node("Bar", rect((0.5, 0.5), (104, 28), (0, -38)), image("Atlas/Puzzle#starbar_bg", sliced=True),
                        children=[node("Fill", stretch(3), filled("Atlas/Puzzle#starbox_fill")),
                                  node("Count", stretch(), text("0/10", 22, WHITE))]),
               ])
    return node("Stars", rect((0, 1), (0, 115), (0, -208), anchor_max=(1, 1)), children=[score, bar, box])


def board():
    pools = [pool(f"Block{k}Pool", f"Prefabs/Puzzle/Block{k}") for k in BLOCKS]
    pools += [pool(f"Fragments{k}Pool", f"Prefabs/Puzzle/Fragments{k}", 2) for k in BLOCKS]
    pools += [pool(f"Light{k}Pool", f"Prefabs/Puzzle/Light{k}", 2) for k in BLOCKS]
    refs = {}
    for k in BLOCKS:
        refs[f"block{k}Pool"] = f"Area/Board/Block{k}Pool"
        refs[f"block{k}ParticlesPool"] = f"Area/Board/Fragments{k}Pool"
        refs[f"block{k}LightsPool"] = f"Area/Board/Light{k}Pool"
    board_node = node("Board", rect(), {"type": "Quillon.Game.Common.GamePools", **refs}, children=pools)
    frame = node("Frame", rect(size=(640, 820)), image("Atlas/Puzzle#board_bg", sliced=True))
    # Between the star panel and the bottom band, however tall the screen; the view scales the
    # board down where a level's grid and its frame would not fit in it.
    top = STARS_BOTTOM + BOARD_GAP
    bottom = BOTTOM_BAND + BOARD_GAP
    area = node("Area", rect((0, 0), (-2 * BOARD_GAP, -top - bottom), (0, (bottom - top) / 2), anchor_max=(1, 1)),
                children=[frame, board_node])
    return area


def booster(name, x, sprite, label_id, label, kind, handler):
    """A booster button: its stock on a badge, and a press that arms its booster."""
    return node(name, rect((0.5, 0), BOOSTER, (x, BAND_Y)),
                image("Atlas/Common#btn_orange", sliced=True, raycast=True),
                {"type": "BombButton", "boosterType": kind, "amountGroup_Obj": f"{name}/Badge",
                 "moreGroup_Obj": f"{name}/More", "amount_Text": f"{name}/Badge/Count"},
                animated_button(handler, play_sound=False),
                children=[node("Icon", rect((0.5, 0.5), (64, 64), (0, 14)), image(f"Atlas/Puzzle#{sprite}")),
                          node("Label", rect((0.5, 0), (BOOSTER[0] - 16, 30), (0, 26)),
                               localized_text(label_id, label, 24, WHITE)),
                          node("Badge", rect((1, 1), (46, 46), (-8, -8)), image("Atlas/Puzzle#count_badge"),
                               children=[node("Count", stretch(), text("1", 26, WHITE))]),
                          node("More", rect((1, 1), (46, 46), (-8, -8)), image("Atlas/Puzzle#count_badge"),
                               children=[node("Plus", stretch(), text("+", 30, WHITE))], active=False)])


def booster_overlay():
    """Darkens the screen around the board while a booster is armed; it takes taps only when shown."""
    return node("BoosterOverlay", stretch(), image("Atlas/Booster#dim", raycast=True),
                {"type": "CanvasGroup", "alpha": 0, "blocksRaycasts": False})


def side_button(name, x, sprite, label_id, label, handler):
    """A round button beside the boosters that leads to a mini-game."""
    return node(name, rect((1, 0), SIDE, (x, BAND_Y)),
                image("Atlas/Settle#side_button", raycast=True),
                animated_button(call("ClickGamePlayView", handler)),
                children=[node("Icon", rect((0.5, 0.5), (58, 58), (0, 14)), image(sprite)),
                          node("Label", rect((0.5, 0), (SIDE[0] - 16, 24), (0, 24)),
                               localized_text(label_id, label, 19, WHITE))])


def mascot():
    """The rabbit beside the boosters: it stands still, and every half minute of play it waves."""
    # Standing holds still (no pulse), so the idle view asks for no frames; the wave plays smoothly.
    clips = [{"name": "stand", "length": 2.4, "loop": True, "sprite": "Atlas/Settle#rabbit", "pulse": 0},
             {"name": "idle", "length": 1.2, "loop": False, "sprite": "Atlas/Settle#rabbit_wave", "pulse": 0.08}]
    return node("Rabbit", rect((0, 0), RABBIT, (RABBIT_X, 4 + RABBIT[1] / 2)),
                {"type": "SkeletonAnimation", "data": {"clips": clips, "startClip": "stand"}})


def build():
    bg = node("Bg", stretch(), {"type": "AspectRatioFitter", "aspectMode": "EnvelopeParent", "aspectRatio": 720 / 1560},
              image("Atlas/Puzzle#game_bg"))
    blessing = node("Blessing", rect((0.5, 0.5), (300, 100), (0, 300)), image("Atlas/Common#Num_good"),
                    {"type": "AutoHide", "autoTime": 1.1, "animation": "Blessing"},
                    {"type": "Animator", "controller": {"states": [
                        {"name": "Pop", "length": 1.1, "curves": [
                            {"property": "scale", "keys": [{"time": 0, "value": 0.3}, {"time": 0.16, "value": 1.15},
                                                           {"time": 0.28, "value": 1}, {"time": 0.9, "value": 1},
                                                           {"time": 1.1, "value": 0.8}]},
                            {"property": "alpha", "keys": [{"time": 0, "value": 0}, {"time": 0.12, "value": 1},
                                                           {"time": 0.85, "value": 1}, {"time": 1.1, "value": 0}]}]}]}},
                    active=False)
    view = {"type": "ClickGamePlayView", "gamePools": "Area/Board", "boardFrame": "Area/Frame", "horizontalSpace": 4, "verticalSpace": 4,
            "cellFallSpeed": 0.2, "StarBar": "Stars/StarBar", "levelStarBox": "Stars/StarBox",
            "scoreAwardTextPool": "ScoreTexts", "sceneViewCanvas": "Fly", "CurScoreText": "Stars/ScoreBox/Score",
            "Scorebg": [f"Stars/ScoreBox/Slot{i}" for i in range(DIGITS)], "BlessingImg": "Blessing", "topObj": "Top",
            "CurLvText": "Top/Level/Number", "AppName": "Top/AppName",
            "BoomCount": "Boom/Badge/Count", "ChangeCount": "Change/Badge/Count", "setBombPanel": "BoosterOverlay",
            "rabbit": "Rabbit"}
    return view_root("ClickGamePlay", view, bg, top_bar(), star_panel(), booster_overlay(), board(),
                     booster("Boom", BOOSTERS_X - BOOSTER_PITCH / 2, "booster_bomb", "10111", "Bomb", "Dynamite",
                             call("BombButton", "Press", target="Boom")),
                     booster("Change", BOOSTERS_X + BOOSTER_PITCH / 2, "booster_change", "10112", "Sort", "ResetItem",
                             call("ClickGamePlayView", "ChangeAllBlockClick")),
                     mascot(),
                     side_button("Slot", SLOT_X, "Atlas/Settle#icon_slot", "10148", "Slots", "OnOpenLuckySlot"),
                     side_button("Scratch", SCRATCH_X, "Atlas/Common#icon_card", "10149", "Scratch", "OnOpenWinCard"),
                     blessing, node("Fly", stretch()), pool("ScoreTexts", "Prefabs/Puzzle/ScoreText", 2))


VIEWS = {"Prefabs/Views/ClickGamePlayView": build}
