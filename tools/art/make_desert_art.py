#!/usr/bin/env python3
"""Writes the fire and water pictures and the desert mission's pictures as SVG into
data/art/missions/: the flame layers (outer, middle, core) a fire is built from, its glow, the
smoke and steam puffs, the ember spark, the water drop and splash of the hose; and the desert:
its warm sky, the far dunes and the red mesas of the parallax planes, the road pieces with
cacti, rocks, a signpost and a windmill pump, the foreground of small cacti and stones, and the
two destinations (a stranded hiker's roadside with his backpack, a camp with a tent and a
campfire). Same palette, outlines and SVG subset as the other mission pictures.

Road pieces are 1920 x 760 (19.2 x 7.6 units); the road's surface lies 520 px below their top.

Usage: tools/art/make_desert_art.py"""

import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from make_front_art import CORAL, CORAL_DARK, INK, WHITE, YELLOW, YELLOW_DARK, cloud, svg, write  # noqa: E402
from house_shapes import Defs, circ, ell, ln, mix, n, poly, pth, rect  # noqa: E402

W, H = 1920, 760
ROAD_TOP, ROAD_BOTTOM = 520, 640

FLAME_RED = "#ff6f4f"
FLAME_ORANGE = "#ff9f43"
FLAME_CORE = "#ffe27a"


# --- fire and water

def flame_path(cx, base, w, h, lean=0.0, tongues=2):
    """A flame standing on `base`: a round belly narrowing to a tip, with side tongues."""
    tip = (cx + lean * w, base - h)
    left = cx - w / 2
    right = cx + w / 2
    d = f"M{n(cx)},{n(base)} "
    d += f"C{n(left - w * 0.12)},{n(base)} {n(left - w * 0.1)},{n(base - h * 0.42)} {n(left + w * 0.06)},{n(base - h * 0.55)} "
    if tongues >= 2:
        d += f"C{n(left + w * 0.02)},{n(base - h * 0.7)} {n(left - w * 0.05)},{n(base - h * 0.78)} {n(left + w * 0.05)},{n(base - h * 0.86)} "
        d += f"C{n(left + w * 0.2)},{n(base - h * 0.72)} {n(cx - w * 0.12)},{n(base - h * 0.7)} {n(cx - w * 0.1)},{n(base - h * 0.78)} "
    d += f"C{n(cx - w * 0.12)},{n(base - h * 0.88)} {n(tip[0] - w * 0.06)},{n(tip[1] + h * 0.08)} {n(tip[0])},{n(tip[1])} "
    d += f"C{n(tip[0] + w * 0.1)},{n(tip[1] + h * 0.16)} {n(cx + w * 0.1)},{n(base - h * 0.7)} {n(cx + w * 0.14)},{n(base - h * 0.64)} "
    if tongues >= 1:
        d += f"C{n(right - w * 0.1)},{n(base - h * 0.72)} {n(right + w * 0.02)},{n(base - h * 0.74)} {n(right - w * 0.02)},{n(base - h * 0.84)} "
        d += f"C{n(right + w * 0.14)},{n(base - h * 0.7)} {n(right + w * 0.12)},{n(base - h * 0.5)} {n(right)},{n(base - h * 0.38)} "
    d += f"C{n(right + w * 0.12)},{n(base - h * 0.2)} {n(right)},{n(base)} {n(cx)},{n(base)} Z"
    return d


def flame_layer(kind):
    """One layer of a fire, 200 x 260 with its foot at the bottom centre: the red outer flame
    with the soft outline, the orange middle, or the yellow core with a white heart."""
    if kind == "outer":
        b = pth(flame_path(100, 250, 140, 236, lean=0.06), FLAME_RED, 9)
    elif kind == "middle":
        b = pth(flame_path(100, 250, 106, 176, lean=-0.05, tongues=1), FLAME_ORANGE, 6, CORAL_DARK)
    else:
        b = pth(flame_path(100, 250, 70, 118, lean=0.04, tongues=0), FLAME_CORE, 0, None)
        b += ell(100, 222, 22, 26, "#fff6d8", 0, None)
    return svg(200, 260, b)


def fire_glow():
    """The warm light a fire throws on the ground round it (400 x 200)."""
    d = Defs()
    b = ell(200, 100, 196, 96, d.rad(200, 100, 196, [(0, "#ffd27a", 0.85), (0.5, "#ff9f43", 0.4), (1, "#ff9f43", 0)]), stroke=None)
    return svg(400, 200, b, d.text())


