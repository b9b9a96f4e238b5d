#!/usr/bin/python3
"""Draws the small full-colour pictures of goals, statistics, VIP benefits and the lobby's features."""

import wheel
from props import (BRONZE, caption, coin, crown, diamond, disc, domed, edge, embossed, faceted_star, fan,
                   gift, laurel, polished, ribbon, savings, sheen, trophy, turned)
from svg import (BLUE, GOLD, GREEN, INK, NAVY, RED, SILVER, TEAL, VIOLET, WHITE, circle, darker, ellipse,
                 lettering, line, linear, mirrored, outline, path, place, rect, save, shadow, sparkle, suit)

GOALS = "src/progression/goals/art"
PAPER = linear(WHITE, "#d5ddf0")

HANDS = {"jacksOrBetter": "Js Jh", "twoPair": "Ks Kh 8c 8d", "threeOfAKind": "7s 7h 7c",
         "straight": "5c 6d 7s 8h 9c", "flush": "2h 5h 8h Jh Kh", "fullHouse": "Qs Qh Qc 9d 9s",
         "fourOfAKind": "Ad Ac Ah As", "straightFlush": "5c 6c 7c 8c 9c", "royalFlush": "10s Js Qs Ks As"}


def tagged(drawing, tag):
    """A picture with a smaller one in its lower right corner."""
    return [place(drawing, x=-6, y=-6, scale=0.92), place(tag, x=54, y=54, scale=0.44)]


def figure(text, shades):
    return [disc(shades), caption(text, 40, 84, 124, (WHITE, WHITE), darker(shades[2]))]


def tick():
    return [disc(GREEN), embossed("check", (WHITE, WHITE, GREEN[0]), 120)]


def titled(drawing, title, shades):
    return [place(drawing, y=-12), place(ribbon(196, 58, shades), caption(title, 5, 22, 124, (WHITE, WHITE),
                                                                         darker(shades[2])), y=68)]


def chip(shades):
    return [circle(0, 8, 90, darker(shades[2])), circle(0, 0, 90, domed(shades), **edge(shades)),
            circle(0, 0, 77, "none", stroke=WHITE, stroke_width=23, stroke_dasharray="26 34.5"),
            circle(0, 0, 56, linear(shades[2], shades[1]), **outline(GOLD[0], 4)), suit("s", 0, -2, 68, PAPER)]


def chips():
    return [place(chip(shades), x=x, y=y, scale=0.62)
            for shades, x, y in ((BLUE, -38, -30), (GREEN, 40, -20), (RED, -4, 32))]


def target():
    rings = (circle(0, 0, radius, PAPER if i % 2 else domed(RED)) for i, radius in enumerate((78, 62, 46, 30, 15)))
    arrow = [rect(-4, -112, 8, 112, turned(BRONZE), 4, **edge(BRONZE, 1.5)),
             mirrored(path("M-3-78L-19-94V-124L-3-108Z", linear(*GOLD), **edge(GOLD, 2)))]
    return place(circle(0, 0, 88, polished(GOLD), **edge(GOLD)), rings, place(arrow, rotate=45), x=-6, y=6)


def stopwatch():
    marks = (place(rect(-2, -60, 4, 7 if i % 3 else 13, INK, 2), rotate=30 * i) for i in range(12))
    return place(rect(-9, -98, 18, 24, turned(GOLD), **edge(GOLD, 2)),
                 rect(-20, -108, 40, 15, turned(GOLD), 6, **edge(GOLD, 2)),
                 place(disc((WHITE, WHITE, SILVER[1])), scale=0.85), marks, line("M0-44V0L28 18", INK, 7),
                 circle(0, 0, 8, RED[1]), y=13)


def calendar():
    return [rect(-78, -72, 156, 160, PAPER, 16, **edge(SILVER)),
            path("M-78-26V-56q0-16 16-16H62q16 0 16 16V-26Z", linear(*RED), **edge(RED)),
            mirrored(rect(-48, -90, 14, 38, turned(GOLD), 7, **edge(GOLD, 2))), place(faceted_star(), y=28, scale=0.5)]


def mortarboard():
    return [path("M-54-6V44Q0 80 54 44V-6Z", turned(VIOLET), **edge(VIOLET)), line("M-52 36Q0 70 52 36", GOLD[1], 6),
            path("M0-60L96-18L0 30L-96-18Z", darker(VIOLET[2])),
            path("M0-68L96-24L0 22L-96-24Z", domed(VIOLET), **outline(VIOLET[0], 2)),
            line("M0-24L72-10V34", GOLD[1], 5), ellipse(0, -24, 10, 6, domed(GOLD)),
            path("M67 30H77L85 70H59Z", turned(GOLD), **edge(GOLD, 2))]


def jester_cap():
    return [path("M-30 50C-40-20-10-74 32-78C14-40 36 0 30 50Z", domed(GREEN), **edge(GREEN)),
            [place(path("M0 54C-6-30-72-62-86 4C-62-14-52 16-54 58Z", domed(shades), **edge(shades)), flip=flip)
             for shades, flip in ((RED, False), (VIOLET, True))],
            path("M-60 50Q0 34 60 50V76Q0 60-60 76Z", turned(GOLD), **edge(GOLD)),
            [circle(x, y, 12, domed(GOLD), **edge(GOLD, 2)) for x, y in ((-85, 14), (85, 14), (40, -78))]]


