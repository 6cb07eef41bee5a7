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
  - the pop-up marker over the ferry, the loaded-ferry arrow that points across the water,
    the wake at the stern (played by the route), the emoji point, and, on the small ferry,
    the two upgrade buttons (one placed for each bank, on the ferry's water side).
"""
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
    "PopUp": ("Unlit/Color", "#FFB400"),
    "Indicator": ("Unlit/Color", "#2ECC71"),
    "Upgrade": ("Unlit/Color", "#7B61FF"),
    "Wake": ("Unlit/Color", "#FFFFFF"),
    "Route": ("Unlit/Color", "#FFFFFF"),
}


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


def upgrade_button(ids, name, z):
    """A marker on the ferry's water side that opens the upgrade panel."""
    button = box(ids, name, "Cylinder", "Upgrade", (0, RIDE_HEIGHT + 1.2, z), (0.9, 0.05, 0.9))
    button["active"] = False
    return button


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

    popup_id = ids.take()
    popup = {
        "id": popup_id, "name": "PopUp", "active": False,
        "transform": {"position": [0, RIDE_HEIGHT + 2.2, 0]},
        "children": [box(ids, "Marker", "Cone", "PopUp", (0, 0, 0), (0.9, 0.9, 0.9), (180, 0, 0))],
    }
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
        upgrades["UpgradeDownSide"] = upgrade_button(ids, "UpgradeDownSide", hull_z / 2 + 0.9)
        upgrades["Upgrade"] = upgrade_button(ids, "Upgrade", -hull_z / 2 - 0.9)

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
    write_materials()
    content_files.write_json(os.path.join(CONTENT, "templates/ferries/FerryRoute.template.json"), route_line())
    for name, spec in FERRIES.items():
        content_files.write_json(os.path.join(CONTENT, f"templates/ferries/{name}.template.json"), ferry(name, spec))
        content_files.write_json(os.path.join(CONTENT, f"data/ferries/{name}.asset.json"), ship_data(name, spec))


if __name__ == "__main__":
    main()
