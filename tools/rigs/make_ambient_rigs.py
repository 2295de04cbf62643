#!/usr/bin/env python3
"""Writes the pictures of the house's ambient things (data/art/house/ambient/) and builds their
rigs (data/rigs/ambient_*.json) with tools/rigbuild.py. Sizes in picture pixels, 100 to a world
unit; every rig's origin is the middle of its foot line, so it stands where it is placed.

Rigs and their animations:
  ambient_plant     a potted plant: "idle" (a sway), "wiggle", "bloom" (a flower pops out),
                    "stretch"; pot_pink.svg paints the pot in the other colour set
  ambient_fishtank  a fish tank with two fish: "idle" (they swim), "dart", "bubbles"
  ambient_clock     an alarm clock: "idle" (ticking), "ring", "spin" (the hands race round)
  ambient_lamp      a desk lamp: "idle" (lit), "nod", "click" (off and on again)
  ambient_teddy     a teddy bear: "idle" (breathing), "blink", "wave", "hop", "spin", "hug";
                    teddy_*_pink.svg make the pink bear of the ward
  ambient_ball      a beach ball: "idle" (a little rock), "bounce", "spin"
  ambient_flask     a bubbling flask: "idle" (bubbles), "fizz" (foam over the top), "glow"
  ambient_tv        a television on its wall shelf: looped channels "channel-rainbow", "channel-fish",
                    "channel-stars", "channel-heart"
  ambient_monitor   a heart monitor on a wall bracket: looped "calm", "quick", "sleepy" (the beat's pace)
  ambient_sink      a washbasin with its tap: "idle", "turn" (the handle turns)
  ambient_bird      a little songbird that perches by the missions' roads: "idle" (breathing, a
                    look round), "peck", "hop", "flap" (wings up, a short lift), "sing" (beak open,
                    head up); bird_*_yellow.svg make the yellow bird of the desert and the park

Usage: tools/rigs/make_ambient_rigs.py"""

import math
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
ROOT = HERE.parent.parent
sys.path.insert(0, str(HERE.parent))
sys.path.insert(0, str(HERE.parent / "art"))
import rigbuild  # noqa: E402
from house_shapes import INK, WHITE, circ, ell, ln, mix, pth, rect, shine  # noqa: E402

ART = ROOT / "data" / "art" / "house" / "ambient"
PREFIX = "house/ambient/"
GREEN, GREEN_LIGHT, GREEN_DARK = "#5fb24a", "#8ad46a", "#3f8f3a"
CORAL, PINK, YELLOW, MINT, SKY = "#ff8a70", "#ff9fc8", "#ffd166", "#8fe0c4", "#7ec8f5"
WATER, GLASS, BROWN, BROWN_LIGHT = "#5aaee0", "#cfeeff", "#c98b52", "#e8b27c"
HIDDEN, SHOWN = "ffffff00", "ffffffff"


def svg(w, h, body):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">{body}</svg>'


def write(name, w, h, body):
    ART.mkdir(parents=True, exist_ok=True)
    (ART / f"{name}.svg").write_text(svg(w, h, body) + "\n")


def base(name, origin, parts, animations, draw_order=None):
    d = {"name": name, "pixelsPerUnit": 100, "origin": origin, "art": str(ART), "picturePrefix": PREFIX,
         "parts": parts, "animations": animations}
    if draw_order:
        d["drawOrder"] = draw_order
    return d


# --- plant: sheet 170 x 240, feet at (85, 236)

def plant_art():
    for name, colour in (("pot", CORAL), ("pot_pink", PINK)):
        write(name, 130, 112, pth("M6,20 H124 L108,108 H22 Z", colour, 6) + rect(3, 3, 124, 26, mix(colour, WHITE, 0.25), r=9)
              + shine(30, 44, 36, 86, 7, 0.5))
    write("leaf_left", 80, 120, ell(40, 60, 24, 56, GREEN, 5, rot=-28) + ln(40, 110, 44, 30, GREEN_DARK, 4))
    write("leaf_right", 80, 120, ell(40, 60, 24, 56, GREEN_LIGHT, 5, rot=28) + ln(40, 110, 36, 30, GREEN_DARK, 4))
    write("leaf_mid", 60, 140, ell(30, 70, 22, 64, GREEN, 5) + ln(30, 132, 30, 24, GREEN_DARK, 4))
    petals = "".join(ell(30 + 15 * math.cos(a), 30 + 15 * math.sin(a), 11, 11, PINK, 4)
                     for a in [k * math.pi / 3 for k in range(6)])
    write("flower", 60, 60, petals + circ(30, 30, 10, YELLOW, 4))