def smoke_puff():
    """A round puff of smoke or steam (white with a soft rim, tinted by the particles; 120 x 120)."""
    b = circ(60, 64, 50, "#d9dde6", 0, None) + circ(60, 58, 48, WHITE, 0, None)
    b += circ(44, 44, 14, "#ffffff", 0, None) + pth("M22,78 Q60,108 98,78", "none", 5, "#c9ced9", op=0.7)
    return svg(120, 120, b)


def ember():
    """A glowing spark (48 x 48): a bright dot in a warm halo."""
    d = Defs()
    b = circ(24, 24, 23, d.rad(24, 24, 23, [(0, "#fff2b0"), (0.35, "#ffc24a", 0.9), (1, "#ff7a3a", 0)]), stroke=None)
    return svg(48, 48, b, d.text())


def water_drop():
    """A drop of the hose's jet (80 x 60): a stretched blue blob with its shine, drawn along x."""
    b = ell(40, 30, 34, 22, "#5ab8ea", 5, "#2f7fb8")
    b += ell(30, 22, 12, 6, "#e6f7ff", 0, None) + ell(54, 36, 6, 4, "#bfe6f7", 0, None)
    return svg(80, 60, b)


def splash_drop():
    """A small round splash droplet (40 x 40), tinted by the particles."""
    return svg(40, 40, circ(20, 20, 16, "#bfe6f7", 4, "#5ab8ea") + circ(15, 14, 5, WHITE, 0, None))


# --- the desert

SAND = "#f6d58e"
SAND_LIGHT = "#fbe6b0"
SAND_DARK = "#e8b86a"
ROCK = "#d98a5a"
ROCK_DARK = "#b8643e"
MESA = "#e07a52"
MESA_DARK = "#c45c3c"
CACTUS = "#6cc07a"
CACTUS_DARK = "#4a9c5e"
ASPHALT_WARM = "#9a8f8c"
WOOD = "#b9835a"
WOOD_DARK = "#8e5f3e"


def desert_sky():
    # a warm sky from soft apricot down to a pale glow over the horizon, with a low big sun
    d = Defs()
    b = rect(0, 0, 1920, 1080, d.lin(0, 0, 0, 1080, [(0, "#ffb38a"), (0.45, "#ffd3a0"), (1, "#fff1cf")]), stroke=None)
    b += circ(1480, 300, 300, d.rad(1480, 300, 300, [(0, "#fff6c8"), (1, "#fff1cf", 0)]), stroke=None, op=0.9)
    b += circ(1480, 300, 130, YELLOW, stroke=None) + circ(1480, 300, 130, "none", 6, YELLOW_DARK)
    for x, y, w in [(260, 180, 300), (760, 120, 220), (1000, 260, 260)]:
        b += rect(x, y, w, 26, "#fff4e0", r=13, stroke=None, op=0.8) + rect(x + 60, y + 34, w * 0.6, 20, "#fff4e0", r=10, stroke=None, op=0.6)
    return svg(1920, 1080, b, d.text())


def desert_cloud(s):
    return svg(520, 260, cloud(260, 150, s, fill="#fff4e0"))


def mesas():
    # 1920 x 560, the far plane: red flat-topped mesas and buttes with their layered rock
    b = ""
    shapes = [(80, 520, 180, 240, 560), (640, 760, 240, 90, 380), (900, 1260, 150, 280, 620), (1420, 1560, 260, 60, 220),
              (1640, 1900, 200, 180, 460)]
    for x0, x1, top, lean, _ in shapes:
        w = x1 - x0
        d = f"M{x0 - 40},560 L{x0},{top + 20} Q{x0 + 6},{top} {x0 + 30},{top} H{x1 - 30} Q{x1 - 6},{top} {x1},{top + 20} L{x1 + 40},560 Z"
        b += pth(d, MESA, 7)
        for k in range(1, 4):
            y = top + k * (560 - top) / 4
            b += pth(f"M{n(x0 - 6 + k * 6)},{n(y)} Q{n(x0 + w / 2)},{n(y + 10)} {n(x1 + 6 - k * 6)},{n(y)}", "none", 5, MESA_DARK, op=0.7)
        b += rect(x0 + 30, top + 8, max(10, w - 60), 14, "#f29a6e", r=7, stroke=None, op=0.8)
    return svg(1920, 560, b)


