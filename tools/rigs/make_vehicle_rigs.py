#!/usr/bin/env python3
"""Writes the rigs of the house's vehicles and their parts: the pictures under
data/art/house/vehicles/ (cut from the drawings of tools/art/make_house_art.py, so the rigs look
exactly like the parked pictures) and the rigs under data/rigs/.

  vehicle_truck       the ambulance, facing right (origin: the picture's centre); wheels, the rear
                      door, the driver in the cab, the blue light with its glow. "drive-driver",
                      "drive-regular", "drive-fast" (looped), "stand-open", "hop-in",
                      "hop-in-driver", "stand-driver", "hop-off", "hop-off-boss", "wait-driver"
  vehicle_helicopter  the helicopter, facing right (origin: the picture's centre); the main rotor
                      (squashed to spin, with a blur disc when fast), the tail rotor, the skids,
                      the pilot. "fly" (looped), "hop-in", "hop-in-pilot", "stand",
                      "stand-pilot", "start", "landing"
  vehicle_boat        the rescue boat, facing right (origin: the picture's centre); "idle"
                      (bobbing), "drive" (bow up, wake and spray, the light flashing)

Usage: tools/rigs/make_vehicle_rigs.py"""

import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
ROOT = HERE.parent.parent
sys.path.insert(0, str(HERE.parent))
sys.path.insert(0, str(HERE.parent / "art"))
import rigbuild  # noqa: E402
import make_house_art as art  # noqa: E402
from house_shapes import INK, WHITE, circ, ell, ln, mix, pth, rect, shadow, shine  # noqa: E402
from make_front_art import svg  # noqa: E402

OUT = ROOT / "data" / "art" / "house" / "vehicles"
SKY, SKY_DARK, GLASS, FOAM = "#7ec8f5", "#5aaee0", "#b9e3ff", "#eaf7ff"
SKIN, HAIR, CAP = "#f2c49b", "#6b4a3a", "#ff6f61"


def crop(x, y, body):
    """Moves a fragment drawn on the sheet so that sheet point (x, y) is the picture's corner."""
    return f'<g transform="translate({-x},{-y})">{body}</g>'


def write(name, text):
    OUT.mkdir(parents=True, exist_ok=True)
    (OUT / f"{name}.svg").write_text(text)


def glow(name, w, h, colour):
    defs = (f'<radialGradient id="g" cx="{w / 2}" cy="{h / 2}" r="{w / 2}" gradientUnits="userSpaceOnUse">'
            f'<stop offset="0" stop-color="#ffffff" stop-opacity="0.95"/><stop offset="0.35" stop-color="{colour}" '
            f'stop-opacity="0.6"/><stop offset="1" stop-color="{colour}" stop-opacity="0"/></radialGradient>')
    write(name, svg(w, h, ell(w / 2, h / 2, w / 2, h / 2, "url(#g)", stroke=None), defs))


def head(cx, cy, r, hat):
    """A driver's head seen through a side window, looking ahead (to the right)."""
    b = circ(cx, cy, r, SKIN, 5)
    b += circ(cx + r * 0.45, cy - r * 0.1, r * 0.14, INK, stroke=None) + circ(cx + r * 0.5, cy - r * 0.16, r * 0.05, WHITE, stroke=None)
    b += pth(f"M{cx + r * 0.2},{cy + r * 0.4} Q{cx + r * 0.5},{cy + r * 0.6} {cx + r * 0.75},{cy + r * 0.35}", "none", 4, INK)
    b += ell(cx + r * 0.95, cy + r * 0.05, r * 0.16, r * 0.2, mix(SKIN, CAP, 0.3), 4)
    return b + hat


def spoked_wheel(r):
    c = r + 6
    b = art.wheel(c, c, r)
    for k in range(5):
        import math
        a = math.radians(90 + k * 72)
        b += circ(c + math.cos(a) * r * 0.3, c - math.sin(a) * r * 0.3, r * 0.07, "#8f93a6", stroke=None)
    b += ln(c, c - r * 0.42, c, c - r * 0.78, "#8f93a6", 5)
    return svg(2 * c, 2 * c, b)


# --- pictures

