#!/usr/bin/env python3
"""Writes the mini-games' pictures into data/art/minigames/: the entrances in the house
(entrances/) and whack-a-mole (whackamole/). Same palette and outline as the house; one world
unit is 100 picture pixels.

Usage: tools/art/make_minigame_art.py"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from make_front_art import (CORAL, CORAL_DARK, CREAM, INK, MINT, MINT_DARK, SKY, WHITE, YELLOW,  # noqa: E402
                            YELLOW_DARK, svg, write)
from house_shapes import Defs, circ, ell, ln, mix, n, poly, pth, rect, shadow  # noqa: E402
import house_rooms  # noqa: E402

# --- the entrances

CHAIR_W, CHAIR_H, CHAIR_FLOOR = 600, 515, 500


def dentist_chair():
    # the chair of the room's picture, cut out so it can squash when touched; its column sits at
    # x 270 of the picture, the picture's bottom centre stands on the room's floor
    return svg(CHAIR_W, CHAIR_H, house_rooms.dentist_chair(270, CHAIR_FLOOR))


EASEL_W, EASEL_H, EASEL_FLOOR = 320, 430, 430


def nursery_easel():
    # the easel of the nursery's picture, cut out so it can squash when touched; its middle sits
    # at x 160 of the picture, the picture's bottom centre stands on the room's floor
    return svg(EASEL_W, EASEL_H, house_rooms.easel(160, EASEL_FLOOR))


def sparkle(cx, cy, r, fill, sw=5):
    """A four-pointed sparkle."""
    k = r * 0.28
    pts = [(cx, cy - r), (cx + k, cy - k), (cx + r, cy), (cx + k, cy + k), (cx, cy + r), (cx - k, cy + k), (cx - r, cy), (cx - k, cy - k)]
    return poly(pts, fill, sw)


def gleam():
    d = Defs()
    glow = d.rad(80, 80, 78, [(0, "#fffbe0", 0.9), (1, "#fffbe0", 0)])
    b = circ(80, 80, 78, glow, stroke=None)
    b += sparkle(80, 80, 66, WHITE, 5) + sparkle(80, 80, 28, "#fff3b0", 0)
    b += sparkle(134, 30, 16, WHITE, 3)
    return svg(160, 160, b, d.text())


# --- whack-a-mole: the mouth

GUM = "#ff9fb4"
GUM_DARK = "#f07d98"
LIP = "#ff7f8f"
LIP_DARK = "#e85e74"
CAVITY = "#8e2f48"
CAVITY_DEEP = "#6a1f36"
TILE = "#d8f3f0"
HOLES_X = [210, 510, 810, 1110, 1410, 1710]  # picture pixels; the layout's columns
HOLE_Y, HOLE_RX, HOLE_RY = 770, 128, 44


def happy_tooth(x, y, w, h, face=True):
    """An upper tooth hanging from y, its crown at y + h."""
    d = (f"M{n(x)},{n(y)} H{n(x + w)} V{n(y + h - 24)} Q{n(x + w)},{n(y + h)} {n(x + w - 24)},{n(y + h)} "
         f"H{n(x + 24)} Q{n(x)},{n(y + h)} {n(x)},{n(y + h - 24)} Z")
    b = pth(d, WHITE, 6)
    b += ln(x + 18, y + 20, x + 18, y + h - 30, "#e3eef6", 8)
    if face:
        cx = x + w / 2
        b += circ(cx - 18, y + h - 52, 6, INK, stroke=None) + circ(cx + 18, y + h - 52, 6, INK, stroke=None)
        b += pth(f"M{n(cx - 14)},{n(y + h - 34)} Q{n(cx)},{n(y + h - 22)} {n(cx + 14)},{n(y + h - 34)}", "none", 4)
        b += ell(cx - 30, y + h - 38, 8, 5, "#ffb3c0", stroke=None) + ell(cx + 30, y + h - 38, 8, 5, "#ffb3c0", stroke=None)
    return b


def background():
    d = Defs()
    wall = d.lin(0, 0, 0, 1080, [(0, "#eefbf9"), (1, "#cdeee9")])
    b = rect(-10, -10, 1940, 1100, wall, stroke=None)
    for x in range(0, 1920, 120):
        b += ln(x, 0, x, 1080, mix(TILE, INK, 0.06), 3)
    for y in range(0, 1080, 120):
        b += ln(0, y, 1920, y, mix(TILE, INK, 0.06), 3)
    # the big smiling mouth: the lips round the cavity
    b += pth("M-40,150 Q960,60 1960,150 L1960,1120 L-40,1120 Z", LIP, 8)
    b += pth("M40,235 Q960,150 1880,235 L1880,1000 Q960,1060 40,1000 Z", CAVITY, 7)
    deep = d.rad(960, 520, 700, [(0, CAVITY_DEEP), (1, CAVITY, 0)])
    b += pth("M40,235 Q960,150 1880,235 L1880,1000 Q960,1060 40,1000 Z", deep, 0)
    # the tongue far back
    b += pth("M520,640 Q960,420 1400,640 Z", "#e2607a", 6) + ln(960, 520, 960, 630, "#c94a64", 6)
    # the upper teeth hanging from the upper gum
    b += pth("M40,235 Q960,150 1880,235 L1880,300 Q960,230 40,300 Z", GUM, 6)
    widths = [150, 160, 170, 180, 190, 190, 180, 170, 160, 150]
    total = sum(widths) + 8 * (len(widths) - 1)
    x = 960 - total / 2
    for k, w in enumerate(widths):
        mid = x + w / 2
        top = 300 - 70 * (1 - ((mid - 960) / 960) ** 2) + 20
        h = 120 + (40 if 3 <= k <= 6 else 0)
        b += happy_tooth(x, top - 10, w, h, face=k in (4, 5))
        x += w + 8
    # the lower gum with six holes; its part below the holes' middle line is the front picture
    b += pth(f"M40,{HOLE_Y - 120} Q960,{HOLE_Y - 190} 1880,{HOLE_Y - 120} L1880,1000 Q960,1060 40,1000 Z", GUM, 7)
    b += pth(f"M70,{HOLE_Y - 112} Q960,{HOLE_Y - 176} 1850,{HOLE_Y - 112}", "none", 10, mix(GUM, WHITE, 0.4))
    for hx in HOLES_X:
        b += ell(hx, HOLE_Y, HOLE_RX + 10, HOLE_RY + 10, GUM_DARK, stroke=None)
        b += ell(hx, HOLE_Y, HOLE_RX, HOLE_RY, "#3a1022", 6)
        b += ell(hx, HOLE_Y - 8, HOLE_RX - 24, HOLE_RY - 18, "#54182f", stroke=None)
    return svg(1920, 1080, b, d.text())


def mouth_front():
    """What stands in front of the figures: the gum below the holes' middle line with the front
    rims of the holes, and the lower lip. The top edge runs along the holes' lower halves, so a
    figure sunk below a hole's middle is hidden."""
    top = HOLE_Y - 300  # the picture covers picture rows from here down
    y0 = HOLE_Y - top
    d = f"M40,{y0}"
    for hx in HOLES_X:
        d += f" L{hx - HOLE_RX},{y0} A{HOLE_RX},{HOLE_RY} 0 0 0 {hx + HOLE_RX},{y0}"
    d += f" L1880,{y0} L1880,{1000 - top} Q960,{1060 - top} 40,{1000 - top} Z"
    b = pth(d, GUM, 0)
    for hx in HOLES_X:
        b += pth(f"M{hx - HOLE_RX},{y0} A{HOLE_RX},{HOLE_RY} 0 0 0 {hx + HOLE_RX},{y0}", "none", 6)
        b += pth(f"M{hx - HOLE_RX + 20},{y0 + 34} A{HOLE_RX - 20},{HOLE_RY - 6} 0 0 0 {hx + HOLE_RX - 20},{y0 + 34}", "none", 8,
                 mix(GUM, WHITE, 0.45))
    # the sides of the gum, outlined like the background's
    b += ln(40, y0, 40, 1000 - top, INK, 7) + ln(1880, y0, 1880, 1000 - top, INK, 7)
    # the lower lip
    b += pth(f"M-40,{960 - top} Q960,{1080 - top} 1960,{960 - top} L1960,{1090 - top} L-40,{1090 - top} Z", LIP, 8)
    b += pth(f"M300,{1010 - top} Q960,{1070 - top} 1620,{1010 - top}", "none", 10, mix(LIP, WHITE, 0.35))
    return svg(1920, 1080 - top, b)


