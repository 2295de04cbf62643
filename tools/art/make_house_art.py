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

def wall_piece(open_bottom=0):
    """A wall 80 x 1140: cream stone with a mint band at the slab. With open_bottom > 0 the lower
    open_bottom pixels are a doorway (transparent), framed by a lintel."""
    b = ""
    top_h = 1140 - open_bottom
    b += rect(4, 0, 72, top_h, "#fff8ec", sw=5)
    for y in range(60, top_h - 40, 120):
        b += ln(12, y, 68, y, "#eadfcb", 5)
        b += ln(40, y + 60, 40, y + 60, "#eadfcb", 5) if y + 60 < top_h else ""
    b += rect(0, 0, 80, 60, MINT, r=8, sw=5) + ln(6, 44, 74, 44, MINT_DARK, 4)
    if open_bottom:
        b += rect(0, top_h - 36, 80, 36, YELLOW, r=6, sw=5)
        for k in range(3):
            b += pth(f"M{8 + k * 26},{top_h - 6} L{24 + k * 26},{top_h - 30}", "none", 6, INK)
    return svg(80, 1140, b)


def slab():
    d = Defs()
    b = rect(3, 3, 2074, 54, d.lin(0, 0, 0, 60, [(0, "#fffaf2"), (1, "#eee2cc")]), r=10, sw=5)
    b += rect(3, 3, 2074, 16, MINT, r=8, sw=4)
    for x in range(110, 2080, 220):
        b += circ(x, 38, 5, "#d8cbb3", stroke=None)
    return svg(2080, 60, b, d.text())


def roof(side):
    """Roof over an outer column, 2080 x 360; its bottom edge rests on the top slab."""
    d = Defs()
    main, dark = (CORAL, CORAL_DARK) if side == "left" else (MINT, MINT_DARK)
    b = ""
    if side == "left":
        # chimney with a puff of smoke
        b += rect(1520, 40, 120, 170, "#f3d9a6", r=8) + rect(1505, 28, 150, 34, "#e0b877", r=8)
        b += circ(1640, 0, 22, WHITE, 5, op=0.9)
    else:
        # aerial and a round sign
        b += ln(520, 40, 520, 190, INK, 8)
        for k, w in enumerate((120, 90, 60)):
            b += ln(520 - w / 2, 60 + k * 34, 520 + w / 2, 60 + k * 34, INK, 7)
        b += circ(520, 34, 10, CORAL, 4)
    b += pth("M20,356 L180,120 Q200,96 232,96 H1848 Q1880,96 1900,120 L2060,356 Z",
             d.lin(0, 96, 0, 356, [(0, mix(main, WHITE, 0.15)), (1, main)]), 8)
    # rows of rounded tiles
    for row, y in enumerate((150, 210, 270, 330)):
        x0 = 200 - (y - 120) * 0.68 + (40 if row % 2 else 0)
        x1 = 1880 + (y - 120) * 0.68
        x = x0
        while x + 60 < x1:
            b += pth(f"M{n(x)},{y} Q{n(x + 40)},{y + 30} {n(x + 80)},{y}", "none", 5, dark)
            x += 80
    b += rect(160, 90, 1760, 28, WHITE, r=14, sw=6)
    b += rect(10, 332, 2060, 28, WHITE, r=12, sw=6)
    # round attic window
    wx = 1040
    b += circ(wx, 216, 62, WHITE, 7) + circ(wx, 216, 44, GLASS, 5)
    b += ln(wx - 44, 216, wx + 44, 216, WHITE, 8) + ln(wx, 172, wx, 260, WHITE, 8)
    b += shine(wx - 28, 204, wx - 12, 186, 6, 0.8)
    if side == "right":
        b += cross_badge(1500, 220, 64, CORAL, 7)
        b += circ(1500, 220, 64, "none", 7)
    else:
        b += cross_badge(560, 220, 64, MINT_DARK, 7)
    return svg(2080, 360, b, d.text())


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


# Ground: 10000 x 800 (100 x 8 units). The grass line (the house's base, world y 0) is at
# picture y 200; the house covers picture x 1960..8040 (world x -30.4..30.4).
GROUND_W, GRASS_Y, HOUSE_X0, HOUSE_X1 = 10000, 200, 1960, 8040


