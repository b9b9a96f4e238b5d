"""The settings behind the event screens: a ground along the bottom and a trimming along the top.

Each takes the skin and the picture's size, and leaves the middle calm for text and buttons.
"""

import math
import random

from skin_motifs import BAT, MAPLE, PINK, firework, snowflake
from svg import (BLUE, GOLD, GREEN, ORANGE, RED, SUITS, WHITE, circle, closed, glow, line, linear, mix, path, place,
                 rect, reuse, star, suit)

STARS_AND_STRIPES = (RED[1], WHITE, BLUE[1])
FIESTA = (GOLD[1], GREEN[1], WHITE, ORANGE[1], BLUE[0])


def _swell(width, height, level, rise, length, phase=0):
    """Path data of everything below a sine wave."""
    crest = [(x, round(level + rise * math.sin(x / length + phase), 1)) for x in range(0, width + 1, 20)]
    return closed([*crest, (width, height), (0, height)])


def _layers(skin, width, height, rise, length):
    return [path(_swell(width, height, height * level, rise, length, 2.2 * i),
                 linear(mix(skin.mid, skin.dark, i / 2), skin.deep))
            for i, level in enumerate((0.8, 0.86, 0.93))]


def hills(skin, width, height):
    return _layers(skin, width, height, height * 0.035, 60 + width / 12)


def sea(skin, width, height):
    return [glow(width / 2, height * 0.8, width / 2, skin.accent, 0.5, height * 0.2),
            _layers(skin, width, height, 9, 32)]


def forest(skin, width, height):
    tree = reuse(path("M0-190L34-124H18L54-62H30L72 0H-72L-30-62H-54L-18-124H-34Z", linear(skin.dark, skin.deep)))
    trees = (place(tree, x=x, y=height * 0.92,
                   scale=(0.5 + 2 * abs(x / width - 0.5) + 0.2 * math.sin(x)) * height / 900)
             for x in range(0, width + 1, 84))
    return [trees, path(_swell(width, height, height * 0.92, 12, 130),
                        linear(mix(skin.light, skin.mid, 0.4), skin.dark))]


def skyline(skin, width, height):
    chance = random.Random(width)
    towers, windows = "", ""
    for left in range(0, width, 60):
        top = round(height * chance.uniform(0.72, 0.9))
        towers += f"M{left} {height}V{top}h{chance.choice((52, 60))}V{height}Z"
        windows += "".join(f"M{left + x} {y}h7v10h-7Z" for y in range(top + 14, height - 10, 24) for x in (9, 23, 37)
                           if chance.random() < 0.3)
    return [glow(width / 2, height * 0.9, width * 0.7, skin.light, 0.4, height * 0.3), path(towers, skin.deep),
            path(windows, GOLD[1], opacity=0.55)]


def arena(skin, width, height):
    """A playing field that runs away from the viewer, under floodlights."""
    far, middle = height * 0.76, width / 2
    lanes = "".join(f"M{middle + i * width / 10:g} {far:g}L{middle + i * width / 4:g} {height}" for i in range(-5, 6))
    lamps = ([glow(x, 40, height * 0.3, WHITE, 0.55),
              [circle(x + dx, y, 8, WHITE) for dx in (-33, -11, 11, 33) for y in (28, 50)]]
             for x in (width * 0.13, width * 0.87))
    return [rect(0, far, width, height - far, linear(skin.mid, skin.deep)),
            line(f"{lanes}M0 {far:g}H{width}", WHITE, 3, opacity=0.3), lamps]


def racecourse(skin, width, height):
    rail = round(height * 0.86)
    fence = f"M0 {rail}H{width}M0 {rail + 32}H{width}" + "".join(f"M{x} {rail - 14}v84" for x in range(30, width, 120))
    return [hills(skin, width, height), line(fence, mix(skin.light, skin.dark, 0.4), 9)]


def stripes(skin, width, height):
    colours = ("#c21f38", "#e4e2ee") * 3
    return [[path(_swell(width, height, height * (0.8 + 0.04 * i), height * 0.03, 50 + width / 12), colour)
             for i, colour in enumerate(colours)],
            path(_swell(width, height, height * 0.8, height * 0.03, 50 + width / 12),
                 linear((0, skin.dark, 0.35), (1, skin.deep, 0.9)))]


def _strung(width, hang):
    """A cord in swags along the top, with hang(i) at even steps."""
    swags = max(1, round(width / 530))
    span = width / swags
    items = (place(hang(7 * swag + i), x=span * (swag + t), y=4 + 160 * t * (1 - t), rotate=(0.5 - t) * 36)
             for swag in range(swags) for i in range(7) for t in [(i + 0.5) / 7])
    return [line("M0 4" + f"q{span / 2:g} 80 {span:g} 0" * swags, WHITE, 2.5, opacity=0.5), items]


def bunting(colours):
    def draw(skin, width, _height):
        def pennant(i):
            colour = colours[i % len(colours)]
            return path("M-25 0H25L0 56Z", linear(colour, mix(colour, skin.deep, 0.35)))

        return _strung(width, pennant)

    return draw


def fairy_lights(_skin, width, _height):
    def bulb(i):
        colour = (GOLD[1], GREEN[0], WHITE, BLUE[0])[i % 4]
        return [glow(0, 14, 36, colour, 0.8), circle(0, 12, 9, mix(colour, WHITE, 0.4))]

    return _strung(width, bulb)


def fireworks(_skin, width, height):
    bursts = ((0.1, 0.2, 1.3, GOLD), (0.27, 0.09, 0.7, RED), (0.9, 0.24, 1.4, BLUE), (0.74, 0.1, 0.8, GOLD))
    return [place(firework(shades, PINK), x=x * width, y=y * height, scale=scale * (0.35 + width / 2400), opacity=0.55)
            for x, y, scale, shades in bursts]


def drifting(*shapes):
    """Faint shapes, about 200 across, scattered over the sky; a shape is a function of its colour."""
    def draw(skin, width, height):
        chance = random.Random(height)
        drawn = [reuse(shape(skin.light)) for shape in shapes]
        return [place(chance.choice(drawn), x=x + chance.uniform(-45, 45), y=y + chance.uniform(-45, 45),
                      scale=chance.uniform(0.1, 0.26), rotate=chance.uniform(-35, 35),
                      opacity=0.06 + 0.7 * (x / width - 0.5) ** 2)
                for x in range(60, width, 150) for y in range(70, round(height * 0.8), 150)]

    return draw


SUIT_SIGNS = drifting(*(lambda colour, kind=kind: suit(kind, 0, 0, 190, colour) for kind in SUITS))
HEARTS = drifting(lambda colour: suit("h", 0, 0, 190, colour))
STARS = drifting(lambda colour: star(0, 0, 100, colour))
SNOWFALL = drifting(snowflake)
BATS = drifting(lambda colour: place(path(BAT, colour), scale=1.7))
LEAVES = drifting(lambda colour: place(path(MAPLE, colour), scale=1.3))
