#!/usr/bin/env python3
"""Writes the house's pictures as SVG: the twelve room interiors and their hiding spots
(data/art/house/rooms/), the building pieces (walls, slabs, roofs, the ground with its road and
river), the three skies, the room highlight frame, the radio with its note, the vehicles, and the
house buttons (data/art/ui/). Same palette, outlines and SVG subset as make_front_art.py.

One world unit is 100 picture pixels. Spots are in room units from the room's centre, y up: the
middle of the free surface an object can stand on.

Usage: tools/art/make_house_art.py"""

import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from make_front_art import (CORAL, CORAL_DARK, GRASS, GRASS_DARK, INK, MINT, MINT_DARK, ROOT, SKY,  # noqa: E402
                            WHITE, YELLOW, YELLOW_DARK, cloud, round_button, svg, write)
from house_shapes import (Defs, circ, cross_badge, ell, ln, mix, n, poly, pth, rect, shadow,  # noqa: E402
                          shine)
import house_rooms  # noqa: E402

GLASS = "#b9e3ff"
STEEL = "#c9d3df"
WOOD = "#e8b98a"


# --- building pieces

def wall_piece(kind="plain"):
    """A wall 80 x 1140: the room's height of cream stone under a head (the top 60 px) that
    continues the floor slab above it. "door": an inner wall with a doorway 4.8 units high at
    the bottom, painted as a passage; "gate": an outer wall open 9 units high at the bottom
    (transparent), for the road out of the garage and the river out of the dock."""
    b = ""
    head = 60
    opening = {"plain": 0, "door": 480, "gate": 900}[kind]
    bottom = 1140 - opening
    b += rect(4, head - 6, 72, bottom - head + 12, "#fff8ec", sw=5)
    for y in range(head + 60, bottom - 40, 120):
        b += ln(12, y, 68, y, "#eadfcb", 5)
    if kind == "door":
        b += rect(4, bottom, 72, opening + 8, "#e6d8c2", sw=5)
        b += rect(4, bottom, 72, 40, "#d8c7ad", stroke=None) + ln(4, bottom + 40, 76, bottom + 40, "#cdb99c", 4)
    if opening:
        b += rect(0, bottom - 36, 80, 36, YELLOW, r=6, sw=5)
        for k in range(3):
            b += pth(f"M{8 + k * 26},{bottom - 6} L{24 + k * 26},{bottom - 30}", "none", 6, INK)
    b += rect(-4, 3, 88, 54, "#f4ebdb", sw=5) + rect(-4, 3, 88, 16, MINT, sw=4)
    return svg(80, 1140, b)


def slab():
    d = Defs()
    b = rect(3, 3, 2074, 54, d.lin(0, 0, 0, 60, [(0, "#fffaf2"), (1, "#eee2cc")]), r=10, sw=5)
    b += rect(3, 3, 2074, 16, MINT, r=8, sw=4)
    for x in range(110, 2080, 220):
        b += circ(x, 38, 5, "#d8cbb3", stroke=None)
    return svg(2080, 60, b, d.text())


ROOF_H = 360


def roof(side):
    """Roof over an outer column, 2080 x ROOF_H; its bottom edge rests on the top slab. The left
    one is coral with a chimney and a green sign, the right one mint with an aerial and a coral sign."""
    d = Defs()
    main, dark = (CORAL, CORAL_DARK) if side == "left" else (MINT, MINT_DARK)
    base_y, ridge = ROOF_H - 10, 110
    b = ""
    if side == "left":
        b += rect(1560, 34, 140, 200, "#f3d9a6", r=8, sw=8)
        for y in (80, 126, 172):
            b += ln(1568, y, 1692, y, "#e0b877", 6)
        b += rect(1540, 8, 180, 42, "#e0b877", r=12, sw=8)
    else:
        b += ln(1600, 22, 1600, 200, INK, 12)
        for k, w in enumerate((200, 150, 100)):
            b += ln(1600 - w / 2, 48 + k * 40, 1600 + w / 2, 48 + k * 40, INK, 10)
        b += circ(1600, 18, 14, CORAL, 6)
    b += pth(f"M20,{base_y} L{200},{ridge + 26} Q220,{ridge} 252,{ridge} H1828 Q1860,{ridge} 1880,{ridge + 26} L2060,{base_y} Z",
             d.lin(0, ridge, 0, base_y, [(0, mix(main, WHITE, 0.18)), (1, main)]), 9)
    # rows of rounded tiles
    slope = 180 / (base_y - ridge - 26)
    for row, y in enumerate(range(ridge + 60, base_y - 20, 56)):
        x0 = 220 - (y - ridge) * slope + (40 if row % 2 else 0)
        x1 = 1860 + (y - ridge) * slope
        x = x0
        while x + 70 < x1:
            b += pth(f"M{n(x)},{y} Q{n(x + 40)},{y + 28} {n(x + 80)},{y}", "none", 6, dark)
            x += 80
    b += rect(170, ridge - 12, 1740, 34, WHITE, r=17, sw=8)
    b += rect(8, base_y - 24, 2064, 34, WHITE, r=16, sw=8)
    # a round attic window and the round sign
    wx, wy = 1040, 232
    b += circ(wx, wy, 80, WHITE, 9) + circ(wx, wy, 58, GLASS, 6)
    b += ln(wx - 58, wy, wx + 58, wy, WHITE, 12) + ln(wx, wy - 58, wx, wy + 58, WHITE, 12)
    b += circ(wx, wy, 58, "none", 6) + shine(wx - 36, wy - 14, wx - 16, wy - 36, 8, 0.8)
    sign_x = 500 if side == "left" else 1580
    b += cross_badge(sign_x, 236, 72, MINT_DARK if side == "left" else CORAL, 9)
    b += circ(sign_x, 236, 89, "none", 10, WHITE) + circ(sign_x, 236, 95, "none", 6)
    return svg(2080, ROOF_H, b, d.text())


