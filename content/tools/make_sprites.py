#!/usr/bin/env python3
"""Writes the game's small generated sprites as PNG files (standard library only)."""
import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
SPRITES = os.path.join(HERE, "..", "sprites")


def write_png(path, width, height, pixel):
    """pixel(x, y) -> (r, g, b, a), rows from the top."""
    rows = b""
    for y in range(height):
        rows += b"\x00" + b"".join(bytes(pixel(x, y)) for x in range(width))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                  chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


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
