"""Shared helpers of the picture makers.

A drawing is a string of SVG Tiny 1.2 elements, the only kind that Qt reads: no filters, masks,
clip paths or text. Keyword arguments become attributes, with "_" written as "-". Gradients are
plain fill values; save() writes the definitions of those that a picture uses.

Qt applies a group's opacity to each child in turn, so overlapping children show through each other.
"""

import functools
import hashlib
import logging
import math
import re
from pathlib import Path

from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

ROOT = Path(__file__).resolve().parents[2]

# Each ramp runs light, middle, dark.
NAVY = ("#2f6be0", "#123a8c", "#071433")
GOLD = ("#fff1a8", "#ffc933", "#d98a0b")
GREEN = ("#7be36a", "#3fbf47", "#1f9e33")
RED = ("#ff7b86", "#ef3b4f", "#a3122a")
VIOLET = ("#9a55f0", "#6a2fc0", "#3d1583")
BLUE = ("#6fb1ff", "#2f6be0", "#173f9e")
TEAL = ("#5ff0d8", "#14b0a0", "#08605f")
ORANGE = ("#ffc061", "#f5861f", "#a8440a")
SILVER = ("#ffffff", "#cfd8e8", "#8391ad")
GOLD_EDGE = "#7a4305"
INK = "#141a2e"
WHITE = "#ffffff"
BLACK = "#000000"

HEADING_FONT = "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-ExtraBold.otf"
TEXT_FONT = "/usr/share/fonts/truetype/lato/Lato-Black.ttf"

# One of the fonts has an odd date in its header, which is of no concern here.
logging.getLogger("fontTools").setLevel(logging.ERROR)

_definitions = {}


def number(value):
    """Writes a number as briefly as two decimals allow."""
    return f"{round(value, 2) + 0:g}"


