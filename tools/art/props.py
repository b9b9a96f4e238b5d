"""Objects that rewards, badges and emblems are built from.

Unless it takes a place or size, each is centred on the origin and reaches about 100 from it.
"""

import math
import random

from glyphs import glyph
from svg import (BLACK, GOLD, GOLD_EDGE, INK, RED, SILVER, WHITE, circle, darker, ellipse, glow, group,
                 lettering, lighter, line, linear, mirrored, mix, outline, path, place, polar, polygon,
                 radial, rect, reuse, shadow, sparkle, star, suit)

BRONZE = ("#ffd2a1", "#d9853f", "#8a4416")
PLATINUM = ("#f2ffff", "#8fe6f5", "#3f8fc9")
ACROSS = {"start": (0, 0), "end": (1, 0)}
SLANT = {"start": (0.15, 0), "end": (0.85, 1)}


def edge(shades, width=3):
    """The dark outline that belongs to a ramp."""
    return outline(darker(shades[2], 0.45), width)


def polished(shades):
    """Flat metal, with a second reflection low down."""
    light, middle, dark = shades
    return linear((0, light), (0.35, middle), (0.62, dark), (0.8, middle), (1, dark), **SLANT)


def turned(shades):
    """The side of an upright cylinder, lit from the left."""
    light, middle, dark = shades
    return linear((0, dark), (0.12, middle), (0.3, light), (0.52, middle), (0.85, darker(dark, 0.12)),
                  (1, middle), **ACROSS)


def domed(shades):
    return radial(*shades, centre=(0.38, 0.28), radius=0.8)


def sheen(opacity=0.45):
    """A white reflection that fades downwards."""
    return linear((0, WHITE, opacity), (1, WHITE, 0.02))


def whorl(drawing, count, start=0):
    """Copies of a drawing, turned evenly about the origin."""
    shared = reuse(drawing)
    return [place(shared, rotate=start + i * 360 / count) for i in range(count)]


def caption(text, y, height, max_width=None, shades=GOLD, dark=GOLD_EDGE, x=0):
    """Raised, outlined lettering on the baseline y."""
    shape = reuse(lettering(text, x, y, height, None, max_width=max_width, spacing=height * 0.03))
    border = outline(dark, height * 0.2)
    face = linear(*shades, start=(0, y - height), end=(0, y), absolute=True)
    return [place(shape, y=height * 0.09, fill=dark, **border), group(shape, fill=dark, **border),
            group(shape, fill=face)]


def embossed(name, shades=GOLD, size=150):
    """A button sign in relief."""
    face = linear(*shades, start=(0, 8), end=(0, 96), absolute=True)
    return place(place(glyph(name, darker(shades[2], 0.55)), y=4), glyph(name, face),
                 x=-size / 2, y=-size / 2, scale=size / 96)


def coin():
    return reuse(
        circle(0, 0, 98, polished(GOLD), **outline(GOLD_EDGE, 4)),
        circle(0, 0, 86, "none", stroke="#fff7cf", stroke_width=5, stroke_dasharray="3 7", opacity=0.6),
        circle(0, 0, 76, linear("#a86205", "#fff1a8", **SLANT)),
        circle(0, 0, 70, domed(("#ffe680", "#ffc125", "#e08e0b"))),
        suit("s", 2, 2, 92, "#fff6c4"), suit("s", 0, -2, 92, linear("#9c5604", "#d4850b")),
        path("M-88 14A89 89 0 0 1 52-72Q-40-52-88 14Z", WHITE, opacity=0.3))


def lying_coin():
    """A coin seen from the side and a little above; 60 wide and 9 thick."""
    return reuse(
        path("M-30 0V9A30 13 0 0 0 30 9V0Z", turned(("#ffe27a", "#e9a417", "#a86205")), **outline(GOLD_EDGE, 1.3)),
        line("M-23 10v6M-14 13v6M-5 14v6M5 14v6M14 13v6M23 10v6", "#8f5205", 1, opacity=0.55),
        ellipse(0, 0, 30, 13, linear("#fff7c8", "#ffcf3f", **SLANT), **outline("#b9730a", 1)),
        ellipse(0, 0, 22, 9, linear("#efa716", "#ffdf66", **SLANT)),
        group(suit("s", 0, 0, 27, "#bd740a"), transform="scale(1 .45)"))


def stack(x, y, count, scale=1):
    """Coins on top of each other, the lowest at (x, y), never quite in line."""
    coins = (place(lying_coin(), x=1.8 * math.sin(i * 2.3 + x), y=-9 * i) for i in range(count))
    return place(coins, x=x, y=y, scale=scale)


