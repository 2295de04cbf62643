#!/usr/bin/env python3
"""Writes the ghost's rig data/rigs/ghost.json from data/art/characters/ghost/*.svg, built by
tools/rigbuild.py: a round, friendly sheet ghost with two stubby arms, big eyes and a mouth that
smiles, asks ("o") or giggles. Animations (all loop):

  "idle"   (2 s)    breathes and sways its arms
  "stand"  (2 s)    breathes a little, arms still
  "blink"  (1 s)    closes its eyes once
  "fly"    (0.8 s)  leans into the flight and paddles with both arms
  "wave"   (1 s)    waves with its right arm, smiling
  "ask"    (1.2 s)  tilts its head with its mouth round, holding out its left arm
  "tickle" (0.5 s)  wiggles and squashes, eyes shut, giggling

Usage: tools/rigs/make_ghost_rig.py"""

import json
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
ROOT = HERE.parent.parent
sys.path.insert(0, str(HERE.parent))
import rigbuild  # noqa: E402

# Sheet pixels (y down); the rig's origin is the middle of the ghost's wavy hem.
ORIGIN = (150, 300)


def parts():
    return [
        {"name": "arm_l", "svg": "arm.svg", "at": [12, 170], "pivot": [70, 195], "parent": "body"},
        {"name": "arm_r", "svg": "arm.svg", "at": [208, 170], "pivot": [230, 195], "parent": "body"},
        {"name": "eyes", "svg": "eyes_open.svg", "attachment": "eyes_open", "at": [95, 120], "pivot": [150, 145],
         "parent": "body", "more": {"eyes_closed": "eyes_closed.svg"}},
        {"name": "mouth", "svg": "mouth_smile.svg", "attachment": "mouth_smile", "at": [115, 178], "pivot": [150, 198],
         "parent": "body", "more": {"mouth_ask": "mouth_ask.svg", "mouth_giggle": "mouth_giggle.svg"}},
    ]


def face(eyes, mouth):
    return {"eyes": {"attachment": [[0, eyes]]}, "mouth": {"attachment": [[0, mouth]]}}


def animations():
    breathe = {"scale": [[0, 1, 1], [0.5, 1.03, 0.97], [1, 1, 1]]}
    twice = {"scale": [[0, 1, 1], [1, 1.04, 0.96], [2, 1, 1]]}
    return {
        "idle": {"duration": 2.0, "keys": {
            "body": twice,
            "arm_l": {"rotate": [[0, 0], [1, 12], [2, 0]]},
            "arm_r": {"rotate": [[0, 0], [1, -12], [2, 0]]},
            **face("eyes_open", "mouth_smile")}},
        "stand": {"duration": 2.0, "keys": {
            "body": {"scale": [[0, 1, 1], [1, 1.02, 0.98], [2, 1, 1]]},
            **face("eyes_open", "mouth_smile")}},
        "blink": {"duration": 1.0, "keys": {
            "body": breathe,
            "eyes": {"attachment": [[0, "eyes_open"], [0.45, "eyes_closed"], [0.6, "eyes_open"]]},
            "mouth": {"attachment": [[0, "mouth_smile"]]}}},
        "fly": {"duration": 0.8, "keys": {
            "body": {"rotate": [[0, 8], [0.4, 10], [0.8, 8]], "scale": [[0, 1.04, 0.96], [0.4, 0.98, 1.02], [0.8, 1.04, 0.96]]},
            "arm_l": {"rotate": [[0, 20], [0.4, -20], [0.8, 20]]},
            "arm_r": {"rotate": [[0, -20], [0.4, 20], [0.8, -20]]},
            **face("eyes_open", "mouth_smile")}},
        "wave": {"duration": 1.0, "keys": {
            "body": breathe,
            "arm_r": {"rotate": [[0, -50], [0.25, -85], [0.5, -50], [0.75, -85], [1, -50]]},
            **face("eyes_open", "mouth_smile")}},
        "ask": {"duration": 1.2, "keys": {
            "body": {"rotate": [[0, 0], [0.6, -6], [1.2, 0]]},
            "arm_l": {"rotate": [[0, 35], [0.6, 45], [1.2, 35]]},
            "arm_r": {"rotate": [[0, -10], [0.6, -18], [1.2, -10]]},
            **face("eyes_open", "mouth_ask")}},
        "tickle": {"duration": 0.5, "keys": {
            "body": {"rotate": [[0, -8], [0.125, 8], [0.25, -8], [0.375, 8], [0.5, -8]],
                     "scale": [[0, 1.06, 0.94], [0.25, 0.96, 1.05], [0.5, 1.06, 0.94]]},
            "arm_l": {"rotate": [[0, 30], [0.25, -10], [0.5, 30]]},
            "arm_r": {"rotate": [[0, -30], [0.25, 10], [0.5, -30]]},
            **face("eyes_closed", "mouth_giggle")}},
    }


def description():
    return {
        "name": "ghost",
        "pixelsPerUnit": 100,
        "origin": list(ORIGIN),
        "art": str(ROOT / "data" / "art" / "characters" / "ghost"),
        "picturePrefix": "characters/ghost/",
        "parts": [{"name": "body", "svg": "body.svg", "at": [40, 40], "pivot": list(ORIGIN)}] + parts(),
        "drawOrder": ["arm_l", "arm_r", "body", "eyes", "mouth"],
        "animations": animations(),
    }


def main():
    try:
        rig = rigbuild.build(description(), ROOT)
    except rigbuild.RigBuildError as e:
        print(f"make_ghost_rig: {e}", file=sys.stderr)
        return 1
    out = ROOT / "data" / "rigs" / "ghost.json"
    out.write_text(json.dumps(rig, indent=1) + "\n")
    print(f"wrote {out.relative_to(ROOT)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
