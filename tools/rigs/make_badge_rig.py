#!/usr/bin/env python3
"""Writes the curtain badge rig data/rigs/badge.json: a round mint badge with a coral heart, a
white cross on the heart and four sparkles on the rim, from data/art/ui/badge_*.svg, built by
tools/rigbuild.py. Its animations fit the curtain's half-second fades:

  "in"   (0.5 s)  the ring pops, the heart springs up from small with an overshoot and a wobble,
                  the cross follows, the sparkles appear one after another with a spin
  "hold" (1.2 s)  looped: a gentle heartbeat (lub-dub, then a breath of rest), the ring breathes,
                  the sparkles turn a quarter turn per loop (they look alike at both ends) and
                  twinkle in turn
  "out"  (0.5 s)  the heart squashes, stretches and bursts as it fades, the ring wobbles, the
                  sparkles fly outwards spinning and fade

Each animation ends in the pose the next one starts from (in -> hold -> hold). Keys are linear,
so springy motion is written as several keys.

Usage: tools/rigs/make_badge_rig.py"""

import json
import math
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
ROOT = HERE.parent.parent
sys.path.insert(0, str(HERE.parent))
import rigbuild  # noqa: E402

# Sheet pixels (y down) of the 420 x 420 ring; the rig's origin is the badge's centre.
CENTRE = (210, 210)
# The sparkles: centre on the sheet and size (the picture is 80 x 80).
SPARKLES = {
    "sparkle_a": ((364, 66), 1.0),
    "sparkle_b": ((50, 292), 0.72),
    "sparkle_c": ((338, 366), 0.85),
    "sparkle_d": ((84, 84), 0.6),
}
TRANSPARENT, OPAQUE = "ffffff00", "ffffffff"


def r(v):
    return round(v, 3)


def scaled(keys, size=1.0):
    """Uniform or squash keys [time, sx, sy] times a part's own size."""
    return [[t, r(x * size), r(y * size)] for t, x, y in keys]


def grow(keys):
    """Uniform scale keys [time, s]."""
    return [[t, s, s] for t, s in keys]


def parts():
    out = [
        {"name": "ring", "svg": "badge_ring.svg", "at": [0, 0], "pivot": list(CENTRE)},
        # The heart's box centre sits a little below the ring's centre so the heart looks centred.
        {"name": "heart", "svg": "badge_heart.svg", "at": [60, 90], "pivot": [210, 220]},
        {"name": "cross", "svg": "badge_cross.svg", "at": [140, 136], "pivot": [210, 206], "parent": "heart"},
    ]
    for name, ((x, y), _) in SPARKLES.items():
        out.append({"name": name, "svg": "badge_sparkle.svg", "at": [x - 40, y - 40], "pivot": [x, y]})
    return out


def anim_in():
    keys = {
        "ring": {"scale": grow([[0, 0.7], [0.12, 1.06], [0.2, 0.98], [0.28, 1]])},
        "heart": {"scale": grow([[0, 0.15], [0.05, 0.2], [0.1, 0.55], [0.15, 0.95], [0.2, 1.18], [0.25, 1.2],
                                 [0.3, 1.07], [0.35, 0.95], [0.4, 0.97], [0.45, 1.02], [0.5, 1]]),
                  "rotate": [[0, -14], [0.2, 6], [0.32, -3], [0.42, 1], [0.5, 0]]},
        "cross": {"scale": grow([[0, 0], [0.14, 0], [0.26, 1.3], [0.35, 0.9], [0.43, 1.05], [0.5, 1]])},
    }
    for (name, (_, size)), start in zip(SPARKLES.items(), (0.16, 0.22, 0.28, 0.33)):
        keys[name] = {
            "scale": scaled(grow([[0, 0], [start, 0], [r(start + 0.08), 1.4], [r(start + 0.14), 1], [0.5, 1]]), size),
            "rotate": [[0, -90], [start, -90], [r(start + 0.14), 0]],
            "color": [[0, TRANSPARENT], [start, TRANSPARENT], [r(start + 0.06), OPAQUE]],
        }
    return {"duration": 0.5, "keys": keys}


