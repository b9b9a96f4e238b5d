"""The heads of the court: king, queen, jack and joker.

Each is drawn about the point between its eyes, with a face some 170 wide and a hat up to 200 high.
"""

import re
from typing import NamedTuple

from svg import (BLUE, GOLD, GOLD_EDGE, GREEN, INK, RED, VIOLET, WHITE, circle, darker, ellipse, glow, line,
                 linear, mirrored, number, outline, path, place, radial, suit)

SKIN = ("#ffe3c6", "#f9c49a", "#e0946a")
SKIN_EDGE = "#9c5232"
BLUSH = "#f2606a"
MOUTH = "#5e0f1e"

SNOW = ("#ffffff", "#eef1fa", "#b4bfda")
BLOND = ("#ffe9a0", "#f4bd4a", "#c07f1c")
AUBURN = ("#f0904a", "#c4541f", "#852f12")
CHESTNUT = ("#b07a4a", "#7d4a26", "#4e2a14")
RAVEN = ("#667099", "#373d5e", "#1c2038")


class Expression(NamedTuple):
    mouth: str = "smile"
    gaze: tuple = (0, 0)
    closed_eyes: tuple = (False, False)
    # For each brow: how far it is lifted, and by how many degrees its outer end droops.
    brows: tuple = ((0, 0), (0, 0))


