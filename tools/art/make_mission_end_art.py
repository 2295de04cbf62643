#!/usr/bin/env python3
"""Writes the pictures of the mission's end screen as SVG into data/art/missions/end/: the
smiling trophy, the stars above it, the sun rays and glow behind it, the ribbon under it, the
continue button and the confetti pieces. Confetti is white with a soft shaded side: the particle
effect tints every piece in its own colour. Same palette, outlines and SVG subset as the house.

Usage: tools/art/make_mission_end_art.py"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from make_front_art import CORAL, CORAL_DARK, INK, MINT, MINT_DARK, WHITE, YELLOW, YELLOW_DARK, svg, write  # noqa: E402
from house_shapes import Defs, circ, cross_badge, ell, n, pth, rect, shadow, shine  # noqa: E402

GOLD_LIGHT = "#ffe9a3"
BLUSH = "#ff9b8f"
WOOD = "#c98b5e"
WOOD_DARK = "#a86d45"


def star_path(cx, cy, outer, inner, points=5, turn=-90):
    pts = []
    for k in range(points * 2):
        r = outer if k % 2 == 0 else inner
        a = math.radians(turn + k * 180 / points)
        pts.append((cx + math.cos(a) * r, cy + math.sin(a) * r))
    return "M" + " L".join(f"{n(x)},{n(y)}" for x, y in pts) + " Z"


def heart_path(cx, cy, s):
    return (f"M{n(cx)},{n(cy + 34 * s)} C{n(cx - 16 * s)},{n(cy + 20 * s)} {n(cx - 40 * s)},{n(cy + 4 * s)} {n(cx - 40 * s)},{n(cy - 14 * s)} "
            f"C{n(cx - 40 * s)},{n(cy - 34 * s)} {n(cx - 16 * s)},{n(cy - 40 * s)} {n(cx)},{n(cy - 22 * s)} "
            f"C{n(cx + 16 * s)},{n(cy - 40 * s)} {n(cx + 40 * s)},{n(cy - 34 * s)} {n(cx + 40 * s)},{n(cy - 14 * s)} "
            f"C{n(cx + 40 * s)},{n(cy + 4 * s)} {n(cx + 16 * s)},{n(cy + 20 * s)} {n(cx)},{n(cy + 34 * s)} Z")


# --- the trophy: a golden cup with a happy face on a wooden plinth with the rescue sign

def trophy():
    d = Defs()
    gold = d.lin(110, 0, 410, 0, [(0, "#ffe08a"), (0.45, YELLOW), (1, YELLOW_DARK)])
    b = shadow(260, 578, 190, 16, 0.15)
    # handles behind the cup
    for side in (-1, 1):
        x0 = 260 + side * 150
        b += pth(f"M{n(x0)},{n(120)} C{n(x0 + side * 120)},{n(110)} {n(x0 + side * 130)},{n(270)} {n(x0 - side * 10)},{n(300)}",
                 "none", 40, INK)
        b += pth(f"M{n(x0)},{n(120)} C{n(x0 + side * 120)},{n(110)} {n(x0 + side * 130)},{n(270)} {n(x0 - side * 10)},{n(300)}",
                 "none", 26, YELLOW_DARK)
    # the cup
    b += pth("M90,70 H430 C430,250 370,340 260,350 C150,340 90,250 90,70 Z", gold, 10)
    b += rect(76, 46, 368, 50, "#ffe08a", r=25, sw=10)
    b += shine(130, 120, 150, 250, 14, 0.75) + shine(160, 110, 166, 150, 10, 0.6)
    # the face
    b += ell(205, 190, 17, 22, INK, 0) + ell(315, 190, 17, 22, INK, 0)
    b += circ(211, 182, 6, WHITE, 0) + circ(321, 182, 6, WHITE, 0)
    b += ell(170, 238, 24, 14, BLUSH, 0, op=0.8) + ell(350, 238, 24, 14, BLUSH, 0, op=0.8)
    b += pth("M222,238 Q260,290 298,238 Q260,262 222,238 Z", "#e0483d", 7)
    # stem and plinth
    b += pth("M235,345 H285 L298,420 H222 Z", YELLOW_DARK, 9)
    b += rect(170, 410, 180, 36, "#ffe08a", r=16, sw=9)
    b += rect(120, 440, 280, 124, WOOD, r=22, sw=10)
    b += rect(120, 440, 280, 30, WOOD_DARK, r=14, sw=0, stroke=None, op=0.45)
    b += cross_badge(260, 510, 38, CORAL, 7)
    return svg(520, 600, b, d.text())


def star():
    d = Defs()
    fill = d.lin(40, 30, 170, 180, [(0, "#ffe48f"), (1, YELLOW_DARK)])
    b = pth(star_path(100, 108, 92, 42), fill, 10)
    b += pth(star_path(100, 108, 92, 42), "none", 0)
    b += shine(70, 84, 86, 64, 10, 0.8)
    return svg(200, 200, b, d.text())


def rays():
    # a sunburst of soft wedges that fades out towards its edge
    d = Defs()
    fill = d.rad(500, 500, 500, [(0, "#fff6c8", 0.95), (0.55, "#ffe08a", 0.55), (1, "#ffe08a", 0)])
    b = ""
    count = 16
    for k in range(count):
        a0 = math.radians(k * 360 / count - 7)
        a1 = math.radians(k * 360 / count + 7)
        b += (f'<path d="M500,500 L{n(500 + math.cos(a0) * 500)},{n(500 + math.sin(a0) * 500)} '
              f'L{n(500 + math.cos(a1) * 500)},{n(500 + math.sin(a1) * 500)} Z" fill="{fill}"/>')
    return svg(1000, 1000, b, d.text())


def glow():
    d = Defs()
    b = circ(500, 500, 500, d.rad(500, 500, 500, [(0, "#ffffff", 0.9), (0.4, "#fff3c4", 0.6), (1, "#fff3c4", 0)]), 0)
    return svg(1000, 1000, b, d.text())


def ribbon():
    # a coral banner with folded ends and three white hearts
    b = ""
    for side in (-1, 1):
        x = 410 + side * 330
        b += pth(f"M{n(x - side * 40)},70 H{n(x + side * 70)} L{n(x + side * 30)},118 L{n(x + side * 70)},166 H{n(x - side * 40)} Z", CORAL_DARK, 9)
    b += pth("M100,40 Q410,0 720,40 V140 Q410,100 100,140 Z", CORAL, 10)
    b += pth("M130,56 Q410,22 690,56", "none", 8, "#ffb3aa")
    for k, x in enumerate((290, 410, 530)):
        s = 1.0 if k == 1 else 0.8
        b += pth(heart_path(x, 80 - 6 * (k == 1), s), WHITE, 6)
    return svg(820, 200, b)


def continue_button():
    b = circ(120, 128, 104, MINT_DARK, 0)
    b += circ(120, 116, 104, MINT, 11)
    b += pth("M86,64 L168,116 L86,168 Z", WHITE, 11)
    b += pth("M44,92 Q58,52 100,38", "none", 14, "#d6f7ea")
    return svg(240, 240, b)


# --- confetti pieces (white: tinted by the effect)

SHADE = "#dcdcdc"


def confetti_strip():
    b = rect(2, 2, 56, 20, WHITE, r=4, sw=0, stroke=None)
    b += rect(30, 2, 28, 20, SHADE, r=4, sw=0, stroke=None)
    return svg(60, 24, b)


def confetti_star():
    # the right half of the star in shade: its points from the top round to the bottom
    pts = []
    for k in range(6):
        r = 22 if k % 2 == 0 else 10
        a = math.radians(-90 + k * 36)
        pts.append((24 + math.cos(a) * r, 25 + math.sin(a) * r))
    half = "M24,25 L" + " L".join(f"{n(x)},{n(y)}" for x, y in pts) + " Z"
    return svg(48, 48, pth(star_path(24, 25, 22, 10), WHITE, 0, None) + pth(half, SHADE, 0, None))


def confetti_heart():
    b = pth(heart_path(24, 22, 0.55), WHITE, 0, None)
    b += pth("M24,41 C31,35 46,28 46,14 C46,8 44,5 41,4 C43,16 34,28 24,34 Z", SHADE, 0, None)
    return svg(48, 48, b)


def confetti_dot():
    b = circ(20, 20, 18, WHITE, 0) + pth("M20,2 A18,18 0 0 1 20,38 Z", SHADE, 0, None)
    return svg(40, 40, b)


def main():
    write("missions/end/trophy.svg", trophy())
    write("missions/end/star.svg", star())
    write("missions/end/rays.svg", rays())
    write("missions/end/glow.svg", glow())
    write("missions/end/ribbon.svg", ribbon())
    write("missions/end/button_continue.svg", continue_button())
    write("missions/end/confetti_strip.svg", confetti_strip())
    write("missions/end/confetti_star.svg", confetti_star())
    write("missions/end/confetti_heart.svg", confetti_heart())
    write("missions/end/confetti_dot.svg", confetti_dot())


if __name__ == "__main__":
    main()