def plant_rig():
    pivot = [85, 130]
    return base("ambient_plant", [85, 236], [
        {"name": "pot", "svg": "pot.svg", "at": [20, 124], "pivot": [85, 236]},
        {"name": "leaf_left", "svg": "leaf_left.svg", "at": [14, 28], "pivot": pivot, "parent": "pot"},
        {"name": "leaf_right", "svg": "leaf_right.svg", "at": [76, 28], "pivot": pivot, "parent": "pot"},
        {"name": "leaf_mid", "svg": "leaf_mid.svg", "at": [55, 0], "pivot": pivot, "parent": "pot"},
        {"name": "flower", "svg": "flower.svg", "at": [55, -20], "pivot": [85, 20], "parent": "leaf_mid"},
    ], {
        "idle": {"duration": 3.0, "keys": {
            "leaf_left": {"rotate": [[0, 0], [1.5, 4], [3.0, 0]]},
            "leaf_right": {"rotate": [[0, 0], [1.5, -4], [3.0, 0]]},
            "leaf_mid": {"rotate": [[0, -2], [1.5, 2], [3.0, -2]]},
            "flower": {"scale": [[0, 0, 0]]}}},
        "wiggle": {"duration": 0.9, "keys": {
            "leaf_left": {"rotate": [[0, 0], [0.1, 16], [0.25, -10], [0.4, 12], [0.6, -6], [0.9, 0]]},
            "leaf_right": {"rotate": [[0, 0], [0.1, -16], [0.25, 10], [0.4, -12], [0.6, 6], [0.9, 0]]},
            "leaf_mid": {"rotate": [[0, 0], [0.15, 10], [0.3, -10], [0.5, 6], [0.9, 0]]},
            "pot": {"scale": [[0, 1, 1], [0.1, 1.08, 0.92], [0.25, 0.96, 1.04], [0.4, 1, 1]]},
            "flower": {"scale": [[0, 0, 0]]}}},
        "bloom": {"duration": 1.6, "keys": {
            "flower": {"scale": [[0, 0, 0], [0.25, 1.3, 1.3], [0.4, 1, 1], [1.2, 1, 1], [1.5, 0, 0]],
                       "rotate": [[0, 0], [1.2, 90]]},
            "leaf_mid": {"scale": [[0, 1, 1], [0.2, 1, 1.12], [0.4, 1, 1]]},
            "leaf_left": {"rotate": [[0, 0], [0.2, 10], [0.5, 0]]},
            "leaf_right": {"rotate": [[0, 0], [0.2, -10], [0.5, 0]]}}},
        "stretch": {"duration": 1.0, "keys": {
            "pot": {"scale": [[0, 1, 1], [0.15, 1.12, 0.86], [0.4, 0.92, 1.12], [0.6, 1.04, 0.97], [0.8, 1, 1]],
                    "translate": [[0, 0, 0], [0.4, 0, -18], [0.6, 0, 0]]},
            "flower": {"scale": [[0, 0, 0]]}}},
    })


# --- fish tank: sheet 280 x 210, feet at (140, 206)

def fishtank_art():
    body = rect(6, 30, 268, 170, GLASS, r=16, op=0.9)
    body += rect(20, 60, 240, 128, WATER, r=8, sw=0, stroke=None, op=0.55)
    body += pth("M20,170 Q80,150 140,168 T260,164 V188 H20 Z", "#f3d9a6", 4)
    body += pth("M60,170 Q48,130 64,100 Q76,130 66,170", GREEN, 4) + pth("M210,168 Q226,124 212,92 Q200,126 204,168", GREEN_LIGHT, 4)
    body += rect(0, 12, 280, 26, MINT, r=10) + rect(110, 196, 60, 12, MINT, r=4, sw=4)
    body += shine(36, 50, 36, 110, 8, 0.6)
    write("tank", 280, 210, body)
    for name, colour in (("fish_a", "#ff9f43"), ("fish_b", YELLOW)):
        write(name, 70, 46, pth("M50,23 L68,6 V40 Z", mix(colour, INK, 0.15), 4) + ell(30, 23, 26, 18, colour, 4)
              + circ(18, 19, 4, INK, stroke=None) + pth("M34,12 Q40,23 34,34", "none", 3))
    write("bubble", 20, 20, circ(10, 10, 7, WHITE, 3, op=0.7))


def fishtank_rig():
    bub = {"name": "b", "svg": "bubble.svg", "pivot": [0, 0]}
    parts = [{"name": "tank", "svg": "tank.svg", "at": [0, 0], "pivot": [140, 206]},
             {"name": "fish_a", "svg": "fish_a.svg", "at": [60, 90], "pivot": [95, 113], "parent": "tank"},
             {"name": "fish_b", "svg": "fish_b.svg", "at": [160, 130], "pivot": [195, 153], "parent": "tank"}]
    for i, x in enumerate((90, 150, 200)):
        parts.append(dict(bub, name=f"bubble{i}", at=[x, 150], pivot=[x + 10, 160], parent="tank"))
    hide = {f"bubble{i}": {"color": [[0, HIDDEN]]} for i in range(3)}
    rise = {}
    for i in range(3):
        t0 = 0.15 * i
        rise[f"bubble{i}"] = {"color": [[0, HIDDEN], [t0, SHOWN], [t0 + 0.8, SHOWN], [t0 + 0.9, HIDDEN]],
                              "translate": [[0, 0, 0], [t0, 0, 0], [t0 + 0.9, 6 - 4 * i, -100]]}
    return base("ambient_fishtank", [140, 206], parts, {
        "idle": {"duration": 4.0, "keys": dict(hide, **{
            "fish_a": {"translate": [[0, 0, 0], [1.9, 90, 6], [2.0, 90, 6], [3.9, 0, 0], [4.0, 0, 0]],
                       "scale": [[0, -1, 1], [1.95, -1, 1], [2.05, 1, 1], [3.95, 1, 1], [4.0, -1, 1]]},
            "fish_b": {"translate": [[0, 0, 0], [1.9, -100, -10], [2.0, -100, -10], [3.9, 0, 0], [4.0, 0, 0]],
                       "scale": [[0, 1, 1], [1.95, 1, 1], [2.05, -1, 1], [3.95, -1, 1], [4.0, 1, 1]]}})},
        "dart": {"duration": 1.2, "keys": dict(hide, **{
            "fish_a": {"translate": [[0, 0, 0], [0.3, 110, -20], [0.6, 110, -20], [1.1, 0, 0]],
                       "scale": [[0, -1, 1], [0.55, -1, 1], [0.65, 1, 1], [1.1, 1, 1], [1.2, -1, 1]]},
            "fish_b": {"translate": [[0, 0, 0], [0.3, -110, -30], [0.6, -110, -30], [1.1, 0, 0]],
                       "scale": [[0, 1, 1], [0.55, 1, 1], [0.65, -1, 1], [1.1, -1, 1], [1.2, 1, 1]]},
            "tank": {"scale": [[0, 1, 1], [0.08, 1.03, 0.97], [0.2, 1, 1]]}})},
        "bubbles": {"duration": 1.4, "keys": dict(rise, **{
            "fish_a": {"translate": [[0, 0, 0], [0.4, 0, -30], [1.0, 0, -30], [1.4, 0, 0]], "scale": [[0, -1, 1]]},
            "fish_b": {"rotate": [[0, 0], [0.3, 20], [0.9, 20], [1.2, 0]]}})},
    })


