#!/usr/bin/env python3
"""Writes the jigsaw's pictures as SVG into data/art/puzzle: four puzzle pictures of 1024 x 768
(the hospital on its hill, the ambulance in town, the helicopter over the city, the playground),
composed from the game's own scenery and vehicles and finished with shapes of their own; four
joint masks (white, with the dark shape of a left-pointing knob whose base runs along the right
edge; the cutter never picks the last one); the kitchen wall and table the game is played on, the
wooden board, and the reset, next and slider buttons.

Usage: tools/art/make_puzzle_art.py"""

import math
import os
import re

from make_front_art import (CORAL, CORAL_DARK, GRASS, GRASS_DARK, INK, MINT, MINT_DARK, SKY, WHITE, YELLOW, YELLOW_DARK,
                            circle, cross, heart, path, round_button, rrect, svg, write)

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
W, H = 1024, 768
WOOD = "#e0a96d"
WOOD_DARK = "#b97a44"


def embed(rel, x, y, scale, key):
    """The inside of one of the game's SVG pictures, placed at (x, y) and scaled, with its ids
    made unique under `key` (SDL2_image draws no <use> and no nested <svg>)."""
    text = open(os.path.join(ROOT, "data", "art", rel)).read()
    inner = re.sub(r"^.*?<svg[^>]*>", "", text, count=1, flags=re.S)
    inner = inner[: inner.rfind("</svg>")]
    inner = re.sub(r'id="([^"]+)"', lambda m: f'id="{key}_{m.group(1)}"', inner)
    inner = re.sub(r"url\(#([^)]+)\)", lambda m: f"url(#{key}_{m.group(1)})", inner)
    return f'<g transform="translate({x:.1f} {y:.1f}) scale({scale:.4f})">{inner}</g>'


def sun(cx, cy, r):
    b = circle(cx, cy, r * 1.35, "#fff3b0", None) + circle(cx, cy, r, YELLOW, INK, 7)
    for i in range(10):
        a = i * math.pi / 5
        x1, y1 = cx + math.cos(a) * r * 1.2, cy + math.sin(a) * r * 1.2
        x2, y2 = cx + math.cos(a) * r * 1.6, cy + math.sin(a) * r * 1.6
        b += f'<line x1="{x1:.1f}" y1="{y1:.1f}" x2="{x2:.1f}" y2="{y2:.1f}" stroke="{YELLOW_DARK}" stroke-width="11" stroke-linecap="round"/>'
    b += circle(cx - r * 0.32, cy - r * 0.15, r * 0.1, INK, None) + circle(cx + r * 0.32, cy - r * 0.15, r * 0.1, INK, None)
    b += path(f"M{cx - r * 0.35},{cy + r * 0.25} Q{cx},{cy + r * 0.55} {cx + r * 0.35},{cy + r * 0.25}", "none", INK, 7)
    return b


def balloon(cx, cy, r, fill, shade):
    b = path(f"M{cx},{cy + r * 1.15} Q{cx - 18},{cy + r * 1.9} {cx + 6},{cy + r * 2.7}", "none", INK, 4)
    b += f'<ellipse cx="{cx}" cy="{cy}" rx="{r * 0.86:.1f}" ry="{r:.1f}" fill="{fill}" stroke="{INK}" stroke-width="6"/>'
    b += path(f"M{cx - 9},{cy + r + 12} L{cx},{cy + r - 2} L{cx + 9},{cy + r + 12} Z", shade, INK, 5)
    b += path(f"M{cx - r * 0.45},{cy - r * 0.35} Q{cx - r * 0.4},{cy - r * 0.7} {cx - r * 0.1},{cy - r * 0.8}", "none", WHITE, 7)
    return b


def bunting(x1, y1, x2, y2, sag, colors):
    b = path(f"M{x1},{y1} Q{(x1 + x2) / 2},{(y1 + y2) / 2 + sag * 2} {x2},{y2}", "none", INK, 4)
    n = 9
    for i in range(1, n):
        t = i / n
        x = (1 - t) ** 2 * x1 + 2 * t * (1 - t) * (x1 + x2) / 2 + t * t * x2
        y = (1 - t) ** 2 * y1 + 2 * t * (1 - t) * ((y1 + y2) / 2 + sag * 2) + t * t * y2
        b += path(f"M{x - 17:.1f},{y:.1f} L{x + 17:.1f},{y:.1f} L{x:.1f},{y + 38:.1f} Z", colors[i % len(colors)], INK, 4)
    return b


def flowers(spots):
    b = ""
    for x, y, c in spots:
        b += path(f"M{x},{y + 22} L{x},{y + 2}", "none", GRASS_DARK, 5)
        for k in range(5):
            a = k * 2 * math.pi / 5
            b += circle(x + math.cos(a) * 9, y + math.sin(a) * 9, 7, c, INK, 3)
        b += circle(x, y, 6, YELLOW, INK, 3)
    return b


def frame(body):
    """A picture with a thin inner outline, so that the finished puzzle reads as a picture."""
    return svg(W, H, body + f'<rect x="3" y="3" width="{W - 6}" height="{H - 6}" rx="4" ry="4" fill="none" stroke="{INK}" stroke-width="6"/>')


