#!/usr/bin/env python3
"""Writes the pictures of the house's decorations (data/art/house/decor/) and builds their rigs
(data/rigs/decor_*.json) with tools/rigbuild.py. Sizes in picture pixels, 100 to a world unit;
room positions are given in room pixels (the 1920 x 1080 room picture, y down).

Pictures that swap (shown or hidden by the decoration):
  door_toilet_closed / _open   the ward's toilet door (room box 1665,345 220x506); open shows
                               the little toilet room with the door swung aside
  fridge_top_closed / _open    the kitchen fridge's freezer door (room box 1646,356 238x168)
  fridge_bottom_closed / _open its lower door (room box 1646,516 238x338)
  toilet                       the toilet inside the open toilet door
  lamp_lit_<colour>            a lit lamp of a blinking panel with its halo (60 x 60)
  screen_<kind>                the x-ray monitor's pictures (200 x 150: bone, hand, heart, tooth)
  bed_teddy, bed_book, bed_card  what lies on the ward's first bed, one at a time
  ramp_platform, ramp_column,  the garage's lifting platform, its column and the sleeve the
  ramp_sleeve                  column slides into (drawn column, sleeve, platform)

Rigs (all drawn facing the viewer, origin as noted):
  decor_truck_door  the garage's roll-up door over the opening (origin: the opening's top
                    middle); "shut", "roll-up", "roll-down" (0.5 s)
  decor_fountain    the flush's fountain over the bowl (origin: the bowl); "blast", "blast-duck"
  decor_tap         the kitchen tap's water (origin: the spout); "idle" (a drip), "on" (running)
  decor_mouse       the mouse of the kitchen's hole (origin: the hole's floor); "appear", "wait",
                    "idle", "blink", "action" (it goes back in and is hidden again)
  decor_siren       the ambulance's roof light (origin: its middle); "siren" (flashing, looped),
                    "rest"
  decor_duck        a rubber duck (origin: under its middle); "idle-bob", "idle-look", "swim",
                    "squeak", "spin", "hop"

Usage: tools/rigs/make_decor_rigs.py"""

import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
ROOT = HERE.parent.parent
sys.path.insert(0, str(HERE.parent))
sys.path.insert(0, str(HERE.parent / "art"))
import rigbuild  # noqa: E402
from house_shapes import INK, WHITE, circ, ell, ln, mix, pth, rect, shine  # noqa: E402

ART = ROOT / "data" / "art" / "house" / "decor"
MINT, MINT_DARK, CORAL, CORAL_DARK = "#8fe0c4", "#55c2a0", "#ff6f61", "#e0483d"
YELLOW, YELLOW_DARK, SKY, GLASS = "#ffd166", "#f4b63f", "#7ec8f5", "#b9e3ff"
WATER, WATER_LIGHT = "#5aaee0", "#cfeeff"
HIDDEN, SHOWN = "ffffff00", "ffffffff"


def svg(w, h, body, defs=""):
    d = f"<defs>{defs}</defs>" if defs else ""
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">{d}{body}</svg>'


def g(dx, dy, body):
    return f'<g transform="translate({dx},{dy})">{body}</g>'


def write(name, text):
    ART.mkdir(parents=True, exist_ok=True)
    (ART / f"{name}.svg").write_text(text + "\n")


# --- doors

def door_leaf(x, y, w, h, colour):
    dark = mix(colour, INK, 0.15)
    b = rect(x, y, w, h, colour, r=10)
    b += rect(x + w * 0.2, y + 30, w * 0.6, h * 0.22, GLASS, r=10, sw=5)
    b += shine(x + w * 0.28, y + 70, x + w * 0.38, y + 48, 6, 0.7)
    b += rect(x + w * 0.18, y + h * 0.42, w * 0.64, h * 0.46, "none", r=8, sw=4, stroke=dark)
    b += circ(x + w * 0.82, y + h * 0.55, 12, YELLOW, 5)
    return b