# --- alarm clock: sheet 150 x 170, feet at (75, 166)

def clock_art():
    write("clock_body", 130, 140, ln(30, 112, 14, 136, INK, 10) + ln(100, 112, 116, 136, INK, 10)
          + circ(65, 68, 58, "#ff6f61", 6) + circ(65, 68, 44, WHITE, 4)
          + "".join(circ(65 + math.cos(k * math.pi / 6) * 36, 68 + math.sin(k * math.pi / 6) * 36, 3, INK, stroke=None)
                    for k in range(12)) + shine(30, 40, 44, 24, 6, 0.6))
    write("clock_bell", 50, 40, pth("M4,36 Q4,4 25,4 Q46,4 46,36 Z", YELLOW, 5) + circ(25, 4, 4, INK, stroke=None))
    write("clock_hammer", 14, 40, ln(7, 36, 7, 8, INK, 5) + circ(7, 7, 6, YELLOW, 4))
    write("clock_hand_long", 10, 46, ln(5, 42, 5, 4, INK, 6))
    write("clock_hand_short", 10, 34, ln(5, 30, 5, 4, "#e0483d", 6))
    write("clock_pin", 14, 14, circ(7, 7, 5, INK, stroke=None))


def clock_rig():
    shake = [[0, 0], [0.05, 8], [0.1, -8], [0.15, 8], [0.2, -8], [0.25, 8], [0.3, -8], [0.35, 8], [0.4, -8], [0.45, 8],
             [0.5, -8], [0.55, 8], [0.6, -8], [0.65, 8], [0.7, -8], [0.75, 8], [0.8, -8], [0.85, 6], [0.9, -4], [1.0, 0]]
    hammer = [[k * 0.05, 30 if k % 2 else -30] for k in range(21)] + [[1.1, 0]]
    return base("ambient_clock", [75, 166], [
        {"name": "body", "svg": "clock_body.svg", "at": [10, 30], "pivot": [75, 166]},
        {"name": "bell_left", "svg": "clock_bell.svg", "at": [6, 10], "pivot": [31, 46], "parent": "body"},
        {"name": "bell_right", "svg": "clock_bell.svg", "at": [94, 10], "pivot": [119, 46], "parent": "body"},
        {"name": "hammer", "svg": "clock_hammer.svg", "at": [68, 2], "pivot": [75, 38], "parent": "body"},
        {"name": "hand_short", "svg": "clock_hand_short.svg", "at": [70, 72], "pivot": [75, 98], "parent": "body"},
        {"name": "hand_long", "svg": "clock_hand_long.svg", "at": [70, 56], "pivot": [75, 98], "parent": "body"},
        {"name": "pin", "svg": "clock_pin.svg", "at": [68, 91], "pivot": [75, 98], "parent": "body"},
    ], {
        "idle": {"duration": 4.0, "keys": {
            "hand_long": {"rotate": [[k, -90 * k, "stepped"] for k in range(4)] + [[4.0, -360]]},
            "hand_short": {"rotate": [[0, -120]]},
            "body": {"scale": [[0, 1, 1], [0.08, 1.02, 0.98], [0.16, 1, 1], [2.0, 1, 1], [2.08, 1.02, 0.98], [2.16, 1, 1]]}}},
        "ring": {"duration": 1.2, "keys": {
            "body": {"rotate": shake, "translate": [[0, 0, 0], [0.1, 0, -8], [0.5, 0, -8], [1.0, 0, 0]]},
            "hammer": {"rotate": hammer},
            "bell_left": {"scale": [[0, 1, 1], [0.1, 1.15, 1.15], [0.2, 1, 1], [0.3, 1.15, 1.15], [0.4, 1, 1]]},
            "bell_right": {"scale": [[0, 1, 1], [0.15, 1.15, 1.15], [0.25, 1, 1], [0.35, 1.15, 1.15], [0.45, 1, 1]]},
            "hand_short": {"rotate": [[0, -120]]}}},
        "spin": {"duration": 1.0, "keys": {
            "hand_long": {"rotate": [[0, 0], [0.8, -1080], [1.0, -1080]]},
            "hand_short": {"rotate": [[0, -120], [0.8, -480], [1.0, -480]]},
            "body": {"scale": [[0, 1, 1], [0.4, 1.06, 1.06], [0.8, 1, 1]]}}},
    })


# --- desk lamp: sheet 180 x 200, feet at (60, 196)

def lamp_art():
    write("lamp_base", 100, 30, ell(50, 18, 46, 12, "#7e8ab8", 5) + shine(20, 14, 34, 10, 5, 0.5))
    write("lamp_arm", 20, 120, rect(4, 4, 12, 112, "#a3acd4", r=6, sw=5))
    write("lamp_shade", 110, 70, pth("M10,60 Q14,10 60,8 Q100,10 104,60 Z", YELLOW, 6) + rect(40, 0, 40, 14, "#f4b63f", r=6, sw=5)
          + shine(30, 44, 40, 24, 6, 0.6))
    write("lamp_glow", 160, 110, pth("M40,0 H120 L158,108 H2 Z", "#fff3b0", 0, None, 0.55))


