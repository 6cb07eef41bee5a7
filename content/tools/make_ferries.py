#!/usr/bin/env python3
"""Writes the two ferries: templates, ferry data, the ferry route line and their materials.

Both ferries are built the same way, so the two stay consistent:
  - the root is tagged "Ship" on the ferry layer and faces +z (a docked ferry lies at rotation
    zero, its -z end toward the bottom bank and its +z end toward the top bank); it rides at
    the height of the route's displayed points, so its deck surface lies RIDE_HEIGHT above
    it, level with the banks;
  - two boxes on the root: a solid one around the hull and the deck cells, which takes the
    presses on the ferry (a car standing on the deck stands taller, so presses on it reach
    the car), and the deck trigger above the deck, which notices the cars that drive on (and overlaps no
    cell: moving decks stay cheap);
  - the deck: one cell from the deck-cell template per unit, (cells across x, cells along z),
    listed by the deck's GridHolder; the cells are the root's own children, one level
    shallower to place when the ferry moves;
  - a gate at each end of the deck, lying flat as a ramp when open and standing up when
    closed (Gate at the -z end turns to +90 about x, Gate2 at the +z end to -90);
  - the pop-up: a world-space panel over the deck with the zoom control (it zooms the
    camera onto the ferry), shown while the ferry lies at a port on the map; the loaded-ferry
    arrow that points across the water; the wake at the stern (played by the route); the
    emoji point; and, on the small ferry, the two upgrade buttons on world-space panels (one
    placed for each bank, on the ferry's water side), which open the upgrade panel.
"""
import math
import os

import content_files

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.join(HERE, "..")

# Physics layers (engine/physics/LayerMask.cpp).
WATER_LAYER = 4
SHIP_LAYER = 9
ROUTE_MASK = (1 << WATER_LAYER) | (1 << SHIP_LAYER)  # route points on water, refused on ferries

RIDE_HEIGHT = 0.5  # the ferry's root lies this far below its deck surface (the route's height)
CELL = 1.0  # deck cells are one unit apart
HULL_MARGIN = 0.3  # hull beyond the outermost cells, on every side
HULL_DEPTH = 1.1  # from the deck surface down to the keel
PRESS_ABOVE_DECK = 0.1  # the press box reaches this far above the deck surface
# The deck trigger spans from just above the cells (so it overlaps no cell and not the
# press box, only what stands on the deck) up to this height above the deck surface.
TRIGGER_BOTTOM = 0.15
TRIGGER_TOP = 1.5
GATE_LENGTH = 0.8  # a gate lying flat reaches this far beyond the hull

# The two ferries: deck (cells across x, cells along z), data and looks.
FERRIES = {
    "SmallFerry": {"deck": (5, 3), "size": "s5x3", "speed": 6.0, "turn": 4.0, "hull": "#1F6FA0"},
    "BigFerry": {"deck": (9, 5), "size": "s9x5", "speed": 5.0, "turn": 3.0, "hull": "#24507F"},
}

MATERIALS = {
    "Hull": None,  # per ferry, below
    "Stripe": ("Standard", "#F4F1EA"),
    "Gate": ("Standard", "#5B6770"),
    "Indicator": ("Unlit/Color", "#2ECC71"),
    "Wake": ("Unlit/Color", "#FFFFFF"),
    "Route": ("Unlit/Color", "#FFFFFF"),
}


# The controls on the ferries' world-space panels, as canvas units (0.01 world units each).
CONTROL_SIZE = 260  # the zoom control over the deck: 2.6 units, leaving the deck's ends to drag
UPGRADE_SIZE = 160  # the upgrade button on the water side
PANEL_SCALE = 0.01
MAP_PITCH = 70.0  # the panels face the map camera, which looks down at this angle

SPRITE_SIZE = 128
ORANGE = (0xFF, 0xA8, 0x00)
PURPLE = (0x7B, 0x61, 0xFF)
WHITE = (0xFF, 0xFF, 0xFF)


def coverage(distance):
    """How much of a pixel a shape covers, from its signed distance: one pixel of blur."""
    return max(0.0, min(1.0, 0.5 - distance))


