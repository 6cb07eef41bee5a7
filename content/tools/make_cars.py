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
  - a body whose size and shape tell the type apart from the map, under a "Model" pivot that
    the car's animator shakes at a crash and dips when the car brakes; the body paint is drawn
    at random from a few colours, the type's own first among them;
  - front wheels on a steering part that looks along the route while the car drives, and
    rear wheels fixed to the body;
  - a load on the carriers that rides on its bed wherever the body moves;
  - a crash burst above the roof, hidden until a crash shows it; the animator grows and
    shrinks it, so it is seen only while the crash plays.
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

# The body paints: each type draws from its own colour and the next ones of this palette.
PAINTS = {"Red": "#E63946", "Yellow": "#FFC61A", "Blue": "#2E86DE", "Green": "#2BA84A",
          "Orange": "#F77F00", "Purple": "#8E44AD", "White": "#ECEFF1", "Teal": "#17A398"}
PAINTS_PER_CAR = 4
WHEEL_RADIUS = 0.16
WHEEL_WIDTH = 0.12
WHEEL_INSET = 0.22  # wheels stand this far inside the body's ends
CAR_ANIMATOR = "anim/cars/Car.asset.json"  # the states "Drive", "Crash" and "Break"
CRASH_HEIGHT = BODY_HEIGHT + 0.45  # the crash burst's centre above the ground
CARRIED = {"Truck", "LongTruck"}  # types whose cargo is a load riding on the body's bed

# Which types the lines start with, and the order in which deliveries add the others.
STARTING_TYPES = ["Car", "Compact"]
ROUTE_LINE = "templates/routes/CarRoute.template.json"  # the line a pressed car draws
EMOJI_HEIGHT = 1.6  # where a car's emojis appear, above its footprint's centre
UNLOCK_ORDER = ["Truck", "Tractor", "LongTruck", "Harvester"]
LINE_CAPACITY = 4

SHARED_COLOURS = {"Glass": "#24364F", "Tyre": "#1E1E1E", "Trailer": "#5C5C5C",
                  "Smoke": "#C4C8CC", "TyreMark": "#3A3A3A", "CrashFlash": "#FFF3B0",
                  "CrashSpark": "#FF8C1A"}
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


def paint_materials(spec):
    """The body paints of one type: its own colour first, then the next ones of the palette."""
    names = list(PAINTS)
    own = next(i for i, n in enumerate(names) if PAINTS[n].upper() == spec["colour"].upper())
    chosen = [names[(own + k) % len(names)] for k in range(PAINTS_PER_CAR)]
    return [f"materials/cars/Paint{n}.material.json" for n in chosen]


def car_materials(name, spec):
    paths = {"Body": paint_materials(spec)[0]}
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


def wheel(ids, name, materials, centre):
    """A wheel standing on edge, its axle along x (the cylinder is 2 high and 1 across)."""
    size = (2 * WHEEL_RADIUS, WHEEL_WIDTH / 2, 2 * WHEEL_RADIUS)
    return visual(ids, name, "Cylinder", materials["Tyre"], centre, size, [0, 0, 90])


def wheels(ids, materials, width, at_z, with_steering, follower_id):
    """A pair of wheels across the car at `at_z`; the front pair sits on a steering part."""
    half = width / 2 - BUMPER_GAP
    if not with_steering:
        return [wheel(ids, f"Rear Wheel {i}", materials, (x, WHEEL_RADIUS, at_z))
                for i, x in enumerate((-half, half))]
    steering_id, rotator_id, pair_id = ids.take(), ids.take(), ids.take()
    # The steering part looks along the route; when the car stands, its first child (the
    # pair) is set square to the world.
    return [{
        "id": steering_id, "name": "Steering",
        "transform": {"position": vec(0, WHEEL_RADIUS, at_z)},
        "components": [{"type": "WheelRotator", "id": rotator_id,
                        "fields": {"lineFollower": follower_id}}],
        "children": [{
            "id": pair_id, "name": "Front Wheels",
            "children": [wheel(ids, f"Front Wheel {i}", materials, (x, 0, 0))
                         for i, x in enumerate((-half, half))],
        }],
    }]


