#!/usr/bin/env python3
"""Writes what the player buys and how deliveries unlock cars, and the background colours:

data/items/Ports.asset.json       the ports' price list: 200, 350, 500, 650, 800
data/items/Ferry.asset.json       the ferries' price list: 150 to 400; free to level up, so a
                                  ferry purchase charges its price once
data/items/Deliver.asset.json     deliveries needed per unlock (5, 7, ..., 13) and the price
                                  of each unlock (50, 100, ...)
data/ColorPalette.asset.json      the background gradient's palette
materials/Background.material.json the gradient the level's background draws
anim/DeliveryPunch.asset.json     the delivery icon's punch at each delivery (and its clip)
templates/ui/purchases/*.json     the HUD's purchase panels and delivery display

and wires them into templates/ui/HUD.template.json (the panels as its last children, the
display under the level label, the new-car panel closed by a tap). Running it again gives
the same files. Only the Python 3 standard library is needed:
    python3 content/tools/make_purchases.py
"""
import json
import os

CONTENT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
HUD = "templates/ui/HUD.template.json"

NAVY = "#1B2A4A"
ORANGE = "#FF7800"
GREEN = "#3CB371"
GREY = "#8A94A6"
DIM = "#0B1220A6"
PILL = "sprites/ui/Pill.png"
CARD = "sprites/ui/Card.png"
LINEAR = [[0, 0, 1, 1], [1, 1, 1, 1]]

# Purchasable ports (their number, as the map's buttons and the HUD's panels know them).
PURCHASABLE_PORTS = 4
# The big ferry's price.
BIG_FERRY_PRICE = 300
# HUD ids of what this script adds.
HUD_PORT_PANELS = [200, 201, 202, 203]
HUD_FERRY_PANEL = 204
HUD_UPGRADE_PANEL = 205
HUD_DELIVERIES = 206
HUD_NEW_CAR_BUTTON = 207
# The delivery display: right under the HUD's top row (settings, level, coins: 64 to 174
# canvas units from the top), so the HUD's rows end at a fifth of the window's height and the
# map below them is free (the level's HUD_BAND).
DISPLAY_TOP = 190
DISPLAY_SIZE = (760, 150)

# The background palette: (top, bottom, block) per entry, soft skies over the water.
PALETTE = [
    ("#8FD3F4", "#E0F4FF", "#5FB4E0"),
    ("#A1C4FD", "#C2E9FB", "#6E9BE8"),
    ("#84FAB0", "#D6F9F0", "#4FCB8A"),
    ("#FBC2EB", "#FCE6F4", "#E58DC9"),
    ("#FFD8A8", "#FFF3E0", "#F2A65A"),
]


def write_json(path, value):
    with open(os.path.join(CONTENT, path), "w", encoding="utf-8") as out:
        out.write(json.dumps(value, indent=2) + "\n")


# ---------------------------------------------------------------------------------------
# Data
# ---------------------------------------------------------------------------------------


def item(name, low, high, levels, price=0, growth=0):
    return {"type": "UpgradeItemData", "fields": {
        "name": name, "valueCurve": LINEAR, "minValue": low, "maxValue": high,
        "maxLevel": levels, "startPrice": price, "costPerUpdate": growth,
        "coefficient": 1 if growth else 0, "fixedNumber": 1}}


def palette():
    return {"type": "ColorPalette", "fields": {"colors": [
        {"TopColor": top, "BottomColor": bottom, "blockColor": block}
        for top, bottom, block in PALETTE]}}


def punch():
    clip = {"type": "AnimationClip", "fields": {"length": 0.3, "loop": False, "curves": [
        {"path": "", "type": "Transform", "property": f"localScale.{axis}",
         "curve": [[0, 1], [0.12, 1.3], [0.3, 1]]} for axis in "xy"]}}
    controller = {"type": "AnimatorController", "fields": {
        "parameters": [{"name": "Punch", "type": "Trigger"}],
        "layers": [{"name": "Base", "defaultState": "Idle", "states": [
            {"name": "Idle", "transitions": [
                {"destination": "Punch", "conditions": [{"mode": "If", "parameter": "Punch"}]}]},
            {"name": "Punch", "clip": "anim/DeliveryPunchClip.asset.json", "transitions": [
                {"destination": "Idle", "hasExitTime": True, "exitTime": 1}]}]}]}}
    return clip, controller


# ---------------------------------------------------------------------------------------
# UI pieces
# ---------------------------------------------------------------------------------------


class Ids:
    def __init__(self):
        self.next = 10

    def take(self):
        self.next += 1
        return self.next - 1


def rect(ids, anchor=(0.5, 0.5), size=(0, 0), pos=(0, 0), pivot=None, stretch=False):
    fields = {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]} if stretch else {
        "anchorMin": list(anchor), "anchorMax": list(anchor),
        "pivot": list(pivot or anchor), "sizeDelta": list(size), "anchoredPosition": list(pos)}
    return {"type": "RectTransform", "id": ids.take(), "fields": fields}