# --- whack-a-mole: the figures (200 x 240, feet at the bottom)

FIG_W, FIG_H = 200, 240


def eyes(cx, cy, gap, r, look=0):
    b = ""
    for s in (-1, 1):
        b += circ(cx + s * gap, cy, r, WHITE, 5) + circ(cx + s * gap + look, cy + 2, r * 0.45, INK, stroke=None)
        b += circ(cx + s * gap + look + r * 0.15, cy - r * 0.15, r * 0.14, WHITE, stroke=None)
    return b


def body_blob(cx, cy, rx, ry, bumps, fill, wobble=0.12):
    """A soft wavy body: `bumps` swells round an ellipse, one smooth curve through them."""
    pts = []
    for k in range(bumps * 2):
        a = math.pi * k / bumps
        rr = 1 + (wobble if k % 2 == 0 else -wobble * 0.3)
        pts.append((cx + math.cos(a) * rx * rr, cy + math.sin(a) * ry * rr))
    def mid(p, q):
        return (p[0] + q[0]) / 2, (p[1] + q[1]) / 2
    start = mid(pts[-1], pts[0])
    d = f"M{n(start[0])},{n(start[1])}"
    for i, p in enumerate(pts):
        m = mid(p, pts[(i + 1) % len(pts)])
        d += f" Q{n(p[0])},{n(p[1])} {n(m[0])},{n(m[1])}"
    return pth(d + " Z", fill, 7)


