#!/usr/bin/python3
"""Draws the coin, the piles and containers that rewards come in, the golden bucket, and their lights."""

import math

from props import (ACROSS, SLANT, coin, dial, domed, edge, gem, gift_base, gift_lid, heap, lying_coin, polished,
                   sheen, stack, turned)
from svg import (BLACK, GOLD, GOLD_EDGE, RED, SILVER, VIOLET, WHITE, circle, darker, ellipse, glow, group, line,
                 linear, mirrored, outline, path, place, rays, rect, save, shadow, sparkle, suit)

UI = "src/platform/ui/art"
SPIN_FRAMES = 8
LEATHER = ("#d98d4f", "#9c5223", "#562609")
STEEL = ("#b4c6e4", "#64799f", "#2f3c5c")
TREASURE_LIGHT = "#ffd75e"


def spinning_coin(frame):
    angle = math.pi * frame / SPIN_FRAMES
    width = max(0.06, abs(math.cos(angle)))
    depth = 11 * math.sin(angle) * (1 if frame <= SPIN_FRAMES / 2 else -1)
    rim = linear("#c47c0a", "#ffe27a", "#a86205", "#7a4305")
    return place(ellipse(depth, 0, 99 * width, 99, rim), rect(-abs(depth), -99, 2 * abs(depth), 198, rim),
                 group(coin(), transform=f"translate({-depth:.1f} 0) scale({width:.3f} 1)"), x=64, y=64, scale=0.62)


# Piles and containers stand on the origin, and reach up to 230 sideways and 350 upwards.


def standing_coin(x, y, radius, lean=0):
    return place(circle(9, 3, 98, "#a86205", **outline(GOLD_EDGE, 4)), coin(), x=x, y=y - radius,
                 scale=radius / 100, rotate=lean)


def spill(*spots):
    return [place(lying_coin(), x=x, y=y, scale=1.15, rotate=x % 17 - 8) for x, y in spots]


def glints(*spots):
    return [sparkle(x, y, 26 - 5 * i) for i, (x, y) in enumerate(spots)]


def coin_pile(size):
    stacks = (
        [(-40, -34, 5)],
        [(-10, -56, 9), (-92, -30, 5)],
        [(-24, -66, 13), (72, -58, 9), (-112, -42, 8), (-48, -18, 4)],
        [(0, -84, 16), (-92, -70, 12), (92, -70, 13), (-162, -44, 7), (162, -44, 8)])[size]
    pile = [shadow(0, -14, 150 + 28 * size, 40), [stack(x, y, count, 1.6) for x, y, count in stacks],
            heap(-10, -12, 330, 80, 1.35) if size == 3 else spill((-84 - 26 * size, 2), (112 + 16 * size, -4)),
            standing_coin(48 + 8 * size, 12, 60, 10), glints((92, -92), (-62, -100 - 50 * size))]
    return place(pile, scale=1.45 - 0.15 * size, y=-8)


def bag(is_open):
    body = ("M-92-218C-120-180-158-130-150-64Q-144 0 0 0Q144 0 150-64C158-130 120-180 92-218Z" if is_open else
            "M-38-226C-100-190-158-130-150-64Q-144 0 0 0Q144 0 150-64C158-130 100-190 38-226Z")
    if is_open:
        neck = [ellipse(0, -226, 112, 26, LEATHER[2]), heap(0, -222, 210, 64, 1.1),
                path("M-112-232Q0-184 112-232Q128-212 108-194Q0-150-108-194Q-128-212-112-232Z", turned(LEATHER),
                     **edge(LEATHER))]
    else:
        neck = [path("M-36-226Q-56-262-80-286Q-54-310-28-292Q0-318 28-292Q54-310 80-286Q56-262 36-226Z",
                     turned(LEATHER), **edge(LEATHER)),
                mirrored(line("M-28-290Q-22-256-12-232M-26-212Q-48-190-62-166", LEATHER[2], 4, opacity=0.6)),
                line("M20-222Q70-214 74-170M20-222Q84-232 104-196", GOLD[1], 7),
                rect(-48, -234, 96, 18, turned(GOLD), 9, **edge(GOLD))]
    return [shadow(0, -6, 210, 34), path(body, domed(LEATHER), **edge(LEATHER, 4)),
            line("M-112-152Q-140-104-130-62", WHITE, 8, opacity=0.22),
            line("M-128-42Q0 10 128-42", "#f5c58f", 3, stroke_dasharray="9 9", opacity=0.6), neck,
            circle(0, -94, 56, darker(LEATHER[2], 0.1), opacity=0.55),
            circle(0, -94, 56, "none", **outline(polished(GOLD), 5)), suit("s", 0, -96, 72, polished(GOLD)),
            [stack(-158, -14, 5, 1.15), stack(160, -18, 3, 1.15), spill((-104, 8), (112, 6))] if is_open else None]