def dunes():
    # 1920 x 560, the near far plane: soft dunes with their shaded sides and a few far cacti
    b = pth("M-20,260 H0 C240,180 480,180 720,250 C960,320 1160,200 1440,190 C1680,182 1800,250 1920,260 H1940 V580 H-20 Z", SAND_LIGHT, 7)
    b += pth("M-20,380 H0 C300,300 620,320 920,380 C1220,440 1520,310 1920,380 H1940 V580 H-20 Z", SAND, 7)
    for x0, y0 in [(160, 330), (1000, 420), (1500, 300)]:
        b += pth(f"M{x0},{y0} q50,-14 100,0 q50,14 100,0", "none", 5, SAND_DARK, op=0.7)
    for x, y, s in [(300, 330, 0.45), (1230, 390, 0.4), (1700, 330, 0.5)]:
        b += saguaro(x, y, s)
    return svg(1920, 560, b)


def saguaro(x, y, s=1.0, flower=False):
    """A tall cactus with two arms, standing on (x, y)."""
    b = rect(x - 26 * s, y - 240 * s, 52 * s, 240 * s, CACTUS, r=26 * s, sw=7)
    b += pth(f"M{n(x - 24 * s)},{n(y - 110 * s)} H{n(x - 70 * s)} Q{n(x - 90 * s)},{n(y - 110 * s)} {n(x - 90 * s)},{n(y - 130 * s)} V{n(y - 180 * s)}",
             "none", 30 * s + 10, INK)
    b += pth(f"M{n(x - 24 * s)},{n(y - 110 * s)} H{n(x - 70 * s)} Q{n(x - 90 * s)},{n(y - 110 * s)} {n(x - 90 * s)},{n(y - 130 * s)} V{n(y - 180 * s)}",
             "none", 30 * s, CACTUS)
    b += pth(f"M{n(x + 24 * s)},{n(y - 150 * s)} H{n(x + 64 * s)} Q{n(x + 84 * s)},{n(y - 150 * s)} {n(x + 84 * s)},{n(y - 170 * s)} V{n(y - 210 * s)}",
             "none", 28 * s + 10, INK)
    b += pth(f"M{n(x + 24 * s)},{n(y - 150 * s)} H{n(x + 64 * s)} Q{n(x + 84 * s)},{n(y - 150 * s)} {n(x + 84 * s)},{n(y - 170 * s)} V{n(y - 210 * s)}",
             "none", 28 * s, CACTUS)
    b += rect(x - 26 * s, y - 240 * s, 52 * s, 240 * s, CACTUS, r=26 * s, sw=7)
    for k in range(3):
        b += ln(x - 8 * s + k * 8 * s, y - 220 * s, x - 8 * s + k * 8 * s, y - 20 * s, CACTUS_DARK, 4, op=0.7)
    if flower:
        b += circ(x, y - 244 * s, 14 * s, CORAL, 4) + circ(x, y - 244 * s, 5 * s, YELLOW, 0, None)
    return b


def barrel_cactus(x, y, s=1.0):
    b = ell(x, y - 34 * s, 46 * s, 38 * s, CACTUS, 6)
    b += pth(f"M{n(x)},{n(y - 70 * s)} V{n(y)} M{n(x - 22 * s)},{n(y - 66 * s)} Q{n(x - 30 * s)},{n(y - 34 * s)} {n(x - 22 * s)},{n(y - 2 * s)} "
             f"M{n(x + 22 * s)},{n(y - 66 * s)} Q{n(x + 30 * s)},{n(y - 34 * s)} {n(x + 22 * s)},{n(y - 2 * s)}", "none", 4, CACTUS_DARK)
    b += circ(x - 10 * s, y - 74 * s, 10 * s, "#ff8fb1", 4) + circ(x + 12 * s, y - 72 * s, 9 * s, YELLOW, 4)
    return b


def rock(x, y, w, h, fill=ROCK):
    b = pth(f"M{n(x - w / 2)},{n(y)} Q{n(x - w / 2)},{n(y - h * 0.7)} {n(x - w * 0.2)},{n(y - h)} Q{n(x + w * 0.2)},{n(y - h * 1.05)} "
            f"{n(x + w * 0.4)},{n(y - h * 0.7)} Q{n(x + w / 2)},{n(y - h * 0.4)} {n(x + w / 2)},{n(y)} Z", fill, 6)
    b += pth(f"M{n(x - w * 0.15)},{n(y - h * 0.8)} Q{n(x + w * 0.1)},{n(y - h * 0.9)} {n(x + w * 0.3)},{n(y - h * 0.6)}", "none", 5, "#f0b088", op=0.8)
    return b