def toilet_doors():
    # room box 1665,345 220 x 506: the frame round a door of 190 x 490 at room (1680, 360)
    frame = rect(1, 1, 218, 504, WHITE, r=14)
    write("door_toilet_closed", svg(220, 506, frame + door_leaf(15, 15, 190, 490, SKY)))
    # open: pale tiles inside, the leaf swung towards the viewer at the left, seen edge-on
    inside = rect(15, 15, 190, 490, "#e8f6ff", r=10, sw=5)
    for k in range(7):
        inside += ln(18, 80 + k * 60, 202, 80 + k * 60, "#c6e4fb", 4)
    inside += rect(120, 60, 60, 80, GLASS, r=10, sw=5) + shine(132, 100, 144, 76, 5, 0.7)
    leaf = pth("M15,15 L58,2 L58,504 L15,505 Z", SKY, 6) + circ(48, 290, 9, YELLOW, 4)
    write("door_toilet_open", svg(220, 506, frame + inside + leaf))
    write("toilet", svg(130, 170, toilet()))


def toilet():
    b = ell(65, 164, 56, 6, INK, stroke=None, op=0.13)
    b += rect(70, 10, 54, 90, WHITE, r=12, sw=6) + rect(98, 24, 18, 10, "#d8d8e0", r=4, sw=3)
    b += pth("M10,88 H112 Q112,132 80,138 L84,162 H40 L44,138 Q10,132 10,88 Z", WHITE, 6)
    b += ell(61, 88, 52, 10, "#e8f6ff", 5)
    b += ell(61, 89, 36, 5, WATER, stroke=None, op=0.7)
    return b


def fridge_doors():
    # the fridge at room 1650,360 230 x 490, split at room y 520
    def top(open_):
        b = rect(4, 4, 230, 160, WHITE, r=22, sw=7)
        if not open_:
            b += rect(24, 44, 16, 90, "#d8d8e0", r=8, sw=4)
            b += circ(154, 64, 22, YELLOW, 5)  # a star magnet, round
            return svg(238, 168, b)
        b = rect(4, 4, 230, 160, "#e8f6ff", r=22, sw=7)
        b += rect(24, 24, 190, 120, "#cfeeff", r=10, sw=4)
        for k in range(3):
            b += rect(40 + k * 58, 90, 44, 40, WHITE, r=6, sw=4) + shine(48 + k * 58, 104, 56 + k * 58, 96, 4, 0.8)
        b += rect(60, 40, 110, 34, CORAL, r=8, sw=4)  # an ice-cream tub
        b += pth("M4,10 L-0,160", "none", 1, WHITE)
        return svg(238, 168, b + rect(0, 4, 22, 160, WHITE, r=8, sw=6))

    def bottom(open_):
        if not open_:
            b = rect(4, 4, 230, 330, WHITE, r=22, sw=7)
            b += rect(24, 44, 16, 120, "#d8d8e0", r=8, sw=4)
            b += circ(94, 84, 16, CORAL, 4) + rect(144, 104, 50, 36, SKY, r=6, sw=4)
            return svg(238, 338, b)
        b = rect(4, 4, 230, 330, "#fffbe8", r=22, sw=7)
        for y in (110, 210):
            b += ln(24, y, 214, y, "#d8d8e0", 6)
        b += rect(46, 40, 36, 70, WHITE, r=8, sw=5) + rect(52, 30, 24, 14, SKY, r=4, sw=4)  # milk
        b += pth("M110,110 L170,110 L170,80 Z", YELLOW, 5)  # cheese
        b += circ(70, 186, 20, CORAL, 5) + circ(110, 190, 16, "#8ad46a", 5)  # apple, lime
        b += rect(140, 160, 60, 50, "#ffb86b", r=10, sw=5)
        b += rect(40, 240, 160, 70, "#8fd9c4", r=10, sw=5)
        b += rect(0, 4, 22, 330, WHITE, r=8, sw=6)
        return svg(238, 338, b)

    write("fridge_top_closed", top(False))
    write("fridge_top_open", top(True))
    write("fridge_bottom_closed", bottom(False))
    write("fridge_bottom_open", bottom(True))