def lamp_rig():
    return base("ambient_lamp", [60, 196], [
        {"name": "base", "svg": "lamp_base.svg", "at": [10, 170], "pivot": [60, 190]},
        {"name": "arm", "svg": "lamp_arm.svg", "at": [50, 62], "pivot": [60, 176], "parent": "base"},
        {"name": "glow", "svg": "lamp_glow.svg", "at": [30, 92], "pivot": [100, 70], "parent": "arm"},
        {"name": "shade", "svg": "lamp_shade.svg", "at": [56, 30], "pivot": [72, 60], "parent": "arm"},
    ], {
        "idle": {"duration": 2.0, "keys": {
            "arm": {"rotate": [[0, -10]]}, "shade": {"rotate": [[0, -30]]}, "glow": {"rotate": [[0, -30]], "color": [[0, SHOWN]]}}},
        "nod": {"duration": 1.0, "keys": {
            "arm": {"rotate": [[0, -10], [0.3, 4], [0.6, -14], [0.8, -8], [1.0, -10]]},
            "shade": {"rotate": [[0, -30], [0.3, -50], [0.6, -20], [0.8, -34], [1.0, -30]]},
            "glow": {"rotate": [[0, -30], [0.3, -50], [0.6, -20], [0.8, -34], [1.0, -30]], "color": [[0, SHOWN]]}}},
        "click": {"duration": 1.0, "keys": {
            "arm": {"rotate": [[0, -10]]}, "shade": {"rotate": [[0, -30], [0.1, -26], [0.2, -30]]},
            "glow": {"rotate": [[0, -30]], "color": [[0, HIDDEN, "stepped"], [0.35, SHOWN, "stepped"], [0.45, HIDDEN, "stepped"],
                                                    [0.55, SHOWN]]}}},
    }, draw_order=["glow", "base", "arm", "shade"])


# --- teddy: sheet 160 x 180, feet at (80, 176)

def teddy_art():
    for suffix, fur, light in (("", BROWN, BROWN_LIGHT), ("_pink", PINK, "#ffd0e4")):
        write("teddy_body" + suffix, 100, 100, ell(22, 88, 20, 12, fur, 5) + ell(78, 88, 20, 12, fur, 5)
              + ell(50, 50, 40, 42, fur, 6) + ell(50, 56, 24, 26, light, 4))
        write("teddy_head" + suffix, 100, 90, circ(18, 20, 14, fur, 5) + circ(82, 20, 14, fur, 5) + circ(18, 20, 6, light, 3)
              + circ(82, 20, 6, light, 3) + ell(50, 50, 40, 36, fur, 6) + ell(50, 62, 16, 12, light, 4)
              + ell(50, 56, 6, 4, INK, 0) + pth("M44,66 Q50,72 56,66", "none", 3))
        write("teddy_arm" + suffix, 30, 56, ell(15, 28, 12, 24, fur, 5))
    write("teddy_eyes_open", 44, 14, circ(8, 7, 5, INK, stroke=None) + circ(36, 7, 5, INK, stroke=None))
    write("teddy_eyes_closed", 44, 14, pth("M2,8 Q8,2 14,8", "none", 3) + pth("M30,8 Q36,2 42,8", "none", 3))


def teddy_rig():
    return base("ambient_teddy", [80, 176], [
        {"name": "body", "svg": "teddy_body.svg", "at": [30, 76], "pivot": [80, 176]},
        {"name": "arm_left", "svg": "teddy_arm.svg", "at": [20, 90], "pivot": [38, 96], "parent": "body"},
        {"name": "arm_right", "svg": "teddy_arm.svg", "at": [110, 90], "pivot": [122, 96], "parent": "body"},
        {"name": "head", "svg": "teddy_head.svg", "at": [30, 0], "pivot": [80, 80], "parent": "body"},
        {"name": "eyes", "svg": "teddy_eyes_open.svg", "attachment": "open", "at": [58, 36], "pivot": [80, 43], "parent": "head",
         "more": {"closed": "teddy_eyes_closed.svg"}},
    ], {
        "idle": {"duration": 2.4, "keys": {
            "body": {"scale": [[0, 1, 1], [1.2, 1.03, 0.98], [2.4, 1, 1]]},
            "head": {"rotate": [[0, 0], [1.2, 3], [2.4, 0]]}, "eyes": {"attachment": [[0, "open"]]}}},
        "blink": {"duration": 1.6, "keys": {
            "eyes": {"attachment": [[0, "open"], [0.6, "closed"], [0.75, "open"], [0.9, "closed"], [1.05, "open"]]},
            "head": {"rotate": [[0, 0], [0.5, -8], [1.2, -8], [1.6, 0]]}}},
        "wave": {"duration": 1.4, "keys": {
            "arm_right": {"rotate": [[0, 0], [0.2, 130], [0.45, 100], [0.7, 130], [0.95, 100], [1.2, 0]]},
            "head": {"rotate": [[0, 0], [0.3, -8], [1.1, -8], [1.4, 0]]}, "eyes": {"attachment": [[0, "open"]]}}},
        "hop": {"duration": 0.9, "keys": {
            "body": {"translate": [[0, 0, 0], [0.1, 0, 6], [0.4, 0, -70], [0.7, 0, 0]],
                     "scale": [[0, 1, 1], [0.1, 1.15, 0.85], [0.35, 0.9, 1.1], [0.7, 1.15, 0.88], [0.9, 1, 1]]},
            "arm_left": {"rotate": [[0, 0], [0.3, -70], [0.7, 0]]}, "arm_right": {"rotate": [[0, 0], [0.3, 70], [0.7, 0]]},
            "eyes": {"attachment": [[0, "closed"], [0.6, "open"]]}}},
        "spin": {"duration": 1.0, "keys": {
            "body": {"rotate": [[0, 0], [0.7, -360], [1.0, -360]], "translate": [[0, 0, 0], [0.35, 0, -50], [0.7, 0, 0]]},
            "eyes": {"attachment": [[0, "closed"], [0.8, "open"]]}}},
        "hug": {"duration": 1.2, "keys": {
            "arm_left": {"rotate": [[0, 0], [0.3, 60], [0.9, 60], [1.2, 0]]},
            "arm_right": {"rotate": [[0, 0], [0.3, -60], [0.9, -60], [1.2, 0]]},
            "body": {"scale": [[0, 1, 1], [0.3, 0.94, 1.04], [0.6, 1.06, 0.96], [0.9, 0.97, 1.02], [1.2, 1, 1]]},
            "eyes": {"attachment": [[0, "closed"], [1.0, "open"]]}}},
    }, draw_order=["arm_left", "body", "arm_right", "head", "eyes"])