def sand_and_road(d, dashes=True):
    b = rect(-10, 300, W + 20, ROAD_TOP - 300 + 10, SAND, sw=7)
    for x, y in [(140, 380), (520, 450), (900, 360), (1300, 430), (1700, 390)]:
        b += pth(f"M{x},{y} q30,-12 60,0 q30,12 60,0", "none", 5, SAND_DARK, op=0.8)
    b += rect(-10, ROAD_TOP, W + 20, ROAD_BOTTOM - ROAD_TOP, ASPHALT_WARM, sw=7)
    b += rect(-10, ROAD_TOP - 6, W + 20, 14, "#e9d3b0", sw=5)
    if dashes:
        for x in range(40, W, 240):
            b += rect(x, ROAD_TOP + 54, 120, 12, "#ffe9a8", r=6, stroke=None)
    b += rect(-10, ROAD_BOTTOM, W + 20, H - ROAD_BOTTOM + 10, SAND_DARK, sw=7)
    for x in range(60, W, 170):
        b += circ(x, ROAD_BOTTOM + 50 + (x * 7) % 40, 6, "#d9a35a", 0, None)
    return b


def signpost(x, y):
    b = rect(x - 8, y - 200, 16, 200, WOOD, r=5, sw=5)
    b += pth(f"M{x - 110},{y - 190} H{x + 80} L{x + 110},{y - 166} L{x + 80},{y - 142} H{x - 110} Z", "#f3d9a6", 6)
    b += pth(f"M{x + 110},{y - 120} H{x - 80} L{x - 110},{y - 96} L{x - 80},{y - 72} H{x + 110} Z", "#f3d9a6", 6)
    # pictures instead of words: a tent one way, a cactus the other
    b += poly([(x - 60, y - 150), (x - 36, y - 184), (x - 12, y - 150)], CORAL, 4)
    b += rect(x + 36, y - 110, 12, 30, CACTUS, r=6, sw=3) + rect(x + 22, y - 102, 10, 14, CACTUS, r=5, sw=3)
    return b


def windmill_pump(x, y):
    # the wind pump: a lattice tower, its wheel of blades and tail, and the water trough
    b = pth(f"M{x - 70},{y} L{x - 14},{y - 300} H{x + 14} L{x + 70},{y}", "none", 10, INK)
    b += pth(f"M{x - 70},{y} L{x - 14},{y - 300} H{x + 14} L{x + 70},{y}", "none", 5, "#c9d3df")
    for k in range(1, 5):
        yy = y - k * 60
        w = 70 - k * 56 / 5
        b += ln(x - w, yy, x + w, yy, "#c9d3df", 5)
    b += circ(x, y - 320, 96, "none", 8, INK)
    for k in range(12):
        a = k * math.pi / 6
        b += poly([(x, y - 320), (x + 92 * math.cos(a - 0.18), y - 320 + 92 * math.sin(a - 0.18)),
                   (x + 92 * math.cos(a + 0.1), y - 320 + 92 * math.sin(a + 0.1))], "#f3f0ea" if k % 2 else CORAL, 4)
    b += circ(x, y - 320, 16, "#8a8fa3", 5)
    b += pth(f"M{x + 10},{y - 320} H{x + 120} L{x + 160},{y - 360} V{y - 290} L{x + 120},{y - 320}", "#f3f0ea", 6)
    b += rect(x + 90, y - 60, 200, 60, "#8fb8d8", r=10, sw=6) + rect(x + 100, y - 56, 180, 16, "#bfe6f7", r=6, stroke=None)
    return b


def tumbleweed(x, y, r=40):
    b = circ(x, y - r, r, "none", 9, INK) + circ(x, y - r, r, "none", 5, "#c9a066")
    for k in range(5):
        a = k * 1.3
        b += pth(f"M{n(x + r * 0.8 * math.cos(a))},{n(y - r + r * 0.8 * math.sin(a))} Q{x},{y - r} {n(x - r * 0.7 * math.cos(a + 0.6))},{n(y - r - r * 0.7 * math.sin(a + 0.6))}",
                 "none", 4, "#c9a066")
    return b