def flower(x, y, c, s=1.0):
    b = ln(x, y, x, y + 40 * s, GRASS_DARK, 5)
    for k in range(5):
        a = k * 2 * math.pi / 5
        b += circ(x + math.cos(a) * 11 * s, y + math.sin(a) * 11 * s, 9 * s, c, 3)
    return b + circ(x, y, 6 * s, YELLOW_DARK, 3)


def bush(x, y, s=1.0):
    return (pth(f"M{n(x - 110 * s)},{n(y)} C{n(x - 130 * s)},{n(y - 70 * s)} {n(x - 50 * s)},{n(y - 110 * s)} {n(x)},{n(y - 70 * s)} "
                f"C{n(x + 40 * s)},{n(y - 120 * s)} {n(x + 130 * s)},{n(y - 70 * s)} {n(x + 110 * s)},{n(y)} Z", GRASS_DARK, 7)
            + circ(x - 40 * s, y - 50 * s, 8, CORAL, 3) + circ(x + 50 * s, y - 60 * s, 8, YELLOW, 3))


def tree(x, y, s=1.0):
    b = rect(x - 18 * s, y - 160 * s, 36 * s, 160 * s, "#a0785a", r=8, sw=6)
    b += circ(x, y - 210 * s, 90 * s, GRASS_DARK, 7) + circ(x - 60 * s, y - 160 * s, 60 * s, GRASS_DARK, 7)
    b += circ(x + 60 * s, y - 165 * s, 64 * s, GRASS_DARK, 7)
    b += circ(x - 20 * s, y - 230 * s, 10 * s, CORAL, 3) + circ(x + 40 * s, y - 190 * s, 10 * s, CORAL, 3)
    return b


def fence(x0, x1, y):
    b = rect(x0, y - 70, x1 - x0, 16, WHITE, r=6, sw=5) + rect(x0, y - 36, x1 - x0, 16, WHITE, r=6, sw=5)
    for x in range(int(x0) + 10, int(x1) - 20, 60):
        b += pth(f"M{x},{y} V{y - 96} L{x + 15},{y - 116} L{x + 30},{y - 96} V{y} Z", WHITE, 5)
    return b


# Ground: 10000 x 1360 (100 x 13.6 units). The grass line (the house's base) is 3.4 units below
# the top, so with the base at y -0.6 the picture's centre is at (0, -4); the house covers picture x 1960..8040 (world x -30.4..30.4). Right of the dock
# its water (world y 2.6) stands in a stone basin and falls over a weir into the river.
GROUND_W, GROUND_H, GRASS_Y, HOUSE_X0, HOUSE_X1 = 10000, 1360, 340, 1960, 8040
BASIN_Y = GRASS_Y - 260
WEIR_X = 8660


# The ground's pieces in picture pixels (x0, y0, x1, y1), overlapping by 10 px at the joints.
GROUND_PIECES = {
    "left": (0, 0, HOUSE_X0 + 10, GROUND_H),
    "middle": (HOUSE_X0 - 10, GRASS_Y, HOUSE_X1 + 10, GROUND_H),
    "right": (HOUSE_X1 - 10, 0, GROUND_W, GROUND_H),
}


