#!/usr/bin/env python3
"""Writes content/levels/Level1.template.json, the game's one level, from the layout below.

The map is framed for a 540x960 portrait view. x runs right, z runs up the screen, y up
out of the ground. The water lies between a bottom bank (DownSide) and a top bank (UpSide);
six ports alternate between the banks, each with a line of cars that runs up its bank away
from the water, head of the line at the quay. Deck cells are one unit apart.

Each area of the level has its own function (lines, ports, ferries and cameras, scenery)
and its own range of local ids, so the areas can be edited independently.
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
LEVEL = os.path.join(HERE, "..", "levels", "Level1.template.json")

# ---------------------------------------------------------------------------------------
# Layout table
# ---------------------------------------------------------------------------------------

# The map view: world units shown across and up the 540x960 portrait window, centred on
# the origin. Everything a player needs (both banks near the water, every port, every
# berth, the head of every line) lies inside it.
VIEW_WIDTH = 30.0
VIEW_HEIGHT = VIEW_WIDTH * 960 / 540  # 53.33

# The water: z from -WATER_HALF_DEPTH (bottom quay) to +WATER_HALF_DEPTH (top quay).
WATER_HALF_DEPTH = 12.0
WATER_LEVEL = -0.4  # the water surface lies just below the banks
BANK_LEVEL = 0.0  # the banks' surface: cars stand and drive at height 0
BANK_DEPTH = 22.0  # each bank reaches this far from its quay (beyond the view's edge)
MAP_WIDTH = 40.0  # banks and water extend past the view's sides

# Deck cells: one unit apart; decks are (cells across x, cells along z).
CELL = 1.0
SMALL_DECK = (5, 3)  # ParkSizes s5x3
BIG_DECK = (9, 5)  # ParkSizes s9x5

# The ports, in "Port 1" .. "Port 6" order: (name, bank, x of the port's centre line).
# Same-bank ports are 10 apart, enough for two big ferries side by side.
PORTS = [
    ("Port 1", "DownSide", 0.0),
    ("Port 2", "UpSide", 0.0),
    ("Port 3", "DownSide", -10.0),
    ("Port 4", "UpSide", 10.0),
    ("Port 5", "DownSide", 10.0),
    ("Port 6", "UpSide", -10.0),
]

# A port's line of cars, measured from the quay up the bank along the port's centre line.
LINE_HEAD_FROM_QUAY = 1.0  # the head of the line (carPoses[0]), where cars become drawable
LINE_SPAWN_FROM_QUAY = 21.0  # where new cars appear, beyond the view's edge
LINE_CAPACITY = 4  # cars per line (the queue data's maxnumberofCar)


def bank_sign(side):
    """+1 for the top bank, -1 for the bottom bank: the direction away from the water."""
    return 1.0 if side == "UpSide" else -1.0


def quay_z(side):
    """The z of a bank's quay, the edge between the bank and the water."""
    return bank_sign(side) * WATER_HALF_DEPTH


def line_z(side, distance_from_quay):
    """The z of a point on a line, `distance_from_quay` up its bank."""
    return quay_z(side) + bank_sign(side) * distance_from_quay


# ---------------------------------------------------------------------------------------
# Writing
# ---------------------------------------------------------------------------------------


class Ids:
    """Hands out the local ids of one area of the level, from its own base."""

    def __init__(self, base):
        self.next = base

    def take(self):
        self.next += 1
        return self.next - 1


def inline(value):
    return json.dumps(value, ensure_ascii=False, separators=(", ", ": "))


def format_json(value, indent=0, prefix="", suffix="", width=120):
    """Lines of JSON: a value on one line when it fits in `width`, else opened up."""
    line = " " * indent + prefix + inline(value) + suffix
    if len(line) <= width or not isinstance(value, (dict, list)) or not value:
        return [line]
    opening, closing = ("{", "}") if isinstance(value, dict) else ("[", "]")
    items = list(value.items()) if isinstance(value, dict) else [(None, v) for v in value]
    lines = [" " * indent + prefix + opening]
    for index, (key, item) in enumerate(items):
        key_prefix = "" if key is None else json.dumps(key, ensure_ascii=False) + ": "
        comma = "," if index < len(items) - 1 else ""
        lines += format_json(item, indent + 2, key_prefix, comma, width)
    lines.append(" " * indent + closing + suffix)
    return lines


def write_json(path, value):
    with open(path, "w", encoding="utf-8") as out:
        out.write("\n".join(format_json(value)) + "\n")


# ---------------------------------------------------------------------------------------
# Areas
# ---------------------------------------------------------------------------------------


def lines():
    """The lines of cars at the ports (ids from 1000)."""
    return []


def ports():
    """The ports with their triggers, slots, way-out and exit points (ids from 2000)."""
    return []


def ferries_and_cameras():
    """The ferries' rig and the cameras (ids 10 and from 3000)."""
    return [
        {
            "id": 10,
            "name": "Main Camera",
            "tag": "MainCamera",
            "transform": {"position": [0, 30, -16], "rotation": [62, 0, 0]},
            "components": [
                {
                    "type": "Camera",
                    "fields": {
                        "clearFlags": "SolidColor",
                        "backgroundColor": "#9ED8F0",
                        "fieldOfView": 50,
                        "nearClipPlane": 0.3,
                        "farClipPlane": 200,
                    },
                }
            ],
        }
    ]


def scenery():
    """Light, water, banks and background (ids 11-14 and from 4000)."""
    return [
        {
            "id": 11,
            "name": "Sun",
            "transform": {"rotation": [50, -30, 0]},
            "components": [
                {"type": "Light", "fields": {"type": "Directional", "color": "#FFF4E0", "intensity": 1.1}}
            ],
        },
        {
            "id": 12,
            "name": "Water",
            "transform": {"position": [0, 0, 0], "scale": [4, 1, 2.4]},
            "components": [
                {"type": "MeshFilter", "fields": {"mesh": "meshes/Plane.mesh.json"}},
                {"type": "MeshRenderer", "fields": {"materials": ["materials/Water.material.json"]}},
            ],
        },
        bank("Bottom Bank", 13, -18),
        bank("Top Bank", 14, 18),
    ]


def bank(name, object_id, z):
    return {
        "id": object_id,
        "name": name,
        "transform": {"position": [0, 0.5, z], "scale": [40, 1, 12]},
        "components": [
            {"type": "MeshFilter", "fields": {"mesh": "meshes/Cube.mesh.json"}},
            {"type": "MeshRenderer", "fields": {"materials": ["materials/Ground.material.json"]}},
            {"type": "BoxCollider"},
        ],
    }


def level():
    return {
        "id": 1,
        "name": "Level1",
        "components": [{"type": "LevelPrefab", "id": 2, "fields": {"priorityLevel": 0}}],
        "children": ferries_and_cameras() + scenery() + lines() + ports(),
    }


def main():
    write_json(LEVEL, level())


if __name__ == "__main__":
    main()
