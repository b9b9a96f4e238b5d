#!/usr/bin/python3
"""Draws a contact sheet of each folder of pictures into build/sheets/, for judging them by eye."""

import argparse
import subprocess
import tempfile
from collections import defaultdict
from pathlib import Path

from svg import NAVY, ROOT, TEXT_FONT

SHEET_WIDTH = 1800
MARGIN = 6


def families(words):
    """The pictures whose path holds one of the words (all, given none), by name of their sheet."""
    found = defaultdict(list)
    for picture in sorted((ROOT / "src").glob("**/art/**/*.svg")):
        relative = picture.relative_to(ROOT / "src")
        if not words or any(word in str(relative) for word in words):
            found["-".join(part for part in relative.parent.parts[1:] if part != "art")].append(picture)
    return found


def draw_sheet(pictures, cell, target):
    with tempfile.TemporaryDirectory() as folder:
        cells = []
        for index, picture in enumerate(pictures):
            drawn = Path(folder, f"{index}.png")
            subprocess.run(["rsvg-convert", "-a", "-w", str(cell), "-h", str(cell), "-o", drawn, picture],
                           check=True)
            cells += ["-label", picture.stem, drawn]
        columns = min(len(pictures), max(1, SHEET_WIDTH // (cell + 2 * MARGIN)))
        subprocess.run(["montage", "-background", NAVY[1], "-fill", "white", "-font", TEXT_FONT, *cells,
                        "-tile", f"{columns}x", "-geometry", f"+{MARGIN}+{MARGIN}", "-depth", "8", target],
                       check=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("words", nargs="*", help="only pictures whose path holds one of these")
    parser.add_argument("--cell", type=int, default=200, help="longest side of a picture, in pixels")
    arguments = parser.parse_args()
    sheets = ROOT / "build" / "sheets"
    sheets.mkdir(parents=True, exist_ok=True)
    for name, pictures in families(arguments.words).items():
        draw_sheet(pictures, arguments.cell, sheets / f"{name}.png")
        print(sheets / f"{name}.png")


if __name__ == "__main__":
    main()
