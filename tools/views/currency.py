"""Currency counters for the views' top bars: the wallet's cash or coins on a pill, with the icon
that flying rewards land on.

A counter's references are paths from the template root, so a counter placed below other nodes
is given the path of its parent (`parent="TopBar"`).
"""
from ui import WHITE, animated_button, call, image, node, rect, text

SIZE = (260, 76)


def _counter(component, icon_sprite, name, pos, anchor, parent, size):
    path = f"{parent}/{name}" if parent else name
    counter = {"type": component, "icon": f"{path}/Icon", "lblCount": f"{path}/Count"}
    icon = size[1] + 8
    return node(name, rect(anchor, size, pos),
                image("Atlas/Common#bar_bg", sliced=True, raycast=True),
                counter,
                animated_button(call(component, "OnClickCurrency", target=path)),
                children=[
                    node("Icon", rect((0, 0.5), (icon, icon), (30, 2)), image(f"Atlas/Common#{icon_sprite}")),
                    node("Count", rect((0, 0), (-icon - 8, -8), (icon // 2 - 12, 0), anchor_max=(1, 1)),
                         text("0", 36, WHITE, "MiddleCenter")),
                ])


def cash_counter(name, pos, anchor=(0.5, 0.5), parent="", size=SIZE):
    """The cash counter: a CurrencyCash showing the host's balance; cash flights land on its icon."""
    return _counter("CurrencyCash", "icon_cash", name, pos, anchor, parent, size)


def coin_counter(name, pos, anchor=(0.5, 0.5), parent="", size=SIZE):
    """The coin counter: a CurrencyCoin showing the wallet's coins; coin flights land on its icon."""
    return _counter("CurrencyCoin", "icon_coin", name, pos, anchor, parent, size)
