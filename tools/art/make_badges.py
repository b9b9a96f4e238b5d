#!/usr/bin/python3
"""Draws the marks of honour: trophy, crests, podium places, medals, rosettes and the stamp card."""

from props import (BRONZE, PLATINUM, SLANT, caption, coin, crown, diamond, disc, domed, edge, embossed,
                   faceted_star, fan, heap, laurel, polished, rosette, sheen, stack, trophy)
from svg import (BLACK, BLUE, GOLD, GREEN, NAVY, ORANGE, RED, SILVER, SUITS, TEAL, VIOLET, WHITE, circle, darker,
                 glow, group, line, linear, mirrored, outline, path, place, polar, rays, rect, save, sparkle, star,
                 suit)

UI = "src/platform/ui/art"
MEDALS = "src/progression/medals/art"
STAMPS = "src/progression/stamps/art"

TIERS = (BRONZE, SILVER, GOLD, PLATINUM)
ROSETTES = {"sale": RED, "2x": RED, "max": ORANGE, "new": BLUE, "free": GREEN}
# Each medal has its own enamel and ribbon colour, and a sign in the metal of its tier.
MEDAL_KINDS = {"gamesPlayed": (BLUE, "cards"), "jackpotsWon": (RED, "jackpot"), "tournamentRank": (VIOLET, "trophy"),
               "top100": (TEAL, None), "goalsCompleted": (GREEN, "goals")}
MEDAL_RIBBON = "M-62-136H-14L22-60H-24Z"
PAPER = ("#fffaf0", "#fbeccb", "#e9cb93")
SEPIA = "#b98a45"


def vip_crest():
    shield = "M0-112Q60-84 122-92C132 30 92 112 0 158C-92 112-132 30-122-92Q-60-84 0-112Z"
    return place(
        glow(0, 0, 215, VIOLET[0], 0.5), place(laurel(), y=2, scale=1.92),
        path(shield, polished(GOLD), **edge(GOLD, 4)),
        place(path(shield, domed(VIOLET), **edge(GOLD, 4)), rays(0, 10, 120, WHITE, 0.35),
              path("M0-112Q60-84 122-92L122-40Q0-56-120 10L-122-92Q-60-84 0-112Z", sheen(0.3)), y=2, scale=0.87),
        place(crown(), y=-148, scale=0.95), caption("VIP", 44, 78, 180), place(diamond(), y=92, scale=0.3),
        sparkle(108, -84, 26), x=240, y=240)


def jackpot_crest():
    return place(
        rays(0, 0, 200, GOLD[0], 0.6), glow(0, 0, 220, GOLD[1], 0.5, 195), place(laurel(), y=-26, scale=1.95),
        place(fan("10s Js Qs Ks As"), y=34, scale=1.62), place(crown(), y=-112, scale=0.95),
        stack(-200, 150, 6, 1.1), stack(200, 150, 7, 1.1), heap(0, 166, 420, 44), place(coin(), y=136, scale=0.5),
        sparkle(-150, -90, 24), sparkle(168, 60, 20), x=280, y=204)


def podium(rank, metal):
    return place(place(laurel(metal), y=-2, scale=0.9), place(disc(metal, metal), scale=0.72, y=-8),
                 caption(str(rank), 26, 72, shades=(WHITE, WHITE), dark=darker(metal[2], 0.45)), x=64, y=64, scale=0.63)


def medal(enamel, sign, tier):
    metal = TIERS[tier - 1]
    setting = (None, star(0, 0, 92, polished(metal), 24, 0.9, **edge(metal, 2)), place(laurel(metal), scale=0.9),
               [star(0, 0, 98, polished(metal), 12, 0.74, **edge(metal, 2)),
                place(laurel(SILVER), scale=0.86)])[tier - 1]
    face = embossed(sign, metal, 80) if sign else [caption("TOP", -14, 19, shades=metal, dark=darker(enamel[2])),
                                                   caption("100", 28, 34, 88, metal, darker(enamel[2]))]
    pips = (star((i - (tier - 1) / 2) * 22, 70 - abs(i - (tier - 1) / 2) ** 2 * 3, 12, linear(WHITE, metal[1]),
                 **edge(metal, 2)) for i in range(tier))
    return place(mirrored(path(MEDAL_RIBBON, linear(*enamel), **edge(enamel, 2)),
                          path("M-44-136H-32L4-60H-8Z", linear(WHITE, metal[1]))),
                 setting, place(disc((enamel[1], enamel[2], darker(enamel[2], 0.5)), metal), scale=0.78), face, pips,
                 sparkle(-46, -48, 7 * tier - 4) if tier > 2 else None, x=100, y=139)


def empty_medal():
    slate = ("#3d5288", "#24355f", "#16223f")
    return place(mirrored(path(MEDAL_RIBBON, slate[1], **edge(slate, 2))), place(disc(slate[::-1], slate), scale=0.78),
                 embossed("lock", ("#6c82b8", "#53689c", slate[0]), 68), x=100, y=139)