def segment_distance(x, y, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(x - ax - t * dx, y - ay - t * dy)


def sprite(name, disc, marks):
    """A round button: a disc of colour `disc` with white marks, each (distance function)."""
    half = SPRITE_SIZE / 2

    def pixel(x, y):
        px, py = x + 0.5, y + 0.5
        alpha = coverage(math.hypot(px - half, py - half) - (half - 2))
        mark = max((coverage(mark(px, py)) for mark in marks), default=0.0)
        colour = [round(d + (w - d) * mark) for d, w in zip(disc, WHITE)]
        return (*colour, round(255 * alpha))

    content_files.write_png(os.path.join(CONTENT, f"sprites/ferries/{name}.png"), SPRITE_SIZE, SPRITE_SIZE,
                            pixel)


def write_sprites():
    # Zoom onto the ferry: a magnifier with a plus.
    lens = (54, 54, 26)
    sprite("Zoom", ORANGE, [
        lambda x, y: abs(math.hypot(x - lens[0], y - lens[1]) - lens[2]) - 6,
        lambda x, y: segment_distance(x, y, 74, 74, 98, 98) - 8,
        lambda x, y: segment_distance(x, y, 40, 54, 68, 54) - 5,
        lambda x, y: segment_distance(x, y, 54, 40, 54, 68) - 5,
    ])
    # Upgrade the ferry: an arrow up (rows run from the top).
    sprite("Upgrade", PURPLE, [
        lambda x, y: segment_distance(x, y, 64, 100, 64, 36) - 9,
        lambda x, y: segment_distance(x, y, 64, 30, 36, 58) - 9,
        lambda x, y: segment_distance(x, y, 64, 30, 92, 58) - 9,
    ])


def material_path(name):
    return f"materials/ferries/{name}.material.json"


def write_materials():
    for name, look in MATERIALS.items():
        if look is None:
            continue
        shader, colour = look
        content_files.write_json(os.path.join(CONTENT, material_path(name)),
                                 {"shader": shader, "colors": {"_Color": colour}})
    for name, ferry in FERRIES.items():
        content_files.write_json(os.path.join(CONTENT, material_path(name + "Hull")),
                                 {"shader": "Standard", "colors": {"_Color": ferry["hull"]}})


class Ids:
    """Local ids inside one template; 1 is the root's."""

    def __init__(self):
        self.next = 2

    def take(self):
        self.next += 1
        return self.next - 1


def box(ids, name, mesh, material, position, scale, rotation=None):
    transform = {"position": list(position), "scale": list(scale)}
    if rotation:
        transform["rotation"] = list(rotation)
    return {
        "id": ids.take(),
        "name": name,
        "transform": transform,
        "components": [
            {"type": "MeshFilter", "id": ids.take(), "fields": {"mesh": f"meshes/{mesh}.mesh.json"}},
            {"type": "MeshRenderer", "id": ids.take(), "fields": {"materials": [material_path(material)]}},
        ],
    }


def deck_extent(deck):
    """Half the deck's size in x and z, from the outer edges of its cells."""
    return deck[0] * CELL / 2, deck[1] * CELL / 2


def cells(ids, deck):
    """The deck's cells, (cells across x, cells along z), centred on the ferry."""
    across, along = deck
    placed = []
    for row in range(along):
        for column in range(across):
            x = (column - (across - 1) / 2) * CELL
            z = ((along - 1) / 2 - row) * CELL
            placed.append({
                "template": "templates/decks/DeckCell.template.json",
                "id": ids.take(),
                "name": f"Cell {row}-{column}",
                "transform": {"position": [x, RIDE_HEIGHT, z], "scale": [0.92, 0.05, 0.92]},
            })
    return placed


def gate(ids, name, z, direction, width):
    """A gate hinged at the hull's end; its panel reaches `direction` (+1 or -1) along z when
    open. It starts closed, standing up: a ferry opens its gates when it docks."""
    pivot = ids.take()
    panel = box(ids, "Panel", "Cube", "Gate", (0, 0, direction * GATE_LENGTH / 2),
                (width, 0.06, GATE_LENGTH))
    return pivot, {
        "id": pivot,
        "name": name,
        "transform": {"position": [0, RIDE_HEIGHT, z], "rotation": [-direction * 90, 0, 0]},
        "children": [panel],
    }


def panel(ids, name, position, size, sprite_name, target, method, active):
    """A world-space panel facing the map camera, holding one round button that calls
    `method` on component `target` of the ferry; the button's object is named `name`."""
    button = {
        "id": ids.take(), "name": name,
        "components": [
            {"type": "RectTransform", "id": ids.take(), "fields": {
                "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [size, size]}},
            {"type": "Image", "id": ids.take(), "fields": {"sprite": f"sprites/ferries/{sprite_name}.png"}},
        ],
    }
    image_id = button["components"][1]["id"]
    button["components"].append({"type": "Button", "id": ids.take(), "fields": {
        "targetGraphic": image_id, "onClick": [{"target": target, "method": method}]}})
    return {
        "id": ids.take(), "name": name + " Panel", "active": active,
        "transform": {"position": list(position), "rotation": [MAP_PITCH, 0, 0],
                      "scale": [PANEL_SCALE, PANEL_SCALE, PANEL_SCALE]},
        "components": [
            {"type": "RectTransform", "id": ids.take(), "fields": {"sizeDelta": [size, size]}},
            {"type": "Canvas", "id": ids.take(), "fields": {"renderMode": "WorldSpace"}},
        ],
        "children": [button],
    }


def ferry(name, spec):
    ids = Ids()
    deck = spec["deck"]
    half_x, half_z = deck_extent(deck)
    hull_x, hull_z = 2 * (half_x + HULL_MARGIN), 2 * (half_z + HULL_MARGIN)
    root_ids = {key: ids.take() for key in (
        "press", "deck", "controller", "follower", "focus", "emoji", "holder")}

    hull = box(ids, "Hull", "Cube", name + "Hull",
               (0, RIDE_HEIGHT - HULL_DEPTH / 2 - 0.02, 0), (hull_x, HULL_DEPTH, hull_z))
    # A light rim round the deck, so the ferry reads as a boat against the water.
    stripes = [box(ids, f"Rim {side}", "Cube", "Stripe",
                   (side * (hull_x / 2 - HULL_MARGIN / 2), RIDE_HEIGHT - 0.01, 0),
                   (HULL_MARGIN, 0.04, hull_z))
               for side in (-1, 1)]
    deck_cells = cells(ids, deck)
    gate_id, gate_back = gate(ids, "Gate", -hull_z / 2, -1, deck[0] * CELL * 0.8)
    gate2_id, gate_front = gate(ids, "Gate2", hull_z / 2, 1, deck[0] * CELL * 0.8)

    # The pop-up is the zoom control: shown while the ferry lies at a port on the map.
    popup = panel(ids, "Zoom", (0, RIDE_HEIGHT + 1.0, 0), CONTROL_SIZE, "Zoom", root_ids["focus"],
                  "TriggerCam", False)
    popup_id = popup["id"]
    indicator_id, indicator_control = ids.take(), ids.take()
    indicator = {
        "id": indicator_id, "name": "Indicator", "active": False,
        "transform": {"position": [0, RIDE_HEIGHT + 1.6, 0]},
        "components": [{"type": "Indicatorcontroller", "id": indicator_control,
                        "fields": {"shipController": root_ids["controller"]}}],
        # The cone points up; turned to point along the indicator's forward axis.
        "children": [box(ids, "Arrow", "Cone", "Indicator", (0, 0, 0), (0.7, 1.2, 0.7), (90, 0, 0))],
    }
    wake_id = ids.take()
    wake = {
        "id": wake_id, "name": "Bubbles",
        "transform": {"position": [0, RIDE_HEIGHT - 0.45, -hull_z / 2], "rotation": [0, 180, 0]},
        "components": [{"type": "ParticleSystem", "id": ids.take(), "fields": {
            "playOnAwake": False, "loop": True, "duration": 1, "startLifetime": 1.2,
            "startSpeed": 1.5, "startSize": 0.35, "endSize": 0.9, "rateOverTime": 24,
            "coneAngle": 35, "maxParticles": 60, "startColor": "#FFFFFFD0", "endColor": "#FFFFFF00",
            "material": material_path("Wake")}}],
    }
    emoji_id = ids.take()
    emoji = {"id": emoji_id, "name": "EmojiPos", "transform": {"position": [0, RIDE_HEIGHT + 2.5, 0]}}

    small = spec["size"] == "s5x3"
    # The buttons sit on the water side: +z for a ferry of the bottom bank, -z for the top bank.
    upgrades = {}
    if small:
        for key, z in (("UpgradeDownSide", hull_z / 2 + 1.2), ("Upgrade", -hull_z / 2 - 1.2)):
            upgrades[key] = panel(ids, key, (0, RIDE_HEIGHT + 0.5, z), UPGRADE_SIZE, "Upgrade",
                                  root_ids["controller"], "OpenPanel", False)

    controller = {
        "shipData": f"data/ferries/{name}.asset.json",
        "ShipStates": "CanMove",
        "PopUp": popup_id,
        "Indicator": indicator_id,
        "ShipSize": spec["size"],
        "Gate": gate_id,
        "Gate2": gate2_id,
        "cd": 15,
    }
    for key, button in upgrades.items():
        controller[key] = button["id"]

    return {
        "id": 1,
        "name": name,
        "tag": "Ship",
        "layer": SHIP_LAYER,
        "components": [
            {"type": "BoxCollider", "id": root_ids["press"], "fields": {
                "center": [0, RIDE_HEIGHT + PRESS_ABOVE_DECK - (HULL_DEPTH + PRESS_ABOVE_DECK) / 2, 0],
                "size": [hull_x, HULL_DEPTH + PRESS_ABOVE_DECK, hull_z]}},
            {"type": "BoxCollider", "id": root_ids["deck"], "fields": {
                "isTrigger": True,
                "center": [0, RIDE_HEIGHT + (TRIGGER_BOTTOM + TRIGGER_TOP) / 2, 0],
                "size": [2 * half_x, TRIGGER_TOP - TRIGGER_BOTTOM, 2 * half_z]}},
            {"type": "ShipController", "id": root_ids["controller"], "fields": controller},
            {"type": "ShipFollower", "id": root_ids["follower"], "fields": {
                "shipData": f"data/ferries/{name}.asset.json", "Ship": root_ids["controller"],
                "Bubbles": wake_id, "carState": "CanMove"}},
            {"type": "ShipFocus", "id": root_ids["focus"], "fields": {
                "camindexBottom": CLOSE_UPS[name]["DownSide"], "camindexTop": CLOSE_UPS[name]["UpSide"]}},
            {"type": "EmojiController", "id": root_ids["emoji"], "fields": {"emojiPos": emoji_id}},
            {"type": "GridHolder", "id": root_ids["holder"],
             "fields": {"gridHolder": [cell["id"] for cell in deck_cells]}},
        ],
        "children": [hull] + stripes + deck_cells + [
            gate_back, gate_front, popup, indicator, wake, emoji,
        ] + list(upgrades.values()),
    }


# The close-up cameras of the level's camera rig (make_level.py): by ferry and bank.
CLOSE_UPS = {
    "SmallFerry": {"DownSide": 3, "UpSide": 6},
    "BigFerry": {"DownSide": 7, "UpSide": 8},
}


def route_line():
    return {
        "id": 1,
        "name": "FerryRoute",
        "components": [
            {"type": "LineRenderer", "id": 2, "enabled": False, "fields": {
                "startWidth": 0.45, "endWidth": 0.45, "startColor": "#FFFFFFE0", "endColor": "#FFFFFF90",
                "material": material_path("Route")}},
            {"type": "ShipDrawer", "id": 3, "fields": {"layerMask": ROUTE_MASK, "distanceThreshold": 0.8}},
        ],
    }


def ship_data(name, spec):
    return {
        "type": "ShipData",
        "fields": {
            "lrprefab": "templates/ferries/FerryRoute.template.json",
            "moveSpeed": spec["speed"],
            "turnSpeed": spec["turn"],
            "parkSizes": spec["size"],
        },
    }


def main():
    write_sprites()
    write_materials()
    content_files.write_json(os.path.join(CONTENT, "templates/ferries/FerryRoute.template.json"), route_line())
    for name, spec in FERRIES.items():
        content_files.write_json(os.path.join(CONTENT, f"templates/ferries/{name}.template.json"), ferry(name, spec))
        content_files.write_json(os.path.join(CONTENT, f"data/ferries/{name}.asset.json"), ship_data(name, spec))


if __name__ == "__main__":
    main()