def lizard(x, y):
    b = ell(x, y, 40, 12, "#8fd36c", 5) + circ(x + 40, y - 4, 14, "#8fd36c", 5)
    b += pth(f"M{x - 38},{y} Q{x - 80},{y + 6} {x - 90},{y - 14}", "none", 8, INK) + pth(f"M{x - 38},{y} Q{x - 80},{y + 6} {x - 90},{y - 14}", "none", 4, "#8fd36c")
    b += circ(x + 44, y - 8, 3.5, INK, 0, None)
    for dx in (-20, 16):
        b += ln(x + dx, y + 8, x + dx - 10, y + 20, INK, 5)
    return b


def road_cacti():
    d = Defs()
    b = sand_and_road(d)
    b += saguaro(300, 505, 1.0, flower=True) + saguaro(1240, 505, 0.8) + barrel_cactus(620, 505) + barrel_cactus(1500, 505, 0.8)
    b += rock(900, 505, 160, 70) + rock(1760, 505, 110, 50, ROCK_DARK)
    return svg(W, H, b, d.text())


def road_rocks():
    d = Defs()
    b = sand_and_road(d)
    b += rock(420, 505, 420, 190) + rock(640, 505, 200, 110, ROCK_DARK) + rock(1180, 505, 140, 60)
    b += lizard(520, 322) + tumbleweed(1480, 505) + barrel_cactus(1700, 505, 0.9)
    return svg(W, H, b, d.text())


def road_signpost():
    d = Defs()
    b = sand_and_road(d)
    b += signpost(760, 505) + saguaro(1340, 505, 0.9) + barrel_cactus(300, 505, 0.9)
    b += rock(1660, 505, 160, 70) + tumbleweed(1040, 505, 34)
    return svg(W, H, b, d.text())


def road_windpump():
    d = Defs()
    b = sand_and_road(d)
    b += windmill_pump(640, 505) + saguaro(1500, 505, 0.7) + rock(1180, 505, 120, 50)
    b += pth("M1700,505 L1700,420 M1650,505 L1650,440 M1750,505 L1750,430", "none", 6, WOOD_DARK)
    b += ln(1640, 450, 1760, 440, WOOD_DARK, 6)
    return svg(W, H, b, d.text())


def road_dunes():
    d = Defs()
    b = sand_and_road(d)
    b += pth("M120,505 C260,400 520,380 700,505 Z", SAND_LIGHT, 7) + pth("M1000,505 C1180,420 1420,410 1600,505 Z", SAND_LIGHT, 7)
    b += saguaro(840, 505, 0.75) + barrel_cactus(1760, 505) + tumbleweed(420, 505, 30)
    return svg(W, H, b, d.text())


def desert_foreground(kind):
    # 1920 x 240: small cacti, stones and pebbles in front of the road's edge
    b = ""
    if kind == 0:
        for x, s in [(180, 0.8), (820, 1.0), (1460, 0.9)]:
            b += barrel_cactus(x, 240, s)
        for x, w in [(480, 140), (1120, 100), (1760, 160)]:
            b += rock(x, 240, w, w * 0.45)
    else:
        for x in range(60, 1920, 140):
            b += ell(x, 236, 26 + (x * 13) % 20, 12, "#d9a35a", 5)
        b += saguaro(700, 260, 0.55) + barrel_cactus(1300, 240, 0.7) + rock(1700, 240, 120, 60, ROCK_DARK)
    return svg(1920, 240, b)


def location_stranded_hiker():
    d = Defs()
    b = sand_and_road(d)
    # the trail the hiker came down: a big boulder, a trail sign, his hat fallen by the road
    b += rock(600, 505, 380, 200) + rock(820, 505, 160, 80, ROCK_DARK)
    b += saguaro(220, 505, 0.9, flower=True) + barrel_cactus(1560, 505, 0.9) + tumbleweed(1760, 505, 32)
    b += rect(1100, 330, 14, 175, WOOD, r=5, sw=5) + rect(1050, 310, 114, 60, "#f3d9a6", r=8, sw=6)
    b += pth("M1066,356 L1090,326 L1106,346 L1120,330 L1146,356 Z", ROCK, 4)
    b += ell(960, 500, 54, 12, "#c98e5e", 5) + pth("M930,500 Q960,466 990,500 Z", "#c98e5e", 5) + ln(930, 488, 990, 488, CORAL, 5)
    return svg(W, H, b, d.text())


