"""The game's host, a king, in each of his poses and in any colour of robe."""

import math
from typing import NamedTuple

from heads import SKIN, SKIN_EDGE, SNOW, Expression, ball, edged, king_head, shaded, symmetric
from svg import (BLACK, BLUE, GOLD, GOLD_EDGE, INK, RED, WHITE, circle, darker, ellipse, glow, line, linear,
                 mirrored, outline, path, place, radial, rect, shadow, sparkle, suit)
from treasure import coin, coin_heap, cup

WIDTH, HEIGHT = 600, 800
SHOULDER = (112, 418)
LEATHER = ("#8a5530", "#573017", "#33190b")

# Each hand stands on its wrist with the thumb towards -x: the strokes of its fingers, then its creases.
HANDS = {
    "open": (("M-16-18L-44-42", "M-16-40L-24-80", "M-2-42L-3-88", "M11-42L17-82", "M20-34L36-66"),
             "M-12-30Q0-22-2-10"),
    "point": (("M-15-40L-17-94", "M0-40V-54", "M13-38V-51", "M23-30V-43", "M-20-16Q-34-32-16-38"),
              "M-7-56V-42M7-54V-38M19-48V-34M-22-44Q-4-44-8-28"),
    "fist": (("M-18-40V-52", "M-4-40V-56", "M10-40V-54", "M22-34V-47", "M-20-14Q-32-30-10-32"),
             "M-11-58V-42M3-58V-38M17-54V-36M-22-40Q2-42-2-26"),
}


class Arm(NamedTuple):
    """An arm as it would be on the viewer's right; the other one is mirrored."""
    elbow: tuple
    wrist: tuple
    hand: str
    bend: float = 0  # of the wrist, in degrees


class Pose(NamedTuple):
    left: Arm
    right: Arm
    expression: Expression
    tilt: float
    prop: object = None  # draws what he holds: over his sleeves, under his hands


def _ermine(d, spots):
    tails = (place(path("M0-9Q7 3 4 9L0 5L-4 9Q-7 3 0-9Z", INK), x=x, y=y) for x, y in spots)
    return [shaded(d, ("#ffffff", "#fbf3e2", "#cdbb9c")), tails]


def _sleeve(arm, robe):
    d = "M{} {}L{} {}L{} {}".format(*SHOULDER, *arm.elbow, *arm.wrist)
    return [line(d, darker(robe[2], 0.42), 75), line(d, robe[2], 68),
            # Ever narrower and lighter strokes round the cloth off.
            (place(line(d, robe[1], 60 - 7 * i, opacity=0.4), y=-1.5 * i - 2) for i in range(5)),
            (place(line(d, robe[0], 26 - 7 * i, opacity=0.18), y=-14) for i in range(3))]


def _hand(arm):
    fingers, creases = HANDS[arm.hand]
    strokes = "".join(fingers)
    skin = linear(SKIN[0], SKIN[1], SKIN[2], start=(-20, -90), end=(20, 20), absolute=True)
    hand = [line(strokes, SKIN_EDGE, 23), ellipse(1, -25, 30, 31, SKIN_EDGE), line(strokes, skin, 17),
            ellipse(1, -25, 27, 28, skin), line(creases, SKIN_EDGE, 2.5)]
    cuff = _ermine("M-36-8Q0-16 36-8Q50 8 40 26Q0 34-40 26Q-50 8-36-8Z", [(-20, 10), (20, 10)])
    heading = math.degrees(math.atan2(arm.wrist[0] - arm.elbow[0], arm.elbow[1] - arm.wrist[1]))
    return place(place(hand, y=-8, rotate=arm.bend), place(cuff, y=-10), x=arm.wrist[0], y=arm.wrist[1],
                 rotate=heading)


def _mantle():
    return mirrored(_ermine("M0 330C-60 316-128 330-156 380C-170 404-160 424-140 424Q-134 448-108 444"
                            "Q-94 464-70 454Q-30 470 0 450Z", [(-136, 396), (-104, 418), (-110, 368)]))