def crash_burst(ids, materials, centre):
    """The crash effect: a flash with sparks around it, off until a crash shows it."""
    burst_id = ids.take()
    parts = [visual(ids, "Flash", "Sphere", materials["CrashFlash"], (0, 0, 0), (0.7, 0.7, 0.7))]
    for k in range(4):
        parts.append(visual(ids, f"Spark {k}", "Cube", materials["CrashSpark"], (0, 0, 0),
                            (0.16, 0.16, 1.4), [0, 45 * k, 0]))
    return {"id": burst_id, "name": "Crash FX", "active": False,
            "transform": {"position": vec(*centre)}, "children": parts}


def car_model(ids, name, spec, materials, follower_id):
    """The visible car under the "Model" pivot: its parts, wheels and, on carriers, the load's
    bed point. Returns the pivot, the id of the body's renderer and the load (or None)."""
    width, length = spec["size"]
    cx, cz = (width - 1) / 2, -(length - 1) / 2  # the footprint's centre
    model_id = ids.take()
    parts, load, body_renderer = [], None, None
    for index, (mesh, part, centre, size) in enumerate(spec["parts"]):
        rotation = [0, 0, 90] if mesh == "Cylinder" else None
        shape = [size[1], size[0] / 2, size[2]] if rotation else size
        piece = visual(ids, f"{part} {index}", mesh, materials[part], centre, shape, rotation)
        if part == "Body" and body_renderer is None:
            body_renderer = piece["components"][1]["id"]
        if part == "Cargo" and name in CARRIED:
            # The load is not a child of the body: it copies the bed point's placement.
            bed_id = ids.take()
            parts.append({"id": bed_id, "name": "Load Bed", "transform": {"position": vec(*centre)}})
            piece["transform"]["position"] = vec(cx + centre[0], centre[1], cz + centre[2])
            piece["name"] = "Load"
            piece["components"].append({"type": "StackFollow", "id": ids.take(),
                                        "fields": {"stackpos": bed_id}})
            load = piece
            continue
        parts.append(piece)
    # The front wheels sit under the body's nose, the rear ones under the car's tail.
    ends = [(c[2] - d[2] / 2, c[2] + d[2] / 2, p) for _, p, c, d in spec["parts"] if p != "Glass"]
    front = max(high for _, high, p in ends if p == "Body") - WHEEL_INSET
    rear = min(low for low, _, _ in ends) + WHEEL_INSET
    parts += wheels(ids, materials, width, front, True, follower_id)
    if not any(mesh == "Cylinder" for mesh, *_ in spec["parts"]):
        parts += wheels(ids, materials, width, rear, False, follower_id)
    model = {"id": model_id, "name": "Model", "transform": {"position": vec(cx, 0, cz)},
             "children": parts}
    return model, body_renderer, load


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

    model, body_renderer, load = car_model(ids, name, spec, materials, follower_id)
    children = [model] + ([load] if load else [])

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

    # The ferry detector is a volume of its own object, riding on the car's body: it tells the
    # decks and other cars a car is passing, but a press on a car going home or leaving a
    # ferry finds nothing there to take it. It is not tagged, so only the car counts as one.
    children.append({
        "id": ids.take(), "name": "Ferry Detector", "layer": CAR_LAYER,
        "components": [{"type": "BoxCollider", "id": ship_id, "enabled": False,
                        "fields": dict(box, isTrigger=True)}],
    })
    burst = crash_burst(ids, materials, (cx, CRASH_HEIGHT, cz))
    children.append(burst)

    mover_id, reaction_id, emoji_id, emoji_point_id = (ids.take() for _ in range(4))
    animator_id, colour_id = ids.take(), ids.take()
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
            {"type": "Rigidbody", "id": body_id, "fields": {"isKinematic": True, "useGravity": False}},
            {"type": "Animator", "id": animator_id, "fields": {"controller": CAR_ANIMATOR}},
            {"type": "CarMover", "id": mover_id},
            {"type": "CrashController", "id": reaction_id, "fields": {
                "carController": follower_id, "anim": animator_id, "crashFX": burst["id"]}},
            {"type": "EmojiController", "id": emoji_id, "fields": {"emojiPos": emoji_point_id}},
            {"type": "CarColorController", "id": colour_id, "fields": {
                "meshRenderer": body_renderer, "mats": paint_materials(spec), "changeIndex": 0}},
        ],
        "children": children,
    }


