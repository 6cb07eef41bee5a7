#!/usr/bin/env python3
"""Writes the game's small generated sprites as PNG files (standard library only)."""
import math
import os

from content_files import write_png

HERE = os.path.dirname(os.path.abspath(__file__))
SPRITES = os.path.join(HERE, "..", "sprites")


def coin(x, y, size=64):
    """A gold coin with a darker rim and a soft edge."""
    centre = (size - 1) / 2
    d = math.hypot(x - centre, y - centre) / centre
    alpha = max(0.0, min(1.0, (1.0 - d) * centre))
    if d > 0.78:
        colour = (214, 150, 20)
    elif d > 0.7:
        colour = (255, 214, 70)
    else:
        shine = max(0.0, 1.0 - math.hypot(x - centre * 0.7, y - centre * 0.7) / centre)
        colour = tuple(min(255, int(c + 60 * shine)) for c in (250, 190, 40))
    return (*colour, int(255 * alpha))


def main():
    os.makedirs(SPRITES, exist_ok=True)
    write_png(os.path.join(SPRITES, "Coin.png"), 64, 64, coin)


if __name__ == "__main__":
    main()
