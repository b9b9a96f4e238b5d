#!/usr/bin/python3
"""Synthesises the game's sounds and music as Ogg files: all of them, or the ids given."""

import subprocess
import sys
from pathlib import Path

from effects import EFFECTS
from music import MUSIC
from synth import RATE, peak

AUDIO = Path(__file__).resolve().parents[2] / "src/platform/audio"
RECIPES = {AUDIO / folder / f"{name}.ogg": recipe
           for folder, recipes in (("sounds", EFFECTS), ("music", MUSIC)) for name, recipe in recipes.items()}


def encode(samples, path):
    if peak(samples) >= 0:
        raise ValueError(f"{path.stem} would clip")
    path.parent.mkdir(parents=True, exist_ok=True)
    # A fixed serial number keeps an unchanged sound's file unchanged.
    subprocess.run(["oggenc", "--quiet", "--raw", f"--raw-rate={RATE}", "--quality=3", "--serial=1", "-o", path, "-"],
                   input=(samples.T * 32767).round().astype("<i2").tobytes(), check=True)


def main(ids):
    if unknown := set(ids) - {path.stem for path in RECIPES}:
        sys.exit(f"No such sound: {', '.join(sorted(unknown))}")
    for path, recipe in RECIPES.items():
        if not ids or path.stem in ids:
            encode(recipe.render(), path)


if __name__ == "__main__":
    main(sys.argv[1:])