# --- beach ball: sheet 120 x 124, feet at (60, 120)

def ball_art():
    segs = ""
    colours = ["#ff6f61", WHITE, YELLOW, WHITE, SKY, WHITE]
    for k in range(6):
        a0, a1 = k * math.pi / 3, (k + 1) * math.pi / 3
        segs += pth(f"M50,50 L{50 + 44 * math.cos(a0):.1f},{50 + 44 * math.sin(a0):.1f} "
                    f"A44,44 0 0,1 {50 + 44 * math.cos(a1):.1f},{50 + 44 * math.sin(a1):.1f} Z", colours[k], 0, None)
    write("ball", 100, 100, segs + circ(50, 50, 44, "none", 6) + circ(50, 50, 8, WHITE, 4) + shine(24, 36, 34, 22, 7, 0.7))
    write("ball_shadow", 90, 20, ell(45, 10, 40, 8, "#000000", 0, None, 0.15))


def ball_rig():
    return base("ambient_ball", [60, 120], [
        {"name": "shadow", "svg": "ball_shadow.svg", "at": [15, 110], "pivot": [60, 120]},
        {"name": "ball", "svg": "ball.svg", "at": [10, 18], "pivot": [60, 68]},
    ], {
        "idle": {"duration": 3.0, "keys": {
            "ball": {"rotate": [[0, 0], [1.5, 8], [3.0, 0]], "translate": [[0, 0, 0], [1.5, -4, 0], [3.0, 0, 0]]}}},
        "bounce": {"duration": 1.2, "keys": {
            "ball": {"translate": [[0, 0, 0], [0.25, 0, -110], [0.5, 0, 0], [0.7, 0, -50], [0.9, 0, 0], [1.2, 0, 0]],
                     "scale": [[0, 1, 1], [0.08, 1, 1.1], [0.45, 1, 1], [0.5, 1.2, 0.82], [0.56, 1, 1], [0.9, 1.12, 0.9], [1.0, 1, 1]],
                     "rotate": [[0, 0], [0.9, -180]]},
            "shadow": {"scale": [[0, 1, 1], [0.25, 0.5, 0.5], [0.5, 1, 1], [0.7, 0.75, 0.75], [0.9, 1, 1]]}}},
        "spin": {"duration": 1.0, "keys": {
            "ball": {"rotate": [[0, 0], [0.9, 720], [1.0, 720]], "translate": [[0, 0, 0], [0.45, 30, 0], [0.9, 0, 0]]}}},
    })


# --- flask: sheet 130 x 200, feet at (65, 196)

def flask_art():
    write("flask_glass", 110, 150, pth("M38,4 H72 V50 L106,138 Q108,146 98,146 H12 Q2,146 4,138 L38,50 Z", GLASS, 6, INK, 0.3)
          + rect(32, 0, 46, 12, WHITE, r=4, sw=5) + shine(28, 120, 44, 80, 6, 0.6))
    write("flask_liquid", 96, 70, pth("M22,4 H74 L94,62 Q95,66 90,66 H6 Q1,66 2,62 Z", "#7be08f", 0, None, 0.9))
    write("flask_foam", 70, 60, circ(20, 40, 16, "#c6f7cf", 4) + circ(40, 26, 20, "#c6f7cf", 4) + circ(54, 42, 14, "#c6f7cf", 4))
    write("flask_bubble", 18, 18, circ(9, 9, 6, "#e9fff0", 3))