def heap(x, y, width, height, scale=1):
    """A mound of loose coins whose foot is centred on (x, y)."""
    chance = random.Random(width + height)
    rows = max(1, round(height / (15 * scale)))
    coins = []
    for row in range(rows + 1):
        half = (width / 2 - 28 * scale) * (row / rows) ** 0.7
        count = round(2 * half / (40 * scale)) + 1
        across = [half * (2 * i / (count - 1) - 1) if count > 1 else 0 for i in range(count)]
        chance.shuffle(across)
        coins += [place(lying_coin(), x=left + chance.uniform(-5, 5), scale=scale,
                        y=height * (row / rows - 1) + chance.uniform(-4, 4),
                        rotate=left / width * 40 + chance.uniform(-20, 20)) for left in across]
    core = width / 2 - 22 * scale
    filling = path(f"M{-core:g} 6Q0 {-1.8 * height:g} {core:g} 6Z", "#9a5a06")
    return place(filling, coins, x=x, y=y)


def savings():
    """A few stacks behind a standing coin."""
    return [shadow(0, 78, 105, 20), stack(-8, 30, 9, 1.3), stack(-52, 58, 6, 1.3),
            place(coin(), x=40, y=36, scale=0.52), sparkle(72, -6, 20)]


def gem(x, y, radius, shades=RED):
    """A round stone in a gold setting."""
    return [circle(x, y, radius * 1.25, linear(*GOLD), **outline(GOLD_EDGE, radius * 0.12)),
            circle(x, y, radius, domed(shades)),
            ellipse(x - radius * 0.3, y - radius * 0.4, radius * 0.35, radius * 0.22, WHITE, opacity=0.8)]


def diamond(shades=PLATINUM):
    light, middle, dark = shades
    facets = (("M-50-66L-92-18H-42Z", middle), ("M-50-66L-42-18L0-66Z", light), ("M0-66L-42-18H42Z", WHITE),
              ("M50-66L42-18L0-66Z", middle), ("M50-66L92-18H42Z", dark), ("M-92-18H-42L0 84Z", dark),
              ("M-42-18H42L0 84Z", linear(light, middle)), ("M92-18H42L0 84Z", darker(dark, 0.25)))
    return [path("M-50-66H50L92-18L0 84L-92-18Z", dark, **edge(shades, 8)),
            [path(shape, fill) for shape, fill in facets], sparkle(-48, -56, 28)]


def crown(shades=GOLD):
    tips = ((-92, -38), (-48, -56), (0, -72), (48, -56), (92, -38))
    return [path("M-70 30C-84-64 84-64 70 30Z", domed(("#ef3b4f", "#a3122a", "#5c0616"))),
            path("M-72 50L-92-38Q-62 22-48-56Q-22 24 0-72Q22 24 48-56Q62 22 92-38L72 50Z", turned(shades),
                 **edge(shades)),
            [circle(x, y, 10, domed(shades), **edge(shades, 2.5)) for x, y in tips],
            path("M-76 42Q0 30 76 42Q82 54 74 66Q0 56-74 66Q-82 54-76 42Z", turned(shades), **edge(shades)),
            gem(0, 14, 12), gem(-46, 20, 7, PLATINUM), gem(46, 20, 7, PLATINUM),
            [circle(x, 48 + x * x / 950, 3.5, WHITE) for x in range(-60, 61, 20)]]


def trophy(shades=GOLD):
    handle = "M-52-66C-104-82-98-8-34 4"
    return [shadow(0, 98, 74, 11),
            mirrored(line(handle, darker(shades[2], 0.45), 15), line(handle, linear(*shades), 10)),
            path("M-11 16H11Q6 52 34 64H-34Q-6 52-11 16Z", turned(shades), **edge(shades, 2.5)),
            path("M-60-84H60C60-24 46 14 0 24C-46 14-60-24-60-84Z", turned(shades), **edge(shades, 2.5)),
            rect(-19, 22, 38, 10, turned(shades), 5, **edge(shades, 2)),
            rect(-66, -92, 132, 13, turned(shades), 6.5, **edge(shades, 2.5)),
            path("M-48-72H-37Q-37-24-22 2Q-47-16-48-72Z", sheen(0.85)),
            suit("s", 1, -34, 54, shades[0]), suit("s", 0, -36, 54, linear(darker(shades[2]), shades[2])),
            path("M-42 64H42L48 92H-48Z", turned(("#6a4aa8", "#35206e", "#170b38")), **outline("#0d0624", 2)),
            rect(-24, 71, 48, 14, polished(shades), 3), rect(-54, 90, 108, 8, turned(shades), 3, **edge(shades, 2))]


def faceted_star(shades=GOLD):
    facets = (polygon([(0, 0), polar(96, i * 72), polar(49, i * 72 + side)], fill, opacity=0.55)
              for i in range(5) for side, fill in ((-36, shades[0]), (36, shades[2])))
    return place(star(0, 0, 96, shades[1], inner=0.51, **edge(shades, 9)), star(0, 0, 96, shades[1], inner=0.51),
                 facets, y=8)


def laurel(shades=GOLD):
    """Two branches that rise from the bottom of a circle."""
    leaf = reuse(path("M0 0Q-11-14 0-32Q11-14 0 0Z", linear(*shades, **ACROSS), **edge(shades, 1.2)))
    leaves = []
    for angle in range(300, 190, -15):
        x, y = polar(86, angle)
        leaves += [place(leaf, x=x, y=y, rotate=angle + 90 + lean, scale=0.9) for lean in (-32, 26)]
    return mirrored(leaves)