def medal_banner(metal, width=720, height=160, medal_x=120, medal_y=None, k=None):
    """The frame of a medal's banner, with a glow where its medal stands; a narrower one keeps the same rim, and a tall
    one, whose medal stands above its words, the narrow one's corners."""
    k = k or height / 160
    inside = (6, 6, width - 12, height - 12)
    glow_y = medal_y or 80 * k
    return [rect(*inside, linear(NAVY[1], NAVY[2]), 36 * k), glow(medal_x, glow_y, 115 * k, metal[1], 0.5, 72 * k),
            rect(16, 14, width - 32, 56 * k, sheen(0.16), 28 * k), rect(*inside, "none", 36 * k, **edge(metal, 11)),
            rect(*inside, "none", 36 * k, **outline(polished(metal), 7))]


def stamp_card():
    corners = (suit(kind, x, y, 30, SEPIA) for kind, x, y in zip(SUITS, (66, 1234, 66, 1234), (64, 64, 348, 348)))
    waves = (line(f"M40 {y}q51-26 101.6 0" + "t101.6 0" * 11, SEPIA, 1.5, opacity=0.16) for y in range(60, 370, 22))
    return [rect(6, 16, 1288, 402, BLACK, 40, opacity=0.35), rect(4, 4, 1292, 404, polished(GOLD), 40, **edge(GOLD)),
            rect(18, 18, 1264, 376, linear(*PAPER), 28, **outline(SEPIA, 2)), waves,
            rect(34, 34, 1232, 344, "none", 16, **outline(SEPIA, 3)), corners]


def stamp_slot():
    return place(circle(0, 0, 98, linear((0, SEPIA, 0.45), (1, PAPER[2], 0.4))),
                 circle(0, 0, 98, "none", stroke=SEPIA, stroke_width=5, stroke_dasharray="15 10.6"),
                 suit("s", 0, 0, 90, SEPIA, opacity=0.35), x=110, y=110)


def seal():
    def scallops(fill, **attributes):
        corners = (polar(98, i * 20) for i in range(1, 19))
        return path("M0-98" + "".join(f"A22 22 0 0 1 {x:.1f} {y:.1f}" for x, y in corners), fill, **attributes)

    return [scallops(domed(RED), **edge(RED)), circle(0, 0, 84, linear(RED[2], "#d92840", **SLANT)),
            circle(0, 0, 84, "none", **outline(polished(GOLD), 4)), place(crown(), y=-28, scale=0.54)]


def small_card():
    return group(rect(-44, -31, 88, 62, linear(*PAPER), 9, **outline(GOLD[2], 4)), place(seal(), scale=0.25),
                 mirrored(line("M-35-10v20", SEPIA, 3)), transform="translate(48 48) rotate(-8) scale(.92)")


def main():
    save(f"{UI}/trophy.svg", 400, 440, place(trophy(), sparkle(50, -80, 20), x=200, y=210, scale=2.05))
    save(f"{UI}/vipCrest.svg", 480, 440, vip_crest())
    save(f"{UI}/jackpotCrest.svg", 560, 400, jackpot_crest())
    for rank, metal in enumerate((GOLD, SILVER, BRONZE), 1):
        save(f"{UI}/podium{rank}.svg", 128, 128, podium(rank, metal))
    for name, shades in (("star", GOLD), ("starEmpty", ("#41568c", "#2b3d6b", "#1c2a4d"))):
        save(f"{UI}/{name}.svg", 96, 96, place(faceted_star(shades), x=48, y=48, scale=0.48))
    save(f"{UI}/checkBadge.svg", 128, 128,
         place(disc(GREEN), embossed("check", (WHITE, WHITE, GREEN[0]), 120), x=64, y=64, scale=0.64))
    for name, shades in ROSETTES.items():
        save(f"{UI}/badges/{name}.svg", 200, 200, place(rosette(name.upper(), shades), x=100, y=100))

    for tier, metal in enumerate(TIERS, 1):
        save(f"{MEDALS}/banner{tier}.svg", 720, 160, medal_banner(metal))
        save(f"{MEDALS}/bannerNarrow{tier}.svg", 440, 128, medal_banner(metal, 440, 128, 80))
        save(f"{MEDALS}/bannerTall{tier}.svg", 300, 210, medal_banner(metal, 300, 210, 150, 52, 0.8))
        for name, (enamel, sign) in MEDAL_KINDS.items():
            save(f"{MEDALS}/{name}{tier}.svg", 200, 240, medal(enamel, sign, tier))
    save(f"{MEDALS}/empty.svg", 200, 240, empty_medal())

    save(f"{STAMPS}/card.svg", 1300, 420, stamp_card())
    save(f"{STAMPS}/slot.svg", 220, 220, stamp_slot())
    save(f"{STAMPS}/stamp.svg", 220, 220, place(seal(), x=110, y=110))
    save(f"{STAMPS}/icon.svg", 96, 96, small_card())


if __name__ == "__main__":
    main()