def flask_rig():
    parts = [{"name": "liquid", "svg": "flask_liquid.svg", "at": [17, 124], "pivot": [65, 196]},
             {"name": "glass", "svg": "flask_glass.svg", "at": [10, 48], "pivot": [65, 196]}]
    for i, x in enumerate((44, 64, 82)):
        parts.append({"name": f"bubble{i}", "svg": "flask_bubble.svg", "at": [x - 9, 170], "pivot": [x, 179], "parent": "glass"})
    parts.append({"name": "foam", "svg": "flask_foam.svg", "at": [30, 4], "pivot": [65, 60], "parent": "glass"})
    rise = {}
    for i in range(3):
        t0 = 0.5 * i
        rise[f"bubble{i}"] = {"color": [[0, HIDDEN], [t0, SHOWN], [t0 + 0.8, SHOWN], [t0 + 0.9, HIDDEN]],
                              "translate": [[0, 0, 0], [t0, 0, 0], [t0 + 0.9, 4 - 4 * i, -60]]}
    return base("ambient_flask", [65, 196], parts, {
        "idle": {"duration": 2.0, "keys": dict(rise, foam={"scale": [[0, 0, 0]]},
                                               liquid={"color": [[0, SHOWN]]})},
        "fizz": {"duration": 1.6, "keys": dict(rise, **{
            "foam": {"scale": [[0, 0, 0], [0.3, 1.2, 1.2], [0.5, 1, 1], [1.2, 1, 1], [1.5, 0, 0]],
                     "translate": [[0, 0, 0], [0.3, 0, -20], [1.2, 0, -20], [1.5, 0, 0]]},
            "glass": {"rotate": [[0, 0], [0.1, 5], [0.2, -5], [0.3, 5], [0.4, -5], [0.5, 0]]},
            "liquid": {"rotate": [[0, 0], [0.1, 5], [0.2, -5], [0.3, 5], [0.4, -5], [0.5, 0]]}})},
        "glow": {"duration": 1.2, "keys": dict(rise, **{
            "liquid": {"color": [[0, SHOWN], [0.3, "ffe066ff"], [0.6, "ff9fc8ff"], [0.9, "7ec8f5ff"], [1.2, SHOWN]]},
            "foam": {"scale": [[0, 0, 0]]},
            "glass": {"scale": [[0, 1, 1], [0.3, 1.05, 1.05], [0.6, 1, 1]]}})},
    }, draw_order=["liquid", "bubble0", "bubble1", "bubble2", "glass", "foam"])


# --- television: sheet 260 x 230, feet at (130, 226)

def tv_art():
    write("tv_body", 260, 200, rect(6, 6, 248, 168, "#7e8ab8", r=22) + rect(24, 22, 212, 136, INK, r=12, sw=0, stroke=None)
          + ln(70, 176, 50, 198, INK, 10) + ln(190, 176, 210, 198, INK, 10))
    write("tv_shelf", 280, 46, rect(3, 3, 274, 16, "#f3d9a6", r=6) + pth("M40,19 V42 L70,19 Z", "#d9b98a", 5)
          + pth("M240,19 V42 L210,19 Z", "#d9b98a", 5))
    write("tv_antenna", 120, 60, ln(60, 58, 14, 8, INK, 5) + ln(60, 58, 106, 8, INK, 5) + circ(14, 8, 6, "#ff6f61", 3)
          + circ(106, 8, 6, "#ff6f61", 3))
    write("tv_frame", 214, 138, rect(3, 3, 208, 132, "none", r=12, sw=6) + shine(20, 24, 50, 18, 6, 0.4))
    bands = ["#ff6f61", "#ff9f43", YELLOW, "#8ad46a", SKY, "#b28dff"]
    write("screen_rainbow", 206, 130, rect(0, 0, 206, 130, "#dff4ff", r=10, sw=0, stroke=None)
          + "".join(pth(f"M{20 + 10 * k},120 A{83 - 10 * k},{83 - 10 * k} 0 0,1 {186 - 10 * k},120", "none", 10, c)
                    for k, c in enumerate(bands)))
    write("screen_sea", 206, 130, rect(0, 0, 206, 130, "#5db7e8", r=10, sw=0, stroke=None)
          + pth("M0,110 Q50,96 103,110 T206,106 V130 H0 Z", "#f3d9a6", 0, None))
    write("screen_night", 206, 130, rect(0, 0, 206, 130, "#2f3a73", r=10, sw=0, stroke=None) + circ(160, 36, 20, "#fff3b0", 0, None))
    write("screen_pink", 206, 130, rect(0, 0, 206, 130, "#ffe3ef", r=10, sw=0, stroke=None))
    write("tv_sun", 50, 50, circ(25, 25, 18, YELLOW, 4))
    write("tv_fish", 60, 40, pth("M42,20 L58,6 V34 Z", "#ff9f43", 4) + ell(26, 20, 22, 15, "#ff9f43", 4) + circ(16, 16, 3, INK, stroke=None))
    write("tv_star", 40, 40, pth("M20,2 L25,15 L38,15 L27,24 L31,37 L20,29 L9,37 L13,24 L2,15 L15,15 Z", YELLOW, 3))
    write("tv_heart", 60, 54, pth("M30,50 C4,32 4,8 20,6 C26,5 30,10 30,14 C30,10 34,5 40,6 C56,8 56,32 30,50 Z", "#ff6f61", 4))