def germ(kind):
    d = Defs()
    cx = FIG_W / 2
    colours = {
        "green": ("#8fdc5a", "#5fb24a"), "purple": ("#b48cf0", "#8a62cf"), "orange": ("#ffab4c", "#e8822a"),
        "blue": ("#6cc4f5", "#3e96d6"), "pink": ("#ff8fc4", "#e0609f"), "yellow": ("#ffd84c", "#e6b422"),
    }
    fill, dark = colours[kind]
    shade = d.rad(cx - 30, 90, 130, [(0, mix(fill, WHITE, 0.35)), (1, fill)])
    b = ""
    if kind == "green":  # spiky ball, two eyes, a toothy grin
        for k in range(10):
            a = k * math.pi / 5 + 0.3
            b += ln(cx + math.cos(a) * 60, 130 + math.sin(a) * 60, cx + math.cos(a) * 92, 130 + math.sin(a) * 92, dark, 12)
            b += circ(cx + math.cos(a) * 94, 130 + math.sin(a) * 94, 10, dark, 5)
        b += circ(cx, 130, 72, shade, 7)
        b += eyes(cx, 112, 26, 18, 3)
        b += pth(f"M{cx - 34},150 Q{cx},182 {cx + 34},150 Z", INK, 5) + rect(cx - 12, 150, 11, 11, WHITE, sw=0) + rect(cx + 3, 150, 11, 11, WHITE, sw=0)
    elif kind == "purple":  # two little horns, one raised brow
        b += poly([(cx - 50, 70), (cx - 70, 22), (cx - 22, 56)], "#fff3b0", 6) + poly([(cx + 50, 70), (cx + 70, 22), (cx + 22, 56)], "#fff3b0", 6)
        b += body_blob(cx, 135, 82, 82, 7, shade, 0.08)
        b += eyes(cx, 118, 28, 17, -3)
        b += ln(cx + 12, 88, cx + 48, 80, INK, 6)
        b += pth(f"M{cx - 30},162 Q{cx},150 {cx + 30},162", "none", 6)
        b += poly([(cx - 12, 157), (cx - 6, 170), (cx, 156)], WHITE, 3)
    elif kind == "orange":  # one big eye, wavy body
        b += body_blob(cx, 135, 80, 86, 9, shade, 0.1)
        b += circ(cx, 112, 34, WHITE, 6) + circ(cx + 4, 116, 16, INK, stroke=None) + circ(cx + 10, 108, 5, WHITE, stroke=None)
        b += pth(f"M{cx - 30},168 Q{cx},196 {cx + 30},168", "none", 7)
        b += ell(cx - 52, 150, 12, 7, "#ff7f5a", stroke=None) + ell(cx + 52, 150, 12, 7, "#ff7f5a", stroke=None)
    elif kind == "blue":  # fluffy, sleepy-cheeky, tongue out
        for k in range(14):
            a = k * 2 * math.pi / 14
            b += circ(cx + math.cos(a) * 70, 135 + math.sin(a) * 74, 24, dark, 5)
        b += circ(cx, 135, 76, shade, 0)
        b += eyes(cx, 118, 26, 16, 0)
        b += ell(cx, 165, 24, 14, INK, 4) + ell(cx + 6, 176, 12, 12, "#ff7f8f", 4)
    elif kind == "pink":  # two antennae with balls, round body, happy grin
        b += pth(f"M{cx - 26},70 Q{cx - 40},36 {cx - 56},24", "none", 7) + circ(cx - 58, 22, 12, YELLOW, 5)
        b += pth(f"M{cx + 26},70 Q{cx + 40},36 {cx + 56},24", "none", 7) + circ(cx + 58, 22, 12, YELLOW, 5)
        b += ell(cx, 140, 80, 78, shade, 7)
        for sx, sy in ((-50, 170), (44, 92), (56, 168)):
            b += circ(cx + sx, sy, 8, dark, stroke=None)
        b += eyes(cx, 122, 28, 18, 4)
        b += pth(f"M{cx - 36},158 Q{cx},196 {cx + 36},158 Z", INK, 5) + ell(cx, 176, 14, 8, "#ff7f8f", stroke=None)
    else:  # yellow: a wobbly drop with three eyes
        b += pth(f"M{cx},28 Q{cx + 30},70 {cx + 78},130 Q{cx + 96},214 {cx},216 Q{cx - 96},214 {cx - 78},130 Q{cx - 30},70 {cx},28 Z", shade, 7)
        b += circ(cx - 30, 130, 15, WHITE, 5) + circ(cx - 28, 132, 7, INK, stroke=None)
        b += circ(cx + 30, 130, 15, WHITE, 5) + circ(cx + 32, 132, 7, INK, stroke=None)
        b += circ(cx, 98, 13, WHITE, 5) + circ(cx + 2, 100, 6, INK, stroke=None)
        b += pth(f"M{cx - 26},168 Q{cx - 13},180 {cx},168 Q{cx + 13},180 {cx + 26},168", "none", 6)
    # little feet inside the hole
    b += ell(cx - 36, 226, 26, 12, dark, 5) + ell(cx + 36, 226, 26, 12, dark, 5)
    return svg(FIG_W, FIG_H, b, d.text())