# --- panels, screens, bed items

LAMP_COLOURS = {"coral": CORAL, "yellow": YELLOW, "mint": "#7df0b4", "sky": SKY}


def lamps():
    # a lamp of a panel, lit: a bright core in its colour with a white sparkle and a wide halo
    for name, c in LAMP_COLOURS.items():
        defs = (f'<radialGradient id="h" cx="30" cy="30" r="30" gradientUnits="userSpaceOnUse">'
                f'<stop offset="0" stop-color="#ffffff" stop-opacity="1"/><stop offset="0.45" stop-color="{c}" stop-opacity="0.75"/>'
                f'<stop offset="1" stop-color="{c}" stop-opacity="0"/></radialGradient>')
        b = circ(30, 30, 30, "url(#h)", stroke=None) + circ(30, 30, 13, mix(c, WHITE, 0.5), 4) + circ(26, 26, 5, WHITE, stroke=None)
        write(f"lamp_lit_{name}", svg(60, 60, b, defs))


def screens():
    def frame(inner):
        b = rect(3, 3, 194, 144, "#6a6478", r=14)
        b += rect(17, 17, 166, 116, "#2f4858", r=8, sw=4)
        return b + inner + shine(31, 43, 47, 29, 5, 0.35)

    glow = "#e8f6ff"
    bone = pth("M58,75 H142", "none", 14, glow)
    for sx in (-1, 1):
        for sy in (-1, 1):
            bone += circ(100 + sx * 50, 75 + sy * 9, 10, glow, stroke=None)
    heart = pth("M28,80 H70 L82,46 L96,110 L108,80 H172", "none", 6, "#7df0b4", )
    hand = pth("M80,120 V78 Q80,70 86,70 M86,96 V44 M100,96 V36 M114,96 V42 M126,98 V54 M80,100 Q70,88 62,80",
               "none", 9, glow)
    tooth = pth("M72,48 Q86,38 100,46 Q114,38 128,48 Q136,70 124,96 Q118,112 112,96 L106,82 Q100,76 94,82 L88,96 "
                "Q82,112 76,96 Q64,70 72,48 Z", glow, 4, glow)
    for name, inner in (("bone", bone), ("heart", heart), ("hand", hand), ("tooth", tooth)):
        write(f"screen_{name}", svg(200, 150, frame(inner)))


def ramp_platform():
    # the lifting ramp's platform and the upper part of its column (room: platform 1440,690
    # 380 x 30); the column slides into a sleeve standing on the base (room 1606,756 48 x 94)
    write("ramp_column", svg(400, 160, ln(200, 20, 200, 74, "#8f93a6", 20) + ln(200, 20, 200, 74, INK, 4)))
    b = rect(10, 4, 380, 30, YELLOW, r=8, sw=6)
    for k in range(9):
        b += pth(f"M{26 + k * 40},30 L{46 + k * 40},8", "none", 8, INK)
    write("ramp_platform", svg(400, 160, b))
    write("ramp_sleeve", svg(48, 94, rect(6, 3, 36, 88, "#b8bccb", r=6, sw=5) + ln(14, 12, 14, 80, WHITE, 4, 0.6)))