def label(ids, name, text, size, color, box, text_id=None, rich=False):
    fields = {"text": text, "fontSize": size, "color": color, "alignment": "MiddleCenter",
              "horizontalOverflow": "Overflow", "raycastTarget": False, "fontStyle": "Bold"}
    if rich:
        fields["supportRichText"] = True
    return {"id": ids.take(), "name": name, "components": [
        box, {"type": "Text", "id": text_id or ids.take(), "fields": fields}]}


def button(ids, name, text, color, box, calls, button_id=None):
    image_id = ids.take()
    return {"id": ids.take(), "name": name, "components": [
        box,
        {"type": "Image", "id": image_id, "fields": {"color": color, "sprite": PILL}},
        {"type": "Button", "id": button_id or ids.take(),
         "fields": {"targetGraphic": image_id, "onClick": calls}}],
        "children": [label(ids, "Label", text, 60, "#FFFFFF", rect(ids, stretch=True))]}


def purchase_panel(name, title, panel_type, fields, buy_method):
    """A dimmed screen with a card: the title, the price, a buy and a close button."""
    ids = Ids()
    root, panel, price, buy = 1, 2, ids.take(), ids.take()
    fields = dict(fields, priceText=price, buyButton=buy)
    card = {"id": ids.take(), "name": "Card", "components": [
        rect(ids, size=(820, 760), pos=(0, 40)),
        {"type": "Image", "id": ids.take(), "fields": {"color": "#FFFFFF", "sprite": CARD}}],
        "children": [
            label(ids, "Title", title, 56, NAVY, rect(ids, (0.5, 1), (760, 110), (0, -60))),
            label(ids, "Price", "0 $", 96, ORANGE, rect(ids, (0.5, 1), (760, 130), (0, -180)),
                  text_id=price),
            button(ids, "Buy", "Buy", GREEN, rect(ids, (0.5, 0), (520, 140), (0, 190)),
                   [{"target": panel, "method": buy_method}], button_id=buy),
            button(ids, "Close", "Not now", GREY, rect(ids, (0.5, 0), (520, 110), (0, 50)),
                   [{"target": root, "method": "SetActive", "argument": False}]),
        ]}
    return {"id": root, "name": name, "active": False, "components": [
        rect(ids, stretch=True),
        {"type": "Image", "id": ids.take(), "fields": {"color": DIM}},
        {"type": panel_type, "id": panel, "fields": fields}],
        "children": [card]}


def deliveries():
    """The delivery display under the HUD's top row: the newest car's icon, the line and the bar."""
    ids = Ids()
    controller, slider, animator, info, icon = 2, ids.take(), ids.take(), ids.take(), ids.take()
    fill = ids.take()
    fill_object = {"id": ids.take(), "name": "Fill", "components": [
        {"type": "RectTransform", "id": fill, "fields": {
            "anchorMin": [0, 0], "anchorMax": [0, 1], "sizeDelta": [0, 0]}},
        {"type": "Image", "id": ids.take(), "fields": {"color": ORANGE, "sprite": PILL,
                                                        "raycastTarget": False}}]}
    bar = {"id": ids.take(), "name": "Bar", "components": [
        rect(ids, (1, 0), (560, 40), (-30, 20), pivot=(1, 0)),
        {"type": "Image", "id": ids.take(), "fields": {"color": "#FFFFFF55", "sprite": PILL,
                                                        "raycastTarget": False}},
        {"type": "Slider", "id": slider, "fields": {
            "interactable": False, "minValue": 0, "maxValue": 5, "value": 0,
            "wholeNumbers": True, "fillRect": fill}}],
        "children": [fill_object]}
    icon_object = {"id": ids.take(), "name": "Icon", "components": [
        rect(ids, (0, 0.5), (80, 130), (50, 0), pivot=(0, 0.5)),
        {"type": "Image", "id": icon, "fields": {"sprite": "sprites/cars/Car.png",
                                                 "raycastTarget": False}},
        {"type": "Animator", "id": animator, "fields": {
            "controller": "anim/DeliveryPunch.asset.json"}}]}
    display = {"id": ids.take(), "name": "DeliveryDisplay", "components": [
        rect(ids, (0.5, 1), DISPLAY_SIZE, (0, -DISPLAY_TOP), pivot=(0.5, 1)),
        {"type": "Image", "id": ids.take(), "fields": {"color": "#1B2A4A99", "sprite": CARD,
                                                        "raycastTarget": False}}],
        "children": [
            icon_object,
            label(ids, "Info", "Deliver <color=#FF7800> 5</color> More Cars", 46, "#FFFFFF",
                  rect(ids, (1, 1), (560, 80), (-30, -12), pivot=(1, 1)), text_id=info,
                  rich=True),
            bar]}
    return {"id": 1, "name": "Deliveries", "components": [
        rect(ids, stretch=True),
        {"type": "DeliveryController", "id": controller, "fields": {
            "DeliveryData": "data/items/Deliver.asset.json", "deliverySlider": slider,
            "punchIcon": animator, "info": info, "queueScriptable": "data/QueueData.asset.json",
            "Icon": icon}}],
        "children": [display]}


