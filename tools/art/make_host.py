#!/usr/bin/python3
"""Draws the host in each pose."""

from host import HEIGHT, POSES, WIDTH, bust, king
from svg import save

FOLDER = "src/platform/ui/art/host"


def main():
    for pose in POSES:
        save(f"{FOLDER}/{pose}.svg", WIDTH, HEIGHT, king(pose))
    save(f"{FOLDER}/bust.svg", 400, 400, bust())


if __name__ == "__main__":
    main()