def crop_svg(text, w, h, x, y, cw, ch):
    """The picture `text` (w x h) cut to the rectangle at (x, y) of cw x ch pixels."""
    root = f'width="{w}" height="{h}" viewBox="0 0 {w} {h}"'
    assert root in text
    return text.replace(root, f'width="{cw}" height="{ch}" viewBox="{x} {y} {cw} {ch}"', 1)


def ground():
    d = Defs()
    b = ""
    # soft far hills on both sides, sloping down to the grass before they reach the house
    g = GRASS_Y + 10
    b += pth(f"M-10,{g} V{g - 200} C300,{g - 300} 700,{g - 240} 1000,{g - 170} C1300,{g - 110} 1600,{g - 60} {HOUSE_X0 - 60},{g} Z", "#b6e59a", 7)
    b += pth(f"M{HOUSE_X1 + 60},{g} C8600,{g - 120} 9000,{g - 300} 9500,{g - 260} C9800,{g - 240} 9900,{g - 220} 10010,{g - 230} V{g} Z", "#b6e59a", 7)
    b += pth(f"M-10,{g} V{g - 90} C400,{g - 150} 900,{g - 60} 1300,{g - 40} C1500,{g - 30} 1700,{g - 10} 1800,{g} Z", "#9cdb7e", 7)
    # things standing behind the road and the river banks, above the grass line
    for x, s in [(260, 1.1), (1250, 0.95)]:
        b += tree(x, GRASS_Y - 10, s)
    b += fence(520, 1100, GRASS_Y - 8)
    b += bush(1560, GRASS_Y - 8, 1.2) + bush(700, GRASS_Y - 8, 0.9)
    for x, s in [(9650, 1.1), (9050, 0.9)]:
        b += tree(x, GRASS_Y - 10, s)
    b += fence(9220, 9560, GRASS_Y - 8)
    # soil and grass over the whole width
    b += rect(-10, GRASS_Y + 40, GROUND_W + 20, GROUND_H - GRASS_Y, d.lin(0, GRASS_Y, 0, GROUND_H, [(0, "#d9a878"), (1, "#b98058")]), stroke=None)
    b += pth(f"M-10,{GRASS_Y + 330} C2000,{GRASS_Y + 290} 4000,{GRASS_Y + 370} 6000,{GRASS_Y + 330} "
             f"C8000,{GRASS_Y + 290} 9000,{GRASS_Y + 350} 10010,{GRASS_Y + 330} V{GROUND_H + 10} H-10 Z", "#a8724f", stroke=None)
    b += pth(f"M-10,{GRASS_Y + 720} C2500,{GRASS_Y + 680} 5000,{GRASS_Y + 760} 7500,{GRASS_Y + 710} "
             f"C8800,{GRASS_Y + 690} 9500,{GRASS_Y + 730} 10010,{GRASS_Y + 720} V{GROUND_H + 10} H-10 Z", "#94644a", stroke=None)
    for k in range(110):
        x = (k * 1433) % GROUND_W
        y = GRASS_Y + 120 + (k * 211) % (GROUND_H - GRASS_Y - 160)
        b += ell(x, y, 22 + k % 3 * 8, 14 + k % 2 * 4, "#c79770" if k % 2 else "#e2bd94", 4, mix("#b98058", INK, 0.3))
    # a buried bone and a worm for whoever looks
    b += pth(f"M4600,{GRASS_Y + 250} h120", "none", 22, "#fff8ec") + circ(4595, GRASS_Y + 240, 14, "#fff8ec", 4) + circ(4595, GRASS_Y + 262, 14, "#fff8ec", 4)
    b += circ(4725, GRASS_Y + 240, 14, "#fff8ec", 4) + circ(4725, GRASS_Y + 262, 14, "#fff8ec", 4)
    b += pth(f"M6200,{GRASS_Y + 180} q30,-30 60,0 t60,0 t60,0", "none", 16, "#ff9fb2")
    b += circ(6382, GRASS_Y + 176, 3, INK, stroke=None)
    # the grass top with a wavy edge
    b += pth(f"M-10,{GRASS_Y + 60} V{GRASS_Y} H{GROUND_W + 10} V{GRASS_Y + 60} " +
             " ".join(f"Q{x + 50},{GRASS_Y + 84} {x},{GRASS_Y + 60}" for x in range(GROUND_W, -100, -100)) + " Z",
             GRASS, 7)
    b += ln(-10, GRASS_Y + 18, GROUND_W + 10, GRASS_Y + 18, "#a6e38a", 8)
    # the road from the garage door to the left edge, with a ramp up to the garage floor
    b += rect(-20, GRASS_Y - 4, HOUSE_X0 + 24, 56, "#8f93a6", sw=7)
    b += rect(-20, GRASS_Y - 12, HOUSE_X0 - 180, 16, "#d7d2dd", r=6, sw=5)
    b += poly([(HOUSE_X0 - 220, GRASS_Y - 4), (HOUSE_X0 + 4, GRASS_Y - 62), (HOUSE_X0 + 4, GRASS_Y - 4)], "#a9adbd", 6)
    for x in range(40, HOUSE_X0 - 260, 180):
        b += rect(x, GRASS_Y + 20, 90, 10, WHITE, r=5, stroke=None)
    # the dock's water in its basin, the weir and the fall into the river, with a fish
    water = d.lin(0, BASIN_Y, 0, GRASS_Y + 260, [(0, "#6cc4f0"), (1, "#3d9fd8")])
    b += pth(f"M{HOUSE_X1 - 10},{BASIN_Y} H{WEIR_X} V{GRASS_Y - 10} H{GROUND_W + 10} V{GRASS_Y + 230} "
             f"C9400,{GRASS_Y + 260} 9000,{GRASS_Y + 200} 8800,{GRASS_Y + 250} C8600,{GRASS_Y + 280} 8300,{GRASS_Y + 240} "
             f"{HOUSE_X1 - 10},{GRASS_Y + 250} Z", water, 7)
    for x in range(HOUSE_X1 + 30, WEIR_X - 60, 160):
        b += pth(f"M{x},{BASIN_Y + 8} q40,-18 80,0", "none", 6, WHITE)
    for x in range(WEIR_X + 160, GROUND_W, 160):
        b += pth(f"M{x},{GRASS_Y - 2} q40,-18 80,0", "none", 6, WHITE)
    b += rect(WEIR_X - 20, BASIN_Y + 14, 90, GRASS_Y - BASIN_Y + 30, "#d7d2dd", r=10, sw=6)
    for k, y in enumerate(range(BASIN_Y + 60, GRASS_Y + 30, 60)):
        b += ln(WEIR_X - 14, y, WEIR_X + 64, y, "#b8b2c4", 5)
    b += pth(f"M{WEIR_X + 40},{BASIN_Y + 10} Q{WEIR_X + 130},{BASIN_Y + 20} {WEIR_X + 140},{GRASS_Y - 6} "
             f"H{WEIR_X + 70} Q{WEIR_X + 80},{BASIN_Y + 70} {WEIR_X + 40},{BASIN_Y + 40} Z", "#8fd3fb", 6)
    b += pth(f"M{WEIR_X + 70},{BASIN_Y + 36} Q{WEIR_X + 110},{BASIN_Y + 60} {WEIR_X + 112},{GRASS_Y - 30}", "none", 6, WHITE)
    for k, (dx, r) in enumerate([(70, 22), (110, 28), (150, 20), (190, 14)]):
        b += circ(WEIR_X + dx, GRASS_Y - 8, r, WHITE, 5)
    for x, y in [(8300, GRASS_Y + 90), (9100, GRASS_Y + 150), (9650, GRASS_Y + 70)]:
        b += pth(f"M{x},{y} q40,-14 80,0", "none", 5, "#cfeeff")
    fx, fy = 9000, GRASS_Y + 110
    b += ell(fx, fy, 44, 24, YELLOW, 5) + poly([(fx - 40, fy), (fx - 74, fy - 20), (fx - 74, fy + 20)], YELLOW, 5)
    b += circ(fx + 22, fy - 6, 5, INK, stroke=None)
    b += ell(9985, GRASS_Y - 4, 40, 22, "#d7d2dd", 5)
    # flowers along the road and the river, never in front of the house
    for x, c in [(160, CORAL), (440, YELLOW), (1420, WHITE), (1700, CORAL), (9300, YELLOW), (9800, WHITE), (9900, CORAL)]:
        b += flower(x, GRASS_Y - 46, c)
    for x in range(HOUSE_X0 + 60, HOUSE_X1 - 40, 240):
        b += pth(f"M{x},{GRASS_Y + 4} l10,-22 l8,20 l10,-26 l6,28", "none", 5, GRASS_DARK)
    return svg(GROUND_W, GROUND_H, b, d.text())


