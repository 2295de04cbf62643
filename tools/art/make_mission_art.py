#!/usr/bin/env python3
"""Writes the mission pictures as SVG into data/art/missions/: the ambulance in parts (body,
wheel, flashing lights) for the wheeled truck, the helicopter without its shadow, the
countryside's sky, its far hills with trees and its clouds, the five road pieces of the endless
drive, the foreground bushes, and the two destinations (a cat up a tree, a bike accident); and
the city sky band the helicopter flies through, with its two destinations (a rooftop fire, a
tree on fire in the park); and the city streets of the ambulance (town houses, shops, a bakery, a
bus stop and a zebra crossing, puddles with their splash, bicycles and flower boxes in front, the
playground, the ice-cream cart and the kitchen on fire). Same palette, outlines and SVG subset as the house pictures.

Road pieces are 1920 x 760 (19.2 x 7.6 units); the road's surface lies 520 px below their top.

Usage: tools/art/make_mission_art.py"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from make_front_art import (CORAL, CORAL_DARK, GRASS, GRASS_DARK, INK, SKY, WHITE, YELLOW,  # noqa: E402
                            YELLOW_DARK, cloud, heart, svg, write)
from house_shapes import Defs, circ, cross_badge, ell, ln, mix, n, poly, pth, rect, shine  # noqa: E402
from make_house_art import GLASS, ambulance_body, bush, fence, flower, helicopter_body, tree, wheel  # noqa: E402

W, H = 1920, 760
ROAD_TOP, ROAD_BOTTOM = 520, 640
ASPHALT = "#8a8fa3"
FIELD = "#a8df86"
EARTH = "#d9b27c"


# --- the ambulance in parts (the house's ambulance, 600 x 300)

def mission_ambulance_body():
    # the house's ambulance without its shadow and wheels, with the driver at the wheel and the
    # wheel arches the turning wheels sit in
    d = Defs()
    b = ambulance_body(d)
    b += circ(462, 140, 20, "#f2c49b", 4) + pth("M442,134 Q462,108 482,134 Z", CORAL, 4)
    b += pth("M78,254 A52,52 0 0 1 182,254 Z", "#4b4b5c", 5) + pth("M418,254 A52,52 0 0 1 522,254 Z", "#4b4b5c", 5)
    return svg(600, 300, b, d.text())


def mission_helicopter():
    # the house's helicopter without the shadow it casts on the roof
    return svg(700, 300, helicopter_body())


def truck_wheel():
    # 100 x 100, the house's wheel of radius 40 with spokes so that its turning shows
    b = wheel(50, 50, 40)
    for k in range(3):
        a = k * math.pi / 3
        b += ln(50 - math.cos(a) * 16, 50 - math.sin(a) * 16, 50 + math.cos(a) * 16, 50 + math.sin(a) * 16, INK, 4)
    return svg(100, 100, b)


def siren_glow():
    # 200 x 120: a blue glow laid over the light bar while the siren runs
    d = Defs()
    b = ell(100, 60, 96, 56, d.rad(100, 60, 96, [(0, "#e8f6ff", 0.95), (0.35, "#5aaee0", 0.7), (1, "#5aaee0", 0)]), stroke=None)
    for x in (62, 138):
        b += pth(f"M{x},60 L{x - 30},18 M{x},60 L{x + 30},18", "none", 5, "#ffffff", op=0.7)
    return svg(200, 120, b, d.text())


# --- the countryside

def country_sky():
    d = Defs()
    b = rect(0, 0, 1920, 1080, d.lin(0, 0, 0, 1080, [(0, "#6cc4f0"), (0.6, SKY), (1, "#e6f7ff")]), stroke=None)
    b += circ(1560, 230, 240, d.rad(1560, 230, 240, [(0, "#fff4b8"), (1, "#e6f7ff", 0)]), stroke=None, op=0.8)
    b += circ(1560, 230, 110, YELLOW, stroke=None) + circ(1560, 230, 110, "none", 6, YELLOW_DARK)
    return svg(1920, 1080, b, d.text())


def country_hills():
    # 1920 x 560, tiled along the far plane: rolling hills with rows of trees and a far farm
    b = pth("M-20,300 H0 C260,180 520,200 760,270 C1000,340 1200,190 1460,200 C1700,210 1820,300 1920,300 H1940 V580 H-20 Z", "#b6e59a", 7)
    b += pth("M-20,400 H0 C300,320 620,340 900,400 C1200,460 1500,330 1920,400 H1940 V580 H-20 Z", "#9cdb7e", 7)
    for x, y, s in [(140, 290, 0.55), (240, 270, 0.45), (1380, 250, 0.5), (1480, 240, 0.6), (1590, 250, 0.45)]:
        b += tree(x, y, s)
    for x, y, s in [(520, 420, 0.7), (640, 410, 0.6), (1100, 420, 0.75), (1760, 430, 0.6)]:
        b += tree(x, y, s)
    # a far red barn
    b += rect(880, 300, 90, 60, CORAL, r=4, sw=5) + poly([(872, 302), (925, 262), (978, 302)], CORAL_DARK, 5)
    b += rect(912, 326, 26, 34, WHITE, r=3, sw=4)
    return svg(1920, 560, b)


def cloud_picture(s):
    return svg(520, 260, cloud(260, 150, s))


def grass_and_road(d, crosswalk=False):
    b = rect(-10, 300, W + 20, ROAD_TOP - 300 + 10, FIELD, sw=7)
    b += rect(-10, ROAD_TOP, W + 20, ROAD_BOTTOM - ROAD_TOP, ASPHALT, sw=7)
    b += rect(-10, ROAD_TOP - 6, W + 20, 14, "#c9d3df", sw=5)
    for x in range(40, W, 240):
        b += rect(x, ROAD_TOP + 54, 120, 12, WHITE, r=6, stroke=None)
    if crosswalk:
        for k in range(6):
            b += rect(1300 + k * 52, ROAD_TOP + 14, 32, 96, WHITE, r=5, stroke=None)
    b += rect(-10, ROAD_BOTTOM, W + 20, H - ROAD_BOTTOM + 10, GRASS, sw=7)
    return b


def road_sign(x, y, kind):
    b = rect(x - 6, y - 150, 12, 150, "#c9d3df", r=5, sw=4)
    if kind == "cross":
        b += circ(x, y - 170, 40, CORAL, 6) + rect(x - 24, y - 178, 48, 16, WHITE, r=3, stroke=None) + rect(x - 8, y - 194, 16, 48, WHITE, r=3, stroke=None)
    else:
        b += poly([(x, y - 220), (x + 44, y - 140), (x - 44, y - 140)], YELLOW, 6) + circ(x, y - 165, 10, INK, stroke=None)
    return b


def road_meadow():
    d = Defs()
    b = grass_and_road(d)
    b += fence(100, 760, 500)
    for k in range(14):
        b += flower(860 + k * 70, 430 + (k % 3) * 24, [CORAL, YELLOW, WHITE, "#c7a6ff"][k % 4], 0.9)
    b += road_sign(1740, 510, "warn") + bush(300, 515, 0.6)
    return svg(W, H, b, d.text())


def road_farm():
    d = Defs()
    b = grass_and_road(d, crosswalk=True)
    # the barn, its silo and hay bales
    b += rect(300, 250, 420, 250, CORAL, r=8, sw=8) + poly([(280, 256), (510, 110), (740, 256)], CORAL_DARK, 8)
    b += rect(440, 330, 140, 170, WHITE, r=6, sw=7) + ln(440, 330, 580, 500, INK, 6) + ln(580, 330, 440, 500, INK, 6)
    b += rect(340, 290, 60, 50, GLASS, r=6, sw=5) + rect(620, 290, 60, 50, GLASS, r=6, sw=5)
    b += rect(760, 160, 120, 340, "#c9d3df", r=10, sw=8) + pth("M760,170 Q820,90 880,170 Z", STEEL_BLUE, 8)
    for x in (960, 1080):
        b += circ(x, 458, 50, "#f4d06f", 6) + circ(x, 458, 24, "none", 5, YELLOW_DARK)
    b += road_sign(1240, 510, "cross")
    return svg(W, H, b, d.text())


def road_field():
    d = Defs()
    b = grass_and_road(d)
    b += rect(120, 330, 1100, 170, EARTH, r=20, sw=7)
    for k in range(6):
        y = 350 + k * 26
        b += ln(140, y, 1200, y, "#f4d06f", 12)
    # the scarecrow
    x = 1460
    b += rect(x - 8, 300, 16, 210, "#a0785a", r=6, sw=5) + rect(x - 90, 360, 180, 16, "#a0785a", r=6, sw=5)
    b += pth(f"M{x - 50},{n(360)} H{x + 50} L{x + 40},{n(450)} H{x - 40} Z", "#7ec8f5", 6)
    b += circ(x, 320, 36, "#f4d06f", 6) + poly([(x - 56, 300), (x, 250), (x + 56, 300)], CORAL_DARK, 6)
    b += circ(x - 12, 318, 5, INK, stroke=None) + circ(x + 12, 318, 5, INK, stroke=None) + pth(f"M{x - 14},334 Q{x},346 {x + 14},334", "none", 4)
    b += bush(1780, 515, 0.7)
    return svg(W, H, b, d.text())


def road_pond():
    d = Defs()
    b = grass_and_road(d)
    b += ell(760, 430, 420, 70, d.lin(0, 360, 0, 500, [(0, "#7ec8f5"), (1, "#4aa6dc")]), 7)
    b += shine(520, 420, 620, 410, 7, 0.7) + shine(900, 440, 1020, 432, 7, 0.7)
    for x in (980, 1060):
        b += ell(x, 420, 30, 18, WHITE, 5) + circ(x + 22, 400, 14, WHITE, 5) + poly([(x + 34, 398), (x + 50, 404), (x + 34, 408)], YELLOW, 3)
    for x in (330, 370, 1180, 1210):
        b += ln(x, 470, x + 8, 380, GRASS_DARK, 6) + ell(x + 8, 378, 8, 22, "#a0785a", 4)
    b += tree(1600, 505, 0.9) + tree(180, 505, 0.7)
    return svg(W, H, b, d.text())


def road_windmill():
    d = Defs()
    b = grass_and_road(d)
    x = 620
    b += pth(f"M{x - 80},500 L{x - 50},200 H{x + 50} L{x + 80},500 Z", WHITE, 8) + poly([(x - 64, 204), (x, 130), (x + 64, 204)], CORAL, 8)
    b += rect(x - 26, 420, 52, 80, "#a0785a", r=20, sw=6)
    for a in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
        b += poly([(x, 190), (x + a[0] * 150, 190 + a[1] * 150), (x + a[0] * 120 + a[1] * 28, 190 + a[1] * 150 - a[0] * 28)], "#f3d9a6", 6)
    b += circ(x, 190, 18, CORAL_DARK, 6)
    for sx, sy in [(1000, 440), (1160, 460), (1330, 436)]:
        b += ell(sx, sy, 56, 36, WHITE, 6) + ell(sx + 50, sy - 10, 22, 18, "#4b4b5c", 5) + ln(sx - 26, sy + 30, sx - 26, sy + 56, INK, 6) + ln(sx + 26, sy + 30, sx + 26, sy + 56, INK, 6)
    b += fence(1500, 1880, 500)
    return svg(W, H, b, d.text())


def foreground(kind):
    # 1920 x 240: bushes and tall grass in front of the road's edge
    b = ""
    if kind == 0:
        for x, s in [(160, 0.9), (700, 1.1), (1240, 0.8), (1720, 1.0)]:
            b += bush(x, 240, s)
        for x in (420, 980, 1500):
            b += flower(x, 170, CORAL, 1.2)
    else:
        for x in range(40, 1920, 90):
            h = 70 + (x * 37) % 60
            b += pth(f"M{x},240 Q{x + 10},{240 - h} {x + 30},{240 - h - 20} Q{x + 24},{240 - h / 2} {x + 40},240 Z", GRASS_DARK, 5)
        b += bush(560, 240, 0.9) + bush(1400, 240, 1.1)
    return svg(1920, 240, b)


def cat(x, y, s=1.0):
    b = ell(x, y, 44 * s, 30 * s, "#f4a259", 6) + circ(x + 38 * s, y - 30 * s, 28 * s, "#f4a259", 6)
    b += poly([(x + 18 * s, y - 48 * s), (x + 22 * s, y - 74 * s), (x + 36 * s, y - 56 * s)], "#f4a259", 5)
    b += poly([(x + 44 * s, y - 56 * s), (x + 58 * s, y - 74 * s), (x + 62 * s, y - 48 * s)], "#f4a259", 5)
    b += circ(x + 30 * s, y - 34 * s, 5 * s, INK, stroke=None) + circ(x + 48 * s, y - 34 * s, 5 * s, INK, stroke=None)
    b += pth(f"M{n(x - 40 * s)},{n(y)} Q{n(x - 80 * s)},{n(y - 10 * s)} {n(x - 70 * s)},{n(y - 60 * s)}", "none", 10, "#f4a259")
    return b


def kid(x, y, shirt, s=1.0, arm_up=False):
    b = rect(x - 22 * s, y - 90 * s, 44 * s, 60 * s, shirt, r=14 * s, sw=5)
    b += rect(x - 18 * s, y - 34 * s, 14 * s, 34 * s, "#4b6cb7", r=5, sw=4) + rect(x + 4 * s, y - 34 * s, 14 * s, 34 * s, "#4b6cb7", r=5, sw=4)
    b += circ(x, y - 116 * s, 30 * s, "#f2c49b", 5) + pth(f"M{n(x - 30 * s)},{n(y - 118 * s)} Q{x},{n(y - 170 * s)} {n(x + 30 * s)},{n(y - 118 * s)} Z", "#7a4a2a", 4)
    b += circ(x - 10 * s, y - 116 * s, 4 * s, INK, stroke=None) + circ(x + 10 * s, y - 116 * s, 4 * s, INK, stroke=None)
    if arm_up:
        b += ln(x + 20 * s, y - 80 * s, x + 50 * s, y - 140 * s, "#f2c49b", 10)
    return b


def location_cat_tree():
    d = Defs()
    b = grass_and_road(d)
    # the little house with its garden
    b += rect(1180, 300, 360, 200, "#fff1d6", r=8, sw=8) + poly([(1160, 306), (1360, 170), (1560, 306)], CORAL, 8)
    b += rect(1330, 390, 70, 110, "#a0785a", r=6, sw=6) + rect(1220, 350, 80, 70, GLASS, r=8, sw=6) + rect(1440, 350, 70, 70, GLASS, r=8, sw=6)
    b += fence(1100, 1660, 505)
    # the big tree with the cat on a branch
    x = 640
    b += rect(x - 40, 240, 80, 260, "#a0785a", r=14, sw=7)
    b += circ(x, 190, 160, GRASS_DARK, 8) + circ(x - 140, 250, 100, GRASS_DARK, 8) + circ(x + 110, 170, 110, GRASS_DARK, 8)
    for cx, cy in [(x - 80, 160), (x + 40, 90), (x - 170, 250), (x + 130, 200)]:
        b += circ(cx, cy, 14, CORAL, 4)
    # the branch the cat sits on reaches out over the garden
    b += pth(f"M{x + 60},300 Q{x + 170},290 {x + 290},250", "none", 28, INK) + pth(f"M{x + 60},300 Q{x + 170},290 {x + 290},250", "none", 18, "#a0785a")
    # the cat on the branch is a picture of its own (cat.svg): it jumps down
    b += kid(x + 420, 500, "#ffd166", 1.0, arm_up=True)
    return svg(W, H, b, d.text())


def location_bike_accident():
    d = Defs()
    b = grass_and_road(d)
    # a bench and a tree by the road
    b += tree(300, 505, 1.1) + rect(480, 430, 220, 20, "#e8b98a", r=6, sw=5) + rect(480, 400, 220, 16, "#e8b98a", r=6, sw=5)
    b += ln(500, 450, 500, 500, INK, 8) + ln(680, 450, 680, 500, INK, 8)
    # the fallen bike on the verge (the child who fell off sits beside it, a rig of its own)
    bx, by = 980, 492
    b += circ(bx - 70, by - 20, 46, "none", 8) + circ(bx + 90, by - 6, 46, "none", 8)
    b += poly([(bx - 70, by - 20), (bx, by - 70), (bx + 90, by - 6), (bx + 20, by - 10)], "none", 8, CORAL)
    b += ln(bx, by - 70, bx - 10, by - 100, INK, 8) + ln(bx - 30, by - 104, bx + 10, by - 96, INK, 8)
    b += bush(1720, 515, 0.8)
    return svg(W, H, b, d.text())


def cat_picture():
    """The cat that sits up the tree and jumps down to its rescuer (180 x 120)."""
    return svg(180, 120, ell(96, 112, 60, 6, INK, 0, None, op=0.15) + cat(96, 84, 1.0))


def warning_triangle():
    """The warning triangle standing on the road before the accident (120 x 110)."""
    b = ell(60, 104, 50, 6, INK, 0, None, op=0.18)
    b += poly([(8, 100), (60, 8), (112, 100)], CORAL, 7) + poly([(34, 86), (60, 40), (86, 86)], WHITE, 0, None)
    b += rect(52, 100, 16, 8, INK, r=3, sw=0, stroke=None)
    return svg(120, 110, b)


def action_cloud():
    """The action cloud hiding the helpers at work: a big white puff with bumps all round,
    stars, a plaster and the medical sign flying out of it (520 x 400)."""
    b = ""
    bumps = [(260, 90, 90), (150, 130, 80), (370, 130, 84), (90, 220, 76), (430, 220, 76), (150, 300, 82),
             (370, 300, 82), (260, 306, 84), (260, 200, 130)]
    for cx, cy, r in bumps:
        b += circ(cx, cy, r + 8, INK, 0, None)
    for cx, cy, r in bumps:
        b += circ(cx, cy, r, WHITE, 0, None)
    b += circ(200, 160, 38, "#eef6ff", 0, None) + circ(330, 270, 44, "#eef6ff", 0, None)
    # what flies about inside: stars, a plaster, the sign (white cross on coral)
    b += star_shape(130, 96, 30, YELLOW) + star_shape(420, 310, 26, YELLOW) + star_shape(400, 92, 20, YELLOW_DARK)
    b += rect(230, 236, 90, 34, "#f6c28b", r=14, sw=5) + rect(262, 240, 26, 26, "#fbe3c4", r=4, sw=0, stroke=None)
    b += cross_badge(250, 170, 44)
    b += ln(60, 60, 96, 96, INK, 8) + ln(470, 40, 440, 78, INK, 8) + ln(470, 370, 436, 336, INK, 8)
    return svg(520, 400, b)


def star_shape(cx, cy, r, fill):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return poly(pts, fill, 5)


def dust_puff():
    """One puff of dust the action cloud throws off (white, tinted by the particles; 100 x 100)."""
    return svg(100, 100, circ(50, 54, 40, INK, 0, None, op=0.25) + circ(50, 50, 38, WHITE, 0, None) + circ(38, 38, 12, "#ffffff", 0, None))


def star_particle():
    """A spark star (white, tinted by the particles; 100 x 100)."""
    return svg(100, 100, star_shape(50, 52, 44, WHITE))


# --- the city sky band of the helicopter

def city_sky():
    d = Defs()
    b = rect(0, 0, 1920, 1080, d.lin(0, 0, 0, 1080, [(0, "#5ab8ea"), (0.7, "#a8dcf7"), (1, "#fde8c8")]), stroke=None)
    return svg(1920, 1080, b, d.text())


def city_skyline(variant):
    # 1920 x 620: roofs of the city far below the helicopter
    b = ""
    palette = ["#f3d9a6", "#ffb4a2", "#b9e3ff", "#c7a6ff", "#a8df86", "#ffd166"]
    # whole buildings only, so that the pieces join without a cut house
    x = 16
    k = variant
    while x < 1900:
        w = min(150 + (k * 53) % 120, 1904 - x)
        if w < 90:
            break
        h = 220 + (k * 97) % 300
        c = palette[k % len(palette)]
        b += rect(x, 620 - h, w, h + 20, c, r=10, sw=7)
        for wy in range(620 - h + 30, 600, 70):
            for wx in range(x + 24, x + w - 40, 56):
                b += rect(wx, wy, 30, 36, GLASS, r=5, sw=4)
        x += w + 20
        k += 1
    return svg(1920, 620, b)


def smoke(x, y, s=1.0):
    b = ""
    for k, (dx, dy, r) in enumerate([(0, 0, 40), (30, -60, 52), (-10, -130, 64), (40, -210, 76)]):
        b += circ(x + dx * s, y + dy * s, r * s, mix("#c9d3df", WHITE, 0.2 * k), 5, op=0.9)
    return b


def flames(x, y, s=1.0):
    return (pth(f"M{n(x - 40 * s)},{n(y)} Q{n(x - 50 * s)},{n(y - 60 * s)} {x},{n(y - 110 * s)} Q{n(x + 50 * s)},{n(y - 60 * s)} {n(x + 40 * s)},{n(y)} Z", "#ff8a3d", 5)
            + pth(f"M{n(x - 20 * s)},{n(y)} Q{n(x - 24 * s)},{n(y - 36 * s)} {x},{n(y - 64 * s)} Q{n(x + 24 * s)},{n(y - 36 * s)} {n(x + 20 * s)},{n(y)} Z", YELLOW, 4))


def skyline_body(variant):
    # the shapes of a skyline picture, to draw more over them
    picture = city_skyline(variant)
    return picture[picture.index(">") + 1:picture.rindex("</svg>")]


def location_rooftop():
    # the tall burning house among its neighbours: a flat roof with its landing pad, a stair hut
    # and a water tank; scorch marks where the fires burn (the flames are pictures of their own)
    b = city_far_row(7)
    b += building(60, 300, 260, "#c7a6ff", roof="garden")
    b += building(340, 300, 290, "#ffd166", roof="antenna")
    b += building(1360, 340, 300, "#a8df86", roof="garden")
    b += building(1680, 260, 240, "#b9e3ff", roof="tank")
    b += building(650, 160, 690, "#f3d9a6", roof=None, windows="tall")
    b += rect(630, 140, 730, 34, "#c9d3df", r=10, sw=7)
    b += rect(670, 60, 110, 84, "#e3c48f", r=8, sw=6) + rect(700, 84, 44, 60, "#a0785a", r=5, sw=5)
    b += ell(850, 140, 120, 16, "#6a6478", 5) + ell(850, 138, 64, 8, "none", 4, WHITE)
    for x in (1020, 1120, 1220):
        b += ell(x, 146, 60, 10, "#5b5366", 0, None, op=0.55)
    b += ln(1280, 70, 1280, 140, INK, 6) + ln(1260, 80, 1300, 80, INK, 5)
    return svg(1920, 620, b)


def location_park_tree():
    # a park between the houses: lawn, a path and a pond, benches, small trees, and the big
    # tree whose crown burns (the flames and the cat family are pictures of their own)
    b = city_far_row(8)
    b += building(40, 200, 300, "#ffb4a2", roof="tank") + building(1560, 240, 330, "#c7a6ff", roof="garden")
    b += rect(300, 420, 1300, 240, GRASS, r=40, sw=8)
    b += pth("M330,610 Q760,500 1150,560 T1590,520", "none", 30, EARTH)
    b += ell(1280, 470, 120, 34, "#7cc7f2", 6) + shine(1220, 466, 1260, 462, 6)
    b += tree(1480, 500, 0.7) + tree(420, 520, 0.75) + bush(1100, 520, 0.6)
    b += rect(1000, 470, 150, 14, "#e8b98a", r=6, sw=5) + rect(1000, 448, 150, 12, "#e8b98a", r=6, sw=5)
    b += ln(1014, 484, 1014, 512, INK, 6) + ln(1136, 484, 1136, 512, INK, 6)
    for fx, c in [(560, CORAL), (610, YELLOW), (1380, "#c7a6ff"), (900, CORAL)]:
        b += flower(fx, 560, c, 0.9)
    # the big tree: trunk, a branch out to the left where the cats sit, a thick crown
    x = 740
    b += rect(x - 34, 240, 68, 300, "#a0785a", r=12, sw=7)
    b += pth(f"M{x - 20},330 Q{x - 120},320 {x - 230},300", "none", 26, INK) + pth(f"M{x - 20},330 Q{x - 120},320 {x - 230},300", "none", 16, "#a0785a")
    b += circ(x, 190, 140, GRASS_DARK, 8) + circ(x + 120, 240, 96, GRASS_DARK, 8) + circ(x - 100, 220, 92, GRASS_DARK, 8)
    b += circ(x + 30, 112, 96, GRASS_DARK, 8)
    for cx, cy in [(x - 60, 140), (x + 90, 200), (x + 20, 250)]:
        b += circ(cx, cy, 40, "#5b5366", 0, None, op=0.25)
    return svg(1920, 620, b)



# --- the city seen from the sky: far and middle skylines, roofs with gardens, water tanks and
# cranes, birds, balloons and the clouds the helicopter flies through

CITY_PALETTE = ["#f3d9a6", "#ffb4a2", "#b9e3ff", "#c7a6ff", "#a8df86", "#ffd166"]
HAZE = "#cfe6f7"


def windows(x, top, w, bottom, kind="small"):
    b = ""
    if kind == "tall":
        for wy in range(top + 40, bottom - 60, 90):
            for wx in range(x + 36, x + w - 70, 96):
                b += rect(wx, wy, 52, 58, GLASS, r=7, sw=4) + shine(wx + 10, wy + 14, wx + 24, wy + 8, 4, 0.6)
        return b
    for wy in range(top + 30, bottom - 40, 70):
        for wx in range(x + 24, x + w - 40, 56):
            b += rect(wx, wy, 30, 36, GLASS, r=5, sw=4)
    return b


def water_tank(cx, top):
    # the wooden barrel on four legs that stands on many city roofs
    b = ln(cx - 40, top, cx - 46, top + 70, INK, 7) + ln(cx + 40, top, cx + 46, top + 70, INK, 7)
    b += ln(cx - 44, top + 40, cx + 44, top + 40, INK, 5)
    b += rect(cx - 52, top - 90, 104, 96, "#c98b5a", r=12, sw=6)
    b += ln(cx - 52, top - 60, cx + 52, top - 60, INK, 4) + ln(cx - 52, top - 26, cx + 52, top - 26, INK, 4)
    b += poly([(cx - 60, top - 88), (cx, top - 130), (cx + 60, top - 88)], "#8a5a3a", 6)
    return b


def roof_garden(x, top, w):
    # a bed of grass with bushes, flowers, a little tree and a parasol
    b = rect(x + 14, top - 26, w - 28, 30, GRASS, r=12, sw=6)
    b += bush(x + 70, top - 18, 0.45) + bush(x + w - 70, top - 18, 0.4)
    b += tree(x + w / 2, top - 20, 0.45)
    for k, c in enumerate([CORAL, YELLOW, "#c7a6ff"]):
        b += flower(x + 40 + k * (w - 80) / 2, top - 58, c, 0.7)
    return b


def crane(x, top, h, reach):
    # a yellow lattice crane beside a house in the making
    b = rect(x - 16, top - h, 32, h, YELLOW, r=4, sw=6)
    for y in range(int(top - h) + 20, int(top) - 10, 40):
        b += ln(x - 14, y, x + 14, y + 30, YELLOW_DARK, 4)
    b += rect(x - reach * 0.3, top - h - 20, reach, 24, YELLOW, r=6, sw=6)
    b += rect(x - reach * 0.3 - 10, top - h - 4, 60, 50, "#8a8fa3", r=6, sw=5)
    b += ln(x + reach * 0.55, top - h + 4, x + reach * 0.55, top - h + 140, INK, 4)
    b += rect(x + reach * 0.55 - 30, top - h + 140, 60, 30, CORAL, r=5, sw=5)
    return b


def building(x, top, w, colour, roof=None, windows_kind="small", windows=None, bottom=640):
    kind = windows or windows_kind
    b = rect(x, top, w, bottom - top + 20, colour, r=10, sw=7)
    b += rect(x - 8, top - 12, w + 16, 22, mix(colour, INK, 0.18), r=8, sw=6)
    b += globals()["windows"](x, top, w, bottom, kind)
    if roof == "garden":
        b += roof_garden(x, top - 10, w)
    elif roof == "tank":
        b += water_tank(x + w * 0.65, top - 12)
    elif roof == "antenna":
        b += ln(x + w * 0.3, top - 12, x + w * 0.3, top - 120, INK, 6) + ln(x + w * 0.3 - 30, top - 90, x + w * 0.3 + 30, top - 90, INK, 5)
        b += circ(x + w * 0.3, top - 124, 10, CORAL, 4)
    elif roof == "solar":
        for k in range(int(w // 90)):
            b += poly([(x + 20 + k * 90, top - 12), (x + 40 + k * 90, top - 60), (x + 100 + k * 90, top - 60), (x + 90 + k * 90, top - 12)], "#4b6cb7", 5)
    elif roof == "laundry":
        b += ln(x + 20, top - 12, x + 20, top - 90, INK, 6) + ln(x + w - 20, top - 12, x + w - 20, top - 90, INK, 6)
        b += pth(f"M{x + 20},{top - 84} Q{x + w / 2},{top - 60} {x + w - 20},{top - 84}", "none", 4, INK)
        for k, c in enumerate([CORAL, SKY, YELLOW, WHITE]):
            lx = x + 50 + k * (w - 100) / 3
            b += rect(lx - 16, top - 78, 32, 40, c, r=5, sw=4)
    return b


def city_far_row(seed):
    # the haze of houses far behind a piece: pale, thin outlines, no windows
    b = ""
    x, k = 0, seed
    while x < 1920:
        w = 120 + (k * 41) % 110
        h = 160 + (k * 73) % 200
        b += rect(x, 520 - h, w, h + 120, mix(CITY_PALETTE[k % 6], HAZE, 0.65), r=8, sw=4, stroke=mix(INK, HAZE, 0.55))
        x += w + 6
        k += 1
    return b


def city_far():
    """The farthest skyline (1920 x 520): pale towers in the haze, a dome and a thin spire."""
    b = ""
    x, k = 0, 3
    while x < 1920:
        w = 90 + (k * 37) % 120
        h = 140 + (k * 89) % 260
        b += rect(x, 520 - h, w, h + 20, mix("#b8cdea", "#e6f2fb", (k % 3) * 0.2), r=6, sw=3, stroke="#9fb6d6")
        x += w + 4
        k += 1
    b += ell(700, 300, 90, 80, "#c3d5ee", 3, "#9fb6d6") + rect(610, 300, 180, 220, "#c3d5ee", r=4, sw=3, stroke="#9fb6d6")
    b += ln(1500, 40, 1500, 200, "#9fb6d6", 6) + rect(1470, 180, 60, 340, "#c3d5ee", r=6, sw=3, stroke="#9fb6d6")
    return svg(1920, 520, b)


def city_mid(variant):
    """The middle skyline (1920 x 600): softened houses with windows, a water tank or a crane."""
    b = ""
    x, k = 10, variant * 2 + 1
    while x < 1890:
        w = min(130 + (k * 61) % 130, 1910 - x)
        if w < 90:
            break
        h = 200 + (k * 83) % 260
        c = mix(CITY_PALETTE[k % 6], HAZE, 0.35)
        b += rect(x, 600 - h, w, h + 20, c, r=8, sw=5, stroke=mix(INK, HAZE, 0.3))
        for wy in range(600 - h + 26, 580, 64):
            for wx in range(x + 22, x + w - 36, 50):
                b += rect(wx, wy, 26, 30, mix(GLASS, HAZE, 0.3), r=4, sw=3, stroke=mix(INK, HAZE, 0.3))
        if k % 4 == 1:
            b += water_tank(x + w / 2, 600 - h).replace(INK, mix(INK, HAZE, 0.3))
        x += w + 14
        k += 1
    if variant == 1:
        b += crane(1500, 360, 260, 420).replace(INK, mix(INK, HAZE, 0.3))
    return svg(1920, 600, b)


def city_roofs(variant):
    """A band piece of the city below the helicopter (1920 x 620): whole houses with their roofs
    seen from the sky, gardens, water tanks, antennas, solar panels, washing and a crane."""
    roofs = ["garden", "tank", "antenna", "solar", "laundry", "garden", None]
    b = city_far_row(variant + 2)
    x, k = 20, variant * 3
    while x < 1880:
        w = min(200 + (k * 53) % 130, 1900 - x)
        if w < 150:
            break
        top = 200 + (k * 97) % 230
        b += building(x, top, w, CITY_PALETTE[k % 6], roof=roofs[k % len(roofs)])
        if variant == 2 and k == variant * 3 + 2:
            b += crane(x + w + 12, top + 160, 330, 360)
            x += 40
        x += w + 18
        k += 1
    return svg(1920, 620, b)


def bird_flock():
    """Three gulls gliding (300 x 160)."""
    b = ""
    for cx, cy, s in [(80, 90, 1.0), (180, 50, 0.8), (250, 110, 0.7)]:
        b += pth(f"M{n(cx - 50 * s)},{n(cy)} Q{n(cx - 24 * s)},{n(cy - 30 * s)} {cx},{cy} Q{n(cx + 24 * s)},{n(cy - 30 * s)} {n(cx + 50 * s)},{cy}",
                 "none", 8 * s, INK)
    return svg(300, 160, b)


def balloon(colours):
    """A hot-air balloon in stripes with its basket (260 x 360)."""
    b = ell(130, 130, 110, 124, colours[0], 7)
    b += pth("M130,6 C60,40 60,220 118,252 L142,252 C200,220 200,40 130,6 Z", colours[1], 6)
    b += pth("M130,6 C104,40 104,220 124,252 L136,252 C156,220 156,40 130,6 Z", colours[2], 5)
    b += shine(60, 90, 80, 50, 8)
    b += ln(104, 244, 112, 300, INK, 5) + ln(156, 244, 148, 300, INK, 5)
    b += rect(106, 296, 48, 40, "#c98b5a", r=8, sw=6)
    return svg(260, 360, b)


def cloud_front(variant):
    """A band piece of the clouds the helicopter flies through (1920 x 640): soft white puffs
    without outlines over part of the piece, clear sky around them."""
    puffs = [[(300, 330, 150), (500, 260, 190), (740, 290, 170), (900, 350, 140), (560, 400, 170), (380, 420, 120)],
             [(1180, 400, 120), (1340, 340, 160), (1540, 380, 130), (1420, 450, 120), (1260, 470, 90)]][variant]
    b = ""
    for cx, cy, r in puffs:
        b += circ(cx, cy, r, "#ffffff", 0, None, op=0.8)
    for cx, cy, r in puffs[1:3]:
        b += circ(cx - r * 0.2, cy - r * 0.25, r * 0.45, "#ffffff", 0, None, op=0.9)
    return svg(1920, 640, b)


def rope_picture():
    """The rescue rope under the helicopter (40 x 600), braided, with a ring at its end."""
    b = rect(12, 0, 16, 560, "#e8c27a", r=8, sw=5)
    for y in range(14, 550, 28):
        b += ln(13, y, 27, y + 14, "#b8893a", 4)
    b += circ(20, 574, 18, "none", 7, CORAL)
    return svg(40, 600, b)


def heart_particle():
    """A heart of the celebration (white, tinted by the particles; 100 x 100)."""
    return svg(100, 100, heart(50, 50, 0.38, WHITE, INK, 6))


def kitten_picture(colour):
    """A kitten of the cat family in the tree (120 x 90)."""
    return svg(120, 90, cat(62, 66, 0.65).replace("#f4a259", colour))


def main_city():
    write("missions/city/skyline_far.svg", city_far())
    write("missions/city/skyline_mid_a.svg", city_mid(0))
    write("missions/city/skyline_mid_b.svg", city_mid(1))
    write("missions/city/roofs_a.svg", city_roofs(0))
    write("missions/city/roofs_b.svg", city_roofs(1))
    write("missions/city/roofs_c.svg", city_roofs(2))
    write("missions/city/birds.svg", bird_flock())
    write("missions/city/balloon_coral.svg", balloon([CORAL, YELLOW, WHITE]))
    write("missions/city/balloon_mint.svg", balloon(["#8fe0c5", SKY, YELLOW]))
    write("missions/city/cloud_front_a.svg", cloud_front(0))
    write("missions/city/cloud_front_b.svg", cloud_front(1))
    write("missions/city/rope.svg", rope_picture())
    write("missions/city/kitten_grey.svg", kitten_picture("#b7b2c2"))
    write("missions/city/kitten_ginger.svg", kitten_picture("#f7c98b"))
    write("missions/effects/heart.svg", heart_particle())
# --- the city streets of the ambulance: town houses, shops, a bakery, a bus stop, a zebra
# crossing, puddles after the rain; the playground, the ice-cream cart and the burning kitchen

PAVEMENT = "#e4dccf"
PAVEMENT_DARK = "#cfc4b3"
CITY_ASPHALT = "#7d8296"
HOUSE_COLOURS = ["#ffb4a2", "#ffd166", "#b9e3ff", "#c7a6ff", "#a8df86", "#f3d9a6", "#8fe0c4"]
STREET_Y = 450  # where the houses stand on the pavement
ROOF = "#ff8a70"


def street_and_road(d, crossing=False):
    # the pavement in front of the houses, the kerb, the road with its lane marks and the far kerb
    b = rect(-10, STREET_Y, W + 20, ROAD_TOP - STREET_Y + 6, PAVEMENT, sw=7)
    for x in range(0, W, 96):
        b += ln(x, STREET_Y + 4, x - 20, ROAD_TOP - 8, PAVEMENT_DARK, 4)
    b += rect(-10, ROAD_TOP - 12, W + 20, 16, "#c9d3df", sw=5)
    b += rect(-10, ROAD_TOP, W + 20, ROAD_BOTTOM - ROAD_TOP, CITY_ASPHALT, sw=7)
    if crossing:
        for k in range(7):
            b += rect(1180 + k * 58, ROAD_TOP + 12, 36, ROAD_BOTTOM - ROAD_TOP - 24, WHITE, r=5, stroke=None)
        for x in range(40, 1140, 240):
            b += rect(x, ROAD_TOP + 54, 120, 12, WHITE, r=6, stroke=None)
        for x in range(1660, W, 240):
            b += rect(x, ROAD_TOP + 54, 120, 12, WHITE, r=6, stroke=None)
    else:
        for x in range(40, W, 240):
            b += rect(x, ROAD_TOP + 54, 120, 12, WHITE, r=6, stroke=None)
    b += rect(-10, ROAD_BOTTOM, W + 20, H - ROAD_BOTTOM + 10, PAVEMENT, sw=7)
    return b


def window_box(x, y, w):
    b = rect(x - 6, y, w + 12, 18, "#a0785a", r=5, sw=4)
    for k in range(int(w // 22) + 1):
        b += circ(x + 4 + k * 22, y - 4, 9, [CORAL, YELLOW, "#c7a6ff"][k % 3], 3)
    return b


def town_house(x, w, h, colour, roof="gable", door="#a0785a", boxes=True):
    """A narrow town house standing on the pavement at x (its left edge), w wide, h tall."""
    top = STREET_Y - h
    b = rect(x, top, w, h + 6, colour, r=8, sw=7)
    if roof == "gable":
        b += poly([(x - 14, top + 6), (x + w / 2, top - 70), (x + w + 14, top + 6)], ROOF, 7)
        b += circ(x + w / 2, top - 22, 14, GLASS, 4)
    elif roof == "step":
        b += rect(x + w / 2 - 40, top - 46, 80, 50, colour, r=6, sw=6) + rect(x - 8, top - 10, w + 16, 18, mix(colour, INK, 0.15), r=5, sw=5)
    else:
        b += rect(x - 10, top - 14, w + 20, 22, mix(colour, INK, 0.15), r=6, sw=6)
        b += rect(x + w - 50, top - 60, 26, 50, "#c9d3df", r=4, sw=5)
    rows = max(1, int((h - 150) // 110))
    for r in range(rows):
        wy = top + 30 + r * 110
        for wx in (x + w * 0.22 - 24, x + w * 0.78 - 24):
            b += rect(wx, wy, 48, 64, GLASS, r=8, sw=5) + ln(wx + 24, wy, wx + 24, wy + 64, INK, 3)
            if boxes and r == rows - 1:
                b += window_box(wx, wy + 64, 48)
    b += rect(x + w / 2 - 28, STREET_Y - 100, 56, 100, door, r=10, sw=6) + circ(x + w / 2 + 14, STREET_Y - 50, 4, YELLOW, 2)
    b += rect(x + w / 2 - 36, STREET_Y - 4, 72, 10, PAVEMENT_DARK, r=3, sw=4)
    return b


def awning(x, w, y, c1, c2):
    # a striped awning with a scalloped edge
    b = ""
    stripes = 6
    sw_ = w / stripes
    for k in range(stripes):
        c = c1 if k % 2 == 0 else c2
        b += poly([(x + k * sw_, y), (x + (k + 1) * sw_, y), (x + (k + 1) * sw_ + 8, y + 56), (x + k * sw_ + 8, y + 56)], c, 0, None)
    b += poly([(x, y), (x + w, y), (x + w + 8, y + 56), (x + 8, y + 56)], "none", 6)
    for k in range(stripes):
        c = c1 if k % 2 == 0 else c2
        b += pth(f"M{n(x + 8 + k * sw_)},{y + 56} A{n(sw_ / 2)},{n(sw_ / 3)} 0 0 0 {n(x + 8 + (k + 1) * sw_)},{y + 56} Z", c, 5)
    return b


def shop(x, w, h, colour, c1, c2, goods):
    """A shop with its big window, a striped awning and what it sells in the window."""
    top = STREET_Y - h
    b = rect(x, top, w, h + 6, colour, r=8, sw=7) + rect(x - 10, top - 14, w + 20, 22, mix(colour, INK, 0.15), r=6, sw=6)
    for wx in (x + 40, x + w - 100):
        b += rect(wx, top + 30, 60, 70, GLASS, r=8, sw=5)
    b += rect(x + 24, STREET_Y - 170, w - 130, 150, GLASS, r=8, sw=6) + shine(x + 50, STREET_Y - 150, x + 100, STREET_Y - 100, 6, 0.6)
    b += rect(x + w - 90, STREET_Y - 130, 64, 130, "#a0785a", r=8, sw=6)
    b += goods(x + 24, STREET_Y - 60, w - 130)
    b += awning(x + 10, w - 30, STREET_Y - 232, c1, c2)
    return b


def fruit_goods(x, y, w):
    b = rect(x + 10, y, w - 20, 40, "#e8b98a", r=6, sw=5)
    for k in range(int((w - 40) // 36)):
        b += circ(x + 30 + k * 36, y - 6, 16, [CORAL, YELLOW, GRASS, "#ff9f43"][k % 4], 4)
    return b


def toy_goods(x, y, w):
    b = rect(x + 10, y + 10, w - 20, 30, "#e8b98a", r=6, sw=5)
    b += ell(x + 60, y - 10, 30, 24, "#ffd166", 5) + circ(x + 60, y - 40, 20, "#ffd166", 5)  # a teddy
    b += circ(x + 150, y - 6, 26, CORAL, 5) + pth(f"M{x + 126},{y - 6} H{x + 174} M{x + 150},{y - 32} V{y + 20}", "none", 4, WHITE)  # a ball
    b += rect(x + 210, y - 40, 60, 50, "#7ec8f5", r=6, sw=5) + rect(x + 230, y - 56, 20, 18, YELLOW, r=4, sw=4)
    return b


def bread_goods(x, y, w):
    b = rect(x + 10, y + 10, w - 20, 30, "#e8b98a", r=6, sw=5)
    for k in range(int((w - 40) // 70)):
        cx = x + 50 + k * 70
        if k % 2 == 0:
            b += ell(cx, y - 6, 30, 18, "#e0a35e", 5) + ln(cx - 12, y - 16, cx - 4, y + 2, "#b97a3a", 4) + ln(cx + 4, y - 16, cx + 12, y + 2, "#b97a3a", 4)
        else:
            b += rect(cx - 24, y - 30, 48, 30, "#fff1d6", r=6, sw=4) + rect(cx - 24, y - 30, 48, 10, "#ffb4a2", r=4, sw=3) + circ(cx, y - 36, 6, CORAL, 3)
    return b


def pretzel_sign(x, y):
    # the bakery's hanging sign: a golden pretzel on an arm
    b = ln(x - 70, y - 40, x, y - 40, INK, 8) + ln(x - 30, y - 40, x - 30, y - 20, INK, 5)
    b += pth(f"M{x - 30},{y - 20} C{x - 80},{y + 10} {x - 70},{y + 60} {x - 30},{y + 30} C{x + 10},{y + 60} {x + 20},{y + 10} {x - 30},{y - 20}",
             "none", 18, INK)
    b += pth(f"M{x - 30},{y - 20} C{x - 80},{y + 10} {x - 70},{y + 60} {x - 30},{y + 30} C{x + 10},{y + 60} {x + 20},{y + 10} {x - 30},{y - 20}",
             "none", 10, "#e0a35e")
    return b


def street_lamp(x, y=STREET_Y + 20):
    b = rect(x - 7, y - 300, 14, 300, "#5b6478", r=5, sw=4) + rect(x - 18, y - 20, 36, 20, "#5b6478", r=5, sw=4)
    b += pth(f"M{x},{y - 300} Q{x},{y - 330} {x + 40},{y - 330}", "none", 10, "#5b6478")
    b += poly([(x + 20, y - 334), (x + 60, y - 334), (x + 70, y - 300), (x + 10, y - 300)], "#5b6478", 5)
    b += ell(x + 40, y - 296, 24, 10, "#fff4b8", 4)
    return b


def potted_tree(x, y=STREET_Y + 30):
    b = rect(x - 10, y - 150, 20, 110, "#a0785a", r=6, sw=5)
    b += circ(x, y - 170, 58, GRASS_DARK, 7) + circ(x - 34, y - 140, 36, GRASS_DARK, 6) + circ(x + 34, y - 142, 38, GRASS_DARK, 6)
    b += circ(x - 16, y - 186, 8, CORAL, 3) + circ(x + 22, y - 160, 8, YELLOW, 3)
    b += pth(f"M{x - 46},{y - 50} H{x + 46} L{x + 36},{y} H{x - 36} Z", "#e0896a", 6) + rect(x - 50, y - 58, 100, 14, "#c96f52", r=5, sw=5)
    return b


def bus_stop(x):
    # the shelter with its glass, the bench, and the post with the round bus sign
    b = rect(x, STREET_Y - 220, 300, 16, "#5b6478", r=6, sw=5)
    b += rect(x + 10, STREET_Y - 204, 280, 190, GLASS, r=6, sw=5, op=0.75) + shine(x + 40, STREET_Y - 180, x + 90, STREET_Y - 120, 6, 0.6)
    b += rect(x + 4, STREET_Y - 210, 14, 230, "#5b6478", r=5, sw=4) + rect(x + 282, STREET_Y - 210, 14, 230, "#5b6478", r=5, sw=4)
    b += rect(x + 50, STREET_Y - 70, 200, 18, "#e8b98a", r=6, sw=5) + ln(x + 70, STREET_Y - 52, x + 70, STREET_Y + 10, INK, 6) + ln(x + 230, STREET_Y - 52, x + 230, STREET_Y + 10, INK, 6)
    px = x + 360
    b += rect(px - 6, STREET_Y - 260, 12, 290, "#c9d3df", r=5, sw=4) + circ(px, STREET_Y - 280, 42, YELLOW, 6)
    b += rect(px - 26, STREET_Y - 300, 52, 34, "#4aa6dc", r=8, sw=4) + rect(px - 20, STREET_Y - 296, 16, 12, WHITE, r=2, stroke=None) + rect(px + 4, STREET_Y - 296, 16, 12, WHITE, r=2, stroke=None)
    b += circ(px - 14, STREET_Y - 264, 6, INK, stroke=None) + circ(px + 14, STREET_Y - 264, 6, INK, stroke=None)
    return b


def crossing_sign(x):
    b = rect(x - 6, STREET_Y - 250, 12, 280, "#c9d3df", r=5, sw=4)
    b += rect(x - 44, STREET_Y - 330, 88, 88, "#4aa6dc", r=10, sw=6) + poly([(x, STREET_Y - 320), (x + 34, STREET_Y - 254), (x - 34, STREET_Y - 254)], WHITE, 4)
    b += circ(x, STREET_Y - 296, 7, INK, stroke=None) + ln(x, STREET_Y - 288, x - 6, STREET_Y - 266, INK, 5) + ln(x - 12, STREET_Y - 266, x + 10, STREET_Y - 266, INK, 5)
    return b


def traffic_light(x):
    b = rect(x - 7, STREET_Y - 250, 14, 280, "#5b6478", r=5, sw=4) + rect(x - 30, STREET_Y - 380, 60, 140, "#4b4b5c", r=12, sw=6)
    b += circ(x, STREET_Y - 352, 16, CORAL, 4) + circ(x, STREET_Y - 310, 16, "#8a7a5a", 4) + circ(x, STREET_Y - 268, 16, "#6a8a6a", 4)
    return b


def street_piece(houses, extras):
    d = Defs()
    crossing = "crossing" in extras
    b = street_and_road(d, crossing)
    for house in houses:
        b += house()
    for extra in extras.values():
        b += extra()
    return svg(W, H, b, d.text())


def street_houses():
    c = HOUSE_COLOURS
    return street_piece([lambda: town_house(30, 280, 400, c[0]), lambda: town_house(330, 240, 340, c[1], "flat"),
                         lambda: town_house(590, 300, 420, c[2], "step"), lambda: town_house(910, 260, 360, c[3]),
                         lambda: town_house(1190, 280, 400, c[4], "flat"), lambda: town_house(1490, 240, 330, c[5]),
                         lambda: town_house(1750, 170, 380, c[6], "step", boxes=False)],
                        {"lamps": lambda: street_lamp(310) + street_lamp(1170), "trees": lambda: potted_tree(900) + potted_tree(1730)})


def street_shops():
    c = HOUSE_COLOURS
    return street_piece([lambda: shop(30, 460, 360, c[5], CORAL, WHITE, fruit_goods), lambda: town_house(520, 240, 400, c[2]),
                         lambda: shop(790, 460, 330, c[3], "#4aa6dc", WHITE, toy_goods), lambda: town_house(1280, 280, 420, c[0], "step"),
                         lambda: town_house(1590, 320, 360, c[4], "flat")],
                        {"lamps": lambda: street_lamp(1270), "trees": lambda: potted_tree(500) + potted_tree(1580)})


def street_bakery():
    c = HOUSE_COLOURS
    return street_piece([lambda: town_house(30, 260, 360, c[6], "flat"), lambda: shop(320, 520, 380, "#fff1d6", "#e0a35e", "#fff1d6", bread_goods),
                         lambda: town_house(870, 280, 420, c[1]), lambda: town_house(1180, 240, 340, c[3], "flat"),
                         lambda: town_house(1450, 300, 400, c[0], "step"), lambda: town_house(1780, 140, 300, c[2], "flat", boxes=False)],
                        {"sign": lambda: pretzel_sign(880, STREET_Y - 300), "lamps": lambda: street_lamp(1160),
                         "trees": lambda: potted_tree(1760)})


def street_bus_stop():
    c = HOUSE_COLOURS
    return street_piece([lambda: town_house(30, 300, 420, c[3], "step"), lambda: town_house(360, 260, 360, c[5]),
                         lambda: town_house(1060, 280, 400, c[1], "flat"), lambda: town_house(1370, 260, 340, c[6]),
                         lambda: shop(1660, 260, 320, c[0], YELLOW, WHITE, fruit_goods)],
                        {"stop": lambda: bus_stop(650), "lamps": lambda: street_lamp(1350), "trees": lambda: potted_tree(1640)})


def street_crossing():
    c = HOUSE_COLOURS
    return street_piece([lambda: town_house(30, 260, 380, c[4]), lambda: town_house(320, 300, 420, c[0], "flat"),
                         lambda: shop(650, 440, 340, c[2], GRASS, WHITE, toy_goods), lambda: town_house(1520, 260, 400, c[5], "step"),
                         lambda: town_house(1800, 120, 320, c[3], "flat", boxes=False)],
                        {"crossing": lambda: crossing_sign(1150) + traffic_light(1640), "lamps": lambda: street_lamp(1120),
                         "trees": lambda: potted_tree(1350)})


def city_street_sky():
    d = Defs()
    b = rect(0, 0, 1920, 1080, d.lin(0, 0, 0, 1080, [(0, "#74c0ee"), (0.55, "#b6e1fa"), (1, "#fde8d0")]), stroke=None)
    b += circ(300, 200, 200, d.rad(300, 200, 200, [(0, "#fff4b8"), (1, "#e6f7ff", 0)]), stroke=None, op=0.8)
    b += circ(300, 200, 90, YELLOW, stroke=None) + circ(300, 200, 90, "none", 6, YELLOW_DARK)
    # a rainbow: the rain has just stopped
    for k, c in enumerate(["#ff8a80", "#ffd166", "#a8df86", "#7ec8f5", "#c7a6ff"]):
        b += pth(f"M{1240 + k * 22},700 A{420 - k * 22},{380 - k * 22} 0 0 1 {2080 - k * 22},700", "none", 22, c, op=0.45)
    return svg(1920, 1080, b, d.text())


def city_far_skyline():
    # 1920 x 560, tiled along the far plane: pale towers and roofs of the far town
    b = ""
    palette = ["#cfd9f2", "#d9d0f0", "#c4e0f0", "#e0d6ea"]
    x, k = 0, 0
    while x < 1920:
        w = 120 + (k * 71) % 140
        h = 180 + (k * 113) % 280
        c = palette[k % len(palette)]
        b += rect(x, 560 - h, w, h + 20, c, r=8, sw=5, stroke="#9aa6c8")
        if k % 3 == 1:
            b += poly([(x + 4, 560 - h + 2), (x + w / 2, 560 - h - 60), (x + w - 4, 560 - h + 2)], c, 5, "#9aa6c8")
        for wy in range(560 - h + 24, 540, 52):
            for wx in range(int(x) + 18, int(x + w) - 30, 40):
                b += rect(wx, wy, 18, 24, "#eef6ff", r=3, stroke=None)
        x += w + 6
        k += 1
    # the clock tower of the town hall
    b += rect(900, 120, 110, 440, "#d9d0f0", r=8, sw=5, stroke="#9aa6c8") + poly([(890, 124), (955, 40), (1020, 124)], "#c7b6e8", 5, "#9aa6c8")
    b += circ(955, 180, 34, WHITE, 5, "#9aa6c8") + ln(955, 180, 955, 158, "#9aa6c8", 4) + ln(955, 180, 972, 180, "#9aa6c8", 4)
    return svg(1920, 560, b)


def city_cloud(s):
    return svg(520, 260, cloud(260, 150, s, fill="#fbfdff"))


def foreground_city(kind):
    # 1920 x 240: bollards, parked bicycles and flower boxes along the near pavement
    b = ""
    if kind == 0:
        for x in range(80, 1920, 320):
            b += rect(x - 16, 120, 32, 120, "#5b6478", r=14, sw=5) + rect(x - 16, 140, 32, 14, WHITE, r=3, stroke=None)
        for x, c in [(300, CORAL), (1060, "#4aa6dc"), (1560, YELLOW)]:
            b += bicycle(x, 236, c)
    else:
        for x in range(60, 1920, 460):
            b += rect(x, 150, 300, 90, "#c96f52", r=10, sw=6) + rect(x - 8, 140, 316, 20, "#e0896a", r=6, sw=5)
            for k in range(8):
                b += flower(x + 22 + k * 36, 110 + (k % 2) * 16, [CORAL, YELLOW, WHITE, "#c7a6ff"][k % 4], 1.0)
        for x in (400, 1320):
            b += rect(x - 16, 120, 32, 120, "#5b6478", r=14, sw=5) + rect(x - 16, 140, 32, 14, WHITE, r=3, stroke=None)
    return svg(1920, 240, b)


def bicycle(x, y, colour):
    b = circ(x - 70, y - 50, 46, "none", 8) + circ(x + 70, y - 50, 46, "none", 8)
    b += circ(x - 70, y - 50, 8, INK, stroke=None) + circ(x + 70, y - 50, 8, INK, stroke=None)
    b += poly([(x - 70, y - 50), (x - 10, y - 110), (x + 50, y - 110), (x, y - 50)], "none", 8, colour, closed=True)
    b += ln(x + 50, y - 110, x + 70, y - 50, colour, 8) + ln(x - 10, y - 110, x - 20, y - 130, INK, 7) + rect(x - 44, y - 140, 46, 14, INK, r=6, stroke=None)
    b += ln(x + 50, y - 110, x + 46, y - 140, INK, 6) + ln(x + 30, y - 144, x + 64, y - 136, INK, 7)
    return b


def puddle():
    """A puddle on the road after the rain, seen flat (240 x 60)."""
    d = Defs()
    b = pth("M20,32 C10,12 70,6 120,10 C180,4 236,14 226,32 C236,50 170,56 120,52 C70,58 8,52 20,32 Z",
            d.lin(0, 6, 0, 56, [(0, "#b9e3ff"), (1, "#6cb6e6")]), 5, "#5b7fa6")
    b += shine(60, 24, 100, 20, 6, 0.8) + shine(150, 38, 190, 34, 5, 0.6)
    return svg(240, 60, b, d.text())


def splash_drop():
    """One drop thrown up by the splash (60 x 80)."""
    b = pth("M30,6 C42,30 54,44 54,56 A24,24 0 0 1 6,56 C6,44 18,30 30,6 Z", "#7ec8f5", 5, "#4a7fb0")
    return svg(60, 80, b + shine(20, 50, 22, 62, 5, 0.8))


def splash_ring():
    """The ring of water spreading round the wheel (300 x 120, squashed flat by the splash)."""
    b = ell(150, 60, 136, 46, "none", 10, "#7ec8f5") + ell(150, 60, 136, 46, "none", 4, WHITE, op=0.8)
    b += ell(150, 60, 90, 28, "none", 6, "#b9e3ff")
    return svg(300, 120, b)


def splash_droplet():
    """A spray droplet (white, tinted by the particles; 100 x 100)."""
    return svg(100, 100, circ(50, 50, 40, WHITE, 0, None) + circ(38, 38, 10, "#ffffff", 0, None))


def traffic_cone():
    """The cone standing on the road before the accident (100 x 120)."""
    b = ell(50, 114, 46, 6, INK, 0, None, op=0.18)
    b += rect(6, 100, 88, 14, "#ff8a3d", r=5, sw=5) + poly([(22, 102), (44, 8), (56, 8), (78, 102)], "#ff8a3d", 6)
    b += poly([(31, 64), (69, 64), (73, 80), (27, 80)], WHITE, 0, None) + poly([(38, 34), (62, 34), (65, 46), (35, 46)], WHITE, 0, None)
    return svg(100, 120, b)


def slide(x, y):
    # the playground slide: ladder, platform with a roof, and the chute down to the sand
    b = ln(x, y, x + 20, y - 260, "#5b6478", 10) + ln(x + 60, y, x + 80, y - 260, "#5b6478", 10)
    for k in range(6):
        b += ln(x + 4 + k * 3, y - 30 - k * 40, x + 64 + k * 3, y - 30 - k * 40, "#5b6478", 7)
    b += rect(x + 10, y - 272, 120, 20, YELLOW, r=6, sw=6) + poly([(x + 4, y - 272), (x + 70, y - 340), (x + 136, y - 272)], CORAL, 6)
    b += pth(f"M{x + 120},{y - 262} C{x + 220},{y - 250} {x + 240},{y - 40} {x + 360},{y - 20} L{x + 364},{y + 6} "
             f"C{x + 220},{y - 10} {x + 200},{y - 220} {x + 120},{y - 230} Z", "#4aa6dc", 7)
    b += ln(x + 130, y - 240, x + 340, y - 10, WHITE, 4, op=0.6)
    return b


def swings(x, y):
    b = ln(x, y, x + 60, y - 280, "#5b6478", 10) + ln(x + 360, y, x + 300, y - 280, "#5b6478", 10) + rect(x + 40, y - 292, 280, 20, CORAL, r=8, sw=6)
    for sx, c in ((x + 120, YELLOW), (x + 230, "#a8df86")):
        b += ln(sx, y - 272, sx, y - 80, INK, 4) + ln(sx + 50, y - 272, sx + 50, y - 80, INK, 4) + rect(sx - 10, y - 86, 70, 16, c, r=5, sw=5)
    return b


def sandbox(x, y):
    b = rect(x, y - 60, 280, 60, "#c96f52", r=8, sw=6) + rect(x + 14, y - 70, 252, 40, "#f4d98a", r=14, sw=5)
    b += pth(f"M{x + 60},{y - 70} L{x + 90},{y - 110} L{x + 120},{y - 70} Z", CORAL, 4) + rect(x + 180, y - 90, 40, 30, "#4aa6dc", r=5, sw=4)
    return b


def location_playground():
    d = Defs()
    b = street_and_road(d)
    b += town_house(20, 260, 380, HOUSE_COLOURS[2]) + town_house(1640, 260, 400, HOUSE_COLOURS[0], "step")
    # the playground behind its low fence, between the houses
    b += rect(300, 300, 1320, 160, GRASS, r=20, sw=7) + pth("M300,420 Q960,360 1620,420 V460 H300 Z", "#f4d98a", 6)
    b += tree(380, 450, 0.9) + tree(1540, 450, 1.0)
    b += swings(480, 450) + slide(880, 450) + sandbox(1280, 450)
    b += fence(300, 880, 520) + fence(1300, 1620, 520)
    return svg(W, H, b, d.text())


def icecream_cart(x, y):
    # the cart with its striped sunshade, its tubs, and its two wheels
    b = ln(x + 110, y - 130, x + 110, y - 330, "#5b6478", 8)
    b += pth(f"M{x - 20},{y - 320} Q{x + 110},{y - 420} {x + 240},{y - 320} Z", "#ffb4a2", 7)
    for k in range(4):
        b += pth(f"M{x + 110},{y - 372} L{x - 20 + k * 65},{y - 320} L{x + 12 + k * 65},{y - 320} Z", WHITE if k % 2 == 0 else "#ff8a80", 0, None)
    b += rect(x, y - 190, 220, 140, "#8fe0c4", r=16, sw=7) + rect(x + 20, y - 170, 180, 60, WHITE, r=10, sw=5)
    for k, c in enumerate(["#ffb4a2", "#fff1d6", "#a0785a", "#c7a6ff"]):
        b += ell(x + 44 + k * 44, y - 196, 20, 14, c, 4)
    b += circ(x + 110, y - 140, 22, CORAL, 5) + circ(x + 110, y - 140, 10, WHITE, 3)
    b += circ(x + 40, y - 40, 34, "#4b4b5c", 6) + circ(x + 180, y - 40, 34, "#4b4b5c", 6)
    b += ln(x + 220, y - 150, x + 280, y - 180, INK, 8)
    return b


def dropped_icecream(x, y):
    # the cone on the pavement, its scoop squashed into a pink slip
    b = pth(f"M{x - 80},{y} C{x - 90},{y - 30} {x + 40},{y - 40} {x + 90},{y - 10} C{x + 110},{y + 10} {x - 60},{y + 16} {x - 80},{y} Z", "#ffb4a2", 5)
    b += circ(x - 20, y - 18, 26, "#ffb4a2", 5) + circ(x - 28, y - 26, 6, WHITE, stroke=None)
    b += poly([(x + 20, y - 22), (x + 100, y - 60), (x + 96, y - 10)], "#e0a35e", 5) + ln(x + 40, y - 30, x + 90, y - 30, "#b97a3a", 3)
    return b


def location_icecream():
    d = Defs()
    b = street_and_road(d)
    c = HOUSE_COLOURS
    b += town_house(20, 280, 400, c[4], "flat") + shop(320, 480, 360, c[1], "#ffb4a2", WHITE, fruit_goods)
    b += town_house(830, 260, 420, c[3]) + town_house(1120, 300, 380, c[5], "step") + town_house(1450, 260, 340, c[0])
    b += town_house(1740, 180, 400, c[2], "flat", boxes=False)
    b += potted_tree(820) + street_lamp(1430)
    b += icecream_cart(1080, STREET_Y + 60) + dropped_icecream(940, STREET_Y + 52)
    return svg(W, H, b, d.text())


def location_kitchen_fire():
    # a tall town house whose kitchen window on the first floor burns: its frame sooty; the
    # flames and the smoke are the fires of the destination
    d = Defs()
    b = street_and_road(d)
    c = HOUSE_COLOURS
    b += town_house(20, 300, 380, c[5]) + town_house(340, 260, 420, c[2], "flat") + town_house(1520, 300, 400, c[4], "step")
    b += town_house(1840, 80, 300, c[0], "flat", boxes=False)
    x, w, h = 620, 880, 440
    top = STREET_Y - h
    b += rect(x, top, w, h + 6, "#fff1d6", r=8, sw=8) + rect(x - 12, top - 16, w + 24, 24, "#e8c9a0", r=6, sw=6)
    for wx in (x + 60, x + 260, x + 560, x + 760):
        b += rect(wx, top + 40, 70, 90, GLASS, r=8, sw=5) + window_box(wx, top + 130, 70)
    # the kitchen window, wide open, black with soot round it
    kx, ky = x + 360, top + 150
    b += ell(kx + 80, ky + 40, 150, 110, "#6a6478", 0, None, op=0.35)
    b += rect(kx, ky, 160, 130, "#4b4b5c", r=8, sw=7) + ln(kx + 80, ky, kx + 80, ky + 130, "#2c2638", 5)
    b += rect(kx - 12, ky + 130, 184, 16, "#c9d3df", r=5, sw=5)
    b += rect(x + 90, STREET_Y - 120, 70, 120, "#a0785a", r=10, sw=6) + rect(x + 660, STREET_Y - 180, 150, 140, GLASS, r=8, sw=6)
    b += potted_tree(x + 240) + street_lamp(1510)
    return svg(W, H, b, d.text())


STEEL_BLUE = "#7fa6c9"


def main():
    write("missions/vehicles/ambulance_body.svg", mission_ambulance_body())
    write("missions/vehicles/wheel.svg", truck_wheel())
    write("missions/vehicles/siren_glow.svg", siren_glow())
    write("missions/vehicles/helicopter.svg", mission_helicopter())
    write("missions/countryside/sky.svg", country_sky())
    write("missions/countryside/hills.svg", country_hills())
    write("missions/countryside/cloud_big.svg", cloud_picture(1.3))
    write("missions/countryside/cloud_small.svg", cloud_picture(0.9))
    write("missions/countryside/road_meadow.svg", road_meadow())
    write("missions/countryside/road_farm.svg", road_farm())
    write("missions/countryside/road_field.svg", road_field())
    write("missions/countryside/road_pond.svg", road_pond())
    write("missions/countryside/road_windmill.svg", road_windmill())
    write("missions/countryside/foreground_bushes.svg", foreground(0))
    write("missions/countryside/foreground_grass.svg", foreground(1))
    write("missions/countryside/location_cat_tree.svg", location_cat_tree())
    write("missions/countryside/cat.svg", cat_picture())
    write("missions/countryside/location_bike_accident.svg", location_bike_accident())
    write("missions/effects/warning_triangle.svg", warning_triangle())
    write("missions/effects/action_cloud.svg", action_cloud())
    write("missions/effects/dust_puff.svg", dust_puff())
    write("missions/effects/star.svg", star_particle())
    write("missions/city/sky.svg", city_sky())
    write("missions/city/skyline_a.svg", city_skyline(0))
    write("missions/city/skyline_b.svg", city_skyline(1))
    write("missions/city/skyline_c.svg", city_skyline(2))
    write("missions/city/location_rooftop.svg", location_rooftop())
    write("missions/city/location_park_tree.svg", location_park_tree())
    main_city()
    write("missions/city_street/sky.svg", city_street_sky())
    write("missions/city_street/skyline.svg", city_far_skyline())
    write("missions/city_street/cloud_big.svg", city_cloud(1.3))
    write("missions/city_street/cloud_small.svg", city_cloud(0.9))
    write("missions/city_street/road_houses.svg", street_houses())
    write("missions/city_street/road_shops.svg", street_shops())
    write("missions/city_street/road_bakery.svg", street_bakery())
    write("missions/city_street/road_bus_stop.svg", street_bus_stop())
    write("missions/city_street/road_crossing.svg", street_crossing())
    write("missions/city_street/foreground_bikes.svg", foreground_city(0))
    write("missions/city_street/foreground_flowers.svg", foreground_city(1))
    write("missions/city_street/puddle.svg", puddle())
    write("missions/city_street/splash_drop.svg", splash_drop())
    write("missions/city_street/splash_ring.svg", splash_ring())
    write("missions/city_street/splash_droplet.svg", splash_droplet())
    write("missions/city_street/traffic_cone.svg", traffic_cone())
    write("missions/city_street/location_playground.svg", location_playground())
    write("missions/city_street/location_icecream.svg", location_icecream())
    write("missions/city_street/location_kitchen_fire.svg", location_kitchen_fire())


if __name__ == "__main__":
    main()
