#!/usr/bin/env python3
"""Builds a rig file (data/rigs/*.json) from a body-part description.

A character is laid out on one drawing sheet in SVG pixels (y down), like a cut-out puppet:
every part is an SVG picture placed with its top-left corner at `at`, turning about its joint
`pivot` (sheet pixels), hanging from a `parent` part (none: the rig's root at `origin`). Parts
are listed parents first; each becomes a bone and a slot of the same name, drawn in list order
or in the order of "drawOrder" (a list of every part name, back to front).

    {
      "name": "nurse",
      "pixelsPerUnit": 100,              // sheet pixels per world unit
      "origin": [150, 480],              // the rig's origin on the sheet (between the feet)
      "art": "art/nurse",                // folder of the SVG files, relative to this file
      "picturePrefix": "characters/nurse/", // how the pictures are named under data/art/
      "parts": [
        {"name": "body", "svg": "shirt.svg", "at": [85, 220], "pivot": [150, 370]},
        {"name": "head", "svg": "head.svg", "at": [80, 70], "pivot": [150, 215], "parent": "body"},
        {"name": "eyes", "svg": "eyes_open.svg", "attachment": "eyes_open", "at": [112, 130],
         "pivot": [150, 144], "parent": "head", "more": {"eyes_closed": "eyes_closed.svg"}},
        {"name": "hat", "attachment": "hat", "at": [95, 20], "pivot": [150, 70], "parent": "head"}
      ],
      "skins": {"jobNURSEx": {"hat": "hat_nurse.svg", "body": {"svg": "shirt_nurse.svg", "at": [85, 220]}}},
      "animations": {
        "wave": {"duration": 1.0, "keys": {
           "arm": {"rotate": [[0, 0], [0.5, 40], [1, 0]]},          // [time, degrees(, "stepped")]
           "body": {"translate": [[0, 0, 0], [0.5, 0, -10]],         // [time, dx, dy] sheet pixels
                    "scale": [[0, 1, 1], [0.5, 1.05, 0.95]]},        // [time, sx, sy]
           "eyes": {"attachment": [[0, "eyes_open"], [0.9, "eyes_closed"], [0.95, "eyes_open"]],
                    "color": [[0, "ffffffff"], [1, "ffffff80"]]}}}}
    }

A part without "svg" has no picture of its own (skins give it one). A skin entry names the
picture for a part's attachment (the part's "attachment", by default its name), at the part's
`at` unless it gives its own; a list of entries gives several attachments of the part
([{"svg": "eyes_open_lashes.svg", "attachment": "eyes_open"}, {"svg": ..., "attachment": "eyes_closed"}]). Sizes are read from the SVG files (width/height or viewBox).

Usage: rigbuild.py DESCRIPTION.json OUTPUT.json
"""

import json
import sys
import xml.etree.ElementTree as ET
from pathlib import Path


class RigBuildError(Exception):
    pass


def svg_size(path):
    try:
        root = ET.parse(path).getroot()
    except (OSError, ET.ParseError) as e:
        raise RigBuildError(f"cannot read SVG {path}: {e}")

    def length(v):
        if v is None:
            return None
        v = v.strip()
        for unit in ("px", "pt"):
            if v.endswith(unit):
                v = v[: -len(unit)]
        try:
            return float(v)
        except ValueError:
            return None

    w, h = length(root.get("width")), length(root.get("height"))
    if (w is None or h is None) and root.get("viewBox"):
        parts = root.get("viewBox").replace(",", " ").split()
        if len(parts) == 4:
            w, h = float(parts[2]), float(parts[3])
    if not w or not h:
        raise RigBuildError(f"SVG {path} has no size (width/height or viewBox)")
    return w, h


# Values of a key after its time, by timeline; one more element is the curve.
KEY_LENGTHS = {"rotate": 2, "translate": 3, "scale": 3, "attachment": 2, "color": 2}


def r4(v):
    return round(v, 4)


