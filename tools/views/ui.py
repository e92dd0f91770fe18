"""Building blocks of the view templates: scene nodes and the components our engine reads.

A template is a JSON tree of nodes; each node has a name, components and children. These helpers
keep the templates of all views consistent (the same buttons, texts and panels everywhere).
Coordinates are design units of the 720 x 1280 canvas, y up; a node's rectangle is given by its
anchors (fractions of the parent), its size and its position from the anchor.
"""

WHITE = "FFFFFFFF"
BROWN = "7A4A12FF"
DARK = "2E3440FF"


def rect(anchor=(0.5, 0.5), size=(0, 0), pos=(0, 0), anchor_max=None, pivot=None):
    """A RectTransform: anchored at `anchor` (or stretched between `anchor` and `anchor_max`)."""
    component = {
        "type": "RectTransform",
        "anchorMin": list(anchor),
        "anchorMax": list(anchor_max if anchor_max else anchor),
        "sizeDelta": list(size),
    }
    if pos != (0, 0):
        component["anchoredPosition"] = list(pos)
    if pivot:
        component["pivot"] = list(pivot)
    return component


def stretch(inset=0):
    """A RectTransform that fills its parent, less `inset` on every side."""
    return rect((0, 0), (-2 * inset, -2 * inset), anchor_max=(1, 1))


def node(name, transform, *components, children=(), active=True):
    result = {"name": name, "components": [transform, *components]}
    if not active:
        result["active"] = False
    if children:
        result["children"] = list(children)
    return result


def image(sprite, sliced=False, raycast=False, color=None, native=False):
    component = {"type": "Image", "sprite": sprite, "raycastTarget": raycast}
    if sliced:
        component["imageType"] = "Sliced"
    if color:
        component["color"] = color
    if native:
        component["preserveAspect"] = True
    return component


def text(content, size, color=WHITE, align="MiddleCenter", best_fit=True):
    component = {"type": "Text", "text": content, "fontSize": size, "alignment": align, "color": color,
                 "raycastTarget": False}
    if best_fit:
        component.update({"bestFit": True, "minFontSize": 12})
    return component


def localized_text(text_id, fallback, size, color=WHITE, align="MiddleCenter"):
    """A text filled from the host's texts by id; `fallback` shows until then."""
    component = text(fallback, size, color, align)
    component["type"] = "LanguageText"
    component["normalID"] = text_id
    return component


def call(component, method, argument=None, target=""):
    """One bound call of a template action: `component` on the node at `target` (a path)."""
    bound = {"target": target, "component": component, "method": method}
    if argument is not None:
        bound["argument"] = argument
    return bound


def animated_button(*calls, sound="Audio/Sound/click", play_sound=True):
    component = {"type": "ButtonAnimated", "onClick": list(calls), "playSound": play_sound}
    if sound != "Audio/Sound/click":
        component["clickSound"] = sound
    return component


def view_root(name, view_component, *children, scaler=None):
    """The root of a view: stretched over its layer, with its own canvas and raycaster."""
    extra = [scaler] if scaler else []
    return node(name, stretch(), {"type": "Canvas"}, {"type": "GraphicRaycaster"}, view_component, *extra,
                children=children)


SHADE = "0A0E1A99"


def shade():
    """A translucent dark sheet over the whole screen, fading in as the pop-up opens, so the pop-up
    stands out from the game beneath. It takes no taps: the modal mask below it does that."""
    fade = {"type": "Animator", "controller": {"states": [
        {"name": "FadeIn", "length": 0.25, "loop": False,
         "curves": [{"property": "alpha", "keys": [{"time": 0, "value": 0}, {"time": 0.25, "value": 1}]}]}],
        "defaultState": "FadeIn"}}
    return node("Shade", stretch(), image("Atlas/Common#white", color=SHADE), {"type": "CanvasGroup"}, fade)


def popup_root(name, view_component, fit, *children):
    """The root of a pop-up: the shade behind its children, and a scaler that shrinks the whole
    pop-up about the centre where the screen has less room than `fit` (width, height in design
    units: the content's extent, close buttons and ribbons included, with a margin)."""
    return view_root(name, view_component, shade(), *children,
                     scaler={"type": "PopupScaler", "designSize": list(fit)})


def particles(colour, count, speed, lifetime, size, gravity, sprite, radius=8):
    """A one-shot burst of count particles, played by code (not on awake)."""
    return {"type": "UiParticleSystem", "raycastTarget": False,
            "settings": {"duration": 0.1, "loop": False, "playOnAwake": False,
                         "startLifetime": {"min": lifetime * 0.6, "max": lifetime},
                         "startSpeed": {"min": speed * 0.5, "max": speed},
                         "startSize": {"min": size * 0.6, "max": size},
                         "startColor": colour, "gravity": gravity, "emissionRate": 0, "burstCount": count,
                         "shapeRadius": radius, "fadeOut": True, "maxParticles": count,
                         "sprite": sprite}}