def _body(robe, tunic):
    boot = "M-24 700L-20 762Q-20 778-40 778H-112C-136 776-134 748-108 742Q-84 736-82 700Z"
    belly = symmetric("M0 370L-96 380C-140 450-158 540-134 610L-138 668Q-70 696 0 696")
    hem = "M-96 724Q-160 730-204 706Q-226 716-220 742Q-170 770-96 758Z"
    lapel = "M-76 430C-104 500-112 600-98 700Q-122 712-146 698C-160 600-150 500-122 420Z"
    return [shadow(0, 772, 250, 26),
            shaded(symmetric("M0 350L-130 380C-176 470-196 610-210 724Q-110 750 0 744"), robe),
            path(symmetric("M0 600L-130 600L-124 742L0 742"), darker(robe[2], 0.45)),
            mirrored(line("M-166 560Q-178 640-180 706", robe[2], 7, opacity=0.7),
                     _ermine(hem, [(-196, 734), (-152, 744)]), rect(-80, 670, 56, 50, tunic[2]),
                     shaded(boot, LEATHER), ellipse(-106, 754, 15, 5, WHITE, opacity=0.3),
                     rect(-88, 708, 70, 20, linear(*GOLD), 8, **outline(GOLD_EDGE, 3))),
            path(belly, radial(*tunic, centre=(0.42, 0.45), radius=0.6), **edged(tunic)),
            path("M-136 648Q0 700 136 648L138 668Q0 724-138 668Z", linear(*GOLD), **outline(GOLD_EDGE, 3)),
            rect(-11, 450, 22, 224, linear(*GOLD, end=(1, 0)), **outline(GOLD_EDGE, 2.5)),
            shaded("M-142 566Q0 606 142 566L138 604Q0 646-138 604Z", LEATHER),
            rect(-36, 578, 72, 56, linear(*GOLD), 14, **outline(GOLD_EDGE, 3.5)),
            rect(-20, 592, 40, 28, LEATHER[1], 6, **outline(GOLD_EDGE, 2.5)), line("M-2 606H24", GOLD[0], 6),
            mirrored(_ermine(lapel, [(-118, 500), (-128, 560), (-124, 620), (-124, 676)])),
            glow(0, 460, 120, BLACK, 0.5, 50),
            mirrored(ball(-x, y, 9, GOLD) for x, y in ((76, 464), (65, 480), (51, 493), (35, 503))),
            ball(0, 516, 32, GOLD), circle(0, 516, 23, robe[2], **outline(GOLD_EDGE, 2)),
            suit("s", 0, 515, 30, linear(*GOLD))]


def _sceptre():
    return place(rect(-8, -170, 16, 290, linear(*GOLD, end=(1, 0)), 8, **outline(GOLD_EDGE, 3)),
                 ball(0, 120, 13, GOLD), ball(0, -160, 15, GOLD),
                 suit("s", 0, -208, 84, linear(*GOLD), **outline(GOLD_EDGE, 4)), ball(0, -204, 13, RED),
                 sparkle(-22, -226, 20), x=-226, y=478, rotate=-5)


def _trophy():
    return [place(cup(), x=200, y=404, scale=0.76), sparkle(262, 226, 28), sparkle(158, 180, 16)]


def _coins():
    bowl = symmetric("M0 0L-124 0C-120 50-70 76 0 76")
    return [place(place(coin_heap(), scale=0.8), shaded(bowl, RED),
                  rect(-132, -8, 264, 20, linear(*GOLD), 10, **outline(GOLD_EDGE, 3)), y=566),
            coin(-214, 330, 30, -20, 0.8), coin(222, 300, 34, 24, 0.7), coin(190, 200, 22, -30),
            sparkle(-190, 250, 22), sparkle(60, 500, 20)]


_ON_HIP = Arm((208, 500), (160, 566), "fist")
_STAFF = Arm((164, 516), (204, 500), "fist", -10)
_RAISED = Arm((194, 384), (218, 296), "fist")
_CARRYING = Arm((184, 520), (150, 600), "fist", 50)
_JOY = Expression("laugh", closed_eyes=(True, True), brows=((6, 6), (6, 6)))

POSES = {
    "welcome": Pose(_STAFF, Arm((192, 440), (222, 356), "open", -4), Expression(brows=((5, 4), (5, 4))), -4,
                    _sceptre),
    "presenting": Pose(_ON_HIP, Arm((150, 494), (194, 476), "open", -4),
                       Expression(gaze=(4, 0), brows=((2, 2), (8, 4))), 4),
    "pointing": Pose(_ON_HIP, Arm((150, 440), (186, 424), "point", 10),
                     Expression(gaze=(4, 0), closed_eyes=(True, False), brows=((-3, -4), (8, 0))), -5),
    "cheering": Pose(_RAISED, _RAISED, _JOY, 3),
    "sorry": Pose(Arm((152, 520), (194, 512), "open", -22), Arm((152, 520), (194, 512), "open", -22),
                  Expression("sad", (0, 3), brows=((5, 22), (5, 22))), -8),
    "thinking": Pose(_ON_HIP, Arm((160, 520), (92, 452), "point", 12),
                     Expression("pursed", (4, -5), brows=((-4, -8), (11, 8))), 7),
    "trophy": Pose(_ON_HIP, Arm((176, 510), (196, 452), "fist", -14),
                   Expression("laugh", (4, 0), brows=((6, 4), (6, 4))), -7, _trophy),
    "coins": Pose(_CARRYING, _CARRYING, _JOY, -4, _coins),
}


def king(pose, robe=RED, tunic=BLUE):
    """The whole figure, filling WIDTH by HEIGHT. Robe and tunic are light, middle and dark shades."""
    left, right, expression, tilt, prop = POSES[pose]
    head = place(place(king_head(expression, SNOW, robe), y=-90), y=340, rotate=tilt, scale=1.1)
    return place(_body(robe, tunic), place(_sleeve(left, robe), flip=True), _sleeve(right, robe), _mantle(), head,
                 prop and prop(), place(_hand(left), flip=True), _hand(right), x=WIDTH / 2)


def bust(robe=RED):
    """Head and shoulders, filling 400 by 400."""
    shoulders = shaded(symmetric("M0 350L-130 380C-170 400-186 440-186 486Q-100 500 0 500"), robe)
    return place(place(shoulders, _mantle(), place(king_head(jewel=robe), y=250, scale=1.1), y=-22), x=200, y=4,
                 scale=0.82)
