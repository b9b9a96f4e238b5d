#!/usr/bin/python3
"""Draws the lobby's promo panels: the coin shop, then the publisher's three other games."""

import emblems
from cards import fan
from heads import ball
from host import king
from panels import frame, gilded, panel
from svg import (BLUE, GOLD, GOLD_EDGE, GREEN, INK, ORANGE, RED, SILVER, TEAL, VIOLET, WHITE, circle, closed, darker,
                 linear, outline, path, place, polar, radial, rect, save, shadow, sparkle)
from treasure import coin, coin_heap

WIDTH, HEIGHT = 400, 620
FOLDER = "src/shell/lobby/art/promo"
FELT = (GREEN[0], GREEN[2], "#0c5222")


def shop():
    return [place(king("coins"), x=56, y=100, scale=0.48),
            (place(coin_heap(), x=x, y=476, scale=0.5) for x in (98, 302))]


def slot_machine():
    drum = linear(SILVER[2], WHITE, WHITE, SILVER[2])
    reels = ([rect(x - 44, 222, 88, 150, drum, 8), place(sign, x=x, y=298, scale=0.62)]
             for x, sign in ((106, emblems.cherries()), (200, emblems.bell()), (294, emblems.gem(BLUE))))
    bulbs = (ball(x, y, 6, SILVER) for x in range(68, 333, 33) for y in (200, 394))
    return [place(emblems.gold_star(), x=200, y=156, scale=0.75),
            rect(36, 182, 328, 230, linear(*GOLD), 30, **outline(GOLD_EDGE, 4)), rect(55, 215, 290, 164, INK, 12),
            reels, bulbs, place(coin_heap(), x=200, y=476, scale=0.66), coin(66, 452, 24, -20), coin(336, 448, 22, 25)]


def card_table():
    chips = ((96, 420, "25", GREEN), (304, 420, "50", BLUE), (200, 428, "100", RED))
    return [fan(["Jc", "Qh", "Ks"], 200, 258, 0.64, 13, 104),
            (place(emblems.chip(text, colours), x=x, y=y, scale=0.9) for x, y, text, colours in chips)]


def roulette():
    count = 24
    step = 360 / count
    pockets = (path(closed([(0, 0), polar(126, (i - 0.5) * step), polar(126, (i + 0.5) * step)]),
                    (INK, RED[1])[i % 2] if i else GREEN[2], **outline(GOLD[1], 1.5)) for i in range(count))
    wood = radial("#c47a3c", "#5e2c0e", centre=(0.4, 0.3), radius=0.75)
    spokes = (place(rect(-5, -54, 10, 54, linear(*GOLD, end=(1, 0))), ball(0, -54, 10, GOLD), rotate=angle)
              for angle in range(25, 360, 90))
    return [place(circle(0, 0, 158, wood, **outline(GOLD[1], 5)), circle(0, 0, 129, GOLD[1]), pockets,
                  circle(0, 0, 98, "none", **outline(GOLD[1], 2)), circle(0, 0, 76, wood, **outline(GOLD[1], 4)),
                  spokes, ball(0, 0, 20, GOLD), ball(*polar(111, 45), 11, SILVER), x=200, y=290),
            place(emblems.chip("10", BLUE), x=84, y=432, scale=0.78, rotate=-14),
            place(emblems.chip("5", RED), x=320, y=436, scale=0.7, rotate=12)]


PROMOS = [("COIN SHOP", FELT, shop), ("BRINDLEMOOR", VIOLET, slot_machine), ("PELLORY", ORANGE, card_table),
          ("OSTRAVEL", TEAL, roulette)]


def main():
    for index, (title, colours, scene) in enumerate(PROMOS):
        deep = darker(colours[2], 0.6)
        foot = rect(6, 440, WIDTH - 12, HEIGHT - 446, linear((0, deep, 0), (0.5, deep, 0.7), (1, deep, 0.85)), 20)
        save(f"{FOLDER}/background{index}.svg", WIDTH, HEIGHT, panel(WIDTH, HEIGHT, colours, 280), foot,
             frame(WIDTH, HEIGHT))
        save(f"{FOLDER}/image{index}.svg", WIDTH, HEIGHT, shadow(200, 478, 180, 20), scene(),
             gilded(title, 200, 84, 44, deep, max_width=344), sparkle(48, 140, 18), sparkle(356, 128, 13))


if __name__ == "__main__":
    main()