# --- skies (1920 x 1080, drawn scaled up behind everything)

def sky(top, mid, low, sun, sun_rim, clouds_fill, sun_xy=(1500, 260), stars=False):
    d = Defs()
    b = rect(0, 0, 1920, 1080, d.lin(0, 0, 0, 1080, [(0, top), (0.55, mid), (1, low)]), stroke=None)
    sx, sy = sun_xy
    b += circ(sx, sy, 260, d.rad(sx, sy, 260, [(0, sun), (1, low)]), stroke=None, op=0.55)
    b += circ(sx, sy, 120, sun, stroke=None) + circ(sx, sy, 120, "none", 6, sun_rim)
    if stars:
        for k in range(14):
            x, y = (k * 523) % 1900 + 10, (k * 137) % 380 + 20
            b += pth(f"M{x},{y - 12} Q{x + 2},{y - 2} {x + 12},{y} Q{x + 2},{y + 2} {x},{y + 12} "
                     f"Q{x - 2},{y + 2} {x - 12},{y} Q{x - 2},{y - 2} {x},{y - 12} Z", WHITE, op=0.85, stroke=None)
    for cx, cy, s in [(320, 240, 1.3), (980, 150, 0.9), (640, 560, 1.0), (1680, 640, 1.2), (1260, 420, 0.7)]:
        b += cloud(cx, cy, s, clouds_fill, 0).replace('stroke-width="0"', 'stroke-width="0" fill-opacity="0.92"')
    return svg(1920, 1080, b, d.text())


