"""The layers of a prize wheel, each centred on the origin."""

from props import PLATINUM, disc, domed, edge, gem, polished, whorl
from svg import (BLACK, BLUE, GOLD, GOLD_EDGE, GREEN, ORANGE, RED, TEAL, VIOLET, WHITE, circle, darker, glow, line,
                 linear, mix, outline, path, place, polar, radial, star, suit)

SLICES = 16
STEP = 360 / SLICES
RADIUS = 430
BULB_RING = 462
BULBS = 32

ONYX = ("#5d5470", "#26202f", "#0b0810")
MAGENTA = ("#ff8ad8", "#d62f9c", "#7a0f58")
DAILY_COLOURS = (RED, BLUE, ORANGE, VIOLET, GREEN) * 3 + (ONYX,)
BASIC_COLOURS = (BLUE, MAGENTA, TEAL, ORANGE) * 4
PREMIUM_COLOURS = (VIOLET, ONYX, RED, ONYX) * 4


def wedge(fill, **attributes):
    """The slice at the top."""
    x, y = polar(RADIUS, STEP / 2)
    return path(f"M0 0L{-x:.1f} {y:.1f}A{RADIUS} {RADIUS} 0 0 1 {x:.1f} {y:.1f}Z", fill, **attributes)


def wheel_slice(shades):
    light, middle, dark = shades
    fill = radial((0.2, darker(dark)), (0.5, mix(middle, dark, 0.5)), (0.85, middle), (1, mix(middle, light, 0.6)),
                  centre=(0, 0), radius=RADIUS, absolute=True)
    trim = [place(wedge("none", **outline(GOLD[1], 3)), y=-44, scale=0.87), star(0, -412, 13, linear(*GOLD))]
    return [wedge(fill), trim if shades == ONYX else None]


def face(colours):
    divider = line(f"M0 0V-{RADIUS}", GOLD_EDGE, 7) + line(f"M0 0V-{RADIUS}", GOLD[0], 3.5)
    return [[place(wheel_slice(shades), rotate=i * STEP) for i, shades in enumerate(colours)],
            whorl(divider, SLICES, STEP / 2)]


def pins():
    return whorl(circle(0, -411, 12, BLACK, opacity=0.35) + circle(0, -414, 10, domed(GOLD), **edge(GOLD, 2)),
                  SLICES, STEP / 2)


def rim(band, metal):
    socket = circle(0, -BULB_RING, 13, linear(*metal)) + circle(0, -BULB_RING, 9.5,
                                                                domed(("#fff3cf", "#d9b25f", "#8a6420")))
    return [circle(0, 0, BULB_RING, "none", **edge(metal, 74)),
            circle(0, 0, BULB_RING, "none", **outline(polished(metal), 68)),
            circle(0, 0, BULB_RING, "none", **edge(metal, 46)),
            circle(0, 0, BULB_RING, "none", **outline(linear(band[1], band[2]), 40)), whorl(socket, BULBS)]


def lights(phase):
    """Every other bulb, lit."""
    return whorl(glow(0, -BULB_RING, 36, "#ffe98a", 1) + circle(0, -BULB_RING, 10, WHITE), BULBS // 2,
                  phase * 360 / BULBS)


def gloss():
    return [circle(0, 0, RADIUS, radial((0.9, BLACK, 0), (1, BLACK, 0.45))),
            path("M-420 40A422 422 0 0 1 330-262Q-110-250-420 40Z", linear((0, WHITE, 0.2), (1, WHITE, 0.02)))]


def highlight():
    return [wedge(linear((0, WHITE, 0.45), (1, WHITE, 0.1))), wedge("none", **outline(GOLD[1], 22), opacity=0.45),
            wedge("none", **outline(WHITE, 7))]


def hub(enamel, metal):
    return [glow(0, 4, 116, BLACK, 1), place(disc(enamel, metal), scale=1.08),
            suit("s", 0, 3, 104, BLACK, opacity=0.35), suit("s", 0, -2, 104, polished(metal), **edge(metal, 2))]


def pointer(enamel, metal):
    """Hangs from its pivot at the origin."""
    drop = "M0 108L-41 22A46 46 0 1 1 41 22Z"
    return [place(path(drop, BLACK, opacity=0.35), x=4, y=7), path(drop, polished(metal), **edge(metal)),
            place(path(drop, domed(enamel), **edge(metal)), scale=0.74), gem(0, 0, 14, PLATINUM)]
