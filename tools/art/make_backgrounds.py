#!/usr/bin/python3
"""Draws the scenes' backgrounds. Windows crop them, so nothing at an edge matters."""

import random

from svg import (BLACK, BLUE, GOLD, NAVY, SUITS, VIOLET, WHITE, circle, closed, darker, ellipse, glow, lighter, line,
                 linear, mirrored, outline, path, place, radial, rays, rect, reuse, save, sparkle, suit)

WIDTH, HEIGHT = 1920, 1080
MIDDLE = WIDTH / 2
FLOOR = 820

MIDNIGHT = ("#1d52bd", "#0f2f78", NAVY[2])
LAGOON = ("#12689f", "#0b3a6e", "#05152f")
DUSK = ("#7436cf", VIOLET[2], "#140630")
CRIMSON = ("#d62a40", "#a3122a", "#560816")


def ground(colours, focus_y):
    return rect(0, 0, WIDTH, HEIGHT, radial(*colours, centre=(MIDDLE, focus_y), radius=1200, absolute=True))


def vignette():
    return rect(0, 0, WIDTH, HEIGHT, radial((0.5, BLACK, 0), (1, BLACK, 0.5), radius=0.75))


def damask(opacity):
    """A quilted wall with a suit in each lozenge."""
    step = 160
    seams = "".join(f"M{x} 0l{HEIGHT} {HEIGHT}M{x + 1120} 0l-{HEIGHT} {HEIGHT}" for x in range(-1120, WIDTH, step))
    signs = [reuse(suit(kind, 0, 0, 40, WHITE, fill_opacity=opacity)) for kind in SUITS]
    return [path(seams, stroke_opacity=opacity, **outline(WHITE, 2)),
            (place(signs[(column + row) % 4], x=column * step + (0 if row % 2 else step / 2), y=row * step / 2)
             for row in range(15) for column in range(13))]


def lights(seed, count, colour):
    """Specks of light out of focus."""
    chance = random.Random(seed)
    for i in range(count):
        x, y, radius = chance.uniform(0, WIDTH), chance.uniform(60, FLOOR), chance.uniform(6, 34)
        tint = lighter(colour, 0.2 + i % 3 * 0.2)
        yield sparkle(x, y, radius / 2, GOLD[0]) if i % 5 == 0 else circle(
            x, y, radius, radial((0, tint, 0.2), (0.75, tint, 0.14), (1, tint, 0)))


def spotlights(colour):
    beam = linear((0, colour, 0.075), (1, colour, 0))
    return mirrored((path(closed([(x - 8, -20), (x + 8, -20), (aim + half, 1000), (aim - half, 1000)]), beam)
                     for x, aim in ((330, 760), (700, 900)) for half in (130, 170, 210)), axis=MIDDLE)


def colonnade(colours):
    """A row of gilded arches along the far wall."""
    opening = f"M-125 {FLOOR}V330A125 125 0 0 1 125 330V{FLOOR}"
    stone = linear((0, colours[2], 0.6), (0.4, colours[0], 0.55), (1, colours[2], 0.7), end=(1, 0))
    bay = reuse(path(opening, linear((0, colours[2], 0.55), (1, colours[2], 0.1))),
                line(opening, GOLD[1], 3, opacity=0.3),
                line("M-142 330A142 142 0 0 1 142 330", GOLD[1], 2, opacity=0.18),
                rect(135, 344, 50, FLOOR - 344, stone),
                line("M148 360V790M160 360V790M172 360V790", colours[2], 2, opacity=0.3),
                (rect(128, y, 64, 16, linear(*GOLD[1:]), 4, opacity=0.6) for y in (330, FLOOR - 16)),
                glow(160, 270, 60, GOLD[1], 0.35), circle(160, 270, 7, GOLD[0], opacity=0.8))
    return (place(bay, x=x) for x in range(0, WIDTH + 1, 320))


def floor(colours):
    joints = "".join(f"M{MIDDLE + i * 160} {FLOOR}L{MIDDLE + i * 330} {HEIGHT}" for i in range(-6, 7))
    courses = "".join(f"M0 {FLOOR + y}H{WIDTH}" for y in (30, 74, 136, 220))
    return [rect(0, FLOOR, WIDTH, HEIGHT - FLOOR, linear(colours[1], colours[2])),
            path(joints + courses, stroke_opacity=0.14, **outline(colours[0], 3)),
            line(f"M0 {FLOOR}H{WIDTH}", GOLD[1], 2, opacity=0.3), glow(MIDDLE, 930, 820, colours[0], 0.6, 120)]


def curtains(colours):
    velvet = linear(darker(colours[2]), colours[1], colours[0], darker(colours[2]), end=(1, 0))
    folds = (path(f"M{x} 0H{x + 76}C{x + 70} 300 {x * 0.6 + 50} 540 {x * 0.3 + 30} 680"
                  f"Q{x * 0.5 + 44} 860 {x * 0.55 + 44} {HEIGHT}H{x * 0.55 - 4}Q{x * 0.5} 860 {x * 0.3} 680"
                  f"C{x * 0.6} 540 {x} 300 {x} 0Z", velvet) for x in range(280, -71, -70))
    swag = reuse(path("M-170-10V20Q0 170 170 20V-10Z", linear(colours[2], colours[1])),
                 line("M-160 0Q0 110 160 0M-130-10Q0 60 130-10", darker(colours[2]), 6, opacity=0.5),
                 line("M-170 20Q0 170 170 20", GOLD[2], 6))
    cord = "M-10 700Q60 706 112 672"
    return [mirrored(folds, line(cord, GOLD[2], 16), line(cord, GOLD[1], 7), axis=MIDDLE),
            (place(swag, x=x) for x in range(0, WIDTH + 1, 320))]


def hall(colours, seed):
    return [ground(colours, 460), colonnade(colours), floor(colours), lights(seed, 44, colours[0])]


def table(colours):
    """Kept quiet, since the pay table and the cards are read against it."""
    rail = (ellipse(MIDDLE, 1260, 1420 + grow, 720 + grow, "none", stroke_opacity=0.2, **outline(GOLD[1], width))
            for grow, width in ((0, 4), (16, 1.5)))
    return [ground(colours, 600), damask(0.035), glow(MIDDLE, 720, 900, colours[0], 0.6, 330), rail]


def main():
    backgrounds = {
        "start": [hall(MIDNIGHT, 1), rays(MIDDLE, 400, 900, BLUE[0], 0.3, 24),
                  glow(MIDDLE, 400, 640, BLUE[1], 0.6, 400), spotlights(WHITE), curtains(CRIMSON)],
        "lobby": [hall(MIDNIGHT, 2), spotlights(BLUE[0])],
        "single": table(MIDNIGHT),
        "multi": table(LAGOON),
        "tournament": [hall(DUSK, 3), spotlights(WHITE), curtains(DUSK)],
    }
    for name, scene in backgrounds.items():
        save(f"src/platform/ui/art/backgrounds/{name}.svg", WIDTH, HEIGHT, scene, vignette())


if __name__ == "__main__":
    main()