def case_shell(top, height):
    """One leather half of the suitcase, with its straps and brass corners."""
    corner = path(f"M-176 {top + height - 38}Q-140 {top + height - 36}-138 {top + height}H-160q-16 0-16-16Z",
                  polished(GOLD), **edge(GOLD, 2))
    return [rect(-176, top, 352, height, linear(*LEATHER), 16, **edge(LEATHER, 4)),
            rect(-164, top + 11, 328, height - 22, "none", 9, stroke="#f5c58f", stroke_width=2,
                 stroke_dasharray="8 7", opacity=0.6),
            mirrored(rect(-118, top, 30, height, LEATHER[2]), corner,
                     rect(-123, top + 8, 40, 34, polished(GOLD), 6, **edge(GOLD, 2)),
                     circle(-103, top + 25, 5, GOLD_EDGE))]


def suitcase(is_open):
    if not is_open:
        handle = "M-52-222V-244Q-52-266-30-266H30Q52-266 52-244V-222"
        return [shadow(0, -2, 230, 28), line(handle, darker(LEATHER[2]), 22), line(handle, LEATHER[1], 14),
                case_shell(-222, 222), rect(-168, -217, 336, 50, sheen(0.25), 12), place(coin(), y=-106, scale=0.5)]
    return [shadow(0, -2, 236, 30), rect(-164, -306, 328, 190, linear(*LEATHER), 18, **edge(LEATHER, 4)),
            rect(-148, -291, 296, 170, domed(("#e0344a", "#a3122a", "#4f0513")), 10),
            path("M-160-134H160L176-84H-176Z", LEATHER[2]), glow(0, -170, 170, TREASURE_LIGHT, 0.8, 120),
            stack(-104, -130, 8, 1.15), stack(106, -130, 9, 1.15), heap(0, -98, 346, 104, 1.1), case_shell(-92, 92),
            line("M-40-56Q-40-26 0-26Q40-26 40-56", darker(LEATHER[2]), 13), spill((-186, 6), (176, 8))]


def safe(is_open, shades, fittings):
    body = [shadow(0, -2, 220, 30), mirrored(rect(-122, -24, 52, 24, turned(shades), 6, **edge(shades))),
            path("M-140-284L-112-314H112L140-284Z", linear(shades[1], shades[0]), **edge(shades)),
            rect(-146, -292, 292, 274, polished(shades), 20, **edge(shades, 4)),
            [circle(x, y, 5, domed(fittings), **edge(fittings, 1)) for x in (-131, 131) for y in (-274, -155, -36)],
            rect(-118, -266, 236, 222, linear("#090c1c", "#3a2a12"), 12, **outline(shades[0], 2))]
    if not is_open:
        return [body, rect(-113, -261, 226, 212, linear(*shades, **SLANT), 10),
                rect(-96, -244, 192, 178, "none", 8, **outline(polished(fittings), 4)),
                path("M-113-120V-251Q-113-261-103-261H60Z", WHITE, opacity=0.16), place(dial(72, fittings), y=-155),
                [rect(104, y, 20, 44, turned(fittings), 6, **edge(fittings, 2)) for y in (-236, -118)]]
    return [body, glow(0, -150, 130, TREASURE_LIGHT, 0.9), stack(-72, -100, 12, 1.15), stack(68, -100, 10, 1.15),
            stack(-2, -110, 13, 1.15), heap(-16, -8, 350, 110, 1.15),
            path("M120-266L206-298H222V-14H206L120-44Z", darker(shades[2], 0.2), **edge(shades)),
            path("M134-266L222-298V-14L134-44Z", linear(*shades, **SLANT), **edge(shades)),
            group(dial(66, fittings), transform="translate(182 -155) scale(.45 1)")]


def golden_safe(is_open):
    jewels = [gem(-104, -40, 15), gem(20, -66, 13, VIOLET), gem(74, -14, 14)] if is_open else None
    return [safe(is_open, GOLD, SILVER), jewels]


def present(is_open, shades=RED):
    def stand(*parts):
        return place(parts, y=-140, scale=1.6)

    if not is_open:
        return [shadow(0, 0, 180, 26), stand(gift_base(shades), gift_lid(shades))]
    return [shadow(0, 0, 200, 28), heap(0, -166, 226, 66, 1.1), stand(gift_base(shades)),
            place(gift_lid(shades), x=108, y=-222, scale=1.25, rotate=34), standing_coin(-96, -256, 26, -20),
            stack(-148, -12, 4, 1.15), spill((146, 0), (-96, 10))]


