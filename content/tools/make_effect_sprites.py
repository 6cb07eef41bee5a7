#!/usr/bin/env python3
"""Writes the reward and emoji effects' pictures to content/effects/sprites/ as RGBA PNGs.

Coin.png     the flying currency icon: a gold coin with a rim and a raised centre (64 x 64)
Happy*.png   three happy faces: a smile, a grin, a laugh with closed eyes (128 x 128)
Agnry*.png   three angry faces: a frown, gritted teeth, a shout with a vein (128 x 128)

Shapes are drawn with anti-aliased distance tests, so the output is the same on every run.
Only the Python 3 standard library is needed:  python3 content/tools/make_effect_sprites.py
"""

import math
import os
import struct
import zlib

OUT_DIR = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..",
                                        "effects", "sprites"))


class Canvas:
    """A square RGBA picture; shapes are blended over it with a soft one-pixel edge."""

    def __init__(self, size):
        self.size = size
        self.pixels = [[(0.0, 0.0, 0.0, 0.0) for _ in range(size)] for _ in range(size)]

    def blend(self, x, y, color, coverage):
        if coverage <= 0:
            return
        r, g, b, a = color
        a *= min(coverage, 1.0)
        dr, dg, db, da = self.pixels[y][x]
        out_a = a + da * (1 - a)
        if out_a <= 0:
            return
        mix = lambda s, d: (s * a + d * da * (1 - a)) / out_a
        self.pixels[y][x] = (mix(r, dr), mix(g, dg), mix(b, db), out_a)

    def fill(self, distance, color):
        """Fills every pixel whose centre is inside the shape (distance < 0), edges softened."""
        for y in range(self.size):
            for x in range(self.size):
                u = (x + 0.5) / self.size
                v = (y + 0.5) / self.size
                self.blend(x, y, color, 0.5 - distance(u, v) * self.size)

    def write(self, path):
        rows = b""
        for row in self.pixels:
            rows += b"\x00" + bytes(
                int(round(max(0.0, min(1.0, c)) * 255)) for pixel in row for c in pixel)

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

        header = struct.pack(">IIBBBBB", self.size, self.size, 8, 6, 0, 0, 0)
        with open(path, "wb") as out:
            out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                      chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def circle(cx, cy, r):
    return lambda u, v: math.hypot(u - cx, v - cy) - r


def ring(cx, cy, r, width):
    return lambda u, v: abs(math.hypot(u - cx, v - cy) - r) - width / 2


def arc(cx, cy, r, width, start, end):
    """A stroke along a circle from angle `start` to `end` (degrees, 0 right, 90 down)."""
    def distance(u, v):
        angle = math.degrees(math.atan2(v - cy, u - cx)) % 360
        lo, hi = start % 360, end % 360
        inside = lo <= angle <= hi if lo <= hi else angle >= lo or angle <= hi
        if inside:
            return abs(math.hypot(u - cx, v - cy) - r) - width / 2
        ends = [(cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a)))
                for a in (start, end)]
        return min(math.hypot(u - x, v - y) for x, y in ends) - width / 2
    return distance


def segment(x1, y1, x2, y2, width):
    def distance(u, v):
        dx, dy = x2 - x1, y2 - y1
        t = max(0.0, min(1.0, ((u - x1) * dx + (v - y1) * dy) / (dx * dx + dy * dy)))
        return math.hypot(u - (x1 + t * dx), v - (y1 + t * dy)) - width / 2
    return distance


def half_disc(cx, cy, r, upper):
    """The lower (or upper) half of a disc: an open mouth."""
    def distance(u, v):
        cut = (cy - v) if not upper else (v - cy)
        return max(math.hypot(u - cx, v - cy) - r, cut)
    return distance


GOLD = (1.0, 0.78, 0.15, 1.0)
GOLD_DARK = (0.80, 0.52, 0.05, 1.0)
YELLOW = (1.0, 0.84, 0.25, 1.0)
RED = (0.93, 0.26, 0.18, 1.0)
RED_DARK = (0.62, 0.10, 0.08, 1.0)
INK = (0.24, 0.14, 0.08, 1.0)
WHITE = (1.0, 1.0, 1.0, 1.0)
MOUTH = (0.55, 0.12, 0.10, 1.0)
OUTLINE = (0.45, 0.28, 0.05, 1.0)


def coin():
    canvas = Canvas(64)
    canvas.fill(circle(0.5, 0.5, 0.47), GOLD_DARK)
    canvas.fill(circle(0.5, 0.5, 0.40), GOLD)
    canvas.fill(ring(0.5, 0.5, 0.30, 0.05), GOLD_DARK)
    canvas.fill(segment(0.5, 0.33, 0.5, 0.67, 0.08), GOLD_DARK)
    return canvas


def face(skin):
    canvas = Canvas(128)
    canvas.fill(circle(0.5, 0.5, 0.46), OUTLINE)
    canvas.fill(circle(0.5, 0.5, 0.43), skin)
    return canvas


def happy(variant):
    canvas = face(YELLOW)
    if variant == 2:  # laughing: eyes closed as arcs
        canvas.fill(arc(0.34, 0.42, 0.07, 0.04, 180, 360), INK)
        canvas.fill(arc(0.66, 0.42, 0.07, 0.04, 180, 360), INK)
    else:
        canvas.fill(circle(0.35, 0.40, 0.055), INK)
        canvas.fill(circle(0.65, 0.40, 0.055), INK)
    if variant == 0:  # a smile
        canvas.fill(arc(0.5, 0.52, 0.20, 0.05, 20, 160), INK)
    else:  # an open grin
        canvas.fill(half_disc(0.5, 0.58, 0.22, False), MOUTH)
        canvas.fill(lambda u, v: max(circle(0.5, 0.58, 0.22)(u, v), 0.60 - v, v - 0.66), WHITE)
    return canvas


def angry(variant):
    canvas = face(RED)
    canvas.fill(segment(0.24, 0.30, 0.43, 0.38, 0.05), INK)
    canvas.fill(segment(0.76, 0.30, 0.57, 0.38, 0.05), INK)
    canvas.fill(circle(0.36, 0.45, 0.05), INK)
    canvas.fill(circle(0.64, 0.45, 0.05), INK)
    if variant == 0:  # a frown
        canvas.fill(arc(0.5, 0.82, 0.18, 0.05, 220, 320), INK)
    elif variant == 1:  # gritted teeth
        canvas.fill(lambda u, v: max(abs(u - 0.5) - 0.18, abs(v - 0.70) - 0.06), INK)
        canvas.fill(lambda u, v: max(abs(u - 0.5) - 0.15, abs(v - 0.70) - 0.035), WHITE)
        for x in (0.40, 0.47, 0.54, 0.61):
            canvas.fill(segment(x, 0.665, x, 0.735, 0.012), INK)
    else:  # a shout and a vein
        canvas.fill(circle(0.5, 0.72, 0.10), MOUTH)
        canvas.fill(segment(0.72, 0.16, 0.80, 0.24, 0.03), RED_DARK)
        canvas.fill(segment(0.80, 0.16, 0.72, 0.24, 0.03), RED_DARK)
    return canvas


def main():
    os.makedirs(OUT_DIR, exist_ok=True)
    pictures = {"Coin.png": coin()}
    for i, suffix in enumerate(["", "1", "2"]):
        pictures["Happy%s.png" % suffix] = happy(i)
        pictures["Agnry%s.png" % suffix] = angry(i)
    for name, canvas in pictures.items():
        canvas.write(os.path.join(OUT_DIR, name))
        print("wrote", os.path.join(OUT_DIR, name))


if __name__ == "__main__":
    main()