def bed_items():
    teddy = (ell(40, 66, 30, 6, INK, stroke=None, op=0.13) + circ(20, 18, 11, "#c98b5a", 5) + circ(60, 18, 11, "#c98b5a", 5)
             + ell(40, 48, 26, 18, "#c98b5a", 5) + circ(40, 28, 20, "#d9a070", 5) + ell(40, 34, 9, 7, "#f3d2b0", 3)
             + circ(33, 24, 3, INK, stroke=None) + circ(47, 24, 3, INK, stroke=None) + circ(40, 31, 3, INK, stroke=None))
    write("bed_teddy", svg(80, 72, teddy))
    book = (rect(6, 14, 74, 24, CORAL, r=6, sw=5) + rect(12, 20, 62, 12, WHITE, r=3, sw=3)
            + pth("M10,14 Q43,0 76,14", "none", 5, INK) + circ(43, 8, 6, YELLOW, 3))
    write("bed_book", svg(86, 42, book))
    card = (pth("M8,50 L32,6 L56,50 Z", YELLOW, 5) + pth("M32,50 L32,6", "none", 3, YELLOW_DARK)
            + pth("M24,30 Q24,22 30,24 Q32,26 32,28 Q32,26 34,24 Q40,22 40,30 Q40,36 32,42 Q24,36 24,30 Z", CORAL, 3))
    write("bed_card", svg(64, 56, card))


# --- rig parts and rigs

def rig_parts():
    # the roll-up door: the outside seen through the opening, the slats and the bottom bar
    defs = ('<linearGradient id="s" x1="0" y1="0" x2="0" y2="575" gradientUnits="userSpaceOnUse">'
            '<stop offset="0" stop-color="#86cff8"/><stop offset="1" stop-color="#e2f5ff"/></linearGradient>')
    out = rect(0, 0, 520, 575, "url(#s)", stroke=None)
    out += pth("M0,515 C160,485 320,495 520,475 V575 H0 Z", "#9cdb7e", 5)
    out += rect(400, 365, 16, 150, "#a0785a", sw=4) + circ(408, 355, 56, "#5fb24a", 6)
    out += circ(110, 85, 40, WHITE, stroke=None, op=0.9) + circ(156, 75, 52, WHITE, stroke=None, op=0.9)
    write("truck_door_outside", svg(520, 575, out, defs))
    slats = ""
    for k in range(17):
        slats += rect(10, k * 33.5, 500, 33.5, "#ffe3a3" if k % 2 else "#ffd98a", sw=4)
    write("truck_door_slats", svg(520, 575, slats))
    write("truck_door_bar", svg(520, 34, rect(6, 4, 508, 22, YELLOW_DARK, r=6, sw=5) + rect(220, 12, 80, 20, "#8f93a6", r=8, sw=4)))

    # the fountain: a spout of water and a rubber duck
    spout = (pth("M30,300 Q20,150 38,40 Q50,0 62,40 Q80,150 70,300 Z", WATER_LIGHT, 5, WATER)
             + pth("M50,280 Q44,160 50,60", "none", 6, WHITE, op=0.8)
             + circ(14, 60, 9, WATER_LIGHT, 4, WATER) + circ(88, 80, 8, WATER_LIGHT, 4, WATER) + circ(20, 140, 6, WATER_LIGHT, 3, WATER))
    write("fountain_water", svg(100, 300, spout))
    write("duck", svg(90, 80, duck_body()))

    # the tap: a drop and a running stream
    write("tap_drop", svg(20, 26, pth("M10,2 Q18,14 18,18 Q18,24 10,24 Q2,24 2,18 Q2,14 10,2 Z", WATER_LIGHT, 3, WATER)))
    write("tap_stream", svg(26, 70, pth("M6,0 H20 Q22,40 24,62 Q13,70 2,62 Q4,40 6,0 Z", WATER_LIGHT, 3, WATER)
                            + ln(13, 8, 13, 56, WHITE, 3, 0.8)))
    write("tap_splash", svg(70, 24, ell(35, 16, 30, 6, WATER_LIGHT, 3, WATER) + circ(10, 8, 4, WATER_LIGHT, 2, WATER)
                            + circ(60, 6, 4, WATER_LIGHT, 2, WATER)))

    # the mouse's eyelids for a blink (the body is mouse.svg)
    write("mouse_lids", svg(84, 70, g(0, 0, '<g transform="scale(0.7)">' + circ(44, 62, 9, "#b8b2c4", 3) + circ(76, 62, 9, "#b8b2c4", 3)
                                     + ln(37, 63, 51, 63, INK, 3) + ln(69, 63, 83, 63, INK, 3) + "</g>")))

    # the siren: its base and a dome in three looks, with a glow
    write("siren_base", svg(100, 24, rect(4, 4, 92, 16, "#d8d8e0", r=6, sw=5)))
    for name, c in (("off", "#b9c7d6"), ("red", CORAL), ("blue", SKY)):
        write(f"siren_dome_{name}", svg(80, 44, pth("M6,40 Q6,4 40,4 Q74,4 74,40 Z", c, 6) + shine(22, 26, 30, 14, 6, 0.7)))
    gdefs = ('<radialGradient id="g" cx="80" cy="80" r="80" gradientUnits="userSpaceOnUse"><stop offset="0" stop-color="#ffffff" '
             'stop-opacity="0.9"/><stop offset="0.4" stop-color="#ffe9a8" stop-opacity="0.55"/>'
             '<stop offset="1" stop-color="#ffe9a8" stop-opacity="0"/></radialGradient>')
    write("siren_glow", svg(160, 160, circ(80, 80, 80, "url(#g)", stroke=None), gdefs))

    # the duck's parts
    write("duck_body", svg(90, 56, pth("M6,18 Q20,30 40,24 Q70,14 84,26 Q92,52 56,54 H30 Q4,52 6,18 Z", YELLOW, 6)))
    write("duck_wing", svg(40, 28, pth("M4,8 Q20,2 36,12 Q30,26 12,24 Q2,20 4,8 Z", YELLOW_DARK, 5)))
    write("duck_head", svg(50, 50, circ(25, 25, 21, YELLOW, 6) + shine(14, 20, 20, 12, 5, 0.7)))
    write("duck_beak", svg(34, 22, pth("M4,6 Q20,2 30,10 Q20,20 4,16 Z", "#ff9a5c", 5)))
    write("duck_eye_open", svg(16, 16, circ(8, 8, 5, INK, stroke=None) + circ(9.5, 6.5, 1.8, WHITE, stroke=None)))
    write("duck_eye_closed", svg(16, 16, pth("M2,8 Q8,13 14,8", "none", 3, INK)))


