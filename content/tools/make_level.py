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

# The map view. The HUD's top rows (settings, level, coins and the delivery display) take
# the top HUD_BAND of the window's height; below them the map shows, from the last waiting
# car of the top bank's line down to the last of the bottom bank's, with MAP_MARGIN of the
# height left under it. The view's size and centre follow from that (computed further down,
# once the layout below is known); a wider window shows more to the sides, a narrower one
# more above and below, never less across.
HUD_BAND = 0.2
MAP_MARGIN = 0.01

# The water: z from -WATER_HALF_DEPTH (bottom quay) to +WATER_HALF_DEPTH (top quay).
WATER_HALF_DEPTH = 12.0
WATER_LEVEL = -0.7  # the water lies below the ferries' route lines, which show at -0.5
BANK_LEVEL = 0.0  # the banks' surface: cars stand and drive at height 0
BANK_DEPTH = 34.0  # each bank reaches this far from its quay (beyond the view's edge, 400x900 too)
MAP_WIDTH = 160.0  # banks and water fill the width of windows up to almost 3:1 across
ROUTE_SURFACE_WIDTH = 40.0  # ferry routes may be drawn on the water this wide, round the ports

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
LINE_SPAWN_FROM_QUAY = 32.0  # where new cars appear, beyond the view's edge
LINE_CAPACITY = 4  # cars per line (the queue data's maxnumberofCar, make_cars.py)
STARTING_PORTS = ["Port 1", "Port 2"]  # open in a new game; the others' lines wait to be bought

# The map camera: orthographic, pitched down so the cars' sides show.
MAP_CAMERA_PITCH = 70.0
MAP_CAMERA_DISTANCE = 60.0
# How far up its bank a line's waiting cars reach: the head at LINE_HEAD_FROM_QUAY and three
# more behind it (cars spawn further up, beyond the view, and drive down into it).
LINE_SHOWN_FROM_QUAY = 11.5


def map_view():
    """The map view's height in world units and the z of the ground point at its centre.

    The camera looks down at MAP_CAMERA_PITCH, so ground distances along z show shortened by
    its sine; the span between the two lines' ends must fill the window between the HUD band
    and the bottom margin, and the map's middle (z 0) lies halfway between those edges."""
    reach = (WATER_HALF_DEPTH + LINE_SHOWN_FROM_QUAY) * math.sin(math.radians(MAP_CAMERA_PITCH))
    shown = 1.0 - HUD_BAND - MAP_MARGIN
    height = 2 * reach / shown
    below_centre = (HUD_BAND + shown / 2 - 0.5) * height
    return round(height, 3), round(below_centre / math.sin(math.radians(MAP_CAMERA_PITCH)), 3)


VIEW_HEIGHT, MAP_CENTRE_Z = map_view()
MAP_CENTRE = (0.0, 0.0, MAP_CENTRE_Z)

# Car routes. A car becomes drawable when it enters its line's start trigger, a small box
# around the head of the line. Beyond the far edge of a big ferry's deck at each port lies a
# "Finish" strip just above the water: a car's route stops growing once the finger is over
# it, so a route can no longer wander off across the water.
START_TRIGGER = (0.6, 0.6, 0.6)  # across x, height (below a car's roof), along z
FINISH_FROM_QUAY = 8.0  # the strip's centre line, out over the water
FINISH_STRIP = (10.0, 0.1, 1.0)  # across x (a port's width), height, out over the water

# Physics layers (engine/physics/LayerMask.cpp).
GROUND_LAYER = 3
FINISH_LAYER = 10
WATER_LAYER = 4