def mix(colour, other, share):
    """The colour that lies `share` of the way from one "#rrggbb" to the other."""
    channels = ((int(colour[i:i + 2], 16), int(other[i:i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * share):02x}" for a, b in channels)


def lighter(colour, share=0.3):
    return mix(colour, WHITE, share)


def darker(colour, share=0.3):
    return mix(colour, BLACK, share)


def ramp(colour):
    """A light, middle and dark shade around one colour."""
    return lighter(colour, 0.35), colour, darker(colour, 0.4)


def polar(radius, degrees, cx=0, cy=0):
    """A point on a circle; 0 degrees is the top and angles run clockwise."""
    angle = math.radians(degrees)
    return cx + radius * math.sin(angle), cy - radius * math.cos(angle)


# Elements


def _flatten(parts):
    return "".join(part if isinstance(part, str) else _flatten(part) for part in parts if part)


def element(tag, *children, **attributes):
    """Children may be strings, nested lists or generators; None is skipped, as a value too."""
    written = "".join(
        f' {name.replace("_", "-")}="{value if isinstance(value, str) else number(value)}"'
        for name, value in attributes.items() if value is not None)
    content = _flatten(children)
    return f"<{tag}{written}>{content}</{tag}>\n" if content else f"<{tag}{written}/>\n"


def group(*children, **attributes):
    return element("g", *children, **attributes)


def place(*children, x=0, y=0, scale=1, rotate=0, flip=False, **attributes):
    """Mirrors, scales and turns a drawing about its origin, then moves that origin to (x, y)."""
    steps = [f"translate({number(x)} {number(y)})" if x or y else "",
             f"rotate({number(rotate)})" if rotate else "",
             f"scale({-scale if flip else scale:.4g} {scale:.4g})" if flip or scale != 1 else ""]
    return group(*children, transform=" ".join(filter(None, steps)) or None, **attributes)


def mirrored(*children, axis=0):
    """A drawing together with its mirror image in the vertical line x = axis."""
    content = _flatten(children)
    return content + place(content, x=2 * axis, flip=True)


def path(d, fill="none", **attributes):
    return element("path", d=d, fill=fill, **attributes)


def line(d, stroke, width, **attributes):
    """An unfilled path with round ends."""
    return path(d, stroke_linecap="round", **outline(stroke, width), **attributes)


def outline(stroke, width):
    """Attributes of a round-cornered edge: circle(0, 0, 9, WHITE, **outline(INK, 2))."""
    return {"stroke": stroke, "stroke_width": width, "stroke_linejoin": "round"}


def rect(x, y, width, height, fill, rx=None, **attributes):
    return element("rect", x=x, y=y, width=width, height=height, rx=rx, fill=fill, **attributes)


def circle(cx, cy, r, fill, **attributes):
    return element("circle", cx=cx, cy=cy, r=r, fill=fill, **attributes)


def ellipse(cx, cy, rx, ry, fill, **attributes):
    return element("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, **attributes)


def closed(points):
    """Path data of the polygon through these points."""
    return "M" + "L".join(f"{number(x)} {number(y)}" for x, y in points) + "Z"


def polygon(points, fill, **attributes):
    return path(closed(points), fill, **attributes)


# Gradients and shared drawings


def _define(tag, *children, **attributes):
    # Naming a definition after its content keeps files the same from run to run.
    content = _flatten(children)
    name = "d" + hashlib.sha1(element(tag, content, **attributes).encode()).hexdigest()[:7]
    _definitions[name] = element(tag, content, id=name, **attributes)
    return name


def _stops(stops):
    for index, stop in enumerate(stops):
        offset, colour, *opacity = (index / (len(stops) - 1), stop) if isinstance(stop, str) else stop
        yield element("stop", offset=offset, stop_color=colour,
                      stop_opacity=opacity[0] if opacity else None).strip()


def linear(*stops, start=(0, 0), end=(0, 1), absolute=False):
    """A fill, top to bottom unless told otherwise: linear(*GOLD).

    A stop is a colour (evenly spaced), (offset, colour) or (offset, colour, opacity). Points are
    shares of the shape's box, or the drawing's own coordinates when `absolute`.
    """
    name = _define("linearGradient", list(_stops(stops)), x1=start[0], y1=start[1], x2=end[0],
                   y2=end[1], gradientUnits="userSpaceOnUse" if absolute else None)
    return f"url(#{name})"


def radial(*stops, centre=(0.5, 0.5), radius=0.5, absolute=False):
    """A fill from the centre outwards; stops and points as for linear()."""
    name = _define("radialGradient", list(_stops(stops)), cx=centre[0], cy=centre[1], r=radius,
                   gradientUnits="userSpaceOnUse" if absolute else None)
    return f"url(#{name})"


def reuse(*children):
    """A drawing that is written once in a file however often the result is placed."""
    return f'<use xlink:href="#{_define("g", *children)}"/>'


# Light and ornament


def glow(cx, cy, rx, colour=WHITE, opacity=0.6, ry=None):
    """A soft patch that fades to nothing at its edge."""
    fade = radial((0, colour, opacity), (0.45, colour, opacity * 0.5), (0.75, colour, opacity * 0.13),
                  (1, colour, 0))
    return ellipse(cx, cy, rx, ry or rx, fade)


def shadow(cx, cy, rx, ry, opacity=0.5):
    """The contact shadow under an object."""
    return glow(cx, cy, rx, BLACK, opacity, ry)


def star(cx, cy, radius, fill, points=5, inner=0.48, **attributes):
    corners = (polar(radius * (inner if i % 2 else 1), i * 180 / points, cx, cy) for i in range(2 * points))
    return polygon(corners, fill, **attributes)


def sparkle(cx, cy, radius, colour=WHITE):
    """A four-pointed glint in its halo."""
    glint = path("M0-10Q1-1 10 0Q1 1 0 10Q-1 1-10 0Q-1-1 0-10Z", colour)
    return place(glow(0, 0, 8, colour, 0.55), glint, x=cx, y=cy, scale=radius / 10)


def rays(cx, cy, radius, colour=WHITE, opacity=0.3, count=16):
    """A sunburst that fades outwards."""
    step = 360 / count
    wedges = "".join(closed([(cx, cy), polar(radius, (i - 0.25) * step, cx, cy),
                             polar(radius, (i + 0.25) * step, cx, cy)]) for i in range(count))
    fade = radial((0, colour, opacity), (1, colour, 0), centre=(cx, cy), radius=radius, absolute=True)
    return path(wedges, fade)


# Outlines 100 high, centred on the origin: spades, hearts, diamonds, clubs.
SUITS = {
    "s": "M0-50C10-32 45-14 45 11C45 25 35 33 23 33C15 33 8 29 4 22C5 35 10 44 18 50H-18"
         "C-10 44-5 35-4 22C-8 29-15 33-23 33C-35 33-45 25-45 11C-45-14-10-32 0-50Z",
    "h": "M0 49C-11 30-48 7-48-21C-48-37-37-47-24-47C-12-47-3-39 0-28C3-39 12-47 24-47"
         "C37-47 48-37 48-21C48 7 11 30 0 49Z",
    "d": "M0-51Q17-22 41 0Q17 22 0 51Q-17 22-41 0Q-17-22 0-51Z",
    "c": "M0-50C13-50 23-40 23-28C23-21 20-15 15-10C32-18 49-7 49 10C49 24 39 33 27 33"
         "C17 33 9 28 4 19C5 34 10 44 18 50H-18C-10 44-5 34-4 19C-9 28-17 33-27 33"
         "C-39 33-49 24-49 10C-49-7-32-18-15-10C-20-15-23-21-23-28C-23-40-13-50 0-50Z",
}


def suit(kind, cx, cy, height, fill, **attributes):
    """A suit sign ("s", "h", "d" or "c"). A stroke's width counts in hundredths of the height."""
    return place(path(SUITS[kind], fill, **attributes), x=cx, y=cy, scale=height / 100)


# Lettering


@functools.cache
def _font(file):
    font = TTFont(file)
    glyphs, names = font.getGlyphSet(), font.getBestCmap()
    return glyphs, names, font["OS/2"].sCapHeight


def lettering_width(text, height, font=HEADING_FONT, spacing=0):
    glyphs, names, capital = _font(font)
    return sum(glyphs[names[ord(c)]].width for c in text) * height / capital + spacing * (len(text) - 1)


def lettering(text, x, y, height, fill, font=HEADING_FONT, anchor="middle", spacing=0, max_width=None,
              edge=None, edge_width=0, **attributes):
    """Text as one path, with capitals `height` tall on the baseline y.

    `anchor` is "start", "middle" or "end". Text wider than `max_width` is condensed to fit. An
    `edge` colour is drawn behind the letters, reaching `edge_width` beyond them.
    """
    glyphs, names, capital = _font(font)
    width = lettering_width(text, height, font, spacing)
    squeeze = min(1, max_width / width) if max_width else 1
    scale = height / capital
    left = x - width * squeeze * {"start": 0, "middle": 0.5, "end": 1}[anchor]
    pen = SVGPathPen(glyphs, ntos=lambda value: number(round(value, 1)))
    for character in text:
        glyph = glyphs[names[ord(character)]]
        glyph.draw(TransformPen(pen, (scale * squeeze, 0, 0, -scale, left, y)))
        left += (glyph.width * scale + spacing) * squeeze
    letters = pen.getCommands()
    behind = path(letters, edge, **outline(edge, 2 * edge_width)) if edge else ""
    return behind + path(letters, fill, **attributes)


# Files


def _collect_definitions(content, found):
    """Qt wants a definition before its first use, so each follows those that it refers to."""
    for name in re.findall(r'(?:url\(|href=")#(d[0-9a-f]{7})', content):
        if name not in found:
            _collect_definitions(_definitions[name], found)
            found[name] = _definitions[name]
    return found


def save(file, width, height, *children):
    """Writes a picture; `file` is its path from the project's root."""
    content = _flatten(children)
    definitions = _collect_definitions(content, {})
    target = ROOT / file
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_text(
        '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" version="1.2" '
        f'baseProfile="tiny" width="{width}" height="{height}" viewBox="0 0 {width} {height}">\n'
        f'{element("defs", definitions.values()) if definitions else ""}{content}</svg>\n')