def ticket():
    shape = "M-90-52H90V-16a16 16 0 0 0 0 32V52H-90V16a16 16 0 0 0 0-32Z"
    return place(path(shape, polished(GOLD), **edge(GOLD)), rect(-64, -40, 128, 80, domed(VIOLET), 8, **edge(GOLD, 2)),
                 embossed("trophy", GOLD, 70), rotate=-18, scale=0.95)


def bars():
    columns = ((-86, 0, GREEN), (-27, -70, GOLD), (32, -32, BLUE))
    return [shadow(0, 82, 100, 14), [rect(x, top, 54, 82 - top, turned(shades), 8, **edge(shades))
                                     for x, top, shades in columns]]


def screen(*content):
    return [rect(-92, -68, 184, 136, polished(GOLD), 24, **edge(GOLD)),
            rect(-80, -56, 160, 112, domed(BLUE), 14, **edge(GOLD, 2)),
            rect(-75, -52, 150, 46, sheen(0.35), 11), content]


def no_ads():
    return [circle(0, 0, 84, PAPER), lettering("ADS", 0, 24, 48, NAVY[1], max_width=126),
            line("M-56 56L56-56", RED[1], 14), circle(0, 0, 84, "none", **edge(RED, 25)),
            circle(0, 0, 84, "none", **outline(linear(*RED), 19))]


def envelope():
    return [rect(-90, -60, 180, 124, PAPER, 12, **edge(SILVER)), line("M-84 58L-20-4M84 58L20-4", SILVER[2], 3),
            path("M-86-58H86L0 18Z", linear(WHITE, SILVER[1]), **outline(SILVER[2], 3)),
            circle(0, 12, 26, domed(RED), **edge(RED, 2)), suit("s", 0, 11, 30, linear(*GOLD))]


def small_wheel():
    return place(wheel.face(wheel.BASIC_COLOURS), wheel.rim(RED, GOLD), wheel.lights(0),
                 place(wheel.hub(RED, GOLD), scale=1.3),
                 place(wheel.pointer(RED, GOLD), y=-450, scale=1.8), scale=0.185, y=5)


def statistics():
    """One picture for each row of the statistics list, in its order."""
    hands = {name: fan(cards) for name, cards in HANDS.items()}
    hands["straightFlush"] = tagged(hands["straightFlush"], faceted_star())
    hands["royalFlush"] = tagged(hands["royalFlush"], crown())
    return [fan("Ac Ah As"),
            *(tagged(fan("Qd Kc Ah"), figure(count, shades))
              for count, shades in (("1", BLUE), ("3", TEAL), ("5", VIOLET), ("10", RED))),
            savings(), place(crown(), scale=0.95), *hands.values(), tagged(diamond(), coin()), stopwatch(),
            suit("h", 0, 0, 170, domed(RED), **outline(polished(GOLD), 5)) + sparkle(-44, -44, 26),
            tagged(chip(RED), figure("2X", GREEN)), tagged(mortarboard(), tick()), titled(fan("2c 2h"), "WILD", TEAL),
            jester_cap(), calendar(), gift(), tagged(target(), tick()), ticket(), tagged(trophy(), faceted_star()),
            [place(laurel(), scale=0.93), place(figure("#1", VIOLET), scale=0.66, y=-6)], tagged(trophy(), coin())]


def goals():
    hands = {name: fan(HANDS[name]) for name in ("twoPair", "threeOfAKind", "straight", "flush", "fullHouse")}
    return {"bet": chips(), "win": savings(), "playHands": tagged(fan("Qd Kc Ah"), chip(RED)), **hands}


def vip_benefits():
    return {"coins": savings(), "trainer": mortarboard(), "noAds": no_ads(), "tournament": ticket(),
            "support": tagged(envelope(), crown())}


def features():
    return {"goals": target(), "wheel": small_wheel(), "video": screen(embossed("play", (WHITE, WHITE, BLUE[0]), 104)),
            "noAds": no_ads(), "mail": envelope(), "statistics": bars(), "calendar": calendar()}


def goal_ring(shades):
    """A plate with a dark groove (radius 130, 22 wide) for the game to draw progress in."""
    return [circle(150, 150, 147, polished(shades), **edge(shades)), circle(150, 150, 141, linear("#030918", NAVY[2])),
            circle(150, 150, 117, domed((shades[1], shades[2], darker(shades[2], 0.6))),
                   **outline(polished(shades), 4))]


def main():
    families = {"src/backend/statistics/art": dict(enumerate(statistics())), GOALS: goals(),
                "src/shop/vip/art": vip_benefits(), "src/platform/ui/art/features": features()}
    for folder, emblems in families.items():
        for name, emblem in emblems.items():
            save(f"{folder}/{name}.svg", 192, 192, place(emblem, x=96, y=96, scale=0.94))
    for difficulty, shades in enumerate((GREEN, BLUE, RED)):
        save(f"{GOALS}/ring{difficulty}.svg", 300, 300, goal_ring(shades))
        save(f"{GOALS}/banner{difficulty}.svg", 360, 90, place(ribbon(360, 90, shades), x=180, y=45))


if __name__ == "__main__":
    main()