# The camera rig, by index: (name, lens half-height and pose). The map and start views frame
# the whole map like the main camera, centred where it is; the load and fail views look at
# the same point from further away. The close-ups follow a ferry (their damping) and frame
# its whole deck with the head of the line beside it: the small ferry's with 8, the big
# ferry's with 10 (half-widths 4.5 and 5.6 at 540x960). A top bank's close-up looks from
# beyond that bank, back across the water ("from_top"), so its line comes up from the
# bottom of the window as a bottom bank's does and no car waits under the HUD's top rows.
# The unloading close-up also shows the cars driving up the bank.
CLOSE_UP_PITCH = 60.0
CLOSE_UP_DISTANCE = 40.0
CAMERA_BLEND = 0.8  # seconds from one view to the next
MAP_LENS = round(VIEW_HEIGHT / 2, 3)
VCAMS = [
    ("Start", {"size": MAP_LENS, "pitch": MAP_CAMERA_PITCH, "distance": MAP_CAMERA_DISTANCE}),
    ("Map", {"size": MAP_LENS, "pitch": MAP_CAMERA_PITCH, "distance": MAP_CAMERA_DISTANCE}),
    ("Load", {"size": 32.0, "pitch": 80.0, "distance": MAP_CAMERA_DISTANCE}),
    ("Small Ferry Bottom", {"size": 8.0, "follow": 0.15}),
    ("Unloading", {"size": 11.0, "follow": 0.3}),
    ("Fail", {"size": 30.0, "pitch": 60.0, "distance": MAP_CAMERA_DISTANCE}),
    ("Small Ferry Top", {"size": 8.0, "follow": 0.15, "from_top": True}),
    ("Big Ferry Bottom", {"size": 10.0, "follow": 0.15}),
    ("Big Ferry Top", {"size": 10.0, "follow": 0.15, "from_top": True}),
]
LOAD_VIEW = 2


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


# Ports: each port's volume lies on the water in front of its quay; distances are measured
# from the quay out over the water (slots, waiting spots) or up the bank (way-out, exit).
PORT_LAYER = 11
PORT_VOLUME = (10.0, 4.0, 10.0)  # across x, height, out over the water
PORT_VOLUME_FROM_QUAY = 6.0  # the volume's centre
BIG_SLOT_FROM_QUAY = 4.5
SMALL_SLOT_FROM_QUAY = 3.5
WAITING_SPOTS = [(-3.0, 9.5), (3.0, 9.5)]  # (x offset, distance out over the water)
# Ferries ride at the height of their routes' displayed points, their decks level with the
# banks (make_ferries.py): slots and waiting spots lie at that height.
FERRY_RIDE_LEVEL = BANK_LEVEL - 0.5
# Unloaded cars drive off the deck until their fronts reach the quay, just short of the port's
# waiting line, then turn along the waterfront and leave between this port and the next, so
# they touch none of the waiting cars (a waiting car that is touched takes it for a crash).
WAY_OUT_FROM_QUAY = 0.0
EXIT = (5.0, 0.0)  # (x offset, distance up the bank): where unloaded cars vanish
PIER = (8.0, 0.25, 1.2)  # the pier along the quay that a ferry lies at: across x, height, out
BOLLARDS = [-3.5, 3.5]  # x offsets of the mooring posts on the pier
# The purchasable ports in the order the map offers them; their number is their place here.
PURCHASABLE_PORTS = ["Port 3", "Port 4", "Port 5", "Port 6"]
# The map's buttons: world-space panels of BUTTON_SIZE canvas units at BUTTON_SCALE world units
# each, turned to face the map camera, BUTTON_FROM_QUAY up the bank from the quay.
BUTTON_SIZE = (420, 150)
BUTTON_SCALE = 0.02
BUTTON_FROM_QUAY = 4.0
# The ferry templates; the ports spawn none until they exist.
FERRY_TEMPLATES = {"SmallFerry": "templates/ferries/SmallFerry.template.json",
                   "BigFerry": "templates/ferries/BigFerry.template.json"}


def water_z(side, distance_from_quay):
    """The z of a point `distance_from_quay` out over the water from a bank's quay."""
    return quay_z(side) - bank_sign(side) * distance_from_quay


def route_marks():
    """Where car routes begin and stop growing (ids from 6000): each line's start trigger at
    its head, tagged "StartPos", and each port's "Finish" strip out over the water."""
    ids = Ids(6000)
    marks = []
    for name, side, x in PORTS:
        head_z = line_z(side, LINE_HEAD_FROM_QUAY)
        marks.append({
            "id": ids.take(), "name": f"Start {name}", "tag": "StartPos",
            "transform": {"position": [x, BANK_LEVEL, round(head_z, 3)]},
            "components": [{"type": "BoxCollider", "id": ids.take(), "fields": {
                "isTrigger": True, "center": [0, START_TRIGGER[1] / 2, 0], "size": list(START_TRIGGER)}}],
        })
        strip_z = quay_z(side) - bank_sign(side) * FINISH_FROM_QUAY
        marks.append({
            "id": ids.take(), "name": f"Finish {name}", "tag": "Finish", "layer": FINISH_LAYER,
            "transform": {"position": [x, WATER_LEVEL + FINISH_STRIP[1] / 2, round(strip_z, 3)]},
            "components": [{"type": "BoxCollider", "id": ids.take(), "fields": {"size": list(FINISH_STRIP)}}],
        })
    return marks


