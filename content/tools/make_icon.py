#!/usr/bin/env python3
"""Writes content/sprites/Icon.png, the window's icon: a ferry with two cars on blue water,
on a rounded square that fades from a light sky to a deep sea.

Drawn with the UI sprites' shapes, so it is the same on every run:
    python3 content/tools/make_icon.py
"""
import os

from make_ui_sprites import circle, coverage, over, rounded_box, write_png

OUT = os.path.normpath(
    os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "sprites", "Icon.png"))

SIZE = 128
SKY = (0x9E, 0xD8, 0xF0)
SEA = (0x1F, 0x6F, 0xB2)
HULL = (0xFF, 0xFF, 0xFF)
STRIPE = (0x1B, 0x2A, 0x4A)
CARS = [(0xE8, 0x4A, 0x3C), (0xF7, 0xC2, 0x3B)]


def hull(x, y):
    """A hull wider at the deck than at the keel."""
    top, bottom = 70.0, 92.0
    t = min(1.0, max(0.0, (y - top) / (bottom - top)))
    half = 46.0 - 10.0 * t
    return max(abs(x - 64) - half, top - y, y - bottom)


def backdrop(x, y):
    t = y / SIZE
    return tuple(round(a + (b - a) * t) for a, b in zip(SKY, SEA))


def pixel(i, j):
    x, y = i + 0.5, j + 0.5
    shape = coverage(rounded_box(x, y, 64, 64, 63, 63, 24))
    if shape <= 0:
        return (0, 0, 0, 0)
    color = (*backdrop(x, y), 1.0)
    layers = [
        (HULL, hull(x, y)),
        (STRIPE, max(hull(x, y), abs(y - 81) - 3)),
        (CARS[0], rounded_box(x, y, 46, 60, 14, 10, 4)),
        (CARS[1], rounded_box(x, y, 82, 60, 14, 10, 4)),
        (STRIPE, circle(x, y, 38, 70, 5)),
        (STRIPE, circle(x, y, 54, 70, 5)),
        (STRIPE, circle(x, y, 74, 70, 5)),
        (STRIPE, circle(x, y, 90, 70, 5)),
        (HULL, max(abs(y - 104) - 2, abs(x - 64) - 40)),
    ]
    for layer_color, distance in layers:
        cover = coverage(distance)
        if cover > 0:
            color = over(color, layer_color, cover)
    r, g, b, a = color
    return (int(r), int(g), int(b), int(round(a * shape * 255)))


def main():
    write_png(OUT, SIZE, SIZE, [[pixel(i, j) for i in range(SIZE)] for j in range(SIZE)])


if __name__ == "__main__":
    main()