def anim_hold():
    length = 1.2
    keys = {
        "heart": {"scale": grow([[0, 1], [0.12, 1.09], [0.24, 0.98], [0.34, 1.06], [0.5, 1], [0.85, 1.015], [length, 1]])},
        "cross": {"scale": [[0, 1, 1], [0.14, 0.96, 1.04], [0.26, 1, 1], [0.36, 0.97, 1.03], [0.5, 1, 1], [length, 1, 1]]},
        "ring": {"scale": grow([[0, 1], [0.6, 1.015], [length, 1]])},
    }
    for (name, (_, size)), start in zip(SPARKLES.items(), (0.1, 0.4, 0.7, 0.9)):
        dim, bright, settle = r(start + 0.09), r(start + 0.18), r(start + 0.28)
        keys[name] = {
            "rotate": [[0, 0], [length, 90]],
            "scale": scaled(grow([[0, 1], [start, 1], [dim, 0.55], [bright, 1.12], [settle, 1], [length, 1]]), size),
            "color": [[0, OPAQUE], [start, OPAQUE], [dim, "ffffff8c"], [bright, OPAQUE], [length, OPAQUE]],
        }
    return {"duration": length, "keys": keys}


def anim_out():
    keys = {
        "heart": {"scale": [[0, 1, 1], [0.1, 1.24, 0.76], [0.2, 0.84, 1.18], [0.28, 1.12, 1.12], [0.4, 1.6, 1.6]],
                  "color": [[0, OPAQUE], [0.28, OPAQUE], [0.4, TRANSPARENT]]},
        "cross": {"scale": [[0, 1, 1], [0.1, 0.8, 1.2], [0.2, 1.15, 0.85], [0.28, 1, 1]],
                  "color": [[0, OPAQUE], [0.28, OPAQUE], [0.4, TRANSPARENT]]},
        "ring": {"scale": [[0, 1, 1], [0.1, 1.06, 0.94], [0.2, 0.97, 1.03], [0.3, 1, 1]]},
    }
    for name, ((x, y), size) in SPARKLES.items():
        dx, dy = x - CENTRE[0], y - CENTRE[1]
        far = 90 / math.hypot(dx, dy)  # 90 sheet pixels straight away from the centre
        keys[name] = {
            "translate": [[0, 0, 0], [0.1, 0, 0], [0.4, r(dx * far), r(dy * far)]],
            "rotate": [[0, 0], [0.4, 120]],
            "scale": scaled(grow([[0, 1], [0.1, 1.25], [0.4, 0.4]]), size),
            "color": [[0, OPAQUE], [0.15, OPAQUE], [0.4, TRANSPARENT]],
        }
    return {"duration": 0.5, "keys": keys}


def description():
    return {
        "name": "badge",
        "pixelsPerUnit": 100,
        "origin": list(CENTRE),
        "art": str(ROOT / "data" / "art" / "ui"),
        "picturePrefix": "ui/",
        "parts": parts(),
        "drawOrder": ["ring", "sparkle_a", "sparkle_b", "sparkle_c", "sparkle_d", "heart", "cross"],
        "animations": {"in": anim_in(), "hold": anim_hold(), "out": anim_out()},
    }


def main():
    try:
        rig = rigbuild.build(description(), ROOT)
    except rigbuild.RigBuildError as e:
        print(f"make_badge_rig: {e}", file=sys.stderr)
        return 1
    out = ROOT / "data" / "rigs" / "badge.json"
    out.parent.mkdir(parents=True, exist_ok=True)
    out.write_text(json.dumps(rig, indent=1) + "\n")
    print(f"wrote {out.relative_to(ROOT)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