def ground():
    d = Defs()
    b = ""
    # things standing behind the road and the river banks, above the grass line
    for x, s in [(300, 1.1), (1300, 0.9)]:
        b += tree(x, GRASS_Y - 90, s)
    b += fence(560, 1180, GRASS_Y - 86)
    b += bush(1560, GRASS_Y - 86, 0.9)
    for x, s in [(9700, 1.2), (8900, 0.8)]:
        b += tree(x, GRASS_Y - 60, s)
    b += fence(9150, 9600, GRASS_Y - 58)
    # soil and grass over the whole width
    b += rect(-10, GRASS_Y + 40, GROUND_W + 20, 580, d.lin(0, GRASS_Y, 0, 800, [(0, "#d9a878"), (1, "#b98058")]), stroke=None)
    b += pth(f"M-10,{GRASS_Y + 330} C2000,{GRASS_Y + 290} 4000,{GRASS_Y + 370} 6000,{GRASS_Y + 330} "
             f"C8000,{GRASS_Y + 290} 9000,{GRASS_Y + 350} 10010,{GRASS_Y + 330} V810 H-10 Z", "#a8724f", stroke=None)
    for k in range(70):
        x = (k * 1433) % GROUND_W
        y = GRASS_Y + 120 + (k * 211) % 420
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
    # the road from the garage door to the left edge
    b += rect(-20, GRASS_Y - 4, HOUSE_X0 + 24, 56, "#8f93a6", sw=7)
    b += rect(-20, GRASS_Y - 12, HOUSE_X0 + 24, 16, "#d7d2dd", r=6, sw=5)
    for x in range(40, HOUSE_X0 - 60, 180):
        b += rect(x, GRASS_Y + 20, 90, 10, WHITE, r=5, stroke=None)
    # the river from the dock to the right edge: cut into the ground, with a fish
    rx0 = HOUSE_X1
    b += pth(f"M{rx0},{GRASS_Y - 10} H{GROUND_W + 10} V{GRASS_Y + 230} C9400,{GRASS_Y + 260} 9000,{GRASS_Y + 200} "
             f"8600,{GRASS_Y + 250} C8300,{GRASS_Y + 280} 8120,{GRASS_Y + 240} {rx0},{GRASS_Y + 250} Z",
             d.lin(0, GRASS_Y, 0, GRASS_Y + 260, [(0, "#6cc4f0"), (1, "#3d9fd8")]), 7)
    for x in range(rx0 + 30, GROUND_W, 160):
        b += pth(f"M{x},{GRASS_Y + 8} q40,-18 80,0", "none", 6, WHITE)
    for x, y in [(8400, GRASS_Y + 90), (9100, GRASS_Y + 150), (9650, GRASS_Y + 70)]:
        b += pth(f"M{x},{y} q40,-14 80,0", "none", 5, "#cfeeff")
    fx, fy = 8900, GRASS_Y + 110
    b += ell(fx, fy, 44, 24, YELLOW, 5) + poly([(fx - 40, fy), (fx - 74, fy - 20), (fx - 74, fy + 20)], YELLOW, 5)
    b += circ(fx + 22, fy - 6, 5, INK, stroke=None)
    # stones on the banks
    for x in (rx0 + 10, 9980):
        b += ell(x, GRASS_Y - 4, 40, 22, "#d7d2dd", 5)
    # flowers along the road and the river, never in front of the house
    for x, c in [(200, CORAL), (460, YELLOW), (1450, WHITE), (1700, CORAL), (8300, YELLOW), (9300, WHITE), (9850, CORAL)]:
        b += flower(x, GRASS_Y - 40 if x < HOUSE_X0 else GRASS_Y - 46, c)
    for x in range(HOUSE_X0 + 60, HOUSE_X1 - 40, 240):
        b += pth(f"M{x},{GRASS_Y + 4} l10,-22 l8,20 l10,-26 l6,28", "none", 5, GRASS_DARK)
    return svg(GROUND_W, 800, b, d.text())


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
    b = ""
    for inset, sw, colour, op in [(26, 52, YELLOW, 0.25), (30, 34, YELLOW, 0.5), (32, 20, "#ffe8a3", 0.9), (32, 8, WHITE, 1)]:
        b += (f'<rect x="{inset}" y="{inset}" width="{1920 - 2 * inset}" height="{1080 - 2 * inset}" rx="60" ry="60" '
              f'fill="none" stroke="{colour}" stroke-width="{sw}" stroke-opacity="{op}"/>')
    for x, y in [(32, 32), (1888, 32), (32, 1048), (1888, 1048)]:
        b += pth(f"M{x},{y - 44} Q{x + 6},{y - 6} {x + 44},{y} Q{x + 6},{y + 6} {x},{y + 44} "
                 f"Q{x - 6},{y + 6} {x - 44},{y} Q{x - 6},{y - 6} {x},{y - 44} Z", WHITE, 5, YELLOW_DARK)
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
    b = pth("M16,52 Q16,40 28,40 Q38,40 38,48 V10 L58,6 V20 L40,24 V54 Q40,66 26,66 Q16,66 16,52 Z", CORAL, 4)
    b += shine(22, 50, 27, 45, 4, 0.7)
    return svg(64, 72, b)


