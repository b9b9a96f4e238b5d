#!/usr/bin/python3
"""Decodes the Ogg files, prints their levels, and fails on clipping, clicks or a wrong mix."""

import subprocess
import sys

import numpy as np

from make_sounds import RECIPES
from music import MUSIC
from synth import RATE, loudness, peak

WINS_BY_SIZE = ("winmultihand", "win3", "win5", "win7")
HIGHEST_PEAK = -2
LOUDEST_MUSIC = -25
SHORTEST_MUSIC = 30
LARGEST_TOTAL = 4_000_000
INAUDIBLE_STEP = 0.004


def decode(path):
    raw = subprocess.run(["oggdec", "--quiet", "--raw", "-o", "-", path], capture_output=True, check=True).stdout
    return np.frombuffer(raw, "<i2").reshape(-1, 2).T / 32768


def edge(samples, loop):
    """The step at a loop's seam, or from and to silence, and the largest that goes unheard there."""
    if not loop:
        return np.abs(samples[:, [0, -1]]).max(), INAUDIBLE_STEP
    nearby = max(np.abs(np.diff(side)).max() for side in (samples[:, :200], samples[:, -200:]))
    return np.abs(samples[:, 0] - samples[:, -1]).max(), max(nearby, INAUDIBLE_STEP)


def main():
    faults, levels = [], {}
    print(f"{'id':24}seconds   peak  loudness    edge")
    for path, recipe in RECIPES.items():
        name, samples = path.stem, decode(path)
        seconds, levels[name] = samples.shape[1] / RATE, loudness(samples)
        step, allowed = edge(samples, recipe.loop)
        print(f"{name:24}{seconds:7.2f}{peak(samples):7.1f}{levels[name]:10.1f}{step:8.4f}{'  loops' * recipe.loop}")
        if peak(samples) > HIGHEST_PEAK:
            faults.append(f"{name} is close to clipping")
        if step > allowed:
            faults.append(f"{name} clicks")
        if name in MUSIC and (seconds < SHORTEST_MUSIC or levels[name] > LOUDEST_MUSIC):
            faults.append(f"{name} is too short or too loud for music")
    if sorted(WINS_BY_SIZE, key=levels.get) != list(WINS_BY_SIZE):
        faults.append("the wins do not grow with their size")
    total = sum(path.stat().st_size for path in RECIPES)
    print(f"{total:,} bytes")
    if total > LARGEST_TOTAL:
        faults.append("the files are too large")
    sys.exit("\n".join(faults) or 0)


if __name__ == "__main__":
    main()
