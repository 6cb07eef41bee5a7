#!/usr/bin/env python3
"""Writes the six car types and the deck cell: templates, car data, the queue data, their
materials and the cars' icons.

Every car is built the same way, so the six stay consistent:
  - the root is tagged "Car" on the car layer, with a kinematic body and three boxes over the
    footprint: the standing collider (solid), the driving collider and the ferry detector
    (both triggers, off until the car needs them);
  - the car faces +z; footprint square 0 lies at the car's origin, further squares toward +x
    (width) and -z (length), one unit apart like the deck cells, each with a sensor that looks
    down for deck cells;
  - forward sensors every half unit across the car's width, 0.2 ahead of its bumper, looking
    for cars and borders;
  - smoke behind the car (hidden until it moves), tyre marks under its rear (shown);
  - a body whose size, shape and colour tell the type apart from the map.
"""
import os

import content_files

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.join(HERE, "..")

# Physics layers (engine/physics/LayerMask.cpp) and the masks built from them.
GRID_LAYER = 6
CAR_LAYER = 7
BORDER_LAYER = 8
FORWARD_MASK = (1 << CAR_LAYER) | (1 << BORDER_LAYER)  # forward rays: cars and borders
FOOTPRINT_MASK = 1 << GRID_LAYER  # footprint rays: deck cells only

BODY_HEIGHT = 0.8  # height of every car's standing collider; the forward rays run at half of it
SENSOR_AHEAD = 0.2  # forward sensors sit this far ahead of the bumper
BUMPER_GAP = 0.1  # a car's body stops this short of its footprint's edges
# A car drives its route as shown, 0.3 nearer the bottom of the screen than drawn, then makes
# its last move onto the route's end. A top-bank car, heading down the screen, so runs this
# far past its end first: its driving collider stops this much short of its nose, or it would
# crash into a car parked in the cell ahead of the one it parks on.
ROUTE_OVERRUN = 0.3

# The six types: footprint (width, length) in cells, colours and the parts of the body.
# `parts` are boxes, spheres or cylinders: (mesh, material, centre, extents in x, y, z), the
# centre relative to the footprint's centre at ground level, in world units.
CARS = {
    "Compact": {
        "size": (1, 1), "speed": 6.0, "colour": "#FFC61A",
        "parts": [
            ("Cube", "Body", (0, 0.25, 0), (0.8, 0.4, 0.8)),
            ("Sphere", "Glass", (0, 0.5, -0.05), (0.6, 0.4, 0.55)),
        ],
    },
    "Car": {
        "size": (1, 2), "speed": 6.0, "colour": "#E63946",
        "parts": [
            ("Cube", "Body", (0, 0.25, 0), (0.8, 0.4, 1.8)),
            ("Cube", "Glass", (0, 0.55, -0.1), (0.7, 0.3, 0.9)),
        ],
    },
    "Truck": {
        "size": (1, 3), "speed": 5.0, "colour": "#2E86DE", "cargo": "#F1F1F1",
        "parts": [
            ("Cube", "Body", (0, 0.35, 1.0), (0.8, 0.6, 0.8)),
            ("Cube", "Glass", (0, 0.6, 1.3), (0.7, 0.25, 0.2)),
            ("Cube", "Cargo", (0, 0.55, -0.4), (0.85, 1.0, 1.9)),
        ],
    },
    "Tractor": {
        "size": (2, 2), "speed": 4.5, "colour": "#2BA84A",
        "parts": [
            ("Cube", "Body", (0, 0.35, 0.3), (1.0, 0.5, 1.3)),
            ("Cube", "Glass", (0, 0.85, -0.35), (0.9, 0.7, 0.7)),
            ("Cylinder", "Tyre", (-0.75, 0.45, -0.4), (0.25, 0.9, 0.9)),
            ("Cylinder", "Tyre", (0.75, 0.45, -0.4), (0.25, 0.9, 0.9)),
        ],
    },
    "LongTruck": {
        "size": (1, 4), "speed": 5.0, "colour": "#F77F00", "cargo": "#8B5A2B",
        "parts": [
            ("Cube", "Body", (0, 0.35, 1.5), (0.8, 0.6, 0.8)),
            ("Cube", "Glass", (0, 0.6, 1.8), (0.7, 0.25, 0.2)),
            ("Cube", "Trailer", (0, 0.2, -0.45), (0.8, 0.2, 2.9)),
            ("Cube", "Cargo", (0, 0.5, -0.45), (0.7, 0.4, 2.6)),
        ],
    },
    "Harvester": {
        "size": (2, 3), "speed": 4.0, "colour": "#8E44AD", "cargo": "#FFD23F",
        "parts": [
            ("Cube", "Body", (0, 0.45, -0.2), (1.5, 0.7, 2.3)),
            ("Cube", "Glass", (0, 0.95, 0.4), (0.8, 0.45, 0.7)),
            ("Cube", "Cargo", (0, 0.3, 1.25), (1.9, 0.35, 0.35)),
        ],
    },
}

