#!/usr/bin/env python3
"""Writes the HUD's and the menus' sprites to content/sprites/ui/ as RGBA PNG files.

SettingsButton.png  a round white button with a navy gear
ZoomOutButton.png   a round white button with a navy magnifier and a minus
Pill.png            a white rounded bar, for the HUD's labels and the menus' buttons
Card.png            a white rounded card, for the result and notice panels
Ring.png            a white ring, for the touch hints
KnobOn.png          a switch's knob when on: green with a white tick
KnobOff.png         a switch's knob when off: grey with a white bar

Every shape is drawn from signed distances with one pixel of anti-aliasing, so the output is
the same on every run. Only the Python 3 standard library is needed:
    python3 content/tools/make_ui_sprites.py
"""

import math
import os
import struct
import zlib

OUT_DIR = os.path.normpath(
    os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "sprites", "ui"))

NAVY = (0x1B, 0x2A, 0x4A)
WHITE = (0xFF, 0xFF, 0xFF)
GREEN = (0x3F, 0xB9, 0x5E)
GREY = (0x8A, 0x96, 0xA3)


def write_png(path, width, height, pixels):
    """Writes rows of (r, g, b, a) tuples as an 8-bit RGBA PNG."""
    raw = bytearray()
    for row in pixels:
        raw.append(0)
        for r, g, b, a in row:
            raw += bytes((r, g, b, a))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", header))
        out.write(chunk(b"IDAT", zlib.compress(bytes(raw), 9)))
        out.write(chunk(b"IEND", b""))


def coverage(distance):
    """How much of a pixel a shape covers, from its signed distance in pixels (inside < 0)."""
    return max(0.0, min(1.0, 0.5 - distance))


def circle(x, y, cx, cy, radius):
    return math.hypot(x - cx, y - cy) - radius


def rounded_box(x, y, cx, cy, half_w, half_h, radius):
    qx = abs(x - cx) - (half_w - radius)
    qy = abs(y - cy) - (half_h - radius)
    outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
    return outside + min(max(qx, qy), 0.0) - radius


def segment(x, y, ax, ay, bx, by, half_width):
    px, py, dx, dy = x - ax, y - ay, bx - ax, by - ay
    t = max(0.0, min(1.0, (px * dx + py * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - dx * t, py - dy * t) - half_width


def gear(x, y, cx, cy, radius):
    """A gear of eight teeth with a hole in the middle."""
    angle = math.atan2(y - cy, x - cx)
    tooth = 0.5 + 0.5 * math.cos(8 * angle)
    outer = radius * (0.78 + 0.22 * min(1.0, max(0.0, (tooth - 0.35) * 3.0)))
    body = math.hypot(x - cx, y - cy) - outer
    hole = radius * 0.32 - math.hypot(x - cx, y - cy)
    return max(body, hole)


def over(base, color, alpha):
    """Blends a colour with `alpha` coverage over a premultiplied-free RGBA pixel."""
    r, g, b, a = base
    out_a = alpha + a * (1 - alpha)
    if out_a <= 0:
        return (0, 0, 0, 0)
    mix = [(c * alpha + bc * a * (1 - alpha)) / out_a for c, bc in zip(color, (r, g, b))]
    return (round(mix[0]), round(mix[1]), round(mix[2]), round(out_a * 255) / 255)


def render(width, height, layers):
    """Draws (colour, distance function) layers bottom to top into rows of RGBA bytes."""
    rows = []
    for j in range(height):
        row = []
        for i in range(width):
            x, y = i + 0.5, j + 0.5
            pixel = (0, 0, 0, 0.0)
            for color, shape in layers:
                cover = coverage(shape(x, y))
                if cover > 0:
                    pixel = over(pixel, color, cover)
            r, g, b, a = pixel
            row.append((int(r), int(g), int(b), int(round(a * 255))))
        rows.append(row)
    return rows


def save(name, width, height, layers):
    write_png(os.path.join(OUT_DIR, name), width, height, render(width, height, layers))


def main():
    os.makedirs(OUT_DIR, exist_ok=True)
    s = 128
    c = s / 2
    save("SettingsButton.png", s, s, [
        (WHITE, lambda x, y: circle(x, y, c, c, 62)),
        (NAVY, lambda x, y: gear(x, y, c, c, 38)),
    ])
    save("ZoomOutButton.png", s, s, [
        (WHITE, lambda x, y: circle(x, y, c, c, 62)),
        (NAVY, lambda x, y: max(circle(x, y, 56, 56, 30), -circle(x, y, 56, 56, 21))),
        (NAVY, lambda x, y: segment(x, y, 78, 78, 98, 98, 7)),
        (NAVY, lambda x, y: segment(x, y, 44, 56, 68, 56, 4.5)),
    ])
    save("Pill.png", 240, 80, [(WHITE, lambda x, y: rounded_box(x, y, 120, 40, 119, 39, 39))])
    save("Card.png", 440, 380, [(WHITE, lambda x, y: rounded_box(x, y, 220, 190, 219, 189, 36))])
    save("Ring.png", s, s, [
        (WHITE, lambda x, y: max(circle(x, y, c, c, 60), -circle(x, y, c, c, 48))),
    ])
    save("KnobOn.png", s, s, [
        (GREEN, lambda x, y: circle(x, y, c, c, 62)),
        (WHITE, lambda x, y: min(segment(x, y, 38, 66, 56, 84, 7), segment(x, y, 56, 84, 92, 46, 7))),
    ])
    save("KnobOff.png", s, s, [
        (GREY, lambda x, y: circle(x, y, c, c, 62)),
        (WHITE, lambda x, y: segment(x, y, 42, 64, 86, 64, 7)),
    ])


if __name__ == "__main__":
    main()