# --- highlight, radio, note

def room_highlight():
    """A glowing rounded frame around the room: soft yellow bands fading inwards and outwards
    around a bright white line, sparkles in the corners; the middle stays clear."""
    b = ""
    inset = 48
    for sw, colour, op in [(96, YELLOW, 0.14), (70, YELLOW, 0.25), (46, YELLOW, 0.5), (28, "#ffe8a3", 0.95), (12, WHITE, 1)]:
        b += (f'<rect x="{inset}" y="{inset}" width="{1920 - 2 * inset}" height="{1080 - 2 * inset}" rx="70" ry="70" '
              f'fill="none" stroke="{colour}" stroke-width="{sw}" stroke-opacity="{op}"/>')
    for x, y in [(76, 76), (1844, 76), (76, 1004), (1844, 1004)]:
        b += pth(f"M{x},{y - 58} Q{x + 8},{y - 8} {x + 58},{y} Q{x + 8},{y + 8} {x},{y + 58} "
                 f"Q{x - 8},{y + 8} {x - 58},{y} Q{x - 8},{y - 8} {x},{y - 58} Z", WHITE, 6, YELLOW_DARK)
    for x, y in [(960, inset), (960, 1080 - inset), (inset, 540), (1920 - inset, 540)]:
        b += pth(f"M{x},{y - 30} Q{x + 5},{y - 5} {x + 30},{y} Q{x + 5},{y + 5} {x},{y + 30} "
                 f"Q{x - 5},{y + 5} {x - 30},{y} Q{x - 5},{y - 5} {x},{y - 30} Z", WHITE, 5, YELLOW_DARK)
    return svg(1920, 1080, b)


def radio():
    b = ln(104, 10, 70, 30, INK, 5) + circ(104, 10, 6, CORAL, 3)
    b += pth("M34,28 Q34,12 50,12 H90 Q106,12 106,28", "none", 7, INK)
    b += rect(8, 26, 124, 68, CORAL, r=18, sw=6)
    b += rect(8, 80, 124, 14, CORAL_DARK, r=7, sw=0, stroke=None)
    b += circ(44, 60, 22, "#fff3e0", 5)
    for r in (14, 7):
        b += circ(44, 60, r, "none", 3, mix(CORAL, INK, 0.3))
    b += rect(76, 38, 46, 20, "#fff3e0", r=6, sw=4) + ln(92, 41, 92, 55, CORAL_DARK, 3)
    b += circ(86, 74, 8, YELLOW, 4) + circ(110, 74, 8, MINT, 4)
    b += shine(18, 46, 24, 36, 5, 0.7)
    b += rect(20, 92, 16, 6, INK, r=3, stroke=None) + rect(104, 92, 16, 6, INK, r=3, stroke=None)
    return svg(140, 100, b)


def radio_note():
    b = ell(24, 56, 17, 13, CORAL, 5, rot=-20)
    b += rect(36, 8, 9, 50, INK, r=4, stroke=None)
    b += pth("M40,10 Q44,24 56,30 Q64,36 60,50 Q58,38 44,34 Z", CORAL, 4)
    b += shine(16, 54, 22, 48, 4, 0.7)
    return svg(72, 76, b)


# --- vehicles (side views facing right; the bottom edge is where they stand)