def truck_parts():
    write("truck_body", svg(600, 300, art.ambulance_shell()))
    write("truck_shadow", svg(580, 40, shadow(290, 20, 270, 10)))
    write("truck_wheel", spoked_wheel(40))
    write("truck_light_off", svg(100, 44, rect(7, 4, 86, 30, "#9ccfee", r=12, sw=6) + shine(20, 24, 34, 14, 5, 0.7)))
    write("truck_light_on", svg(100, 44, rect(7, 4, 86, 30, "#e8f6ff", r=12, sw=6, stroke=SKY_DARK) + rect(18, 10, 28, 18, SKY, r=6, stroke=None)
                            + rect(54, 10, 28, 18, SKY, r=6, stroke=None)))
    glow("truck_light_glow", 260, 150, SKY)
    write("truck_interior", svg(104, 192, rect(3, 3, 98, 186, "#5e5a6e", r=6, sw=5) + rect(14, 120, 76, 12, "#8f93a6", r=4, stroke=None)
                            + rect(16, 30, 70, 60, "#7a7590", r=8, stroke=None)))
    door = rect(3, 3, 100, 188, WHITE, r=8, sw=6) + rect(22, 28, 64, 62, GLASS, r=10, sw=6) + shine(34, 62, 52, 42, 5, 0.8)
    door += rect(3, 124, 100, 36, art.CORAL, sw=0, stroke=None) + ln(3, 124, 103, 124, INK, 5) + ln(3, 160, 103, 160, INK, 5)
    door += rect(80, 100, 16, 8, INK, r=4, stroke=None)
    write("truck_door_back", svg(106, 194, door))
    cap = pth("M434,128 Q436,104 462,104 Q488,104 490,126 Z", "#5aaee0", 5) + rect(476, 120, 26, 8, "#5aaee0", r=4, sw=4)
    write("truck_driver", svg(80, 72, crop(424, 100, head(462, 138, 26, cap))))


def heli_parts():
    write("heli_cabin", svg(700, 300, art.heli_cabin()))
    write("heli_tail", svg(260, 130, crop(0, 50, art.heli_tail())))
    write("heli_tail_rotor", svg(70, 70, art.heli_tail_rotor(35, 35)))
    write("heli_skids", svg(430, 50, crop(224, 234, art.heli_skids())))
    write("heli_shadow", svg(500, 30, shadow(250, 15, 240, 8)))
    write("heli_rotor_blur", svg(660, 40, ell(330, 20, 326, 14, "#6a6478", 3, stroke="#6a6478", op=0.25)))
    headset = pth("M510,120 Q512,96 540,96 Q568,96 570,120", "none", 6, "#4b4b5c") + circ(512, 126, 8, "#4b4b5c", 4)
    write("heli_pilot", svg(80, 76, crop(500, 88, head(540, 126, 26, pth("M514,112 Q520,94 542,96 Q562,98 566,110 Z", HAIR, 4) + headset))))


def boat_parts():
    write("boat_hull", svg(600, 250, art.boat_hull()))
    write("boat_cabin", svg(230, 140, crop(230, 8, art.boat_cabin())))
    write("boat_light_off", svg(56, 34, rect(4, 4, 48, 26, SKY, r=10, sw=6)))
    write("boat_light_on", svg(56, 34, rect(4, 4, 48, 26, "#e8f6ff", r=10, sw=6, stroke=SKY_DARK) + rect(14, 10, 28, 14, SKY, r=5, stroke=None)))
    glow("boat_light_glow", 180, 120, SKY)
    wake = pth("M170,40 Q120,10 60,24 Q20,32 4,20 Q30,52 80,50 Q130,48 170,60 Z", FOAM, 5, SKY_DARK)
    wake += pth("M150,46 Q110,34 70,40", "none", 4, WHITE) + circ(30, 40, 7, FOAM, 3, SKY_DARK) + circ(56, 58, 5, FOAM, 3, SKY_DARK)
    write("boat_wake", svg(176, 70, wake))
    spray = pth("M8,60 Q20,20 50,6 Q40,30 56,40 Q34,44 26,62 Z", FOAM, 4, SKY_DARK) + circ(58, 14, 5, FOAM, 3, SKY_DARK)
    write("boat_spray", svg(70, 70, spray))
    # the boss's own little craft: a wooden rowing boat with a paddle rest
    little = pth("M6,30 H254 Q246,70 206,88 H54 Q14,70 6,30 Z", "#e8b98a", 7)
    little += ln(20, 48, 240, 48, "#c98f5e", 5) + rect(0, 22, 260, 14, mix("#e8b98a", WHITE, 0.3), r=7, sw=5)
    little += circ(206, 62, 12, WHITE, 5) + circ(206, 62, 5, art.CORAL, 3)
    write("boss_boat", svg(260, 96, little))