def picture_hospital():
    b = embed("missions/city_street/sky.svg", 0, 0, 0.72, "sky")
    b += embed("home/clouds.svg", -100, -40, 0.62, "clouds")
    b += sun(180, 145, 70)
    b += embed("home/hills_far.svg", -220, 40, 0.78, "hills")
    b += embed("home/hospital.svg", -470, 10, 1.02, "hospital")
    b += embed("home/foreground.svg", -120, 0, 0.7, "front")
    b += flowers([(120, 700, CORAL), (190, 730, "#b48cf0"), (860, 690, YELLOW), (930, 725, CORAL), (780, 740, "#7ec8f5")])
    b += balloon(880, 190, 40, CORAL, CORAL_DARK) + balloon(950, 240, 34, MINT, MINT_DARK)
    return frame(b)


def picture_ambulance():
    b = embed("missions/city_street/sky.svg", -260, -60, 0.95, "sky")
    b += embed("missions/city_street/cloud_big.svg", 560, 60, 0.55, "cloudA")
    b += embed("missions/city_street/cloud_small.svg", 90, 120, 0.6, "cloudB")
    b += embed("missions/city_street/road_houses.svg", -300, 110, 0.9, "road")
    b += embed("house/vehicles/ambulance.svg", 230, 420, 1.05, "amb")
    b += balloon(120, 300, 34, MINT, MINT_DARK) + balloon(905, 330, 36, CORAL, CORAL_DARK)
    return frame(b)


def picture_helicopter():
    b = embed("missions/city/sky.svg", -200, -40, 0.75, "sky")
    b += sun(880, 120, 56)
    b += embed("missions/city/skyline_far.svg", -240, 200, 0.8, "far")
    b += embed("missions/city/skyline_a.svg", -160, 300, 0.7, "sky_a")
    b += embed("missions/city/birds.svg", 520, 90, 0.8, "birds")
    b += embed("house/vehicles/helicopter.svg", 150, 120, 1.0, "heli")
    b += balloon(100, 150, 36, YELLOW, YELLOW_DARK)
    b += embed("missions/city/roofs_a.svg", -160, 420, 0.7, "roofs")
    return frame(b)


def picture_playground():
    b = embed("missions/city_street/sky.svg", -200, -40, 0.8, "sky")
    b += embed("missions/city_street/cloud_big.svg", 80, 40, 0.45, "cloudA")
    b += embed("missions/city_street/location_playground.svg", -420, 170, 0.95, "play")
    b += embed("missions/city/kitten_ginger.svg", 120, 600, 0.9, "kitA")
    b += embed("missions/city/kitten_grey.svg", 760, 610, 0.9, "kitB")
    b += bunting(20, 250, 1004, 230, 40, [CORAL, YELLOW, MINT, SKY, "#b48cf0"])
    b += balloon(640, 150, 38, YELLOW, YELLOW_DARK) + balloon(700, 190, 32, CORAL, CORAL_DARK) + balloon(590, 200, 30, "#b48cf0", "#8f67d4")
    b += heart(512, 130, 0.28)
    return frame(b)


def mask(name, body):
    """128 x 128, white with the dark knob; its base runs along the right edge."""
    write(f"puzzle/masks/{name}.svg", svg(128, 128, f'<rect x="0" y="0" width="128" height="128" fill="#ffffff"/>' + body))


def knob(cx, cy, rx, ry, neck):
    """A knob whose head is an ellipse at (cx, cy) on a neck of half-width `neck` that meets the base at x = 128."""
    d = (f"M128,{64 - neck - 7} C{118},{64 - neck - 1} {cx + rx + 6},{64 - neck} {cx + rx * 0.55},{64 - neck} "
         f"A{rx},{ry} 0 1 0 {cx + rx * 0.55},{64 + neck} "
         f"C{cx + rx + 6},{64 + neck} {118},{64 + neck + 1} 128,{64 + neck + 7} Z")
    return f'<path d="{d}" fill="#2a2438"/>'


def masks():
    mask("knob_round", knob(62, 64, 40, 40, 19))
    mask("knob_tall", knob(64, 64, 36, 45, 18))
    mask("knob_wide", knob(60, 64, 43, 36, 20))
    mask("knob_small", knob(70, 64, 33, 33, 16))