# Which types the lines start with, and the order in which deliveries add the others.
STARTING_TYPES = ["Car", "Compact"]
ROUTE_LINE = "templates/routes/CarRoute.template.json"  # the line a pressed car draws
EMOJI_HEIGHT = 1.6  # where a car's emojis appear, above its footprint's centre
UNLOCK_ORDER = ["Truck", "Tractor", "LongTruck", "Harvester"]
LINE_CAPACITY = 4

SHARED_COLOURS = {"Glass": "#24364F", "Tyre": "#1E1E1E", "Trailer": "#5C5C5C",
                  "Smoke": "#C4C8CC", "TyreMark": "#3A3A3A"}
DECK_COLOURS = {"DeckCell": "#B9C6CF", "DeckCellPaint": "#4CC38A"}


# ---------------------------------------------------------------------------------------
# Writing
# ---------------------------------------------------------------------------------------

def write_json(relative, value):
    content_files.write_json(os.path.join(CONTENT, relative), value)


def write_png(relative, width, height, pixel):
    content_files.write_png(os.path.join(CONTENT, relative), width, height, pixel)


def r(value):
    """A coordinate rounded for the files (and written as an int when whole)."""
    value = round(value, 3)
    return int(value) if value == int(value) else value


def vec(*values):
    return [r(v) for v in values]


def material(name, colour):
    write_json(f"materials/cars/{name}.material.json", {"shader": "Standard", "colors": {"_Color": colour}})
    return f"materials/cars/{name}.material.json"


def rgb(colour):
    return tuple(int(colour[i:i + 2], 16) for i in (1, 3, 5))


# ---------------------------------------------------------------------------------------
# Cars
# ---------------------------------------------------------------------------------------

class Ids:
    """Local ids of one template, from 1."""

    def __init__(self):
        self.next = 1

    def take(self):
        self.next += 1
        return self.next - 1


def car_materials(name, spec):
    paths = {"Body": material(f"{name}Body", spec["colour"])}
    if "cargo" in spec:
        paths["Cargo"] = material(f"{name}Cargo", spec["cargo"])
    for part, colour in SHARED_COLOURS.items():
        paths[part] = f"materials/cars/{part}.material.json"
    return paths


def visual(ids, name, mesh, material_path, centre, size, rotation=None):
    transform = {"position": vec(*centre), "scale": vec(*size)}
    if rotation:
        transform["rotation"] = rotation
    return {
        "id": ids.take(), "name": name, "transform": transform,
        "components": [
            {"type": "MeshFilter", "id": ids.take(), "fields": {"mesh": f"meshes/{mesh}.mesh.json"}},
            {"type": "MeshRenderer", "id": ids.take(), "fields": {"materials": [material_path]}},
        ],
    }


