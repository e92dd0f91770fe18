"""The settings view: music and sound switches, three information buttons (hidden) and a close button."""
from ui import (BROWN, WHITE, animated_button, call, image, localized_text, node, popup_root, rect)

# As tall as the title and the two switches: the information buttons are hidden.
PANEL = (600, 420)
# The panel and its close button, which stands out of the top right corner, with a margin.
FIT = (PANEL[0] + 88, PANEL[1] + 92)


def switch(name, y, icon, label_id, label, handler):
    """A row: the icon, the label and an on/off switch whose press calls `handler`."""
    track = node("Switch", rect(size=(124, 64), pos=(180, 0)),
                 image("Atlas/Common#switch_off", raycast=True),
                 {"type": "Toggle", "graphic": f"Panel/{name}/Switch/On", "interactable": False,
                  "transition": "None", "isOn": False},
                 # The view plays its own sounds for the switches.
                 animated_button(call("SettingView", handler, target=""), play_sound=False),
                 children=[node("On", rect(size=(124, 64)), image("Atlas/Common#switch_on"))])
    return node(name, rect(size=(520, 96), pos=(0, y)),
                children=[node("Icon", rect(size=(72, 72), pos=(-210, 0)), image(f"Atlas/Common#{icon}")),
                          node("Label", rect(size=(240, 72), pos=(-40, 0)),
                               localized_text(label_id, label, 40, BROWN, "MiddleLeft")),
                          track])


def info_button(name, y, text_id, label, handler):
    # Hidden until the host can show the pages these buttons name; their handlers do nothing.
    return node(name, rect(size=(440, 92), pos=(0, y)),
                image("Atlas/Common#btn_orange", sliced=True, raycast=True),
                animated_button(call("SettingView", handler, target="")),
                children=[node("Label", rect((0, 0), (0, -12), anchor_max=(1, 1), pos=(0, 4)),
                               localized_text(text_id, label, 34, WHITE))],
                active=False)


def build():
    panel = node("Panel", rect(size=PANEL, pos=(0, 0)), image("Atlas/Common#panel", sliced=True, raycast=True),
                 children=[
                     node("Title", rect((0.5, 1), (460, 90), (0, -70)), localized_text("10101", "Settings", 52, BROWN)),
                     switch("Music", 30, "icon_music", "10102", "Music", "OnCheckMusic"),
                     switch("Sound", -90, "icon_sound", "10103", "Sound", "OnCheckSound"),
                     info_button("Privacy", -90, "10104", "Privacy Policy", "OnClickPrivacyPolicy"),
                     info_button("Agreement", -195, "10105", "User Agreement", "OnClickAgreement"),
                     info_button("Contact", -300, "10106", "Contact Us", "OnClickContactUs"),
                     node("Close", rect((1, 1), (84, 88), (-14, -14)), image("Atlas/Common#btn_close", raycast=True),
                          animated_button(call("SettingView", "OnClickClose", target=""))),
                 ])
    view = {"type": "SettingView", "toggleMusic": "Panel/Music/Switch", "toggleSound": "Panel/Sound/Switch",
            "animationRoot": "Panel"}
    return popup_root("Setting", view, FIT, panel)


VIEWS = {"Prefabs/Views/SettingView": build}
