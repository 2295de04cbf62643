#!/usr/bin/env python3
"""Writes the drawing board's pictures as SVG into data/art/minigames/drawing: the nursery wall
with the easel (frame, legs, pen tray, the card for the widths), the kraft paper the strokes go
on, one felt pen per colour, the three width buttons and the sponge. Flat shapes, thick soft
outlines, the game's warm palette; only what SDL2_image's SVG loader draws well.

The easel's paper window and the places of the buttons match data/scenes/Drawing.json.

Usage: tools/art/make_drawing_art.py"""

import math
import os
import random

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "data", "art", "minigames", "drawing")

INK = "#3b3350"
WHITE = "#ffffff"
CREAM = "#fff8ec"
MINT_LIGHT = "#d3f1e5"
MINT = "#b8e6d4"
MINT_DARK = "#8fd3ba"
WOOD = "#e8b27a"
WOOD_DARK = "#c98b52"
WOOD_LIGHT = "#f4cf9e"
CORAL = "#ff6f61"
YELLOW = "#ffd166"
YELLOW_DARK = "#f4b63f"

# The paper window of the frame on the 1920 x 1080 screen (the paint layer covers it).
PAPER = (262, 72, 1516, 764)

# Pens by name with their ink colour (the scene passes the same colours to the board).
PENS = [("white", "#ffffff"), ("red", "#e53935"), ("orange", "#fb8c00"), ("yellow", "#fdd835"),
        ("green", "#43a047"), ("blue", "#1e88e5"), ("purple", "#8e24aa"), ("black", "#263238")]


def svg(w, h, body, defs=""):
    d = f"<defs>{defs}</defs>" if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            f"{d}{body}</svg>\n")


def write(name, text):
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write(text)


def rrect(x, y, w, h, r, fill, stroke=INK, sw=8, extra=""):
    s = f'stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round"' if stroke else ""
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" ry="{r}" fill="{fill}" {s} {extra}/>'


def circle(cx, cy, r, fill, stroke=INK, sw=8, extra=""):
    s = f'stroke="{stroke}" stroke-width="{sw}"' if stroke else ""
    return f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="{r:.1f}" fill="{fill}" {s} {extra}/>'


def path(d, fill, stroke=INK, sw=8, extra=""):
    s = f'stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round" stroke-linecap="round"' if stroke else ""
    return f'<path d="{d}" fill="{fill}" {s} {extra}/>'


def shade(hex_colour, factor):
    r, g, b = (int(hex_colour[i:i + 2], 16) for i in (1, 3, 5))
    if factor < 1:
        r, g, b = (int(c * factor) for c in (r, g, b))
    else:
        r, g, b = (int(c + (255 - c) * (factor - 1)) for c in (r, g, b))
    return f"#{r:02x}{g:02x}{b:02x}"


def leg(x0, y0, x1, y1, w):
    # a wooden leg from (x0, y0) to (x1, y1), w wide, with a lighter edge
    dx, dy = x1 - x0, y1 - y0
    n = math.hypot(dx, dy)
    nx, ny = -dy / n * w / 2, dx / n * w / 2
    d = f"M{x0 + nx:.0f},{y0 + ny:.0f} L{x1 + nx:.0f},{y1 + ny:.0f} L{x1 - nx:.0f},{y1 - ny:.0f} L{x0 - nx:.0f},{y0 - ny:.0f} Z"
    return path(d, WOOD_DARK, sw=8) + path(f"M{x0 + nx * 0.4:.0f},{y0 + ny * 0.4:.0f} L{x1 + nx * 0.4:.0f},{y1 + ny * 0.4:.0f}",
                                          "none", stroke=WOOD, sw=10)


def easel():
    rnd = random.Random(52)
    body = [f'<rect x="0" y="0" width="1920" height="1080" fill="url(#wall)"/>']
    # soft dots and little stars on the nursery wall
    for _ in range(70):
        x, y = rnd.uniform(0, 1920), rnd.uniform(0, 960)
        if rnd.random() < 0.7:
            body.append(circle(x, y, rnd.uniform(7, 14), MINT_LIGHT, stroke=None))
        else:
            r = rnd.uniform(12, 18)
            pts = " ".join(f"{x + math.cos(math.pi / 2 + k * math.pi / 5) * (r if k % 2 == 0 else r * 0.45):.0f},"
                           f"{y - math.sin(math.pi / 2 + k * math.pi / 5) * (r if k % 2 == 0 else r * 0.45):.0f}" for k in range(10))
            body.append(f'<polygon points="{pts}" fill="#fff3c4"/>')
    # the floor: warm planks with a skirting board
    body.append(f'<rect x="0" y="960" width="1920" height="120" fill="#e2b985"/>')
    body.append(f'<rect x="0" y="948" width="1920" height="22" fill="{WHITE}" stroke="{INK}" stroke-width="6"/>')
    for x in range(0, 1920, 240):
        body.append(path(f"M{x + (120 if (x // 240) % 2 else 0)},{972} L{x + (120 if (x // 240) % 2 else 0)},{1080}", "none", stroke="#cf9f68", sw=6))
    body.append(path("M0,1026 L1920,1026", "none", stroke="#cf9f68", sw=6))
    # the easel's legs behind the frame
    body.append(leg(470, 30, 300, 1070, 54))
    body.append(leg(1450, 30, 1620, 1070, 54))
    # the frame around the paper window and its clamp on top
    x, y, w, h = PAPER
    body.append(rrect(x - 34, y - 34, w + 68, h + 68, 34, WOOD, sw=9))
    body.append(rrect(x - 22, y - 22, w + 44, h + 44, 24, "none", stroke=WOOD_LIGHT, sw=6))
    body.append(rrect(x - 6, y - 6, w + 12, h + 12, 14, WOOD_DARK, sw=6))
    body.append(rrect(890, 14, 140, 58, 20, CORAL, sw=8))
    body.append(circle(960, 43, 11, WHITE, sw=5))
    # the pen tray in front of the legs
    body.append(rrect(180, 850, 1560, 62, 28, WOOD, sw=9))
    body.append(path("M210,868 L1710,868", "none", stroke=WOOD_LIGHT, sw=8))
    body.append(rrect(200, 900, 1520, 26, 13, WOOD_DARK, sw=7))
    # the card that holds the width buttons
    body.append(rrect(44, 304, 172, 476, 44, CREAM, sw=8))
    body.append(rrect(58, 318, 144, 448, 34, "none", stroke="#f1e4cc", sw=5))
    defs = ('<linearGradient id="wall" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="960">'
            f'<stop offset="0" stop-color="{MINT}"/><stop offset="1" stop-color="{MINT_DARK}"/></linearGradient>')
    write("easel", svg(1920, 1080, "".join(body), defs))