def tv_rig():
    screens = {"rainbow": "screen_rainbow.svg", "sea": "screen_sea.svg", "night": "screen_night.svg", "pink": "screen_pink.svg"}
    sprites = {"sun": "tv_sun.svg", "fish": "tv_fish.svg", "star": "tv_star.svg", "heart": "tv_heart.svg"}

    def channel(screen, sprite, keys):
        k = {"screen": {"attachment": [[0, screen]]}, "sprite": dict(keys, attachment=[[0, sprite]])}
        return k

    parts = [
        {"name": "shelf", "svg": "tv_shelf.svg", "at": [-10, 224], "pivot": [130, 226]},
        {"name": "antenna", "svg": "tv_antenna.svg", "at": [70, 0], "pivot": [130, 58]},
        {"name": "body", "svg": "tv_body.svg", "at": [0, 30], "pivot": [130, 226]},
        {"name": "screen", "attachment": "rainbow", "at": [27, 55], "pivot": [130, 120], "parent": "body",
         "more": {k: v for k, v in screens.items()}},
        {"name": "sprite", "attachment": "sun", "at": [105, 85], "pivot": [130, 110], "parent": "screen",
         "more": {k: v for k, v in sprites.items()}},
        {"name": "frame", "svg": "tv_frame.svg", "at": [23, 51], "pivot": [130, 120], "parent": "body"},
    ]
    bob = {"rotate": [[0, -3], [0.5, 3], [1.0, -3]]}
    return base("ambient_tv", [130, 226], parts, {
        "channel-rainbow": {"duration": 2.0, "keys": dict(channel("rainbow", "sun", {
            "translate": [[0, 0, 10], [1.0, 0, -20], [2.0, 0, 10]], "scale": [[0, 1, 1], [1.0, 1.2, 1.2], [2.0, 1, 1]]}), antenna=bob)},
        "channel-fish": {"duration": 2.0, "keys": dict(channel("sea", "fish", {
            "translate": [[0, -80, 0], [1.0, 80, -10], [1.01, 80, -10], [2.0, -80, 0]],
            "scale": [[0, -1, 1], [0.99, -1, 1], [1.01, 1, 1], [1.99, 1, 1], [2.0, -1, 1]]}), antenna=bob)},
        "channel-stars": {"duration": 2.0, "keys": dict(channel("night", "star", {
            "rotate": [[0, 0], [2.0, 360]], "translate": [[0, -60, 10], [1.0, 0, -20], [2.0, -60, 10]]}), antenna=bob)},
        "channel-heart": {"duration": 1.0, "keys": dict(channel("pink", "heart", {
            "scale": [[0, 1, 1], [0.15, 1.3, 1.3], [0.3, 1, 1], [0.45, 1.2, 1.2], [0.6, 1, 1]]}), antenna=bob)},
    })


# --- heart monitor: sheet 200 x 170, feet at (100, 166)

def monitor_art():
    write("monitor_body", 200, 170, rect(84, 0, 32, 40, "#7e8ab8", r=4, sw=5) + rect(6, 36, 188, 130, "#a3acd4", r=16)
          + rect(20, 50, 160, 100, "#20324a", r=8, sw=4) + circ(100, 158, 4, "#6ff7a0", stroke=None))
    write("monitor_line", 150, 60, pth("M2,40 H50 L60,40 L68,6 L80,56 L88,30 L94,40 H148", "none", 5, "#6ff7a0"))
    write("monitor_heart", 34, 30, pth("M17,28 C2,18 2,4 10,3 C14,2 17,6 17,8 C17,6 20,2 24,3 C32,4 32,18 17,28 Z", "#ff6f61", 3))
    write("monitor_dot", 16, 16, circ(8, 8, 6, "#c6ffd8", 0, None))


def monitor_rig():
    def beat(period):
        p = period
        return {"duration": p, "keys": {
            "line": {"scale": [[0, 0.2, 1], [p * 0.5, 1, 1], [p, 0.2, 1]], "color": [[0, "ffffff66"], [p * 0.5, SHOWN], [p, "ffffff66"]]},
            "dot": {"translate": [[0, -140, 0], [p, 0, 0]]},
            "heart": {"scale": [[0, 1, 1], [p * 0.1, 1.35, 1.35], [p * 0.25, 1, 1]]}}}
    return base("ambient_monitor", [100, 166], [
        {"name": "body", "svg": "monitor_body.svg", "at": [0, 0], "pivot": [100, 166]},
        {"name": "line", "svg": "monitor_line.svg", "at": [26, 76], "pivot": [26, 106], "parent": "body"},
        {"name": "dot", "svg": "monitor_dot.svg", "at": [166, 108], "pivot": [174, 116], "parent": "body"},
        {"name": "heart", "svg": "monitor_heart.svg", "at": [142, 56], "pivot": [159, 71], "parent": "body"},
    ], {"calm": beat(1.0), "quick": beat(0.5), "sleepy": beat(2.0)})


# --- washbasin: sheet 180 x 250, feet at (90, 248)

def sink_art():
    write("sink_basin", 180, 200, pth("M66,60 H114 L108,188 Q108,196 100,196 H80 Q72,196 72,188 Z", WHITE, 5)
          + rect(56, 184, 68, 14, "#eef4ff", r=6, sw=5) + pth("M6,8 H174 Q170,66 90,66 Q10,66 6,8 Z", WHITE, 6)
          + rect(2, 0, 176, 18, "#eef4ff", r=8, sw=5) + shine(30, 30, 60, 46, 6, 0.5) + shine(80, 90, 80, 160, 5, 0.5))
    write("sink_tap", 60, 70, pth("M10,66 V20 Q10,6 26,6 H50 V22 H30 V66 Z", "#c9d3e8", 5))
    write("sink_handle", 50, 24, rect(2, 6, 46, 14, "#ff6f61", r=7, sw=4) + circ(25, 13, 5, WHITE, 3))


def sink_rig():
    return base("ambient_sink", [90, 248], [
        {"name": "tap", "svg": "sink_tap.svg", "at": [66, 0], "pivot": [86, 66]},
        {"name": "handle", "svg": "sink_handle.svg", "at": [62, -14], "pivot": [87, -1], "parent": "tap"},
        {"name": "basin", "svg": "sink_basin.svg", "at": [0, 48], "pivot": [90, 248]},
    ], {
        "idle": {"duration": 1.0, "keys": {"handle": {"rotate": [[0, 0]]}}},
        "turn": {"duration": 0.6, "keys": {
            "handle": {"rotate": [[0, 0], [0.25, 90], [0.4, 80], [0.6, 0]]},
            "basin": {"scale": [[0, 1, 1], [0.1, 1.03, 0.97], [0.25, 1, 1]]}}},
    })


