#!/usr/bin/python3
"""Draws the card faces, the back and the hold label."""

from cards import HEIGHT, NAMES, WIDTH, card
from svg import GOLD, GOLD_EDGE, WHITE, lettering, linear, outline, rect, save

FOLDER = "src/platform/ui/art/cards"


def hold_label():
    return [rect(2, 2, 136, 48, linear(*GOLD), 24, **outline(GOLD_EDGE, 3)),
            rect(14, 6, 112, 18, WHITE, 9, opacity=0.4), lettering("HELD", 70, 39, 26, "#3a1d00", spacing=1)]


def main():
    for name in NAMES:
        save(f"{FOLDER}/{name}.svg", WIDTH, HEIGHT, card(name))
    save(f"{FOLDER}/held.svg", 140, 52, hold_label())


if __name__ == "__main__":
    main()