def paper():
    x, y, w, h = PAPER
    rnd = random.Random(53)
    body = [f'<rect x="0" y="0" width="{w}" height="{h}" fill="url(#paper)"/>']
    # faint fibres of kraft paper
    for _ in range(90):
        px, py = rnd.uniform(0, w), rnd.uniform(0, h)
        a = rnd.uniform(0, math.pi)
        l = rnd.uniform(10, 26)
        body.append(path(f"M{px:.0f},{py:.0f} L{px + math.cos(a) * l:.0f},{py + math.sin(a) * l:.0f}", "none",
                         stroke="#e3caa0", sw=2.5))
    # a soft shadow under the frame's top edge
    body.append(f'<rect x="0" y="0" width="{w}" height="18" fill="url(#shadow)"/>')
    defs = (f'<radialGradient id="paper" gradientUnits="userSpaceOnUse" cx="{w / 2}" cy="{h / 2}" r="{w * 0.6}">'
            '<stop offset="0" stop-color="#f3e2c2"/><stop offset="1" stop-color="#e8d1a8"/></radialGradient>'
            f'<linearGradient id="shadow" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="18">'
            '<stop offset="0" stop-color="#c9a979"/><stop offset="1" stop-color="#e8d1a8" stop-opacity="0"/></linearGradient>')
    write("paper", svg(w, h, "".join(body), defs))


def pen(name, colour):
    # a felt pen standing on its end: coloured cap with a clip, white barrel with a colour band,
    # the tip showing its ink at the top
    w, h = 110, 230
    dark = shade(colour, 0.78) if name != "black" else "#11181c"
    light = shade(colour, 1.35)
    body = []
    body.append(path("M38,58 L55,10 L72,58 Z", colour if name != "white" else "#f4f4f4", sw=7))
    body.append(rrect(30, 52, 50, 24, 8, "#e9e9ef", sw=7))
    body.append(rrect(22, 70, 66, 150, 24, WHITE, sw=8))
    body.append(rrect(22, 118, 66, 54, 0, colour, sw=0, stroke=None))
    body.append(path("M22,118 L88,118 M22,172 L88,172", "none", sw=6))
    body.append(rrect(22, 70, 66, 150, 24, "none", sw=8))
    body.append(rrect(30, 186, 50, 30, 14, dark if name != "white" else "#dcdce6", sw=6))
    body.append(path("M36,84 L36,108", "none", stroke="#f1f1f6", sw=8))
    if name != "white":
        body.append(path("M32,126 L32,162", "none", stroke=light, sw=6))
    write("pen_" + name, svg(w, h, "".join(body)))


def size_button(index, dot):
    body = [circle(55, 59, 46, "#e6d6b8", stroke=None), circle(55, 55, 46, WHITE, sw=7), circle(55, 55, dot, "#3b3350", stroke=None),
            circle(55 - dot * 0.35, 55 - dot * 0.35, dot * 0.28, "#6c6386", stroke=None)]
    write(f"size_{index}", svg(110, 114, "".join(body)))


def sponge():
    rnd = random.Random(54)
    w, h = 230, 150
    body = [rrect(16, 52, 198, 86, 26, YELLOW, sw=8), rrect(16, 20, 198, 44, 18, "#7ccf83", sw=8),
            path("M30,34 L200,34", "none", stroke="#a8e3ad", sw=7)]
    for _ in range(16):
        cx, cy = rnd.uniform(36, 194), rnd.uniform(74, 122)
        body.append(circle(cx, cy, rnd.uniform(4, 8), YELLOW_DARK, stroke=None))
    body.append(path("M40,116 Q115,132 190,116", "none", stroke="#ffe3a1", sw=6))
    # two soap bubbles
    body.append(circle(196, 22, 13, "#e9f7ff", sw=5))
    body.append(circle(216, 46, 8, "#e9f7ff", sw=4))
    write("sponge", svg(w, h, "".join(body)))


def main():
    easel()
    paper()
    for name, colour in PENS:
        pen(name, colour)
    for i, dot in enumerate((7, 15, 26)):
        size_button(i, dot)
    sponge()


if __name__ == "__main__":
    main()