def build(desc, base):
    name = desc.get("name")
    if not name:
        raise RigBuildError('"name" is missing')
    ppu = float(desc.get("pixelsPerUnit", 100))
    origin = desc.get("origin", [0, 0])
    art = base / desc.get("art", ".")
    prefix = desc.get("picturePrefix", "")
    parts = desc.get("parts") or []
    if not parts:
        raise RigBuildError('"parts" must list at least one part')

    by_name = {}
    bones = [{"name": "root"}]
    slots = []
    default_skin = {}

    def units(dx, dy):
        return r4(dx / ppu), r4(-dy / ppu)

    def attachment(part, svg, at=None):
        w, h = svg_size(art / svg)
        ax, ay = at if at is not None else part["at"]
        cx, cy = ax + w / 2, ay + h / 2
        x, y = units(cx - part["pivot"][0], cy - part["pivot"][1])
        return {"picture": prefix + svg, "x": x, "y": y, "width": r4(w / ppu), "height": r4(h / ppu)}

    for part in parts:
        pname = part.get("name")
        if not pname or pname in by_name or pname == "root":
            raise RigBuildError(f"part name {pname!r} is missing, used twice or reserved")
        for key in ("at", "pivot"):
            if key not in part:
                raise RigBuildError(f"part {pname!r}: {key!r} is missing")
        parent = part.get("parent")
        if parent is not None and parent not in by_name:
            raise RigBuildError(f"part {pname!r}: parent {parent!r} must be listed before it")
        ref = by_name[parent]["pivot"] if parent else origin
        x, y = units(part["pivot"][0] - ref[0], part["pivot"][1] - ref[1])
        bone = {"name": pname, "parent": parent or "root", "x": x, "y": y}
        if part.get("rotation"):
            bone["rotation"] = part["rotation"]
        bones.append(bone)
        att_name = part.get("attachment", pname)
        slot = {"name": pname, "bone": pname}
        if part.get("svg"):
            slot["attachment"] = att_name
            default_skin.setdefault(pname, {})[att_name] = attachment(part, part["svg"])
        elif part.get("attachment"):
            slot["attachment"] = att_name  # shown when a skin gives it a picture
        for extra, svg in (part.get("more") or {}).items():
            default_skin.setdefault(pname, {})[extra] = attachment(part, svg)
        slots.append(slot)
        by_name[pname] = part

    order = desc.get("drawOrder")
    if order is not None:
        if sorted(order) != sorted(by_name):
            raise RigBuildError('"drawOrder" must name every part exactly once')
        slots.sort(key=lambda slot: order.index(slot["name"]))

    skins = {"default": default_skin}
    for skin_name, entries in (desc.get("skins") or {}).items():
        skin = {}
        for pname, entry in entries.items():
            if pname not in by_name:
                raise RigBuildError(f"skin {skin_name!r}: unknown part {pname!r}")
            part = by_name[pname]
            for one in entry if isinstance(entry, list) else [entry]:
                if isinstance(one, str):
                    one = {"svg": one}
                att_name = one.get("attachment", part.get("attachment", pname))
                skin.setdefault(pname, {})[att_name] = attachment(part, one["svg"], one.get("at"))
        skins[skin_name] = skin

    animations = {}
    for anim_name, anim in (desc.get("animations") or {}).items():
        bone_tl, slot_tl = {}, {}
        for pname, timelines in (anim.get("keys") or {}).items():
            if pname not in by_name:
                raise RigBuildError(f"animation {anim_name!r}: unknown part {pname!r}")
            for kind, keys in timelines.items():
                out = []
                if kind not in KEY_LENGTHS:
                    raise RigBuildError(f"animation {anim_name!r} part {pname!r}: unknown timeline {kind!r}")
                for k in keys:
                    v = list(k)
                    curve = v.pop() if len(v) > KEY_LENGTHS[kind] else None
                    if curve not in (None, "linear", "stepped") or len(v) != KEY_LENGTHS[kind]:
                        raise RigBuildError(f"animation {anim_name!r} part {pname!r}: bad {kind} key {k!r}")
                    if kind == "rotate":
                        key = {"time": v[0], "value": v[1]}
                    elif kind == "translate":
                        dx, dy = units(v[1], v[2])
                        key = {"time": v[0], "x": dx, "y": dy}
                    elif kind == "scale":
                        key = {"time": v[0], "x": v[1], "y": v[2]}
                    elif kind == "attachment":
                        key = {"time": v[0], "name": v[1]}
                    else:
                        key = {"time": v[0], "color": v[1]}
                    if curve == "stepped":
                        key["curve"] = "stepped"
                    out.append(key)
                (slot_tl if kind in ("attachment", "color") else bone_tl).setdefault(pname, {})[kind] = out
        entry = {}
        if "duration" in anim:
            entry["duration"] = anim["duration"]
        if bone_tl:
            entry["bones"] = bone_tl
        if slot_tl:
            entry["slots"] = slot_tl
        animations[anim_name] = entry

    return {"skeleton": {"name": name, "built": "tools/rigbuild.py"}, "bones": bones, "slots": slots,
            "skins": skins, "animations": animations}


def write_rigs(descs, root, program):
    """Builds every description into data/rigs/<name>.json under `root`, saying what it wrote;
    returns 1 after printing the first failure, else 0."""
    for desc in descs:
        try:
            rig = build(desc, root)
        except RigBuildError as e:
            print(f"{program}: {desc['name']}: {e}", file=sys.stderr)
            return 1
        out = Path(root) / "data" / "rigs" / f"{desc['name']}.json"
        out.write_text(json.dumps(rig, indent=1) + "\n")
        print(f"wrote {out.relative_to(root)}")
    return 0


def main(argv):
    if len(argv) != 3:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    src = Path(argv[1])
    try:
        desc = json.loads(src.read_text())
        rig = build(desc, src.parent)
    except (OSError, json.JSONDecodeError, RigBuildError, KeyError, IndexError, TypeError) as e:
        print(f"rigbuild: {src}: {e}", file=sys.stderr)
        return 1
    Path(argv[2]).write_text(json.dumps(rig, indent=1) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