# --- bird: sheet 120 x 110, feet at (60, 106)

def bird_art():
    for suffix, feather, belly in (("", "#5aa9e6", "#dff1ff"), ("_yellow", "#ffc93c", "#fff4cf")):
        write("bird_body" + suffix, 96, 72, pth("M8,40 L-0,22 L22,30 Z", mix(feather, INK, 0.2), 5)
              + ell(52, 38, 40, 30, feather, 6) + ell(58, 48, 24, 17, belly, 4))
        write("bird_head" + suffix, 64, 60, circ(30, 30, 24, feather, 6) + circ(38, 24, 6, WHITE, 3)
              + circ(39, 24, 3, INK, stroke=None) + ell(22, 36, 6, 4, "#ff9fb0", 0, None, 0.8))
        write("bird_wing" + suffix, 60, 40, pth("M6,10 Q34,-4 56,18 Q36,36 8,30 Z", mix(feather, INK, 0.12), 5)
              + pth("M18,18 Q32,14 44,20", "none", 3))
    write("bird_beak_closed", 30, 20, pth("M2,4 L28,10 L2,16 Z", "#ff9f43", 4))
    write("bird_beak_open", 30, 24, pth("M2,4 L28,2 L4,11 Z", "#ff9f43", 4) + pth("M4,13 L26,22 L2,20 Z", "#ff9f43", 4))
    write("bird_legs", 44, 26, ln(14, 2, 12, 22, "#ff9f43", 5) + ln(30, 2, 32, 22, "#ff9f43", 5)
          + ln(4, 23, 20, 23, "#ff9f43", 5) + ln(24, 23, 40, 23, "#ff9f43", 5))


def bird_rig():
    return base("ambient_bird", [60, 106], [
        {"name": "legs", "svg": "bird_legs.svg", "at": [38, 82], "pivot": [60, 106]},
        {"name": "body", "svg": "bird_body.svg", "at": [10, 16], "pivot": [60, 84], "parent": "legs"},
        {"name": "wing", "svg": "bird_wing.svg", "at": [36, 34], "pivot": [46, 46], "parent": "body"},
        {"name": "head", "svg": "bird_head.svg", "at": [60, -22], "pivot": [84, 26], "parent": "body"},
        {"name": "beak", "svg": "bird_beak_closed.svg", "attachment": "closed", "at": [110, -6], "pivot": [112, 4], "parent": "head",
         "more": {"open": "bird_beak_open.svg"}},
    ], {
        "idle": {"duration": 3.2, "keys": {
            "body": {"scale": [[0, 1, 1], [0.8, 1.03, 0.97], [1.6, 1, 1], [2.4, 1.03, 0.97], [3.2, 1, 1]]},
            "head": {"rotate": [[0, 0], [1.4, 0], [1.6, 14], [2.4, 14], [2.6, 0]]},
            "beak": {"attachment": [[0, "closed"]]}}},
        "peck": {"duration": 1.0, "keys": {
            "body": {"rotate": [[0, 0], [0.2, -28], [0.3, -22], [0.4, -30], [0.5, -22], [0.8, 0]]},
            "head": {"rotate": [[0, 0], [0.2, -18], [0.7, -18], [0.9, 0]]}, "beak": {"attachment": [[0, "closed"]]}}},
        "hop": {"duration": 0.8, "keys": {
            "legs": {"translate": [[0, 0, 0], [0.1, 0, 4], [0.35, 0, -46], [0.6, 0, 0]],
                     "scale": [[0, 1, 1], [0.1, 1.1, 0.9], [0.35, 0.95, 1.08], [0.6, 1.1, 0.9], [0.8, 1, 1]]},
            "wing": {"rotate": [[0, 0], [0.2, 40], [0.35, 10], [0.5, 40], [0.7, 0]]}, "beak": {"attachment": [[0, "closed"]]}}},
        "flap": {"duration": 1.2, "keys": {
            "legs": {"translate": [[0, 0, 0], [0.3, 0, -60], [0.8, 0, -60], [1.1, 0, 0]]},
            "wing": {"rotate": [[0, 0], [0.1, 70], [0.2, 0], [0.3, 70], [0.4, 0], [0.5, 70], [0.6, 0], [0.7, 70], [0.8, 0], [0.9, 60], [1.0, 0]]},
            "body": {"rotate": [[0, 0], [0.3, 8], [0.8, 8], [1.1, 0]]}, "beak": {"attachment": [[0, "open"], [1.0, "closed"]]}}},
        "sing": {"duration": 1.4, "keys": {
            "head": {"rotate": [[0, 0], [0.2, 24], [1.1, 24], [1.3, 0]]},
            "beak": {"attachment": [[0, "closed"], [0.25, "open"], [0.45, "closed"], [0.6, "open"], [0.8, "closed"], [0.95, "open"], [1.15, "closed"]]},
            "body": {"scale": [[0, 1, 1], [0.3, 1.06, 1.04], [0.6, 1, 1], [0.9, 1.06, 1.04], [1.2, 1, 1]]}}},
    }, draw_order=["legs", "body", "wing", "head", "beak"])


def main():
    for art in (plant_art, fishtank_art, clock_art, lamp_art, teddy_art, ball_art, flask_art, tv_art, monitor_art, sink_art, bird_art):
        art()
    rigs = (plant_rig(), fishtank_rig(), clock_rig(), lamp_rig(), teddy_rig(), ball_rig(), flask_rig(), tv_rig(), monitor_rig(), sink_rig(), bird_rig())
    return rigbuild.write_rigs(rigs, ROOT, "make_ambient_rigs")


if __name__ == "__main__":
    sys.exit(main())
