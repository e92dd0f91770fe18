"""The slot machine's view: the top bar with the close button and the player's coin and cash
counters, the cabinet (an animation with idle, running and win looks) with its title in the
marquee, three reels behind the cabinet's window, the spin button with its label, video badge and
greyed look, and the win shows above it all. Also the reward pop-up, over a shade of its own, with
its line template.

The view is scaled as a whole so the design's 720 x 1280 fits the screen (PimSlotView and
PimSlotRewardView do it), so these places are those of a 9:16 screen; a longer or wider screen
shows more backdrop around them."""
from currency import cash_counter, coin_counter
from ui import (WHITE, animated_button, call, image, localized_text, node, particles, rect, shade, stretch, text,
                view_root)

ATLAS = "Atlas/Slot"
MACHINE_AT = (0, 20)
MACHINE = (680, 900)
# The cabinet's window is 420 x 300, its centre 40 above the cabinet's.
WINDOW_AT = (MACHINE_AT[0], MACHINE_AT[1] + 40)
WINDOW = (420, 300)
COLUMNS = (-130, 0, 130)
COLUMN = (124, 300)
BUTTON_AT = (MACHINE_AT[0], MACHINE_AT[1] - 300)
# The marquee's free band (tools/art/Slot/machine_*.svg) is 320 x 92, its centre 300 above the
# cabinet's.
MARQUEE_AT = (MACHINE_AT[0], MACHINE_AT[1] + 300)
MARQUEE = (300, 84)
GOLD = "FFE14AFF"
# The pop-up's own shade, over the whole screen behind its panel; the view manager's mask is not
# relied on for it.
# The reels' easing: a quick start, a long glide and a soft landing exactly on the stop.
CURVE = {"points": [{"time": t, "value": v} for t, v in ((0, 0), (0.12, 0.06), (0.7, 0.86), (0.9, 0.985), (1, 1))],
         "smooth": True}


def sprite(name):
    # The backdrop and the pop-up's panel are large enough for a texture of their own.
    if name in ("bg_view", "reward_panel"):
        return f"{ATLAS}Bg#{name}"
    return f"{ATLAS}#{name}"


def clip(name, picture, length, loop, pulse=0.03):
    return {"name": name, "length": length, "loop": loop, "sprite": sprite(picture), "pulse": pulse}


def machine():
    # The machine's resting loops (standing, after a win, lit after a special win) hold still, so a
    # machine at rest asks for no frames; the spin and the wins pulse.
    clips = [clip("stand", "machine_idle", 2.4, True, 0),
             clip("run", "machine_run", 0.6, True, 0.015),
             clip("after", "machine_idle", 1.2, True, 0),
             clip("finish", "machine_win", 0.6, False, 0.04),
             clip("lighting", "machine_win", 0.8, False, 0.05),
             clip("light_stand", "machine_win", 1.0, True, 0),
             clip("light_finish", "machine_win", 1.2, False, 0.06)]
    return node("Machine", rect(size=MACHINE, pos=MACHINE_AT),
                {"type": "SkeletonAnimation", "data": {"clips": clips, "startClip": "stand"}})


def reels():
    columns = []
    for k, x in enumerate(COLUMNS):
        reel = {"type": "PimSlotReel", "matchineItem": "Prefabs/Slot/ReelItem", "itemSize": [117, 94],
                "interval": 15, "turns": 5, "scrollTime": 4, "curve": CURVE,
                "mask": f"Content/Reels/Column{k + 1}", "maskImage": f"Content/Reels/Column{k + 1}"}
        columns.append(node(f"Column{k + 1}", rect(size=COLUMN, pos=(x, 0)),
                            image("Atlas/Common#white", color="1A1030FF"), {"type": "RectMask2D"},
                            children=[node("Reel", rect(size=(117, 94)), reel)]))
    return node("Reels", rect(size=WINDOW, pos=WINDOW_AT), children=columns)


def spin_button():
    return node("Spin", rect(size=(300, 130), pos=BUTTON_AT), image(sprite("btn_spin"), raycast=True),
                animated_button(call("PimSlotView", "OnClickSpin"), play_sound=False),
                children=[
                    node("Off", stretch(), image(sprite("btn_spin_off")), active=False),
                    node("Label", rect((0, 0), (-40, -30), (0, 6), anchor_max=(1, 1)), text("SPIN", 56, WHITE)),
                    node("Video", rect((1, 1), (72, 72), (-18, -18)), image(sprite("badge_video")), active=False),
                ])


def show(name, picture):
    clips = [clip("open", picture, 0.6, False, 0.12), clip("stand", picture, 1.2, True, 0.04)]
    return node(name, rect(size=(620, 300), pos=(0, 330)),
                {"type": "SkeletonAnimation", "data": {"clips": clips, "startClip": ""}}, active=False)


def burst(name, picture):
    clips = [clip("begin", picture, 1.2, False, 0.1)]
    return node(name, rect(size=(520, 360), pos=(0, 60)),
                {"type": "SkeletonAnimation", "data": {"clips": clips, "startClip": ""}}, active=False)