def wheel(cx, cy, r):
    return circ(cx, cy, r, "#4b4b5c", 7) + circ(cx, cy, r * 0.45, "#d8d8e0", 5) + circ(cx, cy, r * 0.12, INK, stroke=None)


def ambulance_light(d):
    """The light bar on the box's roof with its soft blue glow."""
    b = rect(150, 22, 86, 30, d.rad(193, 36, 60, [(0, "#e8f6ff"), (1, "#5aaee0")]), r=12, sw=6)
    return b + ell(193, 36, 70, 26, "#7ec8f5", stroke=None, op=0.3)


def ambulance_shell():
    """The box, the cab, the stripe and the bumper: the ambulance without light bar and wheels."""
    b = pth("M30,70 Q30,48 52,48 H388 Q404,48 404,64 V240 H30 Z", WHITE, 8)
    # cab
    b += pth("M400,96 H480 Q502,96 516,114 L566,176 Q576,188 576,204 V240 H400 Z", WHITE, 8)
    b += pth("M420,112 H474 Q486,112 494,122 L532,172 H420 Z", GLASS, 6)
    b += shine(436, 150, 456, 126, 6, 0.8)
    b += rect(548, 196, 26, 18, YELLOW, r=6, sw=5)
    b += rect(24, 218, 18, 22, CORAL_DARK, r=5, sw=4)
    # coral stripe with the sign
    b += rect(30, 172, 546, 36, CORAL, sw=0, stroke=None)
    b += ln(30, 172, 576, 172, INK, 5) + ln(30, 208, 576, 208, INK, 5)
    b += cross_badge(190, 104, 40, CORAL, 6)
    # back window and door lines
    b += rect(52, 76, 64, 62, GLASS, r=10, sw=6) + shine(64, 110, 82, 90, 5, 0.8)
    b += rect(250, 76, 110, 62, GLASS, r=10, sw=6) + shine(264, 110, 284, 90, 5, 0.8)
    b += ln(134, 150, 134, 238, mix(WHITE, INK, 0.25), 4) + ln(404, 64, 404, 238, INK, 6)
    b += rect(424, 180, 26, 8, INK, r=4, stroke=None)
    # bumper
    return b + rect(20, 236, 562, 18, "#d8d8e0", r=9, sw=6)


def ambulance_body(d):
    # everything but the shadow and the wheels (the missions turn the wheels on their own)
    return ambulance_light(d) + ambulance_shell()


AMBULANCE_WHEELS = ((130, 252), (470, 252))  # wheel centres, radius 40


def ambulance():
    d = Defs()
    b = shadow(300, 290, 270, 10) + ambulance_body(d)
    for cx, cy in AMBULANCE_WHEELS:
        b += wheel(cx, cy, 40)
    return svg(600, 300, b, d.text())


HELI_MAST = (372, 34)  # where the rotor's hub sits on the helicopter picture


HELI_TAIL_ROTOR = (70, 138)  # the tail rotor's hub


def heli_tail():
    """The tail boom and its fin."""
    b = pth("M250,130 L60,118 Q44,118 44,132 L48,150 L250,176 Z", CORAL, 7)
    return b + pth("M40,132 L20,70 Q18,58 32,58 H50 Q60,58 62,70 L80,132 Z", CORAL_DARK, 7)


def heli_tail_rotor(cx, cy):
    return circ(cx, cy, 28, WHITE, 5, op=0.5) + ln(cx - 24, cy, cx + 24, cy, INK, 6) + ln(cx, cy - 24, cx, cy + 24, INK, 6) + circ(cx, cy, 7, INK, stroke=None)


def heli_cabin():
    """The body with its canopy, windows, sign, mast and light."""
    b = pth("M232,86 Q240,58 300,58 H470 Q590,58 630,150 Q646,190 610,222 Q586,240 540,240 H280 Q226,240 220,190 Z", CORAL, 8)
    b += pth("M486,76 Q576,80 608,150 Q612,164 598,166 H486 Z", GLASS, 6)
    b += shine(510, 140, 540, 100, 7, 0.8)
    b += rect(300, 90, 120, 66, GLASS, r=14, sw=6) + shine(316, 130, 340, 106, 6, 0.8)
    b += cross_badge(452, 180, 24, CORAL_DARK, 5)
    b += pth("M228,214 H612", "none", 5, CORAL_DARK)
    mx, my = HELI_MAST
    b += rect(mx - 22, my + 2, 44, 26, "#8f93a6", r=8, sw=6)
    return b + circ(630, 186, 10, YELLOW, 4)


