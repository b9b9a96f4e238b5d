"""The playing cards, named by rank and suit ("As", "Td"), "wild2s", "Jk" or "back"."""

from heads import (AUBURN, BLOND, CHESTNUT, RAVEN, SNOW, Expression, ball, jack_head, joker_head, king_head,
                   queen_head, shaded, symmetric)
from svg import (BLUE, GOLD, GOLD_EDGE, GREEN, INK, NAVY, ORANGE, RED, SILVER, SUITS, TEAL, TEXT_FONT, VIOLET,
                 WHITE, circle, closed, glow, lettering, lighter, line, linear, mirrored, outline, path, place,
                 polar, radial, rays, rect, reuse, sparkle, star, suit)

WIDTH, HEIGHT, CORNER = 250, 350, 18
RANKS = "A23456789TJQK"
NAMES = [rank + kind for kind in SUITS for rank in RANKS] + [f"wild2{kind}" for kind in SUITS] + ["Jk", "back"]

RED_INK = ("#f5424f", "#d6172b", "#a30f22")
BLACK_INK = ("#414b70", INK, "#080b18")
INKS = {"s": BLACK_INK, "h": RED_INK, "d": RED_INK, "c": BLACK_INK}

# Warm cloth for the red suits and cool for the black, so that a court card's colour reads from afar.
CLOTH = {"s": BLUE, "h": RED, "d": ORANGE, "c": TEAL}
HAIR = {"K": {"s": SNOW, "h": SNOW, "d": AUBURN, "c": CHESTNUT},
        "Q": {"s": RAVEN, "h": BLOND, "d": CHESTNUT, "c": AUBURN},
        "J": {"s": CHESTNUT, "h": AUBURN, "d": BLOND, "c": RAVEN}}
PORTRAIT_X = 156


def _blank():
    return rect(1, 1, WIDTH - 2, HEIGHT - 2, linear((0, WHITE), (0.6, "#fbfbfd"), (1, "#e6eaf4")), CORNER - 1,
                **outline("#9aa6c4", 2))


def _index(rank, kind):
    ink = INKS[kind][1]
    text = "10" if rank == "T" else rank
    return [lettering(text, 53 if rank == "T" else 47, 82, 64, ink, TEXT_FONT, spacing=-7, max_width=86),
            suit(kind, 45, 126, 54, ink)]


def _pip(kind, x, y, height):
    gloss = linear((0, WHITE, 0.4), (0.55, WHITE, 0), end=(0.6, 1))
    return [suit(kind, x + 1, y + 4, height, INK, opacity=0.14),
            suit(kind, x, y, height, linear(*INKS[kind], start=(0.2, 0), end=(0.8, 1))),
            suit(kind, x, y - height * 0.01, height * 0.9, gloss)]


def _ace(kind):
    x, y = 144, 240
    optical_shift = {"s": -4, "h": 6, "d": 0, "c": -5}[kind]
    return [star(x, y, 96, linear(*GOLD), 24, 0.9), circle(x, y, 82, "#fffaea", **outline(GOLD[2], 2)),
            rays(x, y, 81, GOLD[1], 0.9, 24), _pip(kind, x, y + optical_shift, 124)]


def _banner(text, colours):
    return [rect(12, 278, 226, 60, linear(*colours), 12, **outline(GOLD[1], 4)),
            rect(18, 283, 214, 22, WHITE, 8, opacity=0.16),
            lettering(text, 125, 327, 38, linear(WHITE, GOLD[0], GOLD[1]), spacing=3, max_width=200,
                      edge=colours[2], edge_width=3)]


def _wild(kind):
    return [star(152, 190, 88, linear(*GOLD), 14, 0.76, **outline(GOLD[2], 2)), glow(152, 190, 74, WHITE, 1),
            _pip(kind, 152, 190, 104), _banner("WILD", VIOLET)]


def _halo(cloth):
    return [circle(PORTRAIT_X, 182, 83, radial(WHITE, lighter(cloth[0], 0.35)), **outline(GOLD[1], 4)),
            rays(PORTRAIT_X, 182, 90, WHITE, 0.9)]


def _shoulders(cloth):
    return [shaded("M156 246C110 250 66 262 56 300L52 340H228Q240 340 240 328V280Q210 252 156 246Z", cloth, 2.5),
            line("M88 270Q100 300 96 337M222 270Q210 300 214 337", GOLD[1], 6)]


def _sword():
    return [shaded("M0-168L11-148V-44H-11V-148Z", SILVER, 2), line("M0-152V-48", SILVER[2], 2),
            rect(-6, -40, 12, 32, CHESTNUT[1]), shaded("M-26-50Q0-42 26-50V-39Q0-31-26-39Z", GOLD, 2),
            ball(0, -8, 8, GOLD)]


def _rose():
    petals = (circle(*polar(13, angle, 0, -124), 13, linear(*RED), **outline(RED[2], 1.5))
              for angle in range(0, 360, 72))
    return [line("M0-110Q-8-50 4-4", GREEN[2], 5), shaded("M-3-62Q-2-90 24-92Q22-66-3-62Z", GREEN, 1.5),
            shaded("M-3-40Q-26-44-26-70Q-2-64-3-40Z", GREEN, 1.5), petals, circle(0, -124, 13, RED[1]),
            line("M0-124q5-2 4 4q-6 6-11-2q-2-11 10-11q12 4 8 16", RED[2], 2.5)]


