#!/usr/bin/python3
"""Redraws every picture of the game by running each make_*.py in this folder."""

import subprocess
import sys
from pathlib import Path


def main():
    this = Path(__file__).resolve()
    for maker in sorted(set(this.parent.glob("make_*.py")) - {this}):
        print(maker.name, flush=True)
        subprocess.run([sys.executable, maker], check=True)


if __name__ == "__main__":
    main()
