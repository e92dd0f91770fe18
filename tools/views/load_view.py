"""The loading view: the meadow art over the whole screen, the badge and titles, the progress bar and
the (hidden) test buttons that switch the entrance.

The art covers the screen at its own proportions; everything else sits in a fitted 9:16 safe area,
placed by fractions of it (design pixels of the 720 x 1280 canvas divided out).
"""
from ui import WHITE, animated_button, call, image, localized_text, node, rect, stretch, text, view_root

# The badge's title: the host app and its game centre, in the host's language.
TITLE_ID = "10044"
TITLE = "Meadowlark · Game Centre"
TITLE_ANCHORS = dict(anchor=(0.08333, 0.47891), anchor_max=(0.91667, 0.56484))


def safe_area(name, *children):
    """Fills the screen's largest 9:16 rectangle, centred."""
    return node(name, stretch(), {"type": "AspectRatioFitter", "aspectMode": "FitInParent", "aspectRatio": 0.5625},
                children=children)


def background():
    art = node("Art", stretch(), {"type": "AspectRatioFitter", "aspectMode": "EnvelopeParent", "aspectRatio": 0.375},
               image("Atlas/Load#bg_load"))
    logo = node("Logo", rect((0.30556, 0.6875), (0, 280), anchor_max=(0.69444, 0.6875)),
                {"type": "AspectRatioFitter", "aspectMode": "WidthControlsHeight", "aspectRatio": 1},
                image("Atlas/Load#logo"))
    shadow = node("TitleShadow", rect(size=(0, 0), pos=(3, -5), **TITLE_ANCHORS),
                  localized_text(TITLE_ID, TITLE, 64, "1B5E2080"))
    title = node("Title", rect(size=(0, 0), **TITLE_ANCHORS), localized_text(TITLE_ID, TITLE, 64, WHITE))
    subtitle = node("Subtitle", rect((0.27778, 0.43438), anchor_max=(0.72222, 0.47187)),
                    text("Pim Games", 38, "FFF8E1FF"))
    return node("Bg", stretch(), children=[art, safe_area("Safe", logo, shadow, title, subtitle)])


def progress_bar():
    fill = node("Fill", stretch(5),
                {"type": "Image", "sprite": "Atlas/Common#bar_fill", "imageType": "Filled",
                 "fillMethod": "Horizontal", "fillAmount": 0, "raycastTarget": False})
    bar = node("Bar", rect((0, 0.61667), anchor_max=(1, 0.98333)), image("Atlas/Common#bar_bg", sliced=True),
               children=[fill])
    label = node("Label", rect((0, 0.04167), anchor_max=(1, 0.45833)), text("", 32))
    return node("PnlBar", rect((0.11111, 0.10938), anchor_max=(0.88889, 0.20312)), children=[bar, label])


def test_button(entrance, button, label):
    """Switches the off-device entrance to `entrance` and loads it."""
    return node(entrance, {"type": "RectTransform"}, image(f"Atlas/Common#{button}", sliced=True, raycast=True),
                animated_button(call("LoadView", "OnClickTest", entrance)),
                children=[node("Label", rect((0, 0), (-16, 0), anchor_max=(1, 1)), text(label, 28))])


def test_buttons():
    return node("Test", rect((0.08333, 0.33594), anchor_max=(0.91667, 0.42969)),
                {"type": "HorizontalLayoutGroup", "spacing": 20, "childAlignment": "MiddleCenter",
                 "childControlWidth": True, "childControlHeight": True, "childForceExpandWidth": True,
                 "childForceExpandHeight": True},
                children=[test_button("Puzzle", "btn_green", "消除 Puzzle"),
                          test_button("ScratchCard", "btn_orange", "刮刮卡 Card"),
                          test_button("Slot", "btn_green", "老虎机 Slot")])


def build():
    view = {"type": "LoadView", "pnlBar": "Safe/PnlBar", "bar": "Safe/PnlBar/Bar/Fill",
            "lblProgress": "Safe/PnlBar/Label", "bg": "Bg", "test": "Safe/Test"}
    root = view_root("Load", view, background(), safe_area("Safe", progress_bar(), test_buttons()))
    root["layer"] = "UI"
    return root


VIEWS = {"Prefabs/Views/LoadView": build}