# --- vehicles (side views facing right; the bottom edge is where they stand)

def wheel(cx, cy, r):
    return circ(cx, cy, r, "#4b4b5c", 7) + circ(cx, cy, r * 0.45, "#d8d8e0", 5) + circ(cx, cy, r * 0.12, INK, stroke=None)


def ambulance():
    d = Defs()
    b = shadow(300, 290, 270, 10)
    # light bar and box
    b += rect(150, 22, 86, 30, d.rad(193, 36, 60, [(0, "#e8f6ff"), (1, "#5aaee0")]), r=12, sw=6)
    b += ell(193, 36, 70, 26, "#7ec8f5", stroke=None, op=0.3)
    b += pth("M30,70 Q30,48 52,48 H388 Q404,48 404,64 V240 H30 Z", WHITE, 8)
    # cab
    b += pth("M400,96 H480 Q502,96 516,114 L566,176 Q576,188 576,204 V240 H400 Z", WHITE, 8)
    b += pth("M420,112 H474 Q486,112 494,122 L532,172 H420 Z", GLASS, 6)
    b += shine(436, 150, 456, 126, 6, 0.8)
    b += rect(548, 196, 26, 18, YELLOW, r=6, sw=5)
    b += rect(24, 218, 18, 22, CORAL_DARK, r=5, sw=4)
    # coral stripe with the sign
    b += rect(30, 172, 546, 36, CORAL, sw=0, stroke=None)
    b += ln(30, 172, 576, 172, INK, 5) + ln(30, 208, 576, 208, INK, 5)
    b += cross_badge(176, 120, 46, CORAL, 6)
    # back window and door lines
    b += rect(52, 76, 64, 62, GLASS, r=10, sw=6) + shine(64, 110, 82, 90, 5, 0.8)
    b += rect(250, 76, 110, 62, GLASS, r=10, sw=6) + shine(264, 110, 284, 90, 5, 0.8)
    b += ln(130, 62, 130, 238, mix(WHITE, INK, 0.25), 4) + ln(404, 64, 404, 238, INK, 6)
    b += rect(424, 180, 26, 8, INK, r=4, stroke=None)
    # bumper and wheels
    b += rect(20, 236, 562, 18, "#d8d8e0", r=9, sw=6)
    b += wheel(130, 252, 40) + wheel(470, 252, 40)
    return svg(600, 300, b, d.text())


HELI_MAST = (372, 34)  # where the rotor's hub sits on the helicopter picture


def helicopter():
    b = shadow(360, 292, 240, 8)
    # tail boom, fin and tail rotor
    b += pth("M250,130 L60,118 Q44,118 44,132 L48,150 L250,176 Z", CORAL, 7)
    b += pth("M40,132 L20,70 Q18,58 32,58 H50 Q60,58 62,70 L80,132 Z", CORAL_DARK, 7)
    b += circ(38, 96, 30, WHITE, 5, op=0.5) + ln(16, 96, 60, 96, INK, 6) + ln(38, 74, 38, 118, INK, 6) + circ(38, 96, 7, INK, stroke=None)
    # body and canopy
    b += pth("M232,86 Q240,58 300,58 H470 Q590,58 630,150 Q646,190 610,222 Q586,240 540,240 H280 Q226,240 220,190 Z", CORAL, 8)
    b += pth("M486,76 Q576,80 608,150 Q612,164 598,166 H486 Z", GLASS, 6)
    b += shine(510, 140, 540, 100, 7, 0.8)
    b += rect(300, 90, 120, 66, GLASS, r=14, sw=6) + shine(316, 130, 340, 106, 6, 0.8)
    b += cross_badge(446, 192, 28, CORAL_DARK, 5)
    b += pth("M226,200 H616", "none", 5, CORAL_DARK)
    # mast and skids
    b += rect(350, 36, 44, 26, "#8f93a6", r=8, sw=6)
    b += ln(300, 240, 290, 270, INK, 8) + ln(540, 240, 552, 270, INK, 8)
    b += pth("M228,272 H610 Q636,272 646,256", "none", 10, INK)
    b += circ(630, 186, 10, YELLOW, 4)
    return svg(700, 300, b)