# --- rigs

def k(t, *v):
    return [t, *v]


def truck_rig():
    wheels = {"rotate": [k(0, 0), k(0.125, -90), k(0.25, -180), k(0.375, -270), k(0.5, -360)]}
    fast = {"rotate": [k(0, 0), k(0.0625, -90), k(0.125, -180), k(0.1875, -270), k(0.25, -360)]}
    shown = {"attachment": [k(0, "driver")]}
    flash = {"attachment": [k(0, "on"), k(0.125, "off"), k(0.25, "on"), k(0.375, "off")]}
    glowing = {"attachment": [k(0, "glow")], "color": [k(0, "ffffffff"), k(0.125, "ffffff00"), k(0.25, "ffffffff"), k(0.375, "ffffff00"), k(0.5, "ffffffff")]}
    dark = {"attachment": [k(0, "")]}
    closed = {"scale": [k(0, 1, 1)]}
    return {
        "name": "vehicle_truck", "pixelsPerUnit": 100, "origin": [300, 150],
        "art": str(OUT), "picturePrefix": "house/vehicles/",
        "parts": [
            {"name": "shadow", "svg": "truck_shadow.svg", "at": [10, 270], "pivot": [300, 290]},
            {"name": "body", "svg": "truck_body.svg", "at": [0, 0], "pivot": [300, 250]},
            {"name": "glow", "attachment": "hidden", "more": {"glow": "truck_light_glow.svg"}, "at": [63, -39], "pivot": [193, 36], "parent": "body"},
            {"name": "light", "svg": "truck_light_off.svg", "attachment": "off", "at": [143, 18], "pivot": [193, 36], "parent": "body",
             "more": {"on": "truck_light_on.svg"}},
            {"name": "interior", "attachment": "hidden", "at": [30, 48], "pivot": [30, 144], "parent": "body",
             "more": {"open": "truck_interior.svg"}},
            {"name": "door", "svg": "truck_door_back.svg", "at": [29, 47], "pivot": [30, 144], "parent": "body"},
            {"name": "driver", "attachment": "hidden", "at": [424, 100], "pivot": [462, 160], "parent": "body",
             "more": {"driver": "truck_driver.svg"}},
            {"name": "wheelBack", "svg": "truck_wheel.svg", "at": [84, 206], "pivot": [130, 252]},
            {"name": "wheelFront", "svg": "truck_wheel.svg", "at": [424, 206], "pivot": [470, 252]},
        ],
        "drawOrder": ["shadow", "glow", "light", "body", "interior", "door", "driver", "wheelBack", "wheelFront"],
        "animations": {
            "drive-driver": {"duration": 0.5, "keys": {
                "wheelBack": wheels, "wheelFront": wheels, "driver": shown, "light": flash, "glow": glowing, "door": closed,
                "body": {"translate": [k(0, 0, 0), k(0.125, 0, -3), k(0.25, 0, 0), k(0.375, 0, -3), k(0.5, 0, 0)]}}},
            "drive-regular": {"duration": 0.5, "keys": {
                "wheelBack": wheels, "wheelFront": wheels, "driver": shown, "glow": dark, "door": closed,
                "light": {"attachment": [k(0, "off")]},
                "body": {"translate": [k(0, 0, 0), k(0.25, 0, -2), k(0.5, 0, 0)]}}},
            "drive-fast": {"duration": 0.5, "keys": {
                "wheelBack": {"rotate": fast["rotate"] + [k(0.3125, -450), k(0.375, -540), k(0.4375, -630), k(0.5, -720)]},
                "wheelFront": {"rotate": fast["rotate"] + [k(0.3125, -450), k(0.375, -540), k(0.4375, -630), k(0.5, -720)]},
                "driver": shown, "light": flash, "glow": glowing, "door": closed,
                "body": {"rotate": [k(0, 2), k(0.25, 2.6), k(0.5, 2)],
                         "translate": [k(0, 0, 0), k(0.125, 0, -4), k(0.25, 0, 0), k(0.375, 0, -4), k(0.5, 0, 0)]}}},
            "stand-open": {"duration": 0.4, "keys": {
                "door": {"scale": [k(0, 1, 1), k(0.3, 0.1, 1), k(0.4, 0.14, 1)]},
                "interior": {"attachment": [k(0, "open")]}, "glow": dark}},
            "hop-in": {"duration": 1.0, "keys": {
                "door": {"scale": [k(0, 1, 1), k(0.25, 0.12, 1), k(0.7, 0.12, 1), k(0.95, 1, 1)]},
                "interior": {"attachment": [k(0, "open"), k(0.95, "")]},
                "body": {"translate": [k(0, 0, 0), k(0.45, 0, 0), k(0.55, 0, 8), k(0.7, 0, -2), k(0.8, 0, 0)]}, "glow": dark}},
            "hop-in-driver": {"duration": 0.5, "keys": {
                "driver": {"attachment": [k(0, ""), k(0.2, "driver")], "translate": [k(0.2, 0, 30), k(0.35, 0, -6), k(0.5, 0, 0)]},
                "body": {"translate": [k(0, 0, 0), k(0.2, 0, 0), k(0.3, 0, 8), k(0.42, 0, -2), k(0.5, 0, 0)]}, "glow": dark}},
            "stand-driver": {"duration": 0.5, "keys": {
                "driver": shown, "glow": dark, "light": {"attachment": [k(0, "off")]},
                "body": {"translate": [k(0, 0, 0), k(0.15, 0, 5), k(0.3, 0, -2), k(0.5, 0, 0)], "rotate": [k(0, -1.5), k(0.3, 0.5), k(0.5, 0)]}}},
            "hop-off": {"duration": 0.5, "keys": {
                "driver": {"attachment": [k(0, "driver"), k(0.3, "")], "translate": [k(0, 0, 0), k(0.3, 0, 30)]},
                "body": {"translate": [k(0, 0, 0), k(0.25, 0, 6), k(0.4, 0, -3), k(0.5, 0, 0)]}, "glow": dark}},
            "hop-off-boss": {"duration": 1.0, "keys": {
                "door": {"scale": [k(0, 1, 1), k(0.25, 0.12, 1), k(0.7, 0.12, 1), k(0.95, 1, 1)]},
                "interior": {"attachment": [k(0, "open"), k(0.95, "")]},
                "body": {"translate": [k(0, 0, 0), k(0.4, 0, 0), k(0.5, 0, 10), k(0.65, 0, -5), k(0.8, 0, 0)]}, "glow": dark}},
            "wait-driver": {"duration": 1.6, "keys": {
                "driver": {"attachment": [k(0, "driver")], "rotate": [k(0, 0), k(0.4, 6), k(0.8, 0), k(1.2, -4), k(1.6, 0)]},
                "light": {"attachment": [k(0, "on"), k(0.8, "off")]}, "glow": {"attachment": [k(0, "glow"), k(0.8, "")], "color": [k(0, "ffffff80")]}}},
        },
    }