def ribbon(width, height, shades):
    """A banner with folded, swallow-tailed ends, filling this size about the origin."""
    end, top, body = width / 2 - 2, 2 - height / 2, width / 2 - height * 0.5
    foot, low = height * 0.3, height / 2 - 2
    tail = [(-body + height * 0.35, -foot), (-end, -foot), (-end + height * 0.24, height * 0.09), (-end, low),
            (-body + height * 0.35, low)]
    return [mirrored(polygon(tail, linear(shades[1], darker(shades[2], 0.2)), **edge(shades, 2)),
                     polygon([(-body, foot), tail[-1], (tail[-1][0], foot)], darker(shades[2], 0.6))),
            rect(-body, top, 2 * body, foot - top, linear(mix(*shades[:2], 0.6), *shades[1:]), 4, **edge(shades, 2)),
            [rect(1 - body, y, 2 * body - 2, height * 0.035, linear(GOLD[2], GOLD[0], GOLD[2], **ACROSS))
             for y in (top + height * 0.05, foot - height * 0.085)]]


def disc(shades, rim=GOLD):
    """A glossy plate in a metal rim."""
    return [circle(0, 0, 96, polished(rim), **edge(rim)),
            circle(0, 0, 84, linear(darker(rim[2], 0.3), rim[0], **SLANT)), circle(0, 0, 80, domed(shades)),
            path("M-74-14A75 75 0 0 1 74-14Q0-40-74-14Z", sheen(0.35))]


def rosette(text, shades, rim=GOLD):
    height = 62 if len(text) < 3 else 42
    return [star(0, 3, 95, BLACK, 16, 0.85, opacity=0.35), star(0, 0, 95, polished(rim), 16, 0.85, **edge(rim)),
            place(disc(shades, rim), scale=0.86),
            place(caption(text, height / 2, height, 122, (WHITE, WHITE, GOLD[0]), darker(shades[2], 0.5)),
                  rotate=-10), sparkle(-52, -56, 20)]


def playing_card(name):
    """A card 84 x 120, named by rank and suit ("As"); its index shows even in a tight fan."""
    rank, kind = name[:-1], name[-1]
    ink = "#d5192f" if kind in "hd" else INK
    return [rect(-45, -59, 88, 123, BLACK, 10, opacity=0.25),
            rect(-42, -60, 84, 120, linear(WHITE, "#dde3f2"), 8, **outline("#7e89a8", 1.5)),
            lettering(rank, -26, -29, 23, ink, max_width=25), suit(kind, -26, -12, 22, ink),
            suit(kind, 11, 27, 48, ink)]


def fan(hand):
    """Cards spread in the hand, from their names: "As Kh"."""
    names = hand.split()
    spread = 17 if len(names) > 3 else 22
    cards = (place(place(playing_card(name), y=-78), rotate=(i - (len(names) - 1) / 2) * spread)
             for i, name in enumerate(names))
    scale = min(1.3, 1.36 - 0.11 * len(names))
    return place(cards, y=72 * scale, scale=scale)


def gift_base(shades):
    return [rect(-68, -16, 136, 104, turned(shades), 6, **edge(shades, 2)),
            [suit(kind, x, y, 17, lighter(shades[0]), opacity=0.45)
             for kind, x, y in (("s", -46, 24), ("h", -36, 62), ("d", 36, 24), ("c", 46, 62))],
            rect(-14, -16, 28, 104, turned(GOLD), **edge(GOLD, 1.2)),
            rect(-68, -16, 136, 26, linear((0, BLACK, 0.5), (1, BLACK, 0)))]


def gift_lid(shades):
    bow = [path("M0-42C-22-104-84-88-60-54Q-48-40 0-42Z", domed(GOLD), **edge(GOLD, 2)),
           path("M-8-45C-28-70-56-68-48-54Q-40-46-8-45Z", "#9c5604")]
    return [mirrored(bow), rect(-78, -42, 156, 34, turned(shades), 7, **edge(shades, 2)),
            rect(-73, -39, 146, 12, sheen(), 5), rect(-16, -42, 32, 34, turned(GOLD), **edge(GOLD, 1.2)),
            rect(-13, -58, 26, 21, domed(GOLD), 8, **edge(GOLD, 2))]


def gift(shades=RED):
    return [shadow(0, 88, 96, 14), gift_base(shades), gift_lid(shades)]


def dial(radius, shades=SILVER):
    """A safe's three-spoked handle."""
    spokes = [place(rect(-6, -92, 12, 92, turned(shades), **edge(shades, 2)),
                    circle(0, -90, 13, domed(shades), **edge(shades, 2)), rotate=turn) for turn in (20, 140, 260)]
    return place(glow(4, 10, 110, BLACK, 0.6), circle(0, 0, 62, "none", **edge(shades, 19)),
                 circle(0, 0, 62, "none", **outline(polished(shades), 14)), spokes,
                 circle(0, 0, 27, domed(shades), **edge(shades)), suit("s", 0, 0, 30, darker(shades[2])),
                 scale=radius / 100)