def duck_body():
    b = pth("M10,44 Q24,56 44,50 Q74,40 86,52 Q92,78 58,78 H32 Q6,76 10,44 Z", YELLOW, 6)
    b += circ(36, 28, 21, YELLOW, 6) + pth("M50,26 Q66,22 76,30 Q66,40 50,36 Z", "#ff9a5c", 5)
    b += circ(38, 22, 4, INK, stroke=None) + pth("M40,56 Q56,52 66,60 Q58,70 46,68 Z", YELLOW_DARK, 4)
    return b


def truck_door_rig():
    # sheet: the opening at room (40, 205) 520 x 575; origin at its top middle
    return {
        "name": "decor_truck_door", "pixelsPerUnit": 100, "origin": [300, 205],
        "art": str(ART), "picturePrefix": "house/decor/",
        "parts": [
            {"name": "outside", "svg": "truck_door_outside.svg", "at": [40, 205], "pivot": [300, 205]},
            {"name": "slats", "svg": "truck_door_slats.svg", "at": [40, 205], "pivot": [300, 205]},
            {"name": "bar", "svg": "truck_door_bar.svg", "at": [40, 766], "pivot": [300, 780]},
        ],
        "animations": {
            "shut": {"duration": 0.1, "keys": {"slats": {"scale": [[0, 1, 1]]}, "bar": {"translate": [[0, 0, 0]]}}},
            "roll-up": {"duration": 0.5, "keys": {
                "slats": {"scale": [[0, 1, 1], [0.1, 1, 1.02], [0.45, 1, 0.07], [0.5, 1, 0.06]]},
                "bar": {"translate": [[0, 0, 0], [0.1, 0, 10], [0.45, 0, -541], [0.5, 0, -540]]}}},
            "roll-down": {"duration": 0.5, "keys": {
                "slats": {"scale": [[0, 1, 0.06], [0.4, 1, 1.0], [0.45, 1, 0.97], [0.5, 1, 1]]},
                "bar": {"translate": [[0, 0, -540], [0.4, 0, 0], [0.45, 0, -12], [0.5, 0, 0]]}}},
        },
    }


