#!/usr/bin/python3
"""Draws the daily and coin wheels in layers, so that the game can turn, light and letter them."""

import wheel
from props import PLATINUM
from svg import GOLD, RED, VIOLET, place, save

FOLDER = "src/progression/wheels/art"


def main():
    layers = {"faceDaily": wheel.face(wheel.DAILY_COLOURS), "faceBasic": wheel.face(wheel.BASIC_COLOURS),
              "facePremium": wheel.face(wheel.PREMIUM_COLOURS), "pins": wheel.pins(), "gloss": wheel.gloss(),
              "lights0": wheel.lights(0), "lights1": wheel.lights(1), "highlight": wheel.highlight()}
    for suffix, enamel, metal in (("", RED, GOLD), ("Premium", VIOLET, PLATINUM)):
        layers[f"rim{suffix}"] = wheel.rim(enamel, metal)
        save(f"{FOLDER}/hub{suffix}.svg", 240, 240, place(wheel.hub(enamel, metal), x=120, y=120))
        save(f"{FOLDER}/pointer{suffix}.svg", 120, 170, place(wheel.pointer(enamel, metal), x=60, y=52))
    for name, layer in layers.items():
        save(f"{FOLDER}/{name}.svg", 1000, 1000, place(layer, x=500, y=500))


if __name__ == "__main__":
    main()