# ---------------------------------------------------------------------------------------
# The HUD
# ---------------------------------------------------------------------------------------


def panel_paths():
    ports = [f"templates/ui/purchases/BuyPort{i}.template.json" for i in range(PURCHASABLE_PORTS)]
    return (ports, "templates/ui/purchases/BuyFerry.template.json",
            "templates/ui/purchases/UpgradeFerry.template.json",
            "templates/ui/purchases/Deliveries.template.json")


def wire_hud():
    path = os.path.join(CONTENT, HUD)
    with open(path, encoding="utf-8") as source:
        hud = json.load(source)
    ports, ferry, upgrade, shown = panel_paths()
    mine = set(HUD_PORT_PANELS + [HUD_FERRY_PANEL, HUD_UPGRADE_PANEL, HUD_DELIVERIES])
    children = [c for c in hud["children"] if c.get("id") not in mine]
    # The display goes behind everything; the panels in front of everything.
    children.insert(0, {"template": shown, "id": HUD_DELIVERIES, "children": []})
    children += [{"template": p, "id": i, "children": []} for p, i in zip(ports, HUD_PORT_PANELS)]
    children += [{"template": ferry, "id": HUD_FERRY_PANEL, "children": []},
                 {"template": upgrade, "id": HUD_UPGRADE_PANEL, "children": []}]
    hud["children"] = children
    for component in hud["components"]:
        if component["type"] == "GamePanel":
            component["fields"].update({"ShipBuyPanel": HUD_PORT_PANELS,
                                        "buyShipPanel": HUD_FERRY_PANEL,
                                        "upgradeShipPanel": HUD_UPGRADE_PANEL})
    for child in children:
        if child.get("name") == "NewCarPanel":
            close_new_car_panel(child)
    with open(path, "w", encoding="utf-8") as out:
        out.write(json.dumps(hud, indent=2))


def close_new_car_panel(panel):
    """Moves the new-car panel right below the delivery display; a tap on it closes it."""
    box, card = panel["components"][0], panel["components"][1]
    box["fields"]["anchoredPosition"] = [0, -(DISPLAY_TOP + DISPLAY_SIZE[1] + 16)]
    card["fields"]["raycastTarget"] = True
    panel["components"] = [c for c in panel["components"] if c.get("id") != HUD_NEW_CAR_BUTTON]
    panel["components"].append({"type": "Button", "id": HUD_NEW_CAR_BUTTON, "fields": {
        "targetGraphic": card["id"],
        "onClick": [{"target": panel["id"], "method": "SetActive", "argument": False}]}})


def main():
    os.makedirs(os.path.join(CONTENT, "data", "items"), exist_ok=True)
    os.makedirs(os.path.join(CONTENT, "templates", "ui", "purchases"), exist_ok=True)
    write_json("data/items/Ports.asset.json", item("Ports", 200, 800, 4))
    write_json("data/items/Ferry.asset.json", item("Ferry", 150, 400, 5))
    write_json("data/items/Deliver.asset.json", item("Deliver", 5, 13, 4, price=50, growth=50))
    write_json("data/ColorPalette.asset.json", palette())
    write_json("materials/Background.material.json", {
        "shader": "Gradient", "colors": {"_TopColor": PALETTE[0][0], "_BottomColor": PALETTE[0][1]}})
    clip, controller = punch()
    write_json("anim/DeliveryPunchClip.asset.json", clip)
    write_json("anim/DeliveryPunch.asset.json", controller)
    ports, ferry, upgrade, shown = panel_paths()
    for index, path in enumerate(ports):
        write_json(path, purchase_panel(f"BuyPort{index}", "Open a new port", "BuyPanel", {
            "Index": index, "portData": "data/items/Ports.asset.json"}, "Unlock"))
    write_json(ferry, purchase_panel("BuyFerry", "Buy a ferry", "BuyShipPanel", {
        "shipBuyData": "data/items/Ferry.asset.json"}, "BuyShip"))
    write_json(upgrade, purchase_panel("UpgradeFerry", "Upgrade to a big ferry",
                                       "UpgradeShipPanel", {"Price": BIG_FERRY_PRICE},
                                       "UpgradeShip"))
    write_json(shown, deliveries())
    wire_hud()


if __name__ == "__main__":
    main()