def fountain_rig():
    # sheet 200 x 400, the bowl at (100, 380)
    return {
        "name": "decor_fountain", "pixelsPerUnit": 100, "origin": [100, 380],
        "art": str(ART), "picturePrefix": "house/decor/",
        "parts": [
            {"name": "water", "attachment": "hidden", "at": [50, 80], "pivot": [100, 380], "more": {"water": "fountain_water.svg"}},
            {"name": "duck", "attachment": "hidden", "at": [55, 330], "pivot": [100, 370], "more": {"duck": "duck.svg"}},
        ],
        "animations": {
            "blast": {"duration": 1.2, "keys": {
                "water": {"attachment": [[0, "water"], [1.15, ""]],
                          "scale": [[0, 0.6, 0], [0.15, 1.15, 1.1], [0.3, 0.9, 0.95], [0.5, 1.05, 1.0], [0.8, 0.9, 0.6], [1.15, 0.5, 0]]}}},
            "blast-duck": {"duration": 1.6, "keys": {
                "water": {"attachment": [[0, "water"], [1.15, ""]],
                          "scale": [[0, 0.6, 0], [0.15, 1.15, 1.1], [0.3, 0.9, 0.95], [0.5, 1.05, 1.0], [0.8, 0.9, 0.6], [1.15, 0.5, 0]]},
                "duck": {"attachment": [[0, "duck"], [1.55, ""]],
                         "translate": [[0, 0, 0], [0.25, 0, -300], [0.7, 10, -330], [1.2, 0, -20], [1.5, 0, 0]],
                         "rotate": [[0, 0], [0.7, 180], [1.2, 360], [1.5, 360]],
                         "scale": [[0, 0.3, 0.3], [0.2, 1, 1], [1.3, 1, 1], [1.55, 0.3, 0.3]]}}},
        },
    }


def tap_rig():
    # sheet 100 x 100, the spout at (50, 20); the sink 62 below
    return {
        "name": "decor_tap", "pixelsPerUnit": 100, "origin": [50, 20],
        "art": str(ART), "picturePrefix": "house/decor/",
        "parts": [
            {"name": "stream", "attachment": "hidden", "at": [37, 18], "pivot": [50, 18], "more": {"stream": "tap_stream.svg"}},
            {"name": "splash", "attachment": "hidden", "at": [15, 74], "pivot": [50, 90], "more": {"splash": "tap_splash.svg"}},
            {"name": "drop", "svg": "tap_drop.svg", "at": [40, 16], "pivot": [50, 20]},
        ],
        "animations": {
            "idle": {"duration": 2.0, "keys": {
                "drop": {"scale": [[0, 0.2, 0.2], [1.2, 1, 1], [1.4, 0.9, 1.2], [1.6, 0.9, 1.2], [1.61, 0, 0], [2.0, 0.2, 0.2]],
                         "translate": [[0, 0, 0], [1.4, 0, 0], [1.6, 0, -60], [1.61, 0, 0]]},
                "stream": {"attachment": [[0, ""]]}, "splash": {"attachment": [[0, ""]]}}},
            "on": {"duration": 0.6, "keys": {
                "drop": {"scale": [[0, 0, 0]]},
                "stream": {"attachment": [[0, "stream"]], "scale": [[0, 1, 1], [0.3, 1.12, 1], [0.6, 1, 1]]},
                "splash": {"attachment": [[0, "splash"]], "scale": [[0, 1, 1], [0.15, 1.15, 0.85], [0.3, 0.95, 1.1], [0.45, 1.1, 0.9], [0.6, 1, 1]]}}},
        },
    }


