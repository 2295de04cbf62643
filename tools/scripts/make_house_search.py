#!/usr/bin/env python3
"""Writes tests/scripts/house_search.txt: five finds in a row in the house, played as a child would.

The game is deterministic for a seed on fixed frames, so the script is grown one find at a time:
each round plays the script so far, reads the current item, its place and its asker from the
models the game dumps, and appends the taps of the next find (zoom to the asker's room, tap the
asker, zoom to the place's room, open the closet, tap the place).

Usage: tools/scripts/make_house_search.py BUILD/app/rescue-hospital [--after-find LINE ...]
Rerun it when the house's layout, the random draws or the seed of the test change. Each
--after-find LINE is a script line played after every find, before the models are read (to
close what a find opens, say "tap SomeCloseButton" and "wait 1")."""

import json
import os
import subprocess
import sys
import tempfile

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "tests", "scripts", "house_search.txt")
SEED = 5
FINDS = 5
# A zoomed room fills the 1280 x 720 screen: 10.8 world units high.
PIXELS_PER_UNIT = 720 / 10.8
ITEM_SIDE = {"Small": 0.9, "Medium": 1.3, "Large": 1.9}

HEAD = """# Five finds in a row in the house, as a child plays them: the asker of the item's room waves
# with its picture, is tapped and asks, the child goes to the room where the item lies, opens the
# closet around it if there is one and taps it. Written by tools/scripts/make_house_search.py
# for --seed {seed}; tests/app/HouseSearchTest.cpp runs it and checks the models and preferences.
wait 0.3
tap SkipButton
wait 1.5
tap PlayButton
wait 2.5
expect-scene 05_House
dump-models search_models_0.json
"""


def play(game, script, workdir):
    path = os.path.join(workdir, "s.txt")
    with open(path, "w") as f:
        f.write(script)
    run = subprocess.run([game, "--headless", "--seed", str(SEED), "--prefs-dir", "prefs", "--script", path],
                         cwd=workdir, capture_output=True, text=True)
    if run.returncode != 0:
        sys.exit(run.stdout + run.stderr)


def models(workdir, n):
    with open(os.path.join(workdir, f"search_models_{n}.json")) as f:
        return json.load(f)


def layout_place(name):
    """The place's room-local position and size from the layout file."""
    with open(os.path.join(ROOT, "data", "scenes", "05_House_HiddenObjects.json")) as f:
        layout = json.load(f)
    for room in layout["rooms"]:
        for i, place in enumerate(room["places"], 1):
            if f"Place_{room['id']}_{i}" == name:
                return place
    raise KeyError(name)


def main(game, after_find):
    game = os.path.abspath(game)
    with tempfile.TemporaryDirectory() as work:
        os.makedirs(os.path.join(work, "prefs"))
        user = {"formatVersion": 1, "language": "en", "progressMarker": ["prhmvst", "tuth0f"]}
        with open(os.path.join(work, "prefs", "preferences.json"), "w") as f:
            json.dump({"BRX_user_state": json.dumps(user)}, f)
        script = HEAD.format(seed=SEED)
        zoomed = False
        for n in range(1, FINDS + 1):
            play(game, script, work)
            ho = models(work, n - 1)["HiddenObjects"]
            item, place, asker = ho["currentItem"], ho["currentPlace"], ho["currentAsker"]["name"]
            steps = [f"# find {n}: {asker} asks for the {item['id']}; it lies in {place['name']}" +
                     (f" inside {place['closet']}" if place["closet"] else "")]
            if zoomed:
                steps += ["tap ZoomOutButton", "wait 1.3"]
            if n == 1:
                # Before the asking the place takes no tap: tap where it lies (its tap area is hidden).
                steps += [f"tap RoomTouch_{place['roomId']}", "wait 1.3"]
                if place["closet"]:
                    steps += [f"tap {place['closet']}", "wait 0.4"]
                spot = layout_place(place["name"])
                x, y = spot["position"]
                side = ITEM_SIDE[spot["size"]]
                px = round(640 + x * PIXELS_PER_UNIT)
                py = round(360 - (y + side / 2) * PIXELS_PER_UNIT)
                steps += [f"tap-at {px} {py}", "wait 0.3", "dump-models search_models_early.json",
                          "tap ZoomOutButton", "wait 1.3"]
            steps += [f"tap RoomTouch_{item['roomId']}", "wait 1.3", f"tap {asker}", "wait 0.5",
                      "expect-log [HouseMediator::OnSearchStarted] Search started"]
            if n == 1:
                steps += ["screenshot search_asking.png", "wait 14.2", "dump-tree search_tree_hint_pending.txt",
                          "wait 1", "dump-tree search_tree_hint_shown.txt"]
            else:
                steps += ["wait 4"]
            if place["roomId"] != item["roomId"]:
                steps += ["tap ZoomOutButton", "wait 1.3", f"tap RoomTouch_{place['roomId']}", "wait 1.3"]
            if place["closet"] and not (n == 1 and place["closet"]):
                steps += [f"tap {place['closet']}", "wait 0.4"]
            steps += [f"tap {place['touch']}", "wait 0.8",
                      f"expect-log [HouseMediator::CurrentItemFound] Item found id={item['id']}"]
            steps += after_find
            steps += [f"dump-models search_models_{n}.json"]
            zoomed = True
            script += "\n".join(steps) + "\n"
        script += "dump-prefs search_prefs.json\ndump-tree search_tree_end.txt\n"
        play(game, script, work)
    with open(OUT, "w") as f:
        f.write(script)
    print(os.path.relpath(OUT, ROOT))


if __name__ == "__main__":
    args = sys.argv[1:]
    if not args or args[0].startswith("-"):
        sys.exit(__doc__)
    extra = []
    rest = args[1:]
    while rest:
        if rest[0] != "--after-find" or len(rest) < 2:
            sys.exit(__doc__)
        extra.append(rest[1])
        rest = rest[2:]
    main(args[0], extra)