def toothbrush():
    d = Defs()
    cx = FIG_W / 2
    handle = d.lin(cx - 30, 0, cx + 30, 0, [(0, "#7ec8f5"), (1, "#4ea6e0")])
    b = rect(cx - 26, 96, 52, 136, handle, r=24, sw=7)
    b += rect(cx - 12, 120, 10, 86, WHITE, r=5, sw=0, op=0.55)
    b += rect(cx - 32, 70, 64, 34, WHITE, r=12, sw=6)
    # the bristles with a swirl of toothpaste on top
    for k in range(5):
        x = cx - 26 + k * 13
        b += rect(x - 4, 26, 10, 46, "#eaf6ff", r=4, sw=4)
    b += pth(f"M{cx - 40},30 Q{cx - 46},6 {cx - 14},10 Q{cx},-2 {cx + 14},10 Q{cx + 46},6 {cx + 40},30 Q{cx},44 {cx - 40},30 Z",
             "#ffffff", 5)
    b += pth(f"M{cx - 30},24 Q{cx},34 {cx + 30},20", "none", 7, "#8fe0c4")
    # a smiling face on the handle and a sparkle: the friend to spare
    b += circ(cx - 11, 150, 5, INK, stroke=None) + circ(cx + 11, 150, 5, INK, stroke=None)
    b += pth(f"M{cx - 11},168 Q{cx},178 {cx + 11},168", "none", 4)
    b += ell(cx - 18, 162, 6, 4, "#ffb3c0", stroke=None) + ell(cx + 18, 162, 6, 4, "#ffb3c0", stroke=None)
    b += sparkle(cx + 62, 40, 22, YELLOW, 4) + sparkle(cx - 64, 90, 14, WHITE, 3)
    return svg(FIG_W, FIG_H, b, d.text())


# --- whack-a-mole: the interface