def chest(is_open):
    def bands(top, height):
        return mirrored(rect(-124, top, 30, height, turned(GOLD), 4, **edge(GOLD, 2)),
                        [circle(-109, y, 4, GOLD_EDGE) for y in range(top + 20, top + height - 8, 34)])

    shell = {"fill": linear(*VIOLET), **edge(VIOLET, 4)}
    if is_open:
        lid = [path("M-150-140L-166-262Q-166-306-120-306H120Q166-306 166-262L150-140Z", polished(GOLD), **edge(GOLD)),
               path("M-134-140L-148-258Q-148-288-116-288H116Q148-288 148-258L134-140Z", linear("#1c0840", VIOLET[1])),
               glow(0, -180, 160, TREASURE_LIGHT, 0.85, 110), heap(0, -146, 310, 84, 1.1)]
    else:
        lid = [path("M-156-140V-180Q-156-254-96-254H96Q156-254 156-180V-140Z", **shell),
               rect(-128, -244, 256, 40, sheen(), 20), bands(-256, 116)]
    return [shadow(0, -2, 220, 30), lid, path("M-156-140H156L146 0H-146Z", **shell),
            line("M-150-92H150M-147-48H147", VIOLET[2], 3), bands(-140, 140),
            [rect(-half, y, 2 * half, 20, polished(GOLD), 7, **edge(GOLD, 2)) for half, y in ((163, -148), (153, -18))],
            path("M-32-154H32V-104Q32-80 0-68Q-32-80-32-104Z", domed(GOLD), **edge(GOLD)),
            suit("s", 0, -116, 40, GOLD_EDGE), spill((-178, 4), (172, 8)) if is_open else None]


CONTAINERS = {"bag": bag, "suitcase": suitcase, "safe": lambda is_open: safe(is_open, STEEL, GOLD),
              "goldenSafe": golden_safe, "gift": present, "box": chest}
# The four largest rewards come in a container.
LARGE_PILES = ("bag", "suitcase", "safe", "goldenSafe")


def opened(name):
    return [glow(0, -180, 200, TREASURE_LIGHT, 0.4, 175), CONTAINERS[name](True), glints((-64, -236), (70, -190))]


def bucket(fill):
    """`fill` runs from 0, empty, to 3, running over."""
    contents = (None, heap(0, -186, 220, 24), heap(0, -190, 256, 66), heap(0, -196, 280, 116))[fill]
    overflow = [stack(-140, -14, 6), stack(142, -10, 4), spill((-100, 8), (92, 10)), glints((-50, -290), (84, -246))]
    return [shadow(0, -8, 180, 30), glow(0, -220, 170, TREASURE_LIGHT, 0.17 * fill, 130),
            line("M-136-196C-160-370 160-370 136-196", GOLD_EDGE, 13),
            line("M-136-196C-160-370 160-370 136-196", GOLD[1], 7),
            ellipse(0, -210, 132, 34, linear("#3f2102", "#b9730a", "#5a3003", **ACROSS), **outline(GOLD[1], 9)),
            contents,
            path("M-132-206A132 34 0 0 0 132-206L100-28A100 26 0 0 1-100-28Z", turned(GOLD), **edge(GOLD)),
            [path(band, turned(GOLD), **edge(GOLD, 2.5)) for band in (
                "M-138-212A138 34 0 0 0 138-212V-196A138 36 0 0 1-138-196Z",
                "M-106-44A106 26 0 0 0 106-44L103-26A103 27 0 0 1-103-26Z")],
            circle(0, -92, 47, domed(RED), **outline(GOLD_EDGE, 9)), circle(0, -92, 47, "none", **outline(GOLD[0], 4)),
            suit("s", 0, -90, 58, BLACK, opacity=0.3), suit("s", 0, -94, 58, linear(*GOLD)),
            overflow if fill == 3 else None]


def save_pile(name, drawing):
    save(f"{UI}/piles/{name}.svg", 480, 400, place(drawing, x=240, y=362))


def save_lights():
    for suffix, colour in (("", WHITE), ("Gold", TREASURE_LIGHT)):
        save(f"{UI}/sparkle{suffix}.svg", 128, 128, sparkle(64, 64, 62, colour),
             place(sparkle(0, 0, 28), x=64, y=64, rotate=45))
        save(f"{UI}/glow{suffix}.svg", 256, 256, glow(128, 128, 128, colour, 1))
        save(f"{UI}/sunburst{suffix}.svg", 1024, 1024, rays(512, 512, 512, colour, 0.8, 18),
             glow(512, 512, 300, colour))
    save(f"{UI}/shine.svg", 160, 400,
         rect(0, 0, 160, 400, linear((0, WHITE, 0), (0.5, WHITE, 0.7), (1, WHITE, 0), **ACROSS)))


def main():
    save(f"{UI}/coin.svg", 128, 128, place(coin(), x=64, y=64, scale=0.62))
    for frame in range(SPIN_FRAMES):
        save(f"{UI}/coinSpin{frame}.svg", 128, 128, spinning_coin(frame))
    save(f"{UI}/coinSpinSheet.svg", 128 * SPIN_FRAMES, 128,
         (place(spinning_coin(frame), x=128 * frame) for frame in range(SPIN_FRAMES)))
    for tier, pile in enumerate([*map(coin_pile, range(4)), *map(opened, LARGE_PILES)]):
        save_pile(tier, pile)
    for name, container in CONTAINERS.items():
        save_pile(f"{name}Closed", container(False))
        save_pile(f"{name}Open", opened(name))
    for fill, name in enumerate(("empty", "fill0", "fill1", "fill2")):
        save(f"src/shop/bucket/art/{name}.svg", 400, 400, place(bucket(fill), x=200, y=358))
    save_lights()


if __name__ == "__main__":
    main()
