#!/usr/bin/python3
"""Draws the logo, the wordmark and the application's icon."""

from cards import fan
from heads import crown, king_head, shaded
from panels import frame, gilded, panel
from svg import (BLUE, GOLD, GOLD_EDGE, NAVY, RED, WHITE, darker, glow, lettering, line, linear, mirrored, outline,
                 path, place, rect, save, sparkle, suit)

FOLDER = "src/platform/ui/art"
NAME = "FELMARSH"


def ribbon():
    tail = path("M-280 22H-400L-372 60L-400 98H-280Z", linear(RED[2], darker(RED[2])), **outline(GOLD[2], 4))
    return [mirrored(tail, path("M-320 78L-280 98V78Z", darker(RED[2], 0.6))),
            path("M-320 0H320V78H-320Z", linear(*RED[1:]), **outline(GOLD[1], 5)),
            line("M-312 9H312", WHITE, 3, opacity=0.35),
            lettering("VIDEO POKER", 0, 62, 44, WHITE, spacing=7, edge=darker(RED[2]), edge_width=3),
            mirrored(suit("d", -282, 40, 34, linear(*GOLD)))]


def logo():
    curl = "M-190 186C-250 186-280 112-330 118C-364 124-360 162-334 160"
    return place(glow(0, 220, 500, BLUE[0], 0.35, 215),
                 mirrored(line(curl, GOLD_EDGE, 12), line(curl, GOLD[1], 7)),
                 place(fan(["Js", "Qs"], 0, 0, 0.42, 18, 130), x=-150, y=134, rotate=-20),
                 place(fan(["Kh", "Ah"], 0, 0, 0.42, 18, 130), x=150, y=134, rotate=20),
                 place(crown(), y=168, scale=1.18),
                 rect(-490, 168, 980, 180, NAVY[2], 34, **outline(GOLD[1], 5)), place(ribbon(), y=338),
                 gilded(NAME, 0, 310, 118, NAVY[2], spacing=4, max_width=900),
                 sparkle(-436, 194, 34), sparkle(330, 304, 24), sparkle(44, 70, 22), x=500)


def icon():
    # The panel is drawn small and enlarged, for rounder corners and a bolder frame.
    robe = shaded("M60 496C70 420 150 390 256 390C362 390 442 420 452 496Z", RED)
    return [place(panel(160, 160, BLUE, 76), scale=3.2),
            [place(fan([name], 0, 0, 0.56), x=256 + side * 126, y=286, rotate=side * 16)
             for side, name in ((-1, "As"), (1, "Ah"))],
            robe, place(king_head(), x=256, y=262, scale=1.13), place(frame(160, 160), scale=3.2),
            sparkle(410, 96, 30)]


def main():
    save(f"{FOLDER}/logo.svg", 1000, 440, logo())
    save(f"{FOLDER}/wordmark.svg", 420, 80, gilded(NAME, 210, 64, 52, NAVY[2], spacing=1, max_width=398))
    save(f"{FOLDER}/app-icon.svg", 512, 512, icon())


if __name__ == "__main__":
    main()