def symmetric(half):
    """Closes a half outline with its mirror image in x = 0. It may hold absolute M, L, Q and C."""
    points, commands = [], []
    for command, values in re.findall(r"([MLQC])([^MLQC]+)", half):
        numbers = [float(value) for value in re.findall(r"-?[\d.]+", values)]
        points += zip(numbers[::2], numbers[1::2])
        commands.append((command, len(numbers) // 2))
    back = (f"{number(-x)} {number(y)}" for x, y in reversed(points))
    other = "L" + next(back)
    for command, count in reversed(commands[1:]):
        other += command + " ".join(next(back) for _ in range(count))
    return half + other + "Z"


def edged(colours, width=3.5):
    return outline(darker(colours[2], 0.42), width)


def shaded(d, colours, width=3.5):
    """A shape lit from the top left, with an edge in its own darkest shade."""
    return path(d, linear(*colours, start=(0.25, 0), end=(0.7, 1)), **edged(colours, width))


def ball(cx, cy, r, colours):
    """A pearl, a bell or a round gem."""
    return [circle(cx, cy, r, radial(*colours, centre=(0.35, 0.3), radius=0.75), **edged(colours, min(3, r / 3.5))),
            ellipse(cx - r * 0.3, cy - r * 0.38, r * 0.3, r * 0.22, WHITE, opacity=0.85)]


def _skin(d):
    return path(d, radial((0, SKIN[0]), (0.6, SKIN[1]), (1, SKIN[2]), centre=(0.44, 0.45), radius=0.66),
                **outline(SKIN_EDGE, 3.5))


def _eye(iris, gaze, is_closed, lashes=False):
    """The eye on the viewer's left."""
    if is_closed:
        return line("M-18 5Q0-15 17 5", INK, 6)
    x, y = 2 + gaze[0], gaze[1]
    return [path("M-19 3C-19-22 16-24 18 4C14 18-15 19-19 3Z", linear((0, "#c9d2e8"), (0.45, WHITE)),
                 **outline(SKIN_EDGE, 1.5)),
            circle(x, y, 11.5, linear(iris[2], iris[0])), circle(x, y, 6.5, INK), circle(x - 4, y - 5, 3.8, WHITE),
            line("M-20 3C-19-22 16-24 18 2", INK, 4.5),
            path("M-17 2Q-28-1-32-11Q-23-7-19-9Q-24-13-24-20Q-17-14-9-15Z", INK) if lashes else None]


def _eyes(expression, iris, brow, lashes=False):
    for side, is_closed, (lift, droop) in zip((-1, 1), expression.closed_eyes, expression.brows):
        gaze = (-side * expression.gaze[0], expression.gaze[1])
        yield place(_eye(iris, gaze, is_closed, lashes), place(brow, y=-30 - lift, rotate=-droop),
                    x=34 * side, y=-4, flip=side > 0)


def _laugh():
    return [path(symmetric("M0 4Q-20 4-36-4C-34 26-18 40 0 40"), MOUTH, **outline(SKIN_EDGE, 3)),
            path(symmetric("M0 5Q-18 5-32-1Q-30 12-22 14Q-10 17 0 17"), WHITE),
            path("M-18 32Q0 18 18 32Q0 45-18 32Z", BLUSH)]


def _bearded_mouth(kind):
    if kind == "sad":
        return path("M-22 108Q0 78 22 108Q0 100-22 108Z", MOUTH, **outline("#d9776c", 5))
    if kind == "pursed":
        return ellipse(8, 92, 13, 9, MOUTH, **outline("#d9776c", 5))
    return place(_laugh(), y=70, scale=1.35 if kind == "laugh" else 1.05)


def crown(jewel=RED):
    """The king's crown, with its lower edge about y = 0."""
    points = symmetric("M0-118Q-14-66-34-60Q-48-66-56-102Q-62-62-76-54Q-92-58-106-84L-84-6L0-6")
    return [shaded(symmetric("M0-96C-50-96-88-76-80-20L0-20"), jewel),
            path(points, linear((0, GOLD[2]), (0.25, GOLD[0]), (0.5, GOLD[1]), (1, GOLD[2]), end=(1, 0)),
                 **outline(GOLD_EDGE, 3.5)),
            path("M0-112Q14-64 34-57L30-28H0ZM-56-96Q-48-64-34-57L-30-28H-50ZM56-96Q62-60 76-51L68-24H50Z",
                 GOLD[2], opacity=0.4),
            path(symmetric("M0-32Q-50-32-88-20Q-96-6-86 8Q-50-4 0-4"), linear(*GOLD), **outline(GOLD_EDGE, 3.5)),
            line("M-80-17Q-50-26-14-27", WHITE, 3, opacity=0.7),
            mirrored(ball(-106, -88, 9, GOLD), ball(-56, -106, 10, GOLD)), ball(0, -122, 12, GOLD),
            ball(-66, -10, 7, GREEN), ball(66, -10, 7, GREEN), ball(-34, -16, 8, BLUE), ball(34, -16, 8, BLUE),
            suit("d", 0, -36, 58, linear(*jewel, end=(1, 1)), **outline(GOLD_EDGE, 6)),
            path("M-1-57L-15-37L-3-40Z", WHITE, opacity=0.7)]


def king_head(expression=Expression(), hair=SNOW, jewel=RED):
    locks = "M-70-74C-108-72-122-38-112-12C-132 4-130 40-108 48C-114 68-96 82-76 74Z"
    beard = symmetric("M0 50L-40 52C-64 54-80 40-86 14C-106 44-112 86-94 108C-100 134-80 154-58 152"
                      "C-52 176-20 176 0 200")
    strands = "M-90 62Q-92 88-76 104M-70 112Q-68 134-52 144M-36 134Q-32 156-16 168"
    moustache = "M0 42C-18 30-42 36-58 50C-72 61-88 58-94 40C-108 68-82 90-50 85C-28 82-8 76 0 62Z"
    brow = shaded("M20 5C24-10 4-18-12-13C-24-10-30-2-36 8C-20 3 2 10 20 5Z", hair, 2.5)
    droop = -14 if expression.mouth == "sad" else 0
    return [mirrored(shaded(locks, hair), line("M-100-44Q-108-24-98-8M-116 14Q-118 32-104 38", hair[2], 3),
                     ellipse(-89, 4, 14, 21, SKIN[1], **outline(SKIN_EDGE, 3)),
                     line("M-92-6Q-98 4-91 13", SKIN[2], 4)),
            _skin(symmetric("M0-90L-78-76C-88-30-94 30-70 80L0 90")),
            glow(0, -66, 84, SKIN_EDGE, 0.5, 20), mirrored(glow(-54, 28, 32, BLUSH, 0.7, 24)),
            shaded(beard, hair), glow(0, 88, 80, hair[2], 0.8, 44), mirrored(line(strands, hair[2], 3.5)),
            _bearded_mouth(expression.mouth), _eyes(expression, BLUE, brow),
            mirrored(place(place(shaded(moustache, hair, 3), line("M-16 56Q-40 72-70 72", hair[2], 2.5), y=-50),
                           y=50, rotate=droop)),
            path(symmetric("M0 4C-10 4-12 14-18 20C-32 28-26 46-14 46Q-8 52 0 52"),
                 radial(SKIN[0], "#f7a888", "#e07c62", centre=(0.42, 0.3), radius=0.75)),
            line("M-17 19C-32 28-26 46-14 46Q0 57 14 46C26 46 32 28 17 19", SKIN_EDGE, 3),
            ellipse(-6, 25, 7, 5, WHITE, opacity=0.6), place(crown(jewel), y=-64)]


def _young_face(expression, hair, iris, lashes=False):
    """A beardless face on its neck, still without a mouth."""
    brow = path("M18 3Q-2-12-26 5Q-2-4 18 7Z", hair[2], **outline(hair[2], 1.5 if lashes else 4))
    return [path("M-28 70V124Q0 160 28 124V70Z", linear(SKIN[2], SKIN[1]), **outline(SKIN_EDGE, 3)),
            _skin(symmetric("M0-88C-50-88-76-60-76-10C-76 30-66 58-44 80Q-20 104 0 104")),
            mirrored(glow(-46, 36, 28, BLUSH, 0.5, 20)), _eyes(expression, iris, brow, lashes),
            line("M5 10Q8 24 12 32Q4 42-8 37", SKIN_EDGE, 3, opacity=0.8)]


def queen_head(hair, jewel, gaze):
    tresses = symmetric("M0-106C-70-106-106-62-104-6C-104 24-122 44-114 72C-110 90-124 106-116 128"
                        "C-106 160-60 164-40 136L0 120")
    fringe = "M0-62C-16-40-54-44-70-8C-76 6-74 22-72 34C-100 0-96-92 0-98Z"
    tiara = symmetric("M0-182Q-12-134-28-128Q-42-134-48-160Q-52-124-62-116Q-76-118-88-136L-70-70Q-40-88 0-88")
    lips = symmetric("M0 60Q-7 54-14 58Q-20 61-26 59Q-16 80 0 80")
    return [shaded(tresses, hair), mirrored(line("M-92 26C-108 60-88 80-100 116M-76 76Q-66 110-82 136", hair[2], 4)),
            _young_face(Expression(gaze=gaze), hair, GREEN, lashes=True),
            path(lips, linear(RED[1], RED[2])), line("M-24 60Q0 72 24 60", MOUTH, 2.5),
            ellipse(-3, 73, 7, 2, WHITE, opacity=0.6),
            mirrored(shaded(fringe, hair, 3), line("M-18-68Q-60-62-78-24", hair[0], 4), ball(-74, 48, 6, GOLD),
                     ball(-74, 66, 10, jewel)),
            path(tiara, linear(*GOLD), **outline(GOLD_EDGE, 3.5)), line("M-72-86Q0-118 72-86", GOLD_EDGE, 3),
            mirrored(ball(-88, -140, 8, SNOW), ball(-48, -164, 9, SNOW)), ball(0, -184, 10, SNOW),
            ball(0, -124, 14, jewel)]


def jack_head(hair, cloth, gaze):
    bob = symmetric("M0-90C-70-90-96-50-94 0C-94 24-108 40-104 60C-96 88-60 88-44 70L0 60")
    fringe = "M-80 10C-96-50-60-84 0-84C60-84 96-50 80 10Q70-18 58-44Q30-36 4-54Q-18-36-56-44Q-72-20-80 10Z"
    plume = ("M-44-84C-62-150 10-206 104-176Q86-172 80-162Q96-162 106-152Q70-150 60-138Q72-138 80-130"
             "C30-130-10-116-44-84Z")
    cap = "M-84-52C-128-70-112-122-50-134C20-150 126-124 122-76C120-56 100-48 84-48Z"
    return [shaded(bob, hair), mirrored(line("M-86 20Q-98 54-80 68", hair[2], 4)),
            _young_face(Expression(gaze=gaze, brows=((0, 0), (5, -6))), hair, CHESTNUT),
            path("M-26 60Q2 68 30 54Q8 92-26 60Z", WHITE, **outline(SKIN_EDGE, 3.5)),
            shaded(fringe, hair, 3), shaded(cap, cloth), line("M30-84Q60-112 96-100", cloth[2], 4),
            path("M-86-44Q0-80 86-42L88-64Q0-102-88-66Z", linear(*GOLD), **outline(GOLD_EDGE, 3.5)),
            shaded(plume, SNOW, 3), line("M-40-90C-26-144 24-170 76-168", SNOW[2], 3),
            ball(-44, -78, 17, GOLD), ball(-44, -78, 9, cloth)]


def joker_head():
    horn = "M0-66C-14-140-70-168-108-140C-128-124-136-96-132-66C-118-92-98-100-88-84C-82-72-82-56-80-34Z"
    peak = "M-44-70C-50-140-20-196 44-192C20-172 40-130 44-70Z"
    brim = symmetric("M0-48L-28-66L-54-46L-80-22L-86-54Q-50-92 0-92")
    wink = Expression(closed_eyes=(False, True), brows=((6, -8), (0, 6)))
    return [mirrored(shaded("M-70-40Q-104-20-100 8L-88 2Q-98 26-86 42L-66 24Z", AUBURN)),
            _young_face(wink, AUBURN, GREEN), place(_laugh(), y=52, scale=1.08), ball(1, 30, 14, RED),
            shaded(peak, GREEN), shaded(horn, VIOLET), place(shaded(horn, RED), flip=True),
            path(brim, linear(*GOLD), **outline(GOLD_EDGE, 3.5)),
            ball(-132, -56, 14, GOLD), ball(132, -56, 14, GOLD), ball(54, -190, 14, GOLD)]
