#!/usr/bin/python3
"""Draws the signs on buttons: white ones, and dark ones for gold buttons."""

from glyphs import GLYPHS, glyph
from svg import WHITE, save

DARK = "#3a2200"


def main():
    for name in GLYPHS:
        save(f"src/platform/ui/art/icons/{name}.svg", 96, 96, glyph(name, WHITE))
        save(f"src/platform/ui/art/icons/dark/{name}.svg", 96, 96, glyph(name, DARK))


if __name__ == "__main__":
    main()