def table():
    """The kitchen the puzzle is played in: striped wall, window light, the big table."""
    b = f'<rect x="0" y="0" width="1920" height="1080" fill="#fbefc4"/>'
    for x in range(0, 1920, 120):
        b += f'<rect x="{x}" y="0" width="60" height="1080" fill="#f6e3a8"/>'
    b += f'<rect x="0" y="0" width="1920" height="34" fill="#f3d98f" stroke="{INK}" stroke-width="6"/>'
    b += rrect(60, 110, 300, 260, 18, "#cfeeff")
    b += path("M70,330 C140,250 220,260 350,300 V360 H70 Z", GRASS, INK, 6)
    b += f'<line x1="210" y1="116" x2="210" y2="364" stroke="{INK}" stroke-width="8"/><line x1="66" y1="240" x2="354" y2="240" stroke="{INK}" stroke-width="8"/>'
    b += path("M40,90 C90,200 90,330 70,420 L120,420 C150,300 140,180 120,90 Z", "#ff8f80", INK, 6)
    b += path("M380,90 C330,200 330,330 350,420 L300,420 C270,300 280,180 300,90 Z", "#ff8f80", INK, 6)
    b += rrect(1560, 120, 300, 150, 16, "#a7e3d0") + rrect(1575, 135, 130, 120, 10, "#b9ecdc") + rrect(1715, 135, 130, 120, 10, "#b9ecdc")
    b += circle(1690, 230, 7, YELLOW, INK, 4) + circle(1730, 230, 7, YELLOW, INK, 4)
    # the table top, seen from above at a slant, with its cloth
    b += path("M20,1080 L110,470 H1810 L1900,1080 Z", WOOD, INK, 8)
    b += path("M70,1080 L150,520 H1770 L1850,1080 Z", "#ffd6d1", INK, 6)
    for i in range(14):
        x = 150 + i * 116
        b += path(f"M{x},520 L{x - 58 + i * 6},1080", "none", "#ffc0b8", 20)
    b += path("M110,470 H1810", "none", "#f2c48f", 10)
    return svg(1920, 1080, b)


def board():
    """The wooden tray under the pieces, 1240 x 960 around a 1024 x 768 well."""
    b = rrect(14, 22, 1212, 930, 48, WOOD_DARK, None)
    b += rrect(10, 10, 1220, 930, 48, WOOD, INK, 10)
    b += rrect(96, 76, 1048, 792, 18, "#9c6434", INK, 8)
    for y in (40, 910):
        b += path(f"M70,{y} H1170", "none", "#f0c48c", 8)
    return svg(1240, 960, b)


def buttons():
    arc = path("M112,60 A36,36 0 1 0 116,92", "none", INK, 22) + path("M112,60 A36,36 0 1 0 116,92", "none", WHITE, 12)
    arc += path("M96,38 L126,62 L94,78 Z", WHITE, INK, 6)
    round_button("button_reset", arc, YELLOW, YELLOW_DARK, "puzzle")
    right = path("M58,44 L108,78 L58,112 Z", WHITE, INK, 8)
    round_button("button_next", right, MINT, MINT_DARK, "puzzle")
    up = path("M44,98 L80,46 L116,98 Z", WHITE, INK, 8)
    down = path("M44,58 L80,110 L116,58 Z", WHITE, INK, 8)
    round_button("button_up", up, folder="puzzle")
    round_button("button_down", down, folder="puzzle")


def piece_path(x, y, w, h, knob_right, knob_top):
    """A jigsaw piece outline with an optional knob on its right and on its top."""
    r = min(w, h) * 0.16
    d = f"M{x},{y + h} L{x},{y} "
    if knob_top:
        d += f"L{x + w / 2 - r},{y} A{r},{r} 0 1 1 {x + w / 2 + r},{y} "
    d += f"L{x + w},{y} "
    if knob_right:
        d += f"L{x + w},{y + h / 2 - r} A{r},{r} 0 1 1 {x + w},{y + h / 2 + r} "
    d += f"L{x + w},{y + h} Z"
    return d


def entrance():
    """The door into the jigsaw: a little puzzle on the kitchen table, 300 x 170, its pivot at
    the bottom middle; three pieces in the tray and the fourth lying beside it."""
    b = shadow_ellipse(150, 162, 140, 8)
    b += rrect(20, 40, 200, 120, 14, WOOD_DARK, None) + rrect(16, 34, 200, 120, 14, WOOD, INK, 7)
    b += rrect(34, 50, 164, 90, 6, "#9c6434", INK, 5)
    colours = [(SKY, "#5aaee0"), (YELLOW, YELLOW_DARK), (CORAL, CORAL_DARK)]
    cells = [(34, 95, True, False), (116, 95, False, False), (34, 50, True, False)]
    for (x, y, kr, kt), (c, _) in zip(cells, colours):
        b += path(piece_path(x, y, 82, 45, kr, kt), c, INK, 5)
    b += cross(75, 117, 24, WHITE, INK, 4)
    b += heart(157, 118, 0.14, WHITE, INK, 4)
    # the last piece, lying on the table beside the tray
    b += f'<g transform="rotate(-12 258 140)">' + path(piece_path(226, 118, 64, 36, False, True), MINT, INK, 5) + "</g>"
    b += circle(258, 138, 6, WHITE, INK, 3)
    return svg(300, 170, b)


def shadow_ellipse(cx, cy, rx, ry):
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="#000000" fill-opacity="0.13"/>'


def main():
    for name, make in [("hospital", picture_hospital), ("ambulance", picture_ambulance), ("helicopter", picture_helicopter),
                       ("playground", picture_playground)]:
        write(f"puzzle/pictures/{name}.svg", make())
    masks()
    write("puzzle/table.svg", table())
    write("puzzle/board.svg", board())
    buttons()
    write("minigames/entrances/puzzle_box.svg", entrance())


if __name__ == "__main__":
    main()