def mouse_rig():
    # sheet 120 x 100: the mouse (84 x 70) standing at (60, 90), the hole's floor
    lids = {"lids": [[0, ""]]}
    return {
        "name": "decor_mouse", "pixelsPerUnit": 100, "origin": [60, 90],
        "art": str(ART), "picturePrefix": "house/decor/",
        "parts": [
            {"name": "body", "attachment": "hidden", "at": [18, 20], "pivot": [60, 90], "more": {"mouse": "mouse.svg"}},
            {"name": "lids", "attachment": "hidden", "at": [18, 20], "pivot": [60, 60], "parent": "body", "more": {"lids": "mouse_lids.svg"}},
        ],
        "animations": {
            "appear": {"duration": 0.6, "keys": {
                "body": {"attachment": [[0, "mouse"]], "scale": [[0, 0.3, 0.0], [0.25, 0.9, 1.15], [0.4, 1.1, 0.9], [0.6, 1, 1]]},
                "lids": {"attachment": [[0, ""]]}}},
            "wait": {"duration": 1.0, "keys": {
                "body": {"attachment": [[0, "mouse"]], "scale": [[0, 1, 1], [0.5, 1.03, 0.98], [1.0, 1, 1]]}, "lids": {"attachment": [[0, ""]]}}},
            "idle": {"duration": 1.4, "keys": {
                "body": {"attachment": [[0, "mouse"]], "rotate": [[0, 0], [0.35, 8], [0.7, 0], [1.05, -8], [1.4, 0]],
                         "translate": [[0, 0, 0], [0.35, -6, 0], [1.05, 6, 0], [1.4, 0, 0]]}, "lids": {"attachment": [[0, ""]]}}},
            "blink": {"duration": 0.5, "keys": {
                "body": {"attachment": [[0, "mouse"]]},
                "lids": {"attachment": [[0, ""], [0.15, "lids"], [0.3, ""]]}}},
            "action": {"duration": 1.0, "keys": {
                "body": {"attachment": [[0, "mouse"], [0.95, ""]],
                         "translate": [[0, 0, 0], [0.2, 0, -30], [0.4, 0, 0], [0.6, 0, 0]],
                         "scale": [[0, 1, 1], [0.2, 0.95, 1.1], [0.4, 1.1, 0.9], [0.6, 1, 1], [0.95, 0.3, 0]]},
                "lids": {"attachment": [[0, ""]]}}},
        },
    }


def siren_rig():
    # sheet 200 x 200, the dome's foot at (100, 110)
    return {
        "name": "decor_siren", "pixelsPerUnit": 100, "origin": [100, 110],
        "art": str(ART), "picturePrefix": "house/decor/",
        "parts": [
            {"name": "glow", "attachment": "hidden", "at": [20, 10], "pivot": [100, 90], "more": {"glow": "siren_glow.svg"}},
            {"name": "dome", "svg": "siren_dome_off.svg", "attachment": "off", "at": [60, 70], "pivot": [100, 110],
             "more": {"red": "siren_dome_red.svg", "blue": "siren_dome_blue.svg"}},
            {"name": "base", "svg": "siren_base.svg", "at": [50, 104], "pivot": [100, 116]},
        ],
        "drawOrder": ["glow", "dome", "base"],
        "animations": {
            "siren": {"duration": 0.5, "keys": {
                "dome": {"attachment": [[0, "red"], [0.25, "blue"]], "scale": [[0, 1, 1], [0.12, 1.08, 1.08], [0.25, 1, 1], [0.37, 1.08, 1.08], [0.5, 1, 1]]},
                "glow": {"attachment": [[0, "glow"]], "scale": [[0, 0.7, 0.7], [0.12, 1.2, 1.2], [0.25, 0.7, 0.7], [0.37, 1.2, 1.2], [0.5, 0.7, 0.7]],
                         "color": [[0, "ffb0a8ff"], [0.25, "b0e0ffff"], [0.5, "ffb0a8ff"]]}}},
            "rest": {"duration": 0.2, "keys": {
                "dome": {"attachment": [[0, "off"]], "scale": [[0, 1.1, 1.1], [0.2, 1, 1]]},
                "glow": {"attachment": [[0, ""]]}}},
        },
    }