def helicopter_rotor():
    # the hub at the picture's centre (325, 30); squash it horizontally to spin it
    b = rect(10, 22, 630, 16, "#6a6478", r=8, sw=5)
    b += rect(20, 24, 110, 6, mix("#6a6478", WHITE, 0.4), r=3, stroke=None)
    b += rect(520, 24, 110, 6, mix("#6a6478", WHITE, 0.4), r=3, stroke=None)
    b += circ(325, 30, 18, "#8f93a6", 6) + circ(325, 30, 6, INK, stroke=None)
    return svg(650, 60, b)


def boat():
    b = ""
    # cabin
    b += rect(250, 40, 190, 100, MINT, r=18, sw=7)
    b += rect(272, 60, 62, 48, GLASS, r=10, sw=5) + rect(352, 60, 66, 48, GLASS, r=10, sw=5)
    b += shine(282, 92, 298, 72, 5, 0.8) + shine(362, 92, 378, 72, 5, 0.8)
    b += rect(320, 14, 48, 26, "#7ec8f5", r=10, sw=6)
    b += rect(236, 30, 218, 20, WHITE, r=10, sw=6)
    # hull
    b += pth("M20,130 H590 Q586,170 540,206 Q510,226 470,226 H110 Q60,226 40,190 Z", CORAL, 8)
    b += pth("M30,160 H578", "none", 16, WHITE)
    b += pth("M30,160 H578", "none", 4, INK, op=None)
    b += cross_badge(172, 186, 26, CORAL_DARK, 5)
    b += circ(470, 186, 26, WHITE, 6) + circ(470, 186, 12, CORAL, 5)
    b += rect(10, 120, 590, 18, WHITE, r=9, sw=6)
    b += ln(80, 120, 80, 92, INK, 6) + ln(80, 92, 230, 92, INK, 5) + ln(470, 92, 560, 92, INK, 5) + ln(560, 92, 560, 120, INK, 6)
    return svg(600, 250, b)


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
    write("house/building/wall_open.svg", wall_piece(480))
    write("house/building/slab.svg", slab())
    write("house/building/roof_left.svg", roof("left"))
    write("house/building/roof_right.svg", roof("right"))
    write("house/building/ground.svg", ground())
    write("house/sky/blue.svg", sky("#4fb3ef", SKY, "#d8f1ff", "#fff3b0", YELLOW, WHITE))
    write("house/sky/yellow.svg", sky("#ffc75a", "#ffe08f", "#fff6d8", "#fff8d0", YELLOW_DARK, "#fffaf0", (1420, 330)))
    write("house/sky/pink.svg", sky("#b98bd8", "#f59ac0", "#ffd9c4", "#ffe1a8", "#ff9a7a", "#ffe6ef", (1560, 820), True))
    write("house/room_highlight.svg", room_highlight())
    write("house/radio.svg", radio())
    write("house/radio_note.svg", radio_note())
    write("house/vehicles/ambulance.svg", ambulance())
    write("house/vehicles/helicopter.svg", helicopter())
    write("house/vehicles/helicopter_rotor.svg", helicopter_rotor())
    write("house/vehicles/boat.svg", boat())
    round_button("button_home", home_symbol(), MINT, MINT_DARK)
    round_button("button_zoom_out", zoom_out_symbol())
    spots = {}
    for rid, make in house_rooms.ROOMS.items():
        text, room_spots = make()
        write(f"house/rooms/{rid}.svg", text)
        spots[rid] = [{"x": round((x - 960) / 100, 2), "y": round((540 - y) / 100, 2), "size": size}
                      for x, y, size in room_spots]
    with open(os.path.join(ROOT, "data", "art", "house", "rooms", "spots.json"), "w") as f:
        json.dump(spots, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