def heli_skids():
    b = ln(300, 240, 290, 270, INK, 8) + ln(540, 240, 552, 270, INK, 8)
    return b + pth("M228,272 H610 Q636,272 646,256", "none", 10, INK)


def helicopter_body():
    # everything but the shadow on the ground (the missions' helicopter flies)
    return heli_tail() + heli_tail_rotor(*HELI_TAIL_ROTOR) + heli_cabin() + heli_skids()


def helicopter():
    return svg(700, 300, shadow(360, 292, 240, 8) + helicopter_body())


def helicopter_rotor():
    # the hub at the picture's centre (325, 30); squash it horizontally to spin it
    b = rect(10, 22, 630, 16, "#6a6478", r=8, sw=5)
    b += rect(20, 24, 110, 6, mix("#6a6478", WHITE, 0.4), r=3, stroke=None)
    b += rect(520, 24, 110, 6, mix("#6a6478", WHITE, 0.4), r=3, stroke=None)
    b += circ(325, 30, 18, "#8f93a6", 6) + circ(325, 30, 6, INK, stroke=None)
    return svg(650, 60, b)


def boat_cabin():
    b = rect(250, 40, 190, 100, MINT, r=18, sw=7)
    b += rect(272, 60, 62, 48, GLASS, r=10, sw=5) + rect(352, 60, 66, 48, GLASS, r=10, sw=5)
    b += shine(282, 92, 298, 72, 5, 0.8) + shine(362, 92, 378, 72, 5, 0.8)
    b += rect(320, 14, 48, 26, "#7ec8f5", r=10, sw=6)
    return b + rect(236, 30, 218, 20, WHITE, r=10, sw=6)


def boat_hull():
    b = pth("M20,130 H590 Q586,170 540,206 Q510,226 470,226 H110 Q60,226 40,190 Z", CORAL, 8)
    b += pth("M30,160 H578", "none", 16, WHITE)
    b += pth("M30,160 H578", "none", 4, INK, op=None)
    b += cross_badge(172, 186, 26, CORAL_DARK, 5)
    b += circ(470, 186, 26, WHITE, 6) + circ(470, 186, 12, CORAL, 5)
    b += rect(10, 120, 590, 18, WHITE, r=9, sw=6)
    return b + ln(80, 120, 80, 92, INK, 6) + ln(80, 92, 230, 92, INK, 5) + ln(470, 92, 560, 92, INK, 5) + ln(560, 92, 560, 120, INK, 6)


def boat():
    return svg(600, 250, boat_cabin() + boat_hull())


# --- sky movers and small decorations

def sky_cloud():
    return svg(400, 220, cloud(200, 130, 1.05, WHITE, 6))


def balloon():
    d = Defs()
    b = ln(70, 214, 86, 250, INK, 4) + ln(130, 214, 114, 250, INK, 4)
    b += pth("M100,226 C40,200 10,150 10,100 C10,44 52,8 100,8 C148,8 190,44 190,100 C190,150 160,200 100,226 Z",
             d.lin(0, 0, 200, 0, [(0, CORAL), (0.2, CORAL), (0.2, YELLOW), (0.4, YELLOW), (0.4, CORAL), (0.6, CORAL),
                                  (0.6, YELLOW), (0.8, YELLOW), (0.8, CORAL), (1, CORAL)]), 7)
    b += pth("M100,8 C70,40 64,160 100,226 M100,8 C130,40 136,160 100,226", "none", 5)
    b += shine(40, 80, 56, 46, 8, 0.7)
    b += rect(78, 248, 44, 32, "#c98f5e", r=6, sw=5) + ln(78, 260, 122, 260, "#a0785a", 4)
    return svg(200, 290, b, d.text())


def bird():
    b = pth("M6,30 Q24,8 40,28 Q56,8 74,30", "none", 8, INK)
    return svg(80, 40, b)


def mouse():
    """A mouse peeking out: its bottom edge stands on the floor line at the hole."""
    b = ell(60, 92, 44, 8, "#3b3350", stroke=None, op=0.35)
    for x in (26, 94):
        b += circ(x, 34, 22, "#b8b2c4", 6) + circ(x, 34, 12, "#ffb3c7", stroke=None)
    b += pth("M14,96 Q14,42 60,40 Q106,42 106,96 Z", "#b8b2c4", 6)
    b += circ(44, 62, 7, INK, stroke=None) + circ(76, 62, 7, INK, stroke=None)
    b += circ(46, 60, 2.5, WHITE, stroke=None) + circ(78, 60, 2.5, WHITE, stroke=None)
    b += circ(60, 78, 8, "#ff8fab", 4)
    for dy in (-4, 6):
        b += ln(44, 80 + dy, 10, 76 + dy * 2, INK, 3) + ln(76, 80 + dy, 110, 76 + dy * 2, INK, 3)
    # drawn at 120 x 100 and shown at 0.7 of that, small enough for the kitchen's hole
    return svg(84, 70, f'<g transform="scale(0.7)">{b}</g>')