def score_panel():
    b = rect(8, 8, 424, 144, CREAM, r=46, sw=8)
    b += rect(28, 26, 120, 108, MINT, r=34, sw=6)
    b += pth("M64,52 Q60,36 76,38 Q88,42 100,38 Q116,36 112,52 Q110,86 104,112 Q98,112 94,92 Q88,84 82,92 Q78,112 72,112 Q66,86 64,52 Z",
             WHITE, 5)
    b += circ(80, 60, 4, INK, stroke=None) + circ(96, 60, 4, INK, stroke=None)
    return svg(440, 160, b)


def timer_ring_back():
    b = circ(110, 110, 96, CREAM, 8) + circ(110, 110, 64, WHITE, 6)
    return svg(220, 220, b)


def timer_ring_fill():
    # a full ring; the game shows the share of the time used by filling it round like a clock
    b = pth("M110,22 A88,88 0 1 1 109.9,22 Z M110,54 A56,56 0 1 0 110.1,54 Z", CORAL, 0)
    return svg(220, 220, b)


def timer_clock():
    b = circ(60, 64, 44, YELLOW, 6) + ln(60, 64, 60, 38, INK, 7) + ln(60, 64, 78, 72, INK, 7) + circ(60, 64, 6, INK, stroke=None)
    b += rect(48, 8, 24, 14, CORAL, r=4, sw=5)
    return svg(120, 120, b)


def end_panel():
    d = Defs()
    fill = d.lin(0, 0, 0, 640, [(0, "#fffdf6"), (1, CREAM)])
    b = rect(10, 10, 880, 620, fill, r=70, sw=10)
    b += rect(40, 40, 820, 560, "none", r=50, sw=5, stroke=mix(CREAM, INK, 0.12))
    # a tooth trophy with a crown of stars, left; the score goes right of it
    b += ell(230, 500, 120, 20, "#000000", stroke=None, op=0.1)
    b += pth("M150,230 Q140,160 196,164 Q226,170 256,164 Q312,160 306,230 Q300,350 280,480 Q258,480 248,400 Q230,372 212,400 "
             "Q202,480 180,480 Q160,350 150,230 Z", WHITE, 8)
    b += circ(200, 250, 9, INK, stroke=None) + circ(256, 250, 9, INK, stroke=None)
    b += pth("M196,290 Q228,320 260,290", "none", 7)
    b += ell(176, 280, 14, 8, "#ffb3c0", stroke=None) + ell(280, 280, 14, 8, "#ffb3c0", stroke=None)
    for k, (x, y, r) in enumerate(((150, 130, 34), (228, 96, 44), (306, 130, 34))):
        pts = []
        for j in range(10):
            a = -math.pi / 2 + j * math.pi / 5
            rr = r if j % 2 == 0 else r * 0.45
            pts.append((x + math.cos(a) * rr, y + math.sin(a) * rr))
        b += poly(pts, YELLOW if k != 1 else YELLOW_DARK, 6)
    # the score plate
    b += rect(400, 170, 420, 260, WHITE, r=50, sw=7)
    return svg(900, 640, b, d.text())


def replay_button():
    b = circ(100, 100, 90, CORAL, 8) + circ(100, 100, 74, "none", 5, mix(CORAL, WHITE, 0.4))
    # a round arrow
    b += pth("M140,84 A44,44 0 1 0 140,124", "none", 16, WHITE)
    b += poly([(126, 60), (164, 82), (130, 104)], WHITE, 0)
    return svg(200, 200, b)


def main():
    write("minigames/entrances/dentist_chair.svg", dentist_chair())
    write("minigames/entrances/nursery_easel.svg", nursery_easel())
    write("minigames/entrances/gleam.svg", gleam())
    write("minigames/whackamole/background.svg", background())
    write("minigames/whackamole/mouth_front.svg", mouth_front())
    for kind in ("green", "purple", "orange", "blue", "pink", "yellow"):
        write(f"minigames/whackamole/germ_{kind}.svg", germ(kind))
    write("minigames/whackamole/toothbrush.svg", toothbrush())
    write("minigames/whackamole/score_panel.svg", score_panel())
    write("minigames/whackamole/timer_back.svg", timer_ring_back())
    write("minigames/whackamole/timer_fill.svg", timer_ring_fill())
    write("minigames/whackamole/timer_clock.svg", timer_clock())
    write("minigames/whackamole/end_panel.svg", end_panel())
    write("minigames/whackamole/button_replay.svg", replay_button())


if __name__ == "__main__":
    main()
