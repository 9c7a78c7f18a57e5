"""Turns the plain SVG of the drawings into brushwork.

The drawings are painted in greys on a 512x640 sheet, with these conventions:

- A path without a fill is a brush stroke: each subpath swells and tapers.
  It may use the absolute commands M, L, Q and C.
- With data-strands="COUNT SHORTEST LONGEST" its subpaths are only guides, and
  that many strokes are scattered between them, with lengths given as
  fractions of the guides. This makes hair, stubble, freckles and hatching.
- In a group of class "inside" the first shape clips all that follows it, and
  its outline is inked last, heavier on the side away from the light.
"""

import copy
import random
import re
import xml.etree.ElementTree as ET
import zlib

import numpy as np

SAMPLES = 48
ARITY = {"M": 1, "L": 1, "Q": 2, "C": 3}


def resample(points, start=0.0, end=1.0):
    """Evenly spaced points on a stretch of a polyline."""
    run = np.r_[0, np.cumsum(np.hypot(*np.diff(points, axis=0).T))]
    at = np.linspace(start, end, SAMPLES) * run[-1]
    return np.c_[np.interp(at, run, points[:, 0]), np.interp(at, run, points[:, 1])]


def curves(data):
    """The subpaths of a path, as polylines."""
    lines = []
    t = np.linspace(0, 1, 24)[1:, None]
    for command, numbers in re.findall(r"([A-Za-z])([^A-Za-z]*)", data):
        values = np.array(re.findall(r"-?[\d.]+", numbers), float)
        for controls in values.reshape(-1, ARITY[command], 2):
            if command == "M":
                lines.append([controls[0]])
                continue
            hull = [lines[-1][-1], *controls]
            while len(hull) > 1:
                hull = [a + (b - a) * t for a, b in zip(hull, hull[1:])]
            lines[-1].extend(hull[0])
    return [resample(np.array(line)) for line in lines]


def stroke(points, width):
    """The outline of one brush stroke, as path data."""
    along = np.gradient(points, axis=0)
    across = along[:, ::-1] * (1, -1) / (np.hypot(*along.T)[:, None] + 1e-9)
    pressure = np.abs(np.sin(np.linspace(0, 1, SAMPLES) ** 0.85 * np.pi)) ** 0.75
    side = across * (pressure[:, None] * width / 2 + 0.1)
    outline = np.r_[points + side, (points - side)[::-1]]
    return "M" + " ".join(f"{x:.2f},{y:.2f}" for x, y in outline) + "Z"


def strands(data, width, count, shortest, longest):
    """Strokes scattered between guides; the same guides always give the same strokes."""
    guides = curves(data)
    chance = random.Random(zlib.crc32(data.encode()) + count).random
    for n in range(int(count)):
        index, mix = divmod((n + chance() * 0.9) / count * (len(guides) - 1), 1)
        line = guides[int(index)] * (1 - mix) + guides[int(index) + 1] * mix
        length = shortest + (longest - shortest) * chance()
        start = (1 - length) * chance()
        yield stroke(resample(line, start, start + length), width * (0.45 + 0.75 * chance()))


def brush(path):
    data, width = path.get("d"), float(path.attrib.pop("stroke-width"))
    if "data-strands" in path.attrib:
        marks = strands(data, width, *map(float, path.get("data-strands").split()))
    else:
        marks = (stroke(line, width) for line in curves(data))
    path.set("d", "".join(marks))
    path.set("fill", path.get("stroke", "#000"))


def clip(group, name):
    shape, *contents = group
    mask = ET.Element("clipPath", id=name)
    mask.append(copy.copy(shape))
    clipped = ET.Element("g", {"clip-path": f"url(#{name})"})
    clipped.extend(contents)
    group[:] = [mask, shape, clipped]
    if "stroke-width" in shape.attrib:
        for shift in ("0 0", "-.9 .9"):
            outline = copy.deepcopy(shape)
            outline.set("fill", "none")
            outline.set("transform", f"translate({shift}) {shape.get('transform', '')}")
            group.append(outline)


def load(file):
    """The layers of one drawing, inked, as SVG text."""
    root = ET.parse(file).getroot()
    for element in root.iter():
        element.tag = element.tag.rpartition("}")[2]
    for path in root.iter("path"):
        if "fill" not in path.attrib:
            brush(path)
    for n, group in enumerate(root.findall(".//g[@class='inside']")):
        clip(group, f"{file.stem}-clip-{n}")
    return "".join(ET.tostring(layer, encoding="unicode") for layer in root)