# ---------------------------------------------------------------------------------------
# The cars' animator
# ---------------------------------------------------------------------------------------

def curve(path, kind, prop, keys):
    return {"path": path, "type": kind, "property": prop, "curve": [[r(t), r(v)] for t, v in keys]}


def scale_curves(path, keys):
    return [curve(path, "Transform", f"localScale.{axis}", keys) for axis in "xyz"]


def car_animator():
    """One controller for every car. "Drive" animates nothing, so a car at rest costs no pose
    a frame. The trigger "Crash" plays the crash from any state (the body jolts and rocks, the
    burst flares and fades); "Break" plays the braking dip of the nose from "Drive", so a brake
    asked for during a crash waits until the crash has played. Each returns to "Drive" with a
    short blend that holds its last keys, which leave the body at rest and the burst shrunk
    away."""
    crash = {"length": 0.5, "loop": False, "curves": [
        curve("Model", "Transform", "localRotation.x", [(0, 0), (0.06, -9), (0.2, 4), (0.35, -2), (0.5, 0)]),
        curve("Model", "Transform", "localRotation.z", [(0, 0), (0.1, 7), (0.22, -5), (0.36, 2), (0.5, 0)]),
        curve("Model", "Transform", "localPosition.y", [(0, 0), (0.08, 0.18), (0.22, 0), (0.3, 0.05), (0.4, 0)]),
    ] + scale_curves("Crash FX", [(0, 0.2), (0.08, 1.3), (0.18, 1), (0.38, 0.8), (0.5, 0)])}
    brake = {"length": 0.35, "loop": False, "curves": [
        curve("Model", "Transform", "localRotation.x", [(0, 0), (0.1, 5), (0.35, 0)]),
        curve("Model", "Transform", "localPosition.y", [(0, 0), (0.1, -0.03), (0.35, 0)]),
    ]}
    for state, clip in (("Crash", crash), ("Break", brake)):
        write_json(f"anim/cars/Car{state}.asset.json", {"type": "AnimationClip", "fields": clip})

    def on(trigger):
        return {"destination": trigger, "conditions": [{"mode": "If", "parameter": trigger}]}

    back = [{"destination": "Drive", "hasExitTime": True, "exitTime": 1, "duration": 0.05}]
    write_json(CAR_ANIMATOR, {"type": "AnimatorController", "fields": {
        "parameters": [{"name": "Crash", "type": "Trigger"}, {"name": "Break", "type": "Trigger"}],
        "layers": [{
            "name": "Base", "defaultState": "Drive",
            "states": [
                {"name": "Drive", "transitions": [on("Break")]},
                {"name": "Crash", "clip": "anim/cars/CarCrash.asset.json", "transitions": back},
                {"name": "Break", "clip": "anim/cars/CarBreak.asset.json", "transitions": back},
            ],
            "anyStateTransitions": [on("Crash")],
        }],
    }})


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
    for name, colour in PAINTS.items():
        material(f"Paint{name}", colour)
    for name, spec in CARS.items():
        write_json(f"templates/cars/{name}.template.json", car_template(name, spec, car_materials(name, spec)))
        write_json(f"data/cars/{name}.asset.json", car_data(name, spec))
        car_icon(name, spec)
    car_animator()
    write_json("data/QueueData.asset.json", queue_data())
    write_json("templates/decks/DeckCell.template.json", deck_cell())


if __name__ == "__main__":
    main()