def heli_rig():
    spin_fast = {"scale": [k(0, 1, 1), k(0.06, -1, 1), k(0.12, 1, 1), k(0.18, -1, 1), k(0.24, 1, 1)]}
    tail_spin = {"rotate": [k(0, 0), k(0.06, -90), k(0.12, -180), k(0.18, -270), k(0.24, -360)]}
    pilot = {"attachment": [k(0, "pilot")]}
    start_times = [0, 0.5, 0.9, 1.2, 1.45, 1.65, 1.8, 1.92, 2.0]
    start_spin = [k(t, 1 if i % 2 == 0 else -1, 1) for i, t in enumerate(start_times)]
    land_times = [0, 0.1, 0.22, 0.36, 0.54, 0.76, 1.02, 1.32, 1.7, 2.0]
    land_spin = [k(t, 1 if i % 2 == 0 else -1, 1) for i, t in enumerate(land_times)]
    return {
        "name": "vehicle_helicopter", "pixelsPerUnit": 100, "origin": [350, 150],
        "art": str(OUT), "picturePrefix": "house/vehicles/",
        "parts": [
            {"name": "shadow", "svg": "heli_shadow.svg", "at": [110, 278], "pivot": [360, 292]},
            {"name": "body", "svg": "heli_cabin.svg", "at": [0, 0], "pivot": [420, 240]},
            {"name": "tail", "svg": "heli_tail.svg", "at": [0, 50], "pivot": [250, 150], "parent": "body"},
            {"name": "tailRotor", "svg": "heli_tail_rotor.svg", "at": [35, 103], "pivot": [70, 138], "parent": "tail"},
            {"name": "pilot", "attachment": "hidden", "at": [500, 88], "pivot": [540, 150], "parent": "body",
             "more": {"pilot": "heli_pilot.svg"}},
            {"name": "skids", "svg": "heli_skids.svg", "at": [224, 234], "pivot": [420, 272], "parent": "body"},
            {"name": "blur", "attachment": "hidden", "at": [42, 14], "pivot": [372, 34], "parent": "body",
             "more": {"blur": "heli_rotor_blur.svg"}},
            {"name": "rotor", "svg": "helicopter_rotor.svg", "at": [47, 4], "pivot": [372, 34], "parent": "body"},
        ],
        "drawOrder": ["shadow", "tail", "tailRotor", "body", "pilot", "skids", "blur", "rotor"],
        "animations": {
            "fly": {"duration": 0.48, "keys": {
                "rotor": {"scale": spin_fast["scale"] + [k(0.3, -1, 1), k(0.36, 1, 1), k(0.42, -1, 1), k(0.48, 1, 1)]},
                "tailRotor": {"rotate": tail_spin["rotate"] + [k(0.3, -450), k(0.36, -540), k(0.42, -630), k(0.48, -720)]},
                "blur": {"attachment": [k(0, "blur")]}, "pilot": pilot, "shadow": {"color": [k(0, "ffffff00")]},
                "body": {"rotate": [k(0, -6), k(0.24, -7), k(0.48, -6)], "translate": [k(0, 0, 0), k(0.24, 0, -4), k(0.48, 0, 0)]}}},
            "hop-in": {"duration": 0.6, "keys": {
                "body": {"translate": [k(0, 0, 0), k(0.15, 0, 8), k(0.35, 0, -3), k(0.6, 0, 0)]},
                "skids": {"scale": [k(0, 1, 1), k(0.15, 1.02, 0.8), k(0.35, 1, 1)]}}},
            "hop-in-pilot": {"duration": 0.6, "keys": {
                "pilot": {"attachment": [k(0, ""), k(0.15, "pilot")], "translate": [k(0.15, 0, 30), k(0.35, 0, -6), k(0.5, 0, 0)]},
                "body": {"translate": [k(0, 0, 0), k(0.15, 0, 8), k(0.35, 0, -3), k(0.6, 0, 0)]},
                "skids": {"scale": [k(0, 1, 1), k(0.15, 1.02, 0.8), k(0.35, 1, 1)]}}},
            "stand": {"duration": 0.5, "keys": {"rotor": {"scale": [k(0, 1, 1)]}, "blur": {"attachment": [k(0, "")]},
                                                "pilot": {"attachment": [k(0, "")]}, "body": {"rotate": [k(0, 0)]}}},
            "stand-pilot": {"duration": 1.2, "keys": {
                "pilot": pilot, "blur": {"attachment": [k(0, "")]}, "body": {"rotate": [k(0, 0)]},
                "rotor": {"scale": [k(0, 1, 1), k(0.3, -1, 1), k(0.6, 1, 1), k(0.9, -1, 1), k(1.2, 1, 1)]},
                "tailRotor": {"rotate": [k(0, 0), k(0.3, -90), k(0.6, -180), k(0.9, -270), k(1.2, -360)]}}},
            "start": {"duration": 2.0, "keys": {
                "pilot": pilot, "rotor": {"scale": start_spin},
                "tailRotor": {"rotate": [k(0, 0), k(1.0, -360), k(1.6, -900), k(2.0, -1440)]},
                "blur": {"attachment": [k(0, ""), k(1.45, "blur")], "color": [k(1.45, "ffffff00"), k(2.0, "ffffffff")]},
                "body": {"translate": [k(0, 0, 0), k(1.2, 0, 0), k(1.4, 0, 2), k(1.6, 0, -1), k(1.8, 0, 2), k(2.0, 0, 0)]},
                "skids": {"scale": [k(0, 1, 1), k(1.6, 1, 1.05), k(2.0, 1, 1.08)]}}},
            "landing": {"duration": 2.0, "keys": {
                "pilot": pilot, "rotor": {"scale": land_spin},
                "blur": {"attachment": [k(0, "blur"), k(0.5, "")]},
                "body": {"rotate": [k(0, -6), k(0.8, 0)], "translate": [k(0, 0, -20), k(0.8, 0, 0), k(0.9, 0, 6), k(1.1, 0, 0)]},
                "skids": {"scale": [k(0, 1, 1), k(0.85, 1, 1), k(0.9, 1.02, 0.8), k(1.1, 1, 1)]}}},
        },
    }