def ports():
    """The ports with their triggers, slots, way-out and exit points, their buy-ferry buttons,
    the buttons of the ports to buy, and the map object that knows them all (ids from 2000)."""
    ids = Ids(2000)
    line_ids = {child["name"]: child["id"] for child in lines()}
    map_id, fleet_id, control_id = ids.take(), ids.take(), ids.take()
    built = [port(ids, name, side, x, fleet_id) for name, side, x in PORTS]
    buttons = [port_button(ids, index, name, side, x, built, line_ids)
               for index, name in enumerate(PURCHASABLE_PORTS)
               for port_name, side, x in PORTS if port_name == name]
    the_map = {"id": map_id, "name": "Map", "components": [
        {"type": "FleetController", "id": fleet_id,
         "fields": {"Ports": [entry["controller"] for entry in built]}},
        {"type": "PortsControl", "id": control_id,
         "fields": {"portUpgrade": "data/items/Ports.asset.json",
                    "portButtons": [button["components"][-1]["id"] for button in buttons]}}]}
    return [the_map] + [entry["object"] for entry in built] + buttons


def facing_camera():
    return [MAP_CAMERA_PITCH, 0, 0]


def world_button(ids, name, text, colour, position, calls, extra=()):
    """A world-space panel with one button and its label."""
    image_id = ids.take()
    label_id = ids.take()
    return {
        "id": ids.take(), "name": name,
        "transform": {"position": position, "rotation": facing_camera(),
                      "scale": [BUTTON_SCALE, BUTTON_SCALE, BUTTON_SCALE]},
        "components": [
            {"type": "RectTransform", "id": ids.take(), "fields": {"sizeDelta": list(BUTTON_SIZE)}},
            {"type": "Canvas", "id": ids.take(), "fields": {"renderMode": "WorldSpace"}},
            {"type": "Image", "id": image_id, "fields": {"color": colour, "sprite": "sprites/ui/Pill.png"}},
            {"type": "Button", "id": ids.take(), "fields": {"targetGraphic": image_id, "onClick": calls}},
            *extra,
        ],
        "children": [{"id": ids.take(), "name": "Label", "components": [
            {"type": "RectTransform", "id": ids.take(),
             "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
            {"type": "Text", "id": label_id, "fields": {
                "text": text, "fontSize": 64, "color": "#FFFFFF", "alignment": "MiddleCenter",
                "horizontalOverflow": "Overflow", "raycastTarget": False, "fontStyle": "Bold"}}]}],
    }


def point(ids, name, x, z, y=BANK_LEVEL):
    return {"id": ids.take(), "name": name, "transform": {"position": [x, y, round(z, 3)]}}


def port(ids, name, side, x, fleet_id):
    """One port: its volume and controller, its slots and spots, and its buy-ferry button."""
    object_id, controller_id = ids.take(), ids.take()
    big = point(ids, "Big Slot", x, water_z(side, BIG_SLOT_FROM_QUAY), FERRY_RIDE_LEVEL)
    small = point(ids, "Small Slot", x, water_z(side, SMALL_SLOT_FROM_QUAY), FERRY_RIDE_LEVEL)
    spots = [point(ids, f"Waiting Spot {i + 1}", x + dx, water_z(side, out), FERRY_RIDE_LEVEL)
             for i, (dx, out) in enumerate(WAITING_SPOTS)]
    way_out = point(ids, "Way Out", x, line_z(side, WAY_OUT_FROM_QUAY))
    exit_point = point(ids, "Exit", x + EXIT[0], line_z(side, EXIT[1]))
    buy = world_button(ids, f"Buy Ferry {name}", "Buy ferry", "#3CB371",
                       [x, 0.6, water_z(side, SMALL_SLOT_FROM_QUAY)],
                       [{"target": fleet_id, "method": "OpenShipPanel", "argument": name}])
    buy["active"] = False
    volume_center = water_z(side, PORT_VOLUME_FROM_QUAY)
    fields = {
        "portSide": side,
        "portParkingPos": [{"ParkPos": big["id"], "ParkSizes": "s9x5"},
                           {"ParkPos": small["id"], "ParkSizes": "s5x3"}],
        "PortWayOut": way_out["id"], "PortExit": exit_point["id"],
        "FullPositions": [spot["id"] for spot in spots], "BuyShipButton": buy["id"],
    }
    for field, path in FERRY_TEMPLATES.items():
        if os.path.exists(os.path.join(HERE, "..", path)):
            fields[field] = path
    origin = [x, BANK_LEVEL, round(volume_center, 3)]
    children = [big, small, *spots, way_out, exit_point, buy, *pier(ids, side, x)]
    return {"controller": controller_id, "object": {
        "id": object_id, "name": name, "layer": PORT_LAYER,
        "active": name in STARTING_PORTS,
        "transform": {"position": origin},
        "components": [
            {"type": "BoxCollider", "id": ids.take(), "fields": {
                "isTrigger": True, "size": list(PORT_VOLUME)}},
            {"type": "PortController", "id": controller_id, "fields": fields},
        ],
        "children": [relative_to(origin, child) for child in children],
    }}


def relative_to(origin, child):
    """A child laid out in world coordinates, placed under a parent at `origin`."""
    position = child["transform"]["position"]
    child["transform"]["position"] = [round(p - o, 3) for p, o in zip(position, origin)]
    return child


def pier(ids, side, x):
    """The port's pier along the quay and its mooring posts: looks only, nothing collides."""
    z = round(water_z(side, PIER[2] / 2), 3)
    top = BANK_LEVEL - 0.05
    parts = [("Pier", [x, top - PIER[1] / 2, z], list(PIER), "Cube", "Pier")]
    parts += [(f"Bollard {i + 1}", [x + dx, top + 0.2, z], [0.35, 0.2, 0.35], "Cylinder", "Bollard")
              for i, dx in enumerate(BOLLARDS)]
    return [{"id": ids.take(), "name": name,
             "transform": {"position": position, "scale": scale},
             "components": [
                 {"type": "MeshFilter", "id": ids.take(), "fields": {"mesh": f"meshes/{mesh}.mesh.json"}},
                 {"type": "MeshRenderer", "id": ids.take(),
                  "fields": {"materials": [f"materials/ports/{material}.material.json"]}}]}
            for name, position, scale, mesh, material in parts]


def port_button(ids, index, name, side, x, built, line_ids):
    """The map's button of a port to buy: opens the port's purchase panel; once the port is
    bought it opens the port and its line."""
    port_object = next(entry["object"]["id"] for entry in built if entry["object"]["name"] == name)
    button_id = ids.take()
    button = world_button(ids, f"Open {name}", "Open port", "#FF7800",
                          [x, 0.6, line_z(side, BUTTON_FROM_QUAY)],
                          [{"target": button_id, "method": "OpenPort", "argument": index}],
                          extra=[{"type": "PortButton", "id": button_id, "fields": {
                              "PortIndex": index,
                              "portsToUnlock": [port_object, line_ids[f"Line {name}"]]}}])
    return button


def map_pose(pitch, distance, target=MAP_CENTRE, from_top=False):
    """A camera's position and rotation looking down at `pitch` degrees onto `target`, from
    the bottom of the map, or from its top looking back."""
    offset = follow_offset(pitch, distance, from_top)
    position = [round(t + o, 3) for t, o in zip(target, offset)]
    return {"position": position, "rotation": [pitch, 180 if from_top else 0, 0]}


def follow_offset(pitch, distance, from_top=False):
    """Where a camera stands from the point it looks at: back along its view."""
    radians = math.radians(pitch)
    back = 1.0 if from_top else -1.0
    return [0, round(distance * math.sin(radians), 3), round(back * distance * math.cos(radians), 3)]


def lens(size):
    """An orthographic lens of this half-height that keeps at least the width it shows in the
    540x960 portrait window, so narrower windows see more above and below, never less across."""
    return {"orthographic": True, "orthographicSize": size, "fieldOfView": 40,
            "minimumWidth": round(size * 2 * 540 / 960, 3)}


def ferries_and_cameras():
    """The ferries' route surface and the cameras (ids 10 and from 3000): the main camera,
    posed by the camera brain, and the level's rig of virtual cameras by index."""
    ids = Ids(3000)
    rig_id, top_id, bottom_id = ids.take(), ids.take(), ids.take()
    cameras = []
    for index, (name, fields) in enumerate(VCAMS):
        camera = {"lens": lens(fields["size"])}
        from_top = fields.get("from_top", False)
        if "follow" in fields:
            camera.update({"followOffset": follow_offset(CLOSE_UP_PITCH, CLOSE_UP_DISTANCE, from_top),
                           "followDamping": fields["follow"]})
        pose = map_pose(fields.get("pitch", CLOSE_UP_PITCH), fields.get("distance", CLOSE_UP_DISTANCE),
                        from_top=from_top)
        object_id, camera_id = ids.take(), ids.take()
        cameras.append((camera_id, {
            "id": object_id, "name": f"Vcam {index} {name}",
            # The load view shows from the first frame; the rig switches the others on.
            "active": index == LOAD_VIEW,
            "transform": pose,
            "components": [{"type": "VirtualCamera", "id": camera_id, "fields": camera}],
        }))
    water_id = ids.take()
    return [
        {
            "id": 10,
            "name": "Main Camera",
            "tag": "MainCamera",
            "transform": map_pose(MAP_CAMERA_PITCH, MAP_CAMERA_DISTANCE),
            "components": [
                {
                    "type": "Camera",
                    "fields": {
                        "clearFlags": "SolidColor",
                        "backgroundColor": "#9ED8F0",
                        "orthographic": True,
                        "orthographicSize": MAP_LENS,
                        "nearClipPlane": 0.3,
                        "farClipPlane": 200,
                    },
                },
                {"type": "CameraBrain", "fields": {
                    "defaultBlend": {"style": "EaseInOut", "time": CAMERA_BLEND}, "ignoreTimeScale": True}},
            ],
        },
        {
            "id": rig_id,
            "name": "Cameras",
            "components": [{"type": "CameraSystem", "id": ids.take(), "fields": {
                "priorityLevel": 0,
                "Vcams": [camera_id for camera_id, _ in cameras],
                "TopPos": top_id, "BottomPos": bottom_id}}],
            "children": [record for _, record in cameras] + [
                {"id": top_id, "name": "TopPos", "transform": {"position": [0, BANK_LEVEL, quay_z("UpSide")]}},
                {"id": bottom_id, "name": "BottomPos",
                 "transform": {"position": [0, BANK_LEVEL, quay_z("DownSide")]}},
            ],
        },
        {
            # Ferry routes are drawn on this surface; the banks are not part of it.
            "id": water_id,
            "name": "Water Surface",
            "layer": WATER_LAYER,
            "transform": {"position": [0, WATER_LEVEL - 0.5, 0],
                          "scale": [ROUTE_SURFACE_WIDTH, 1, 2 * WATER_HALF_DEPTH]},
            "components": [{"type": "BoxCollider"}],
        },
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


def background():
    """The background gradient, cycled through the palette (ids from 5000)."""
    ids = Ids(5000)
    return [{
        "id": ids.take(), "name": "Background",
        "components": [
            {"type": "MeshFilter", "id": ids.take(), "fields": {"mesh": "meshes/Quad.mesh.json"}},
            {"type": "MeshRenderer", "id": ids.take(),
             "fields": {"materials": ["materials/Background.material.json"]}},
            {"type": "ColorController", "id": ids.take(), "fields": {
                "colorPalette": "data/ColorPalette.asset.json",
                "backgroundMat": "materials/Background.material.json",
                "delta": 0.01, "bgTransitionSpeed": 0.25}},
        ],
    }]


def level():
    return {
        "id": 1,
        "name": "Level1",
        "components": [{"type": "LevelPrefab", "id": 2, "fields": {"priorityLevel": 0}}],
        "children": ferries_and_cameras() + scenery() + background() + lines() + route_marks()
        + ports(),
    }


def main():
    write_json(LEVEL, level())


if __name__ == "__main__":
    main()