def glow():
    """A soft round light for blinking lamps and panels; tint it when drawn."""
    d = Defs()
    b = circ(50, 50, 50, d.rad(50, 50, 50, [(0, WHITE, 1), (0.35, "#fff6c8", 0.85), (1, "#fff6c8", 0)]), stroke=None)
    return svg(100, 100, b, d.text())


# --- house buttons

def home_symbol():
    return (pth("M44,82 L80,48 L116,82", "none", 12, WHITE) + rect(56, 76, 48, 38, WHITE, r=6, sw=0, stroke=None)
            + pth("M56,80 V114 H104 V80", "none", 7, INK) + rect(72, 90, 16, 24, MINT, r=4, sw=4))


def zoom_out_symbol():
    b = ""
    for sx, sy in [(-1, -1), (1, -1), (-1, 1), (1, 1)]:
        x, y = 80 + sx * 40, 78 + sy * 40
        b += pth(f"M{x},{y - sy * 24} V{y} H{x - sx * 24}", "none", 12, WHITE)
        b += ln(x, y, 80 + sx * 14, 78 + sy * 14, WHITE, 10)
    return b + rect(66, 64, 28, 28, WHITE, r=6, sw=5)


def main():
    write("house/building/wall.svg", wall_piece())
    write("house/building/wall_open.svg", wall_piece("door"))
    write("house/building/wall_gate.svg", wall_piece("gate"))
    write("house/building/slab.svg", slab())
    write("house/building/roof_left.svg", roof("left"))
    write("house/building/roof_right.svg", roof("right"))
    ground_svg = ground()
    write("house/building/ground.svg", ground_svg)
    # The same ground in three pieces for the house: the road's side, the strip under the house
    # (cut at the grass line) and the river's side, so a view of a ground-floor room draws none.
    for name, (x0, y0, x1, y1) in GROUND_PIECES.items():
        write(f"house/building/ground_{name}.svg", crop_svg(ground_svg, GROUND_W, GROUND_H, x0, y0, x1 - x0, y1 - y0))
    write("house/sky/blue.svg", sky("#4fb3ef", SKY, "#d8f1ff", "#fff3b0", YELLOW, WHITE))
    write("house/sky/yellow.svg", sky("#ffc75a", "#ffe08f", "#fff6d8", "#fff8d0", YELLOW_DARK, "#fffaf0", (1420, 330)))
    write("house/sky/pink.svg", sky("#b98bd8", "#f59ac0", "#ffd9c4", "#ffe1a8", "#ff9a7a", "#ffe6ef", (1560, 820), True))
    write("house/room_highlight.svg", room_highlight())
    write("house/radio.svg", radio())
    write("house/radio_note.svg", radio_note())
    write("house/sky/cloud.svg", sky_cloud())
    write("house/sky/balloon.svg", balloon())
    write("house/sky/bird.svg", bird())
    write("house/decor/mouse.svg", mouse())
    write("house/decor/glow.svg", glow())
    write("house/vehicles/ambulance.svg", ambulance())
    write("house/vehicles/helicopter.svg", helicopter())
    write("house/vehicles/helicopter_rotor.svg", helicopter_rotor())
    write("house/vehicles/boat.svg", boat())
    round_button("button_home", home_symbol(), MINT, MINT_DARK)
    round_button("button_zoom_out", zoom_out_symbol())
    write("house/rooms/reception_front.svg", house_rooms.reception_front())
    spots = {}
    for rid, make in house_rooms.ROOMS.items():
        text, room_spots = make()
        write(f"house/rooms/{rid}.svg", text)
        spots[rid] = [{"x": round((x - 960) / 100, 2), "y": round((540 - y) / 100, 2), "size": size}
                      for x, y, size in room_spots]
    # one room a block, one spot a line
    rooms = [f'  "{rid}": [\n' + ",\n".join("    " + json.dumps(e) for e in entries) + "\n  ]"
             for rid, entries in spots.items()]
    with open(os.path.join(ROOT, "data", "art", "house", "rooms", "spots.json"), "w") as f:
        f.write("{\n" + ",\n".join(rooms) + "\n}\n")


if __name__ == "__main__":
    main()
