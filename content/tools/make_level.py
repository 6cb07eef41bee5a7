#!/usr/bin/env python3
"""Writes content/levels/Level1.template.json, the game's one level, from the layout below.

The map is framed for a 540x960 portrait view. x runs right, z runs up the screen, y up
out of the ground. The water lies between a bottom bank (DownSide) and a top bank (UpSide);
six ports alternate between the banks, each with a line of cars that runs up its bank away
from the water, head of the line at the quay. Deck cells are one unit apart.

Each area of the level has its own function (lines, ports, ferries and cameras, scenery)
and its own range of local ids, so the areas can be edited independently.
"""
import math
import os

import content_files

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
LINE_CAPACITY = 4  # cars per line (the queue data's maxnumberofCar, make_cars.py)
STARTING_PORTS = ["Port 1", "Port 2"]  # open in a new game; the others' lines wait to be bought

# The map camera: orthographic, pitched down so the cars' sides show, framing VIEW_WIDTH.
MAP_CAMERA_PITCH = 70.0
MAP_CAMERA_DISTANCE = 60.0

# Physics layers (engine/physics/LayerMask.cpp).
GROUND_LAYER = 3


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


def write_json(path, value):
    content_files.write_json(path, value)


# ---------------------------------------------------------------------------------------
# Areas
# ---------------------------------------------------------------------------------------


def lines():
    """The lines of cars at the ports (ids from 1000): one per port, its head at the quay and
    its spawn point up the bank; cars face the water. Lines of ports not yet bought start
    inactive and begin when their port opens."""
    ids = Ids(1000)
    return [line(ids, name, side, x) for name, side, x in PORTS]


def line(ids, port, side, x):
    starting = port in STARTING_PORTS
    facing = [0, 180, 0] if side == "UpSide" else [0, 0, 0]
    line_id, controller_id, marker_id, head_id, spawn_id = (ids.take() for _ in range(5))
    return {
        "id": line_id,
        "name": f"Line {port}",
        "active": starting,
        "components": [
            {"type": "LineController", "id": controller_id, "fields": {
                "queueScriptable": "data/QueueData.asset.json", "SpawnPos": spawn_id,
                "carPoses": [head_id], "startqueue": starting, "SpawnSide": side}},
            {"type": "QueueController", "id": marker_id},
        ],
        "children": [
            {"id": head_id, "name": "Head",
             "transform": {"position": [x, BANK_LEVEL, line_z(side, LINE_HEAD_FROM_QUAY)], "rotation": facing}},
            {"id": spawn_id, "name": "Spawn",
             "transform": {"position": [x, BANK_LEVEL, line_z(side, LINE_SPAWN_FROM_QUAY)], "rotation": facing}},
        ],
    }


def ports():
    """The ports with their triggers, slots, way-out and exit points (ids from 2000)."""
    return []


def ferries_and_cameras():
    """The ferries' rig and the cameras (ids 10 and from 3000)."""
    pitch = math.radians(MAP_CAMERA_PITCH)
    return [
        {
            "id": 10,
            "name": "Main Camera",
            "tag": "MainCamera",
            "transform": {
                "position": [0, round(MAP_CAMERA_DISTANCE * math.sin(pitch), 3),
                             round(-MAP_CAMERA_DISTANCE * math.cos(pitch), 3)],
                "rotation": [MAP_CAMERA_PITCH, 0, 0],
            },
            "components": [
                {
                    "type": "Camera",
                    "fields": {
                        "clearFlags": "SolidColor",
                        "backgroundColor": "#9ED8F0",
                        "orthographic": True,
                        "orthographicSize": round(VIEW_WIDTH * 960 / 540 / 2, 3),
                        "nearClipPlane": 0.3,
                        "farClipPlane": 200,
                    },
                }
            ],
        }
    ]


def scenery():
    """Light, water, banks and background (ids 11-14 and from 4000)."""
    water_depth = 2 * WATER_HALF_DEPTH + 2  # reaches under both quays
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
            # The plane mesh is 10 x 10.
            "transform": {"position": [0, WATER_LEVEL, 0], "scale": [MAP_WIDTH / 10, 1, water_depth / 10]},
            "components": [
                {"type": "MeshFilter", "fields": {"mesh": "meshes/Plane.mesh.json"}},
                {"type": "MeshRenderer", "fields": {"materials": ["materials/Water.material.json"]}},
            ],
        },
        bank("Bottom Bank", 13, "DownSide"),
        bank("Top Bank", 14, "UpSide"),
    ]


def bank(name, object_id, side):
    """A bank: a slab whose top is the ground cars stand on, from the quay up the bank."""
    centre_z = quay_z(side) + bank_sign(side) * BANK_DEPTH / 2
    return {
        "id": object_id,
        "name": name,
        "layer": GROUND_LAYER,
        "transform": {"position": [0, BANK_LEVEL - 0.5, centre_z], "scale": [MAP_WIDTH, 1, BANK_DEPTH]},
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
