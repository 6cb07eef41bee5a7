#!/usr/bin/env python3
"""Plays a replay of the road of two cars through the game, headless, from a fresh data
folder, and checks from the state dump that both cars were delivered at the far port.

    check_road.py FERRYPORT CONTENT_DIR REPLAY
"""
import json
import os
import subprocess
import sys
import tempfile

# What two cars carried across from "Port 1" to "Port 2" leave behind.
CARS = 2
COINS_PER_CAR = 10
FAR_PORT = "Port 2"
MAP_VIEW = 1
# A small ferry's deck reaches this far from its centre (5 x 3 cells of one unit).
DECK_HALF = (2.6, 1.6)


def play(program, content, replay, folder):
    dump = os.path.join(folder, "dump.json")
    run = subprocess.run(
        [program, "--headless", "--seed", "1", "--data-dir", os.path.join(folder, "data"),
         "--content-dir", content, "--replay", replay, "--dump", dump],
        stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
        env=dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy"), check=False)
    if run.returncode != 0:
        raise SystemExit(f"ferryport exited with {run.returncode}:\n{run.stdout[-3000:]}")
    with open(dump, encoding="utf-8") as source:
        return json.load(source)


def problems(state):
    """Every way the dumped state falls short of the two cars' delivery."""
    found = []

    def expect(what, got, wanted):
        if got != wanted:
            found.append(f"{what}: {got!r}, wanted {wanted!r}")

    prefs = state["prefs"]
    expect('saved "Delivery"', prefs.get("Delivery"), CARS)
    expect('saved "FerryDelever"', prefs.get("FerryDelever"), 1)
    expect('saved "Currency0"', prefs.get("Currency0"), CARS * COINS_PER_CAR)
    expect("balance of the coins", state["currencies"][:1], [CARS * COINS_PER_CAR])
    expect("live camera", state["camera"], MAP_VIEW)
    ships = [o for o in state["objects"] if o["tag"] == "Ship"]
    expect("ferries", len(ships), 1)
    for ship in ships:
        expect("the ferry's port", ship.get("port"), FAR_PORT)
        expect("the ferry's side", ship.get("side"), "UpSide")
        sx, _, sz = ship["position"]
        aboard = [o["name"] for o in state["objects"] if o["tag"] == "Car" and o["active"] and
                  abs(o["position"][0] - sx) < DECK_HALF[0] and
                  abs(o["position"][2] - sz) < DECK_HALF[1]]
        expect("cars left on the deck", aboard, [])
    return found


def main():
    if len(sys.argv) != 4:
        raise SystemExit(__doc__)
    program, content, replay = sys.argv[1:]
    with tempfile.TemporaryDirectory(prefix="ferryport-road-") as folder:
        state = play(program, content, replay, folder)
    found = problems(state)
    for problem in found:
        print("FAIL", problem)
    if found:
        raise SystemExit(1)
    print(f"delivered {CARS} cars in {state['frames']} frames")


if __name__ == "__main__":
    main()