def confetti():
    colours = ["FF5A7AFF", "FFD84AFF", "6FD8FFFF", "8CF25AFF"]
    return node("Confetti", stretch(), children=[
        node(f"Burst{i + 1}", rect((0.5, 1), (8, 8), (x, -40)),
             particles(colour, 30, 700, 2.4, 30, -450, sprite("confetti"), 60))
        for i, (x, colour) in enumerate(zip((-220, -70, 70, 220), colours))
    ], active=False)


def marquee():
    """The machine's title in its marquee, golden over a dark drop so it reads on the lit rays."""
    def title(name, colour, offset):
        return node(name, rect(size=MARQUEE, pos=(MARQUEE_AT[0] + offset[0], MARQUEE_AT[1] + offset[1])),
                    localized_text("10341", "SLOTS", 66, colour))
    return [title("TitleShadow", "2A0636E6", (3, -4)), title("Title", GOLD, (0, 0))]


def build():
    top = node("Top", rect((0, 1), (0, 120), (0, -60), anchor_max=(1, 1)), children=[
        node("Close", rect((0, 0.5), (84, 88), (60, 0)), image("Atlas/Common#btn_close", raycast=True),
             animated_button(call("PimSlotView", "OnClockClose"))),
        coin_counter("Coin", (-425, 0), anchor=(1, 0.5), parent="Content/Top"),
        cash_counter("Cash", (-150, 0), anchor=(1, 0.5), parent="Content/Top"),
    ])
    notice = node("Notice", rect(size=(560, 80), pos=(BUTTON_AT[0], BUTTON_AT[1] - 110)),
                  localized_text("10320", "The machine is resting. Come back soon!", 32, WHITE), active=False)
    content = node("Content", stretch(), children=[
        node("Bg", stretch(), {"type": "AspectRatioFitter", "aspectMode": "EnvelopeParent",
                               "aspectRatio": 720 / 1280}, image(sprite("bg_view"))),
        machine(),
        *marquee(),
        reels(),
        node("Glass", rect(size=WINDOW, pos=WINDOW_AT), image(sprite("reel_glass"))),
        spin_button(),
        notice,
        top,
    ])
    shows = node("Shows", stretch(), children=[
        burst("Cash", "burst_cash"), burst("Coin", "burst_coin"),
        show("Jackpot", "show_jackpot"), show("BigWin", "show_bigwin"), show("GoodJob", "show_goodjob"),
        confetti(),
    ])
    view = {"type": "PimSlotView", "animationRoot": "Content", "preFireworks": "Prefabs/Common/fireworks",
            "armature": "Content/Machine",
            "reels": [f"Content/Reels/Column{k + 1}/Reel" for k in range(3)],
            "btnSpin": "Content/Spin", "spinOff": "Content/Spin/Off", "lblSpin": "Content/Spin/Label",
            "video": "Content/Spin/Video", "notice": "Content/Notice",
            "bigwin": "Shows/BigWin", "goodjob": "Shows/GoodJob", "jackpot": "Shows/Jackpot",
            "confetti": "Shows/Confetti", "cash": "Shows/Cash", "coin": "Shows/Coin"}
    return view_root("PimSlotView", view, content, shows)


def reward_line():
    return node("RewardLine", rect(size=(460, 104)), image(sprite("line_bg")),
                {"type": "LayoutElement", "preferredWidth": 460, "preferredHeight": 104},
                {"type": "PimSlotRewardItem", "icon": "Icon", "lblAmount": "Amount"},
                children=[
                    node("Icon", rect((0, 0.5), (117, 94), (80, 0)), {"type": "Image", "raycastTarget": False}),
                    node("Amount", rect((0, 0), (-170, -10), (70, 0), anchor_max=(1, 1)),
                         text("0", 48, "FFE14AFF", "MiddleLeft")),
                ])


def build_reward():
    panel = node("Panel", rect(size=(560, 640)), image(sprite("reward_panel")), children=[
        node("Title", rect((0.5, 1), (460, 80), (0, -70)), localized_text("10321", "YOU WIN!", 56, WHITE)),
        node("Lines", rect(size=(460, 340), pos=(0, 10)),
             {"type": "VerticalLayoutGroup", "spacing": 12, "childAlignment": "MiddleCenter",
              "childControlWidth": False, "childControlHeight": False,
              "childForceExpandWidth": False, "childForceExpandHeight": False}),
        node("Collect", rect(size=(320, 110), pos=(0, -230)), image("Atlas/Common#btn_green", sliced=True, raycast=True),
             animated_button(call("PimSlotRewardView", "OnClickClose"), play_sound=False),
             children=[node("Label", rect((0, 0), (-30, -16), (0, 4), anchor_max=(1, 1)),
                            localized_text("10322", "COLLECT", 46, WHITE))]),
    ])
    view = {"type": "PimSlotRewardView", "animationRoot": "Panel", "preItem": "Prefabs/Slot/RewardLine",
            "container": "Panel/Lines"}
    return view_root("PimSlotRewardView", view, shade(), panel)


VIEWS = {
    "Prefabs/Views/PimSlotView": build,
    "Prefabs/Views/PimSlotRewardView": build_reward,
    "Prefabs/Slot/RewardLine": reward_line,
}