def car_template(name, spec, materials):
    width, length = spec["size"]
    cx, cz = (width - 1) / 2, -(length - 1) / 2  # the footprint's centre
    front = 0.5 - BUMPER_GAP
    ids = Ids()
    root_id, follower_id, forward_id, footprint_id = (ids.take() for _ in range(4))
    main_id, crash_id, ship_id, body_id = (ids.take() for _ in range(4))
    box = {"center": vec(cx, BODY_HEIGHT / 2, cz),
           "size": vec(width - 2 * BUMPER_GAP, BODY_HEIGHT, length - 2 * BUMPER_GAP)}
    driving = {"center": vec(cx, BODY_HEIGHT / 2, cz - ROUTE_OVERRUN / 2),
               "size": vec(width - 2 * BUMPER_GAP, BODY_HEIGHT,
                           length - 2 * BUMPER_GAP - ROUTE_OVERRUN),
               "isTrigger": True}

    children = []
    for index, (mesh, part, centre, size) in enumerate(spec["parts"]):
        # Wheels stand on edge, their axle along x; the cylinder is 2 high and 1 across.
        rotation = [0, 0, 90] if mesh == "Cylinder" else None
        shape = [size[1], size[0] / 2, size[2]] if rotation else size
        children.append(visual(ids, f"{part} {index}", mesh, materials[part],
                               (cx + centre[0], centre[1], cz + centre[2]), shape, rotation))

    sensors = []
    for k in range(2 * width - 1):
        sensor_id, detector_id = ids.take(), ids.take()
        sensors.append(detector_id)
        children.append({
            "id": sensor_id, "name": f"Front Sensor {k}",
            "transform": {"position": vec(k * 0.5, BODY_HEIGHT / 2, front + SENSOR_AHEAD)},
            "components": [{"type": "Detector", "id": detector_id,
                            "fields": {"forwardMask": FORWARD_MASK, "layerMask": FOOTPRINT_MASK}}],
        })

    squares = []
    for iz in range(length):
        for ix in range(width):
            square_id = ids.take()
            squares.append(square_id)
            children.append({
                "id": square_id, "name": f"Square {len(squares) - 1}",
                "transform": {"position": vec(ix, 0.5, -iz)},
                "components": [{"type": "Detector", "id": ids.take(),
                                "fields": {"rayLength": 3, "layerMask": FOOTPRINT_MASK,
                                           "forwardMask": FORWARD_MASK}}],
            })

    smoke_id = ids.take()
    rear = cz - length / 2
    children.append({
        "id": smoke_id, "name": "Smoke", "active": False,
        "transform": {"position": vec(cx, 0.3, rear - 0.25)},
        "children": [visual(ids, f"Puff {i}", "Sphere", materials["Smoke"],
                            (0.15 * (2 * i - 1), 0, -0.15 * i), (0.22 - 0.04 * i,) * 3)
                     for i in range(2)],
    })
    tyre_marks = []
    for side in (-1, 1):
        mark = visual(ids, f"Tyre Mark {len(tyre_marks)}", "Cube", materials["TyreMark"],
                      (cx + side * (width / 2 - 0.25), 0.01, rear - 0.35), (0.12, 0.02, 0.5))
        tyre_marks.append(mark["id"])
        children.append(mark)

    mover_id, reaction_id, emoji_id, emoji_point_id = (ids.take() for _ in range(4))
    children.append({"id": emoji_point_id, "name": "Emoji Point",
                     "transform": {"position": vec(cx, EMOJI_HEIGHT, cz)}})

    return {
        "id": root_id, "name": name, "tag": "Car", "layer": CAR_LAYER,
        "components": [
            {"type": "LineFollower", "id": follower_id, "fields": {
                "carData": f"data/cars/{name}.asset.json",
                "forwardDetector": forward_id, "HaloMover": footprint_id,
                "SmokeFX": smoke_id, "mainCollider": [main_id], "crashCollider": [crash_id],
                "shipdetector": ship_id, "TireFX": tyre_marks}},
            {"type": "ForwardDetectors", "id": forward_id, "fields": {"forwardDetectors": sensors}},
            {"type": "MoveObjects", "id": footprint_id, "fields": {
                "layerMask": FOOTPRINT_MASK, "squaresArray": squares,
                "squaresX": width, "squaresZ": length}},
            {"type": "BoxCollider", "id": main_id, "fields": box},
            {"type": "BoxCollider", "id": crash_id, "enabled": False, "fields": driving},
            {"type": "BoxCollider", "id": ship_id, "enabled": False, "fields": dict(box, isTrigger=True)},
            {"type": "Rigidbody", "id": body_id, "fields": {"isKinematic": True, "useGravity": False}},
            {"type": "CarMover", "id": mover_id},
            {"type": "CrashController", "id": reaction_id, "fields": {"carController": follower_id}},
            {"type": "EmojiController", "id": emoji_id, "fields": {"emojiPos": emoji_point_id}},
        ],
        "children": children,
    }


