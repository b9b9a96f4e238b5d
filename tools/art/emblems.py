"""The motifs that tell the lobby's games apart. Each is some 120 across, centred on the origin."""

from heads import ball, crown, joker_head, shaded, symmetric
from svg import (BLUE, GOLD, GOLD_EDGE, GREEN, INK, ORANGE, RED, SILVER, WHITE, circle, glow, lettering, line,
                 linear, mirrored, outline, path, place, polar, polygon, radial, rect, sparkle, star, suit)
from treasure import coin, coin_heap, cup

_GOLD_RIM = outline(GOLD_EDGE, 3)


def royal_crown():
    return place(crown(), y=38, scale=0.53)


def jester():
    return place(joker_head(), y=20, scale=0.44)


def trophy():
    return place(cup(), y=62, scale=0.46)


def heap():
    return [place(coin_heap(), y=44, scale=0.42), coin(-20, -28, 20, -20, 0.85), coin(26, -44, 15, 30, 0.7)]


def gold_star():
    facets = (polygon([(0, 0), polar(60, angle), polar(29, angle + 36)], GOLD[2], opacity=0.6)
              for angle in range(0, 360, 72))
    return [star(0, 0, 62, linear(*GOLD[:2]), **_GOLD_RIM), facets]


def bolt():
    return [glow(0, 0, 70, GOLD[0], 0.7), path("M-8-66H36L12-18H42L-26 68L-8 8H-38Z", linear(*GOLD), **_GOLD_RIM),
            line("M-3-59L-28 1", WHITE, 3, opacity=0.8)]


def flame():
    tongues = ("M0 62C-34 62-52 38-48 10C-46-4-38-14-38-28C-28-22-24-14-22-6C-24-34-4-44 0-70C18-54 26-36 22-14"
               "C30-18 36-26 36-36C62 4 54 62 0 62Z")
    return [glow(0, 10, 72, ORANGE[0], 0.7), shaded(tongues, ORANGE, 3),
            place(path(tongues, linear(GOLD[1], GOLD[0])), y=19, scale=0.64),
            place(path(tongues, WHITE), y=37, scale=0.32)]


def gem(colours):
    return [shaded("M-32-42H32L58-12L0 54L-58-12Z", colours, 3),
            path("M-32-42L-22-12L0-42L22-12L32-42ZM-22-12L0 54L22-12Z", WHITE, opacity=0.35),
            path("M22-12H58L0 54Z", colours[2], opacity=0.6),
            line("M-56-12H56M-32-41L-22-12L0 52L22-12L32-41M-22-12L0-41L22-12", WHITE, 1.5, opacity=0.7),
            sparkle(-30, -38, 20)]


def chip(text, colours):
    notches = (place(rect(-9, -55, 18, 15, WHITE, 2), rotate=angle) for angle in range(0, 360, 45))
    return [circle(0, 6, 57, colours[2], **outline(INK, 2)), circle(0, 0, 57, linear(*colours), **outline(INK, 2)),
            notches, circle(0, 0, 37, radial(*colours[1:]), **outline(GOLD[1], 3)),
            lettering(text, 0, 17, 34, WHITE, max_width=58)]


def horseshoe():
    iron = symmetric("M0 58C-50 58-62 6-38-38L-48-44L-42-58L-12-48C-34 0-28 32 0 32")
    nails = mirrored(circle(x, y, 3.5, GOLD_EDGE) for x, y in ((-31, -30), (-38, -4), (-34, 22), (-15, 42)))
    return [path(iron, linear(*GOLD), **_GOLD_RIM), nails, suit("c", 0, 2, 36, linear(*GREEN))]


def bell():
    return place(ball(0, -52, 10, GOLD), ball(0, 46, 13, GOLD),
                 shaded(symmetric("M0-48C-40-48-28 8-52 28Q-58 42-44 42L0 42"), GOLD, 3),
                 line("M-46 26H46", GOLD[2], 3), line("M-14-34Q-24-20-25 6", WHITE, 5, opacity=0.8), rotate=14)


def cherries():
    return [line("M-26 10Q-16-36 14-56Q14-20 28 16", GREEN[2], 6), shaded("M14-54Q40-72 58-40Q30-30 14-54Z", GREEN, 2),
            ball(-27, 24, 28, RED), ball(26, 34, 28, RED)]


def shield(*charge):
    outer = symmetric("M0-60Q-24-44-52-48C-56 10-38 44 0 64")
    return [path(outer, linear(*GOLD), **_GOLD_RIM), place(path(outer, linear(*BLUE[1:])), scale=0.84), charge]


def stars_and_stripes():
    return shield(path(symmetric("M0-10L-43-10C-40 18-26 40 0 53"), WHITE),
                  mirrored(path("M-31-10H-19V41Q-26 34-31 26Z", RED[1])), path("M-6-10H6V50L0 53L-6 50Z", RED[1]),
                  (star(x, -26, 11, WHITE) for x in (-26, 0, 26)))


def crest(letter):
    return shield(lettering(letter, 0, 24, 52, linear(*GOLD), max_width=62, edge=BLUE[2], edge_width=2))


def two_ways():
    return [shaded("M-50-40H14V-58L58-28L14 2V-16H-50Z", GOLD, 3),
            shaded("M50 16H-14V-2L-58 28L-14 58V40H50Z", SILVER, 3)]


def winged_spade():
    wing = "M-14 0Q-30-40-66-44Q-68-26-54-18L-64-16Q-60-2-46 2L-54 6Q-40 24-14 20Z"
    return [place(mirrored(shaded(wing, SILVER, 2.5)), scale=0.92), suit("s", 0, 4, 78, linear(*GOLD), **_GOLD_RIM)]


def plus():
    return [path(symmetric("M0-54L-18-54L-18-18L-54-18L-54 18L-18 18L-18 54L0 54"), linear(*GREEN),
                 **outline(GOLD[0], 6)), path("M-12-48H12V-12H48V0H-48V-12H-12Z", WHITE, opacity=0.3)]


def gift():
    return [shaded("M-44-10H44V56H-44Z", RED, 3), shaded("M-52-28H52V-4H-52Z", RED, 3),
            rect(-10, -28, 20, 84, linear(*GOLD), **outline(GOLD_EDGE, 2)),
            mirrored(shaded("M0-30C-14-72-56-60-38-36Q-26-26 0-30Z", GOLD, 2.5)), ball(0, -32, 9, GOLD)]


def redraw():
    """Two arrows chasing each other, for the games named after the draw."""
    arrow = shaded("M-54-6C-50-50 4-68 36-40L48-52L54-6L8-12L19-23C0-38-26-30-30-6Z", GOLD, 3)
    return [arrow, place(arrow, rotate=180)]
