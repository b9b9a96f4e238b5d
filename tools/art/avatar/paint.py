"""The one way of shading that makes the avatars a family, and the features every face shares."""

import re

from svg import (BLACK, GOLD, INK, RED, WHITE, circle, darker, ellipse, glow, lighter, line, linear, mirrored, mix,
                 outline, path, place, polar, radial)

SNOW = "#f6f7fc"
CREAM = "#fff0d8"
PINK = "#ff9db5"
COAL = "#32364d"
BROWN = "#8a5630"
STEEL = "#bcc8dc"
LEAF = "#36a64a"
DENIM = "#2a55b8"
PURPLE = "#7a3bd0"
AMBER = "#f5861f"
GILT = GOLD[1]
SCARLET = "#e02c44"


def symmetric(half):
    """Closes the right half of an outline (absolute M, L, Q and C, from x = 0 to x = 0) with its mirror image."""
    steps = [(command, re.findall(r"(-?[\d.]+)[ ,]*(-?[\d.]+)", numbers))
             for command, numbers in re.findall(r"([MLQC])([^MLQC]+)", half)]
    back = ""
    for (_, before), (command, points) in zip(steps, steps[1:]):
        back = command + " ".join(f"{-float(x):g} {y}" for x, y in [*points[-2::-1], before[-1]]) + back
    return half + back + "Z"


def shading(colour):
    """Lit from the upper left, with shadows that lean to violet so that they stay rich."""
    shade = GOLD[2] if colour == GILT else mix(colour, "#3a1040", 0.27)
    return radial((0, lighter(colour, 0.6 if colour == GILT else 0.24)), (0.52, colour), (1, shade),
                  centre=(0.38, 0.28), radius=0.82)


def edge(colour):
    return outline(mix(colour, "#24081c", 0.62), 2)


def solid(d, colour):
    return path(d, shading(colour), **edge(colour))


def whole(half, colour):
    return solid(symmetric(half), colour)


def patch(half, colour):
    """A marking on fur or cloth: shaded, but without an edge."""
    return path(symmetric(half), shading(colour))


def ball(x, y, rx, colour, ry=None):
    return ellipse(x, y, rx, ry or rx, shading(colour), **edge(colour))


def cord(d, colour, width):
    return line(d, edge(colour)["stroke"], width + 3.5) + line(d, colour, width)


def shine(d, width=4, opacity=0.4):
    return line(d, WHITE, width, stroke_opacity=opacity)


def crease(d, width=2):
    return line(d, BLACK, width, stroke_opacity=0.25)


def fluff(centres, radius, colour):
    """A cloud of curls with one edge round the whole."""
    centres = list(centres)
    return [[circle(x, y, radius + 1.5, edge(colour)["stroke"]) for x, y in centres],
            [circle(x, y, radius, shading(colour)) for x, y in centres]]


def arc(radius, start, end, count, x=0, y=0):
    return [polar(radius, start + (end - start) * i / (count - 1), x, y) for i in range(count)]


def flower(x, y, size, colour, heart=GILT):
    return place([ball(*point, 8, colour) for point in arc(10, 0, 288, 5)], ball(0, 0, 5, heart),
                 x=x, y=y, scale=size / 18)


def eyes(iris="#6b3d1e", wink=False, lashes=False, x=21, y=-4, size=1):
    lid = "M-11 1C-10-15 10-15 11 0" + ("M9-6L15-9" if lashes else "")

    def eye(side):
        if wink and side > 0:
            return line("M-10 3Q0-8 11 2", INK, 3.5)
        return [ellipse(0, 0, 10.5, 11, linear("#cdd3e8", WHITE, WHITE)),
                circle(-side, 0.5, 7.6, linear(darker(iris, 0.55), lighter(iris, 0.15))), circle(-side, 0.5, 4.2, INK),
                circle(-side - 2.6, -3, 2.7, WHITE), circle(3 - side, 4, 1.2, WHITE),
                place(line(lid, INK, 3.2 if lashes else 2.2), flip=side < 0)]

    return [place(eye(side), x=side * x, y=y, scale=size) for side in (-1, 1)]


def brows(colour, width=4, y=0):
    return place(mirrored(line("M12-22Q22-28 32-21", colour, width)), y=y)


def blush(x=33, y=17):
    return mirrored(glow(x, y, 16, RED[1], 0.42, 11))


def grin(y=27, size=1, lips=None):
    return place(path("M-17-2Q0 4 17-2C14 19-14 19-17-2Z", "#5c1024",
                      **outline(lips or "#5c1024", 3.4 if lips else 1.5)),
                 path("M-8 11Q0 5 8 11Q0 14.5-8 11Z", "#ff7b86"),
                 path("M-15-.5Q0 4.5 15-.5L13 4Q0 9-13 4Z", WHITE), y=y, scale=size)
