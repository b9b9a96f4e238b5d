#!/usr/bin/python3
"""Draws the lobby's tile of each game: its family's colour, its signature cards and a motif."""

import emblems
from cards import fan
from panels import frame, gilded, panel
from svg import (BLUE, GOLD, GREEN, INK, ORANGE, RED, TEAL, VIOLET, darker, linear, outline, place, rect,
                 save, shadow, sparkle)

WIDTH, HEIGHT = 400, 300

ROSE = ("#ff8ad0", "#d62a8f", "#7a0f52")
SKY = ("#a6f0ff", "#1fa5dc", "#0b5487")
EMERALD = ("#8bea74", "#21993a", "#0c5222")
ONYX = ("#8a93b5", "#363d5c", "#161a2e")

# By family colour: the paytable's class, its cards, its motif and the mark of a doubled or tripled game.
FAMILIES = {
    BLUE: [
        ("PTJacksOrBetter", "Js Jh", emblems.crest("J"), None),
        ("PTTensOrBetter", "Tc Td", emblems.chip("10", RED), None),
        ("PTAllAmerican", "Jh Qh Kh", emblems.stars_and_stripes(), None),
        ("PT2WaysRoyal", "2s 6s Ts As", emblems.two_ways(), None),
    ],
    TEAL: [
        ("PTDeucesWild", "wild2s wild2h", emblems.chip("2", VIOLET), None),
        ("PTLooseDeuces", "2c 2d 2s wild2h", emblems.horseshoe(), None),
        ("PTDoubleDeucesWild", "2d wild2c", emblems.cherries(), "×2"),
        ("PTTripleDeucesWild", "2h 2c wild2d", emblems.flame(), "×3"),
    ],
    EMERALD: [
        ("PTBonusDeucesWild", "Ah wild2s", emblems.gift(), None),
        ("PTDeucesWildBonusPoker", "As Ad wild2h", emblems.gold_star(), None),
        ("PTDoubleBonusDeucesWild", "Ac Ah wild2d", emblems.bell(), "×2"),
        ("PTSuperBonusDeucesWild", "2s 2h 2d wild2c", emblems.bolt(), None),
    ],
    VIOLET: [
        ("PTJokerPoker", "Kh Ks", emblems.jester(), None),
        ("PTJokerPokerAcesOrBetter", "As Ah Jk", emblems.crest("A"), None),
        ("PTDoubleJokerPoker", "Jk Jk", emblems.bell(), "×2"),
        ("PTDeucesAndJokerPoker", "2s wild2h Jk", emblems.chip("2", TEAL), None),
    ],
    RED: [
        ("PTBonusPoker", "Ac Ad As", emblems.gold_star(), None),
        ("PTBonusPokerDeluxe", "Qs Qd Qc Qh", emblems.gem(SKY), None),
        ("PTDoubleBonusPoker", "Ah Ac Ad", emblems.bell(), "×2"),
        ("PTDoubleDoubleBonusPoker", "Ad As Ah 4c", emblems.heap(), "2×2"),
        ("PTDoubleDoubleBonusPokerPlus", "Ac Ah As 3d", emblems.plus(), "2×2"),
    ],
    ROSE: [
        ("PTTripleBonusPoker", "Ks Kd Kc", emblems.gold_star(), "×3"),
        ("PTTripleBonusPokerPlus", "Ad Ac Ah", emblems.plus(), "×3"),
        ("PTTripleDoubleBonusPoker", "As Ad Ac 2h", emblems.trophy(), "3×2"),
        ("PTSuperDoubleBonus", "Jd Qc Kh", emblems.bolt(), "×2"),
        ("PTSuperDoubleDoubleBonusPoker", "Ah As Ad Kc", emblems.gem(VIOLET), "2×2"),
    ],
    ORANGE: [
        ("PTAcesAndFaces", "Ah Ks Qd", emblems.royal_crown(), None),
        ("PTDoubleAcesAndFaces", "As Qh Jc", emblems.gem(RED), "×2"),
        ("PTDoubleDoubleAcesAndFaces", "Ad Jh Qc Ks", emblems.crest("K"), "2×2"),
        ("PTAcesAndEights", "As Ac 8h 8s", emblems.chip("8", ONYX), None),
        ("PTDoubleJackpotPoker", "Kd Kc Qs", emblems.heap(), "×2"),
    ],
    SKY: [
        ("PTBonusDrawPoker", "back As", emblems.redraw(), None),
        ("PTDoubleBonusDrawPoker", "back Ac Ah", emblems.gift(), "×2"),
        ("PTDoubleDoubleDrawPoker", "back back Ad 4s", emblems.cherries(), "2×2"),
        ("PTTripleDoubleDrawPoker", "back back back Ah", emblems.horseshoe(), "3×2"),
    ],
    ONYX: [
        ("PTWhiteHotAces", "Ad As Ah", emblems.flame(), None),
        ("PTRoyalAcesBonusPoker", "Ah Ac Ad As", emblems.royal_crown(), None),
        ("PTSuperAcesBonusPoker", "Ac Ah", emblems.winged_spade(), None),
        ("PTUltraBonusPoker", "As Ah Ac Ad", emblems.gem(GREEN), None),
        ("PTBlackJackBonusPoker", "As Jc Js", emblems.chip("21", RED), None),
    ],
}


def tile(colours, cards, motif, mark):
    # A longer hand is drawn smaller and closer, so that every one takes the same room.
    scale, spread, step = {2: (0.48, 16, 150), 3: (0.45, 11, 100), 4: (0.42, 8, 86)}[len(cards)]
    plate = linear((0, darker(colours[2], 0.45), 0.92), (1, darker(colours[2], 0.7), 0.92))
    return [panel(WIDTH, HEIGHT, colours, 112), shadow(150, 204, 136, 18), fan(cards, 146, 114, scale, spread, step),
            shadow(316, 204, 62, 11), place(motif, x=316, y=144 if mark else 130, scale=0.95 if mark else 1.08),
            mark and gilded(mark, 322, 66, 42, INK, max_width=104), sparkle(34, 36, 13),
            rect(16, 222, WIDTH - 32, 64, plate, 14, stroke_opacity=0.45, **outline(GOLD[1], 1.5)),
            frame(WIDTH, HEIGHT)]


def main():
    for colours, games in FAMILIES.items():
        for paytable, cards, motif, mark in games:
            save(f"src/shell/lobby/art/tiles/{paytable}.svg", WIDTH, HEIGHT, tile(colours, cards.split(), motif, mark))


if __name__ == "__main__":
    main()