def car_data(name, spec):
    width, length = spec["size"]
    return {"type": "CarScriptables", "fields": {
        "moveSpeed": spec["speed"], "turnSpeed": 10, "SizeX": width, "SizeZ": length,
        "distanceThreshold": 0.3, "carIcon": f"sprites/cars/{name}.png", "carType": name,
        "lineRendererPrefab": ROUTE_LINE}}


def car_icon(name, spec):
    """A 64 x 64 top view of the car: its footprint's shape in its colour, on clear."""
    width, length = spec["size"]
    scale = 60 / max(width, length, 2)
    half_w, half_l = width * scale / 2 - 3, length * scale / 2 - 3
    body = rgb(spec["colour"])
    cargo = rgb(spec.get("cargo", SHARED_COLOURS["Glass"]))

    def pixel(x, y):
        dx, dy = x - 31.5, y - 31.5
        edge = max(abs(dx) - half_w, abs(dy) - half_l)
        if edge > 0:
            return (0, 0, 0, 0)
        alpha = 255 if edge < -1 else 128
        in_cab = dy < -half_l + min(2 * half_w, half_l)  # the front, at the top of the icon
        colour = body if in_cab or "cargo" not in spec else cargo
        if edge > -3:
            colour = tuple(int(c * 0.7) for c in colour)
        return (*colour, alpha)

    write_png(f"sprites/cars/{name}.png", 64, 64, pixel)


def queue_data():
    return {"type": "QueueScriptable", "fields": {
        "CarTypes": [f"templates/cars/{name}.template.json" for name in STARTING_TYPES],
        "maxnumberofCar": LINE_CAPACITY,
        "AddCarList": [f"templates/cars/{name}.template.json" for name in UNLOCK_ORDER],
        "DeliverCarData": "data/items/Deliver.asset.json"}}


# ---------------------------------------------------------------------------------------
# Deck cell
# ---------------------------------------------------------------------------------------

def deck_cell():
    """One deck cell: a thin slab on the deck-cell layer, its top at height 0.025."""
    free = "materials/decks/DeckCell.material.json"
    filled = "materials/decks/DeckCellPaint.material.json"
    for name, colour in DECK_COLOURS.items():
        write_json(f"materials/decks/{name}.material.json", {"shader": "Standard", "colors": {"_Color": colour}})
    return {
        "id": 1, "name": "DeckCell", "tag": "Grid", "layer": GRID_LAYER,
        "transform": {"scale": [0.92, 0.05, 0.92]},
        "components": [
            {"type": "MeshFilter", "id": 2, "fields": {"mesh": "meshes/Cube.mesh.json"}},
            {"type": "MeshRenderer", "id": 3, "fields": {"materials": [free]}},
            {"type": "BoxCollider", "id": 4},
            {"type": "Grid", "id": 5, "fields": {"DefaultMaterials": [free], "Paint": [filled], "meshRenderer": 3}},
        ],
    }


def main():
    for part, colour in SHARED_COLOURS.items():
        material(part, colour)
    for name, spec in CARS.items():
        write_json(f"templates/cars/{name}.template.json", car_template(name, spec, car_materials(name, spec)))
        write_json(f"data/cars/{name}.asset.json", car_data(name, spec))
        car_icon(name, spec)
    write_json("data/QueueData.asset.json", queue_data())
    write_json("templates/decks/DeckCell.template.json", deck_cell())


if __name__ == "__main__":
    main()
