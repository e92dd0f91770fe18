#!/usr/bin/env python3
"""Builds the sprite atlases under assets/Atlas from the art sources under tools/art.

Each folder tools/art/NAME becomes assets/Atlas/NAME.png and assets/Atlas/NAME.json. SVG files are
rendered at their own size with rsvg-convert, PNG files are taken as they are; each sprite's outer
pixels are repeated into the padding around it. An optional
slices.json in the folder gives nine-slice borders per sprite: {"panel": [left, bottom, right, top]}.
An optional atlas.json gives the atlas a scale, {"scale": 0.5}: its sprites are stored at that
fraction of their size (1 / a whole number), for pictures no screen shows sharper, such as full-screen
backgrounds; frames and borders stay in design pixels, so the sprites lay out as before.

Needs Debian's python3-pil and librsvg2-bin. Run it after changing the art; the results are committed.
"""
import json
import pathlib
import subprocess
import sys
import tempfile

from PIL import Image

ROOT = pathlib.Path(__file__).resolve().parent.parent
ART = ROOT / "tools" / "art"
OUT = ROOT / "assets" / "Atlas"
PADDING = 2
MAX_WIDTH = 2048
# Taller textures crash SDL's software renderer when it draws their sprites rotated, and many
# phones refuse them; an atlas that would grow taller gets wider shelves instead.
MAX_HEIGHT = 2048


def render(source: pathlib.Path, scratch: pathlib.Path, size=None) -> Image.Image:
    """The source at its own size, or at size (width, height)."""
    if source.suffix == ".png":
        image = Image.open(source).convert("RGBA")
        return image if size in (None, image.size) else image.resize(size, Image.LANCZOS)
    target = scratch / (source.stem + ".png")
    command = ["rsvg-convert", "-o", str(target)]
    if size is not None:
        command += ["-w", str(size[0]), "-h", str(size[1])]
    subprocess.run(command + [str(source)], check=True)
    return Image.open(target).convert("RGBA")


def read_scale(folder: pathlib.Path):
    """The atlas's scale and the whole number it divides design pixels by."""
    settings = folder / "atlas.json"
    scale = json.loads(settings.read_text()).get("scale", 1) if settings.exists() else 1
    divisor = round(1 / scale) if scale > 0 else 0
    if divisor < 1 or abs(divisor * scale - 1) > 1e-9:
        sys.exit(f"{settings}: scale {scale} is not 1 / a whole number")
    return scale, divisor


def scaled_size(name: str, size, divisor: int):
    width, height = size
    if width % divisor or height % divisor:
        sys.exit(f"{name}: {width}x{height} does not divide by {divisor}")
    return width // divisor, height // divisor


def extrude(atlas: Image.Image, image: Image.Image, x: int, y: int):
    """Repeats a sprite's outer pixels into the padding around it, one pixel each side.

    A sample at the very edge of a sprite (filtering, or a renderer rounding its source rectangle)
    then reads the sprite's own colour instead of the transparent gap: a background drawn exactly
    over the screen shows no seam at the screen's edge.
    """
    w, h = image.size
    atlas.paste(image.crop((0, 0, w, 1)), (x, y - 1))
    atlas.paste(image.crop((0, h - 1, w, h)), (x, y + h))
    atlas.paste(image.crop((0, 0, 1, h)), (x - 1, y))
    atlas.paste(image.crop((w - 1, 0, w, h)), (x + w, y))
    for dx, dy in ((0, 0), (w - 1, 0), (0, h - 1), (w - 1, h - 1)):
        atlas.putpixel((x + dx + (1 if dx else -1), y + dy + (1 if dy else -1)), image.getpixel((dx, dy)))


def pack(images):
    """Shelf packing, tallest first: of the widths from the widest sprite to MAX_WIDTH, the one
    whose atlas has the fewest pixels and is no taller than MAX_HEIGHT (the narrowest of equals);
    returns placements and the atlas size. Every pixel of an atlas is decoded and held in memory,
    so the smallest atlas is worth the search."""
    narrowest = max(max(image.width for image in images.values()) + 2 * PADDING, 256)
    best = None
    for width in range(narrowest, MAX_WIDTH + 1, 2):
        placed, _, height = pack_at(images, width)
        if best is not None and (height > MAX_HEIGHT or width * height >= best[1] * best[2]):
            continue
        best = (placed, width, height)
    return best


def pack_at(images, width):
    """Shelf packing of the images at a given atlas width."""
    order = sorted(images.items(), key=lambda item: (-item[1].height, item[0]))
    x = y = shelf = 0
    placed = {}
    for name, image in order:
        # The sprite and the padding on both its sides fit the row.
        if x + image.width + 2 * PADDING > width:
            x = 0
            y += shelf + PADDING
            shelf = 0
        placed[name] = (x + PADDING, y + PADDING)
        x += image.width + PADDING
        shelf = max(shelf, image.height + PADDING)
    height = y + shelf + PADDING
    return placed, width, height


def build(folder: pathlib.Path):
    slices = {}
    if (folder / "slices.json").exists():
        slices = json.loads((folder / "slices.json").read_text())
    scale, divisor = read_scale(folder)
    with tempfile.TemporaryDirectory() as scratch:
        sources = sorted(p for p in folder.iterdir() if p.suffix in (".svg", ".png"))
        # Design sizes come from the sources at their own size; the atlas holds them scaled.
        sizes = {p.stem: render(p, pathlib.Path(scratch)).size for p in sources}
        images = {p.stem: render(p, pathlib.Path(scratch),
                                 None if divisor == 1 else scaled_size(p.stem, sizes[p.stem], divisor))
                  for p in sources}
    placed, width, height = pack(images)
    atlas = Image.new("RGBA", (width, height), (0, 0, 0, 0))
    frames = []
    for name in sorted(images):
        image = images[name]
        x, y = placed[name]
        atlas.paste(image, (x, y))
        extrude(atlas, image, x, y)
        w, h = sizes[name]
        frame = {"name": name, "x": x * divisor, "y": y * divisor, "w": w, "h": h}
        if name in slices:
            frame["border"] = slices[name]
        frames.append(frame)
    OUT.mkdir(parents=True, exist_ok=True)
    atlas.save(OUT / (folder.name + ".png"), optimize=True)
    description = {"texture": folder.name + ".png", "frames": frames}
    if divisor != 1:
        description = {"texture": folder.name + ".png", "scale": scale, "frames": frames}
    (OUT / (folder.name + ".json")).write_text(json.dumps(description, indent=1, ensure_ascii=False) + "\n")
    print(f"Atlas/{folder.name}: {len(frames)} sprites, {width}x{height}")


def main():
    names = sys.argv[1:] or sorted(p.name for p in ART.iterdir() if p.is_dir())
    for name in names:
        build(ART / name)


if __name__ == "__main__":
    main()