def _halberd():
    return [rect(-4, -130, 8, 128, linear(*CHESTNUT, end=(1, 0)), 3), shaded("M0-170L9-138L0-126L-9-138Z", SILVER, 2),
            shaded("M18-114L0-120Q-10-120-16-134Q-36-110-16-84Q-10-102 0-104Z", SILVER, 2), ball(0, -112, 6, GOLD)]


def _king(kind):
    head = king_head(Expression(gaze=(-3, 0)), HAIR["K"][kind], CLOTH[kind])
    return [place(_sword(), x=34, y=336), place(head, x=PORTRAIT_X, y=190, scale=0.62)]


def _queen(kind):
    neckline = path(symmetric("M0 110L-60 118C-80 150-50 190 0 206"), "#f9c49a", **outline(GOLD[1], 10))
    pearls = (ball(*polar(48, angle, 0, 112), 7, SNOW) for angle in range(126, 235, 18))
    return [place(_rose(), x=38, y=336),
            place(neckline, queen_head(HAIR["Q"][kind], CLOTH[kind], (-3, 0)), pearls, ball(0, 174, 12, CLOTH[kind]),
                  x=PORTRAIT_X, y=192, scale=0.64)]


def _jack(kind):
    collar = mirrored(shaded("M0 146L-32 108L-80 126L-48 180Z", SNOW))
    return [place(_halberd(), x=38, y=338),
            place(jack_head(HAIR["J"][kind], CLOTH[kind], (-3, 0)), collar, ball(0, 172, 9, GOLD),
                  ball(0, 204, 9, GOLD), x=PORTRAIT_X, y=192, scale=0.64)]


def _joker():
    points = (place(shaded("M-30 60L-34 118L0 160L34 118L30 60Z", colours), ball(0, 160, 10, GOLD), rotate=angle)
              for angle, colours in ((52, GREEN), (-52, GREEN), (26, RED), (-26, VIOLET), (0, GOLD)))
    return [glow(132, 170, 116, VIOLET[0], 0.5), rays(132, 170, 114, VIOLET[0], 0.6),
            star(40, 44, 31, linear(*VIOLET), **outline(VIOLET[2], 2)),
            place(points, joker_head(), x=132, y=172, scale=0.7), _banner("JOKER", VIOLET)]


def _back():
    lozenge = reuse(path("M0-17L13 0L0 17L-13 0Z", BLUE[0], opacity=0.28), path("M0-6L4.5 0L0 6L-4.5 0Z", GOLD[1]))
    lattice = (place(lozenge, x=125 + column * 28, y=175 + row * 36) for column in range(-3, 4) for row in range(-3, 4))
    corners = mirrored(suit("d", 41, 39, 18, GOLD[1]), suit("d", 41, 311, 18, GOLD[1]),
                       line("M58 39H125M58 311H125", GOLD[1], 2), axis=125)
    return [rect(10, 10, 230, 330, radial(*NAVY, radius=0.95), 11),
            rect(19, 19, 212, 312, "none", 7, **outline(GOLD[1], 3)), lattice, corners, glow(125, 175, 112, NAVY[2], 1),
            path(closed([(125, 68), (208, 175), (125, 282), (42, 175)]), NAVY[1], **outline(GOLD[1], 3)),
            star(125, 175, 68, linear(*GOLD), 20, 0.88, **outline(GOLD_EDGE, 1.5)),
            circle(125, 175, 53, radial(*RED[1:]), **outline(GOLD_EDGE, 2)),
            suit("s", 125, 172, 70, linear(*GOLD), **outline(GOLD_EDGE, 3)), sparkle(108, 160, 14)]


def _face(name):
    if name == "back":
        return _back()
    if name == "Jk":
        return _joker()
    rank, kind = name[-2:]
    if name.startswith("wild"):
        picture = _wild(kind)
    elif rank in HAIR:
        picture = [_halo(CLOTH[kind]), _shoulders(CLOTH[kind]), {"K": _king, "Q": _queen, "J": _jack}[rank](kind)]
    elif rank == "A":
        picture = _ace(kind)
    else:
        picture = _pip(kind, 148, 242, 164)
    return [picture, _index(rank, kind)]


def card(name):
    """The card, filling WIDTH by HEIGHT."""
    return [_blank(), _face(name)]


def fan(names, x, y, scale, spread=13, step=84):
    """Cards held in a fan whose middle card is centred on (x, y); `step` is in a card's own units."""
    for position, name in enumerate(names):
        offset = position - (len(names) - 1) / 2
        shade = (rect(-grow, 6 - grow, WIDTH + 2 * grow, HEIGHT + 2 * grow, INK, CORNER + grow, opacity=0.13)
                 for grow in (3, 7, 12))
        yield place(place(shade, card(name), x=-WIDTH / 2, y=-HEIGHT / 2), x=x + offset * step * scale,
                    y=y + offset ** 2 * spread * scale * 0.8, scale=scale, rotate=offset * spread)