def boat_rig():
    return {
        "name": "vehicle_boat", "pixelsPerUnit": 100, "origin": [300, 125],
        "art": str(OUT), "picturePrefix": "house/vehicles/",
        "parts": [
            {"name": "wake", "attachment": "hidden", "at": [-150, 150], "pivot": [20, 190], "more": {"wake": "boat_wake.svg"}},
            {"name": "hull", "svg": "boat_hull.svg", "at": [0, 0], "pivot": [300, 200]},
            {"name": "cabin", "svg": "boat_cabin.svg", "at": [230, 8], "pivot": [345, 140], "parent": "hull"},
            {"name": "glow", "attachment": "hidden", "more": {"glow": "boat_light_glow.svg"}, "at": [254, -33], "pivot": [344, 27], "parent": "cabin"},
            {"name": "light", "svg": "boat_light_off.svg", "attachment": "off", "at": [316, 10], "pivot": [344, 27], "parent": "cabin",
             "more": {"on": "boat_light_on.svg"}},
            {"name": "spray", "attachment": "hidden", "at": [572, 110], "pivot": [580, 170], "parent": "hull",
             "more": {"spray": "boat_spray.svg"}},
        ],
        "drawOrder": ["wake", "glow", "hull", "cabin", "light", "spray"],
        "animations": {
            "idle": {"duration": 2.4, "keys": {
                "hull": {"translate": [k(0, 0, 0), k(1.2, 0, 6), k(2.4, 0, 0)], "rotate": [k(0, 0), k(0.6, 1.2), k(1.8, -1.2), k(2.4, 0)]},
                "glow": {"attachment": [k(0, "")]}, "light": {"attachment": [k(0, "off")]}}},
            "drive": {"duration": 0.6, "keys": {
                "hull": {"rotate": [k(0, 3), k(0.3, 3.8), k(0.6, 3)], "translate": [k(0, 0, 0), k(0.15, 0, -3), k(0.3, 0, 0), k(0.45, 0, -3), k(0.6, 0, 0)]},
                "wake": {"attachment": [k(0, "wake")], "scale": [k(0, 1, 1), k(0.3, 1.15, 0.9), k(0.6, 1, 1)]},
                "spray": {"attachment": [k(0, "spray")], "scale": [k(0, 0.8, 0.8), k(0.15, 1.1, 1.15), k(0.3, 0.9, 0.9), k(0.45, 1.1, 1.1), k(0.6, 0.8, 0.8)]},
                "light": {"attachment": [k(0, "on"), k(0.15, "off"), k(0.3, "on"), k(0.45, "off")]},
                "glow": {"attachment": [k(0, "glow")], "color": [k(0, "ffffffff"), k(0.15, "ffffff00"), k(0.3, "ffffffff"), k(0.45, "ffffff00"), k(0.6, "ffffffff")]}}},
        },
    }


def main():
    truck_parts()
    heli_parts()
    boat_parts()
    return rigbuild.write_rigs((truck_rig(), heli_rig(), boat_rig()), ROOT, "make_vehicle_rigs")


if __name__ == "__main__":
    sys.exit(main())