def backpack():
    """The hiker's backpack lying on the road (160 x 140)."""
    b = ell(80, 132, 66, 8, INK, 0, None, op=0.18)
    b += rect(28, 30, 104, 100, CORAL, r=28, sw=7) + rect(40, 70, 80, 46, CORAL_DARK, r=14, sw=5)
    b += pth("M50,32 Q80,0 110,32", "none", 9, INK) + pth("M50,32 Q80,4 110,32", "none", 5, WOOD)
    b += rect(20, 96, 120, 22, "#8fb8d8", r=11, sw=5) + ln(80, 70, 80, 116, INK, 4)
    return svg(160, 140, b)


def location_campfire():
    d = Defs()
    b = sand_and_road(d)
    # the camp: an orange tent with its open flap, two folding chairs, a cooler, the fire pit
    # ring (the flames are a fire of their own), a log pile and a dry bush by the tent
    tx = 420
    b += poly([(tx - 220, 505), (tx, 250), (tx + 220, 505)], "#ff9f43", 8)
    b += poly([(tx, 250), (tx - 40, 505), (tx + 70, 505)], "#e07a3a", 6) + poly([(tx, 270), (tx + 10, 505), (tx + 80, 505)], "#5a4a52", 0, None)
    b += ln(tx, 250, tx, 220, INK, 7) + poly([(tx, 220), (tx + 40, 232), (tx, 244)], YELLOW, 4)
    b += ln(tx - 220, 505, tx - 260, 505, INK, 5) + ln(tx + 220, 505, tx + 260, 505, INK, 5)
    for cx in (900, 1260):
        b += rect(cx - 44, 400, 88, 56, "#7ec8f5" if cx == 900 else "#8fe0c4", r=10, sw=6) + ln(cx - 40, 456, cx + 40, 505, INK, 6) + ln(cx + 40, 456, cx - 40, 505, INK, 6)
    b += rect(1380, 440, 100, 65, WHITE, r=10, sw=6) + rect(1380, 440, 100, 22, "#4aa6dc", r=10, sw=6)
    # the fire pit: stones in a ring, logs crossed in it
    fx = 1080
    for k, dx in enumerate(range(-110, 120, 44)):
        b += ell(fx + dx, 506 - (6 if k % 2 else 0), 26, 18, "#b9b4b8", 5)
    b += pth(f"M{fx - 80},500 L{fx + 70},470", "none", 26, INK) + pth(f"M{fx - 80},500 L{fx + 70},470", "none", 18, WOOD)
    b += pth(f"M{fx + 80},500 L{fx - 70},470", "none", 26, INK) + pth(f"M{fx + 80},500 L{fx - 70},470", "none", 18, WOOD_DARK)
    # the log pile and the dry bush that caught sparks
    for k, (lx, ly) in enumerate([(1640, 490), (1700, 490), (1670, 460)]):
        b += ell(lx, ly, 30, 22, WOOD, 6) + circ(lx, ly, 10, "#e8c49a", 4)
    b += pth("M700,505 C690,450 730,420 760,440 C780,400 830,410 830,450 C860,440 880,480 860,505 Z", "#c9a066", 6)
    b += saguaro(1820, 505, 0.6)
    return svg(W, H, b, d.text())


def main():
    write("missions/effects/flame_outer.svg", flame_layer("outer"))
    write("missions/effects/flame_middle.svg", flame_layer("middle"))
    write("missions/effects/flame_core.svg", flame_layer("core"))
    write("missions/effects/fire_glow.svg", fire_glow())
    write("missions/effects/smoke_puff.svg", smoke_puff())
    write("missions/effects/ember.svg", ember())
    write("missions/effects/water_drop.svg", water_drop())
    write("missions/effects/splash_drop.svg", splash_drop())
    write("missions/desert/sky.svg", desert_sky())
    write("missions/desert/cloud.svg", desert_cloud(1.0))
    write("missions/desert/mesas.svg", mesas())
    write("missions/desert/dunes.svg", dunes())
    write("missions/desert/road_cacti.svg", road_cacti())
    write("missions/desert/road_rocks.svg", road_rocks())
    write("missions/desert/road_signpost.svg", road_signpost())
    write("missions/desert/road_windpump.svg", road_windpump())
    write("missions/desert/road_dunes.svg", road_dunes())
    write("missions/desert/foreground_cacti.svg", desert_foreground(0))
    write("missions/desert/foreground_stones.svg", desert_foreground(1))
    write("missions/desert/location_stranded_hiker.svg", location_stranded_hiker())
    write("missions/desert/backpack.svg", backpack())
    write("missions/desert/location_campfire.svg", location_campfire())


if __name__ == "__main__":
    main()
