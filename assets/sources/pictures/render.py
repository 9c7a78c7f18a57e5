#!/usr/bin/python3
"""Renders the portraits and the small pictures into assets/pictures.

Usage: render.py [OUTPUT_DIRECTORY [NAME...]]

Needs NumPy, Pillow, rsvg-convert and optipng. The game tints every picture in
one colour, so a drawing painted in greys is stored twice in the alpha channel:
its lights for the dark background, and its shadows for the light panel.
"""

import io
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import numpy as np
from PIL import Image, ImageFilter

sys.dont_write_bytecode = True
import ink
from cast import PORTRAITS, backdrop, use

HERE = Path(__file__).resolve().parent
SHEET = (512, 640)
CELL = (256, 320)
SIGNS = {
    "spr_missing": SHEET,
    "spr_anm": CELL,
    "spr_wind_pers": CELL,
    "spr_zero": CELL,
    "spr_loupe": (128, 128),
}
ALPHA_LEVELS = 16
CONTRAST = 1.25
LAYERS = "".join(ink.load(file) for file in sorted(HERE.glob("*.svg")))


def paint(body):
    """The lightness and coverage, 0 to 1, of a drawing at twice the sheet's size."""
    svg = f"""<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 512 640" fill="none"
        stroke="#000" stroke-width="0" stroke-linejoin="round"><defs>{LAYERS}</defs>{body}</svg>"""
    png = subprocess.run(
        ["rsvg-convert", "-w", "1024"], input=svg.encode(), stdout=subprocess.PIPE, check=True
    ).stdout
    pixels = np.asarray(Image.open(io.BytesIO(png)).convert("LA")) / 255
    return pixels[..., 0], pixels[..., 1]


def image(values):
    return Image.fromarray(np.uint8(np.clip(values, 0, 1) * 255))


def grown(cover, radius):
    """A silhouette widened by about the radius."""
    blurred = np.asarray(image(cover).filter(ImageFilter.GaussianBlur(radius))) / 255
    return np.clip((blurred - 0.1) * 10, 0, 1)


def dissolved(light, cover):
    """Breaks the shoulders into slanted strokes before they reach the sheet's sides."""
    y, x = np.indices(cover.shape) / 2
    slant = x + y * 0.55
    ragged = 5 * np.sin(slant // 7 * 2.4) + 4 * np.sin(slant // 7 * 0.9)
    room = np.minimum(x, SHEET[0] - x) - 10 - ragged
    weight = np.where(y > 470, room / 26, 2)
    return light, cover * np.clip((weight - np.abs(slant % 7 / 3.5 - 1)) * 6, 0, 1)


def shadows(light, cover):
    return (1 - light**CONTRAST) * cover


def lights(light, cover):
    """The lit areas, with a rim that parts dark hair and cloth from the background."""
    edge = grown(cover, 3.5)
    rim = np.maximum(edge * 0.55, np.roll(edge, 4, axis=1) * 0.85)
    return light**0.95 * cover + rim * (1 - cover)


def save(file, size, *frames):
    alpha = np.hstack([image(frame).resize(size, Image.LANCZOS) for frame in frames]) / 255
    alpha = image(np.round(alpha * (ALPHA_LEVELS - 1)) / (ALPHA_LEVELS - 1))
    Image.merge("LA", (Image.new("L", alpha.size, 255), alpha)).save(file)
    subprocess.run(["optipng", "-quiet", "-nc", "-strip", "all", file], check=True)


def portrait(out, name):
    figure = dissolved(*paint(PORTRAITS[name]))
    save(out / f"{name}.png", CELL, lights(*figure), shadows(*figure))
    scenery = shadows(*paint(backdrop(name))) * (1 - grown(figure[1], 4))
    save(out / f"{name}_x2.png", SHEET, shadows(*figure) + scenery)


def sign(out, name):
    width, height = SIGNS[name]
    drawing = shadows(*paint(use(name)))
    save(out / f"{name}.png", (width, height), drawing[: drawing.shape[1] * height // width])


def particle(out, name):
    """The one picture with a colour of its own: it is added beneath the text, so it is dim."""
    cube = Image.new("RGBA", (7, 7))
    cube.paste((30, 30, 70, 255), (0, 0, 6, 6))
    cube.save(out / f"{name}.png")


def main():
    out = Path(sys.argv[1]) if sys.argv[1:] else HERE.parents[1] / "pictures"
    out.mkdir(parents=True, exist_ok=True)
    makers = dict.fromkeys(PORTRAITS, portrait) | dict.fromkeys(SIGNS, sign) | {"spr_cube": particle}
    with ThreadPoolExecutor(4) as pool:
        list(pool.map(lambda name: makers[name](out, name), sys.argv[2:] or makers))


if __name__ == "__main__":
    main()