def duck_rig():
    # sheet 120 x 100, the duck floating on (60, 92)
    return {
        "name": "decor_duck", "pixelsPerUnit": 100, "origin": [60, 92],
        "art": str(ART), "picturePrefix": "house/decor/",
        "parts": [
            {"name": "body", "svg": "duck_body.svg", "at": [15, 38], "pivot": [60, 92]},
            {"name": "wing", "svg": "duck_wing.svg", "at": [48, 54], "pivot": [54, 62], "parent": "body"},
            {"name": "head", "svg": "duck_head.svg", "at": [30, 8], "pivot": [52, 48], "parent": "body"},
            {"name": "beak", "svg": "duck_beak.svg", "at": [64, 20], "pivot": [66, 30], "parent": "head"},
            {"name": "eye", "svg": "duck_eye_open.svg", "attachment": "open", "at": [50, 16], "pivot": [58, 24], "parent": "head",
             "more": {"closed": "duck_eye_closed.svg"}},
        ],
        "animations": {
            "idle-bob": {"duration": 1.6, "keys": {
                "body": {"rotate": [[0, 0], [0.4, 4], [1.2, -4], [1.6, 0]], "translate": [[0, 0, 0], [0.8, 0, 4], [1.6, 0, 0]]},
                "eye": {"attachment": [[0, "open"], [1.3, "closed"], [1.42, "open"]]}}},
            "idle-look": {"duration": 2.0, "keys": {
                "head": {"rotate": [[0, 0], [0.4, 12], [1.0, 12], [1.4, -8], [2.0, 0]]},
                "wing": {"rotate": [[0, 0], [1.4, 0], [1.6, -20], [1.8, 0]]}}},
            "swim": {"duration": 3.0, "keys": {
                "body": {"translate": [[0, 0, 0], [0.75, 30, 3], [1.5, 0, 0], [2.25, -30, 3], [3.0, 0, 0]],
                         "rotate": [[0, 0], [0.75, -3], [1.5, 0], [2.25, 3], [3.0, 0]]}}},
            "squeak": {"duration": 0.6, "keys": {
                "body": {"scale": [[0, 1, 1], [0.1, 1.25, 0.75], [0.25, 0.85, 1.2], [0.4, 1.08, 0.94], [0.6, 1, 1]]},
                "beak": {"scale": [[0, 1, 1], [0.1, 1.3, 1.6], [0.3, 1, 1]]},
                "eye": {"attachment": [[0, "closed"], [0.35, "open"]]}}},
            "spin": {"duration": 0.8, "keys": {
                "body": {"rotate": [[0, 0], [0.6, 360], [0.8, 360]], "translate": [[0, 0, 0], [0.3, 0, -40], [0.6, 0, 0]]}}},
            "hop": {"duration": 0.7, "keys": {
                "body": {"translate": [[0, 0, 0], [0.1, 0, 4], [0.35, 0, -70], [0.6, 0, 0], [0.7, 0, 0]],
                         "scale": [[0, 1, 1], [0.1, 1.15, 0.85], [0.3, 0.9, 1.1], [0.6, 1.15, 0.85], [0.7, 1, 1]]},
                "wing": {"rotate": [[0, 0], [0.2, -35], [0.3, 0], [0.4, -35], [0.55, 0]]}}},
        },
    }


def main():
    toilet_doors()
    fridge_doors()
    lamps()
    screens()
    bed_items()
    ramp_platform()
    rig_parts()
    return rigbuild.write_rigs((truck_door_rig(), fountain_rig(), tap_rig(), mouse_rig(), siren_rig(), duck_rig()), ROOT, "make_decor_rigs")


if __name__ == "__main__":
    sys.exit(main())
