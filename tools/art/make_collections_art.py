#!/usr/bin/env python3
"""Writes the collections popup's pictures as SVG into data/art/ui: the panel, the item cell and
its lit glow, the three badges (bronze, silver, gold), the badge frame and the empty badge slot,
the arrows, the shine behind the character, the sparkle of a highlighted cell and the home
screen's collections button. Same palette and outline as make_front_art.py.

Usage: tools/art/make_collections_art.py"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from make_front_art import (CORAL, CORAL_DARK, CREAM, INK, MINT, MINT_DARK, WHITE, YELLOW,  # noqa: E402
                            YELLOW_DARK, circle, cross, path, round_button, rrect, svg, write)

BRONZE = ("#e89a5c", "#c0733b", "#f6c49a")
SILVER = ("#d6dee8", "#a7b3c2", "#f4f7fb")
GOLD = (YELLOW, YELLOW_DARK, "#fff1b8")
MINT_LIGHT = "#e4f7ef"


def star(cx, cy, outer, inner, fill, stroke=INK, sw=6, points=5):
    pts = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = -math.pi / 2 + i * math.pi / points
        pts.append(f"{cx + math.cos(a) * r:.1f},{cy + math.sin(a) * r:.1f}")
    return path("M" + " L".join(pts) + " Z", fill, stroke, sw)


def panel():
    # a cream card with a mint top band; a soft mint stage on the left for the character
    b = rrect(20, 34, 1520, 860, 70, "#d9cdb8", "none", 0)
    b += rrect(20, 20, 1520, 860, 70, CREAM, INK, 12)
    b += rrect(60, 150, 500, 690, 54, MINT_LIGHT, MINT_DARK, 6)
    b += f'<ellipse cx="310" cy="760" rx="200" ry="36" fill="{MINT}" stroke="{MINT_DARK}" stroke-width="6"/>'
    # little crosses on the stage wall
    for x, y in [(130, 230), (480, 300), (150, 520), (500, 600)]:
        b += cross(x, y, 34, WHITE, None, 0)
    # the top band, behind the badges
    b += path("M20,90 Q20,20 90,20 H1470 Q1540,20 1540,90 V130 H20 Z", MINT, INK, 12)
    return svg(1560, 900, b)


def cell():
    b = rrect(10, 18, 220, 216, 44, "#e6dccb", "none", 0)
    b += rrect(10, 10, 220, 216, 44, WHITE, INK, 8)
    b += rrect(26, 26, 188, 184, 34, "none", "#efe6d6", 5)
    return svg(240, 240, b)


def cell_lit():
    # the warm glow of a collected item, inside the cell
    defs = ('<radialGradient id="glow" cx="120" cy="120" r="110" gradientUnits="userSpaceOnUse">'
            '<stop offset="0" stop-color="#fff3b0"/><stop offset="0.7" stop-color="#ffe27a"/>'
            '<stop offset="1" stop-color="#ffd166"/></radialGradient>')
    b = rrect(18, 18, 204, 200, 38, "url(#glow)", YELLOW_DARK, 6)
    for x, y in [(48, 52), (190, 60), (58, 186)]:
        b += star(x, y, 11, 4.5, WHITE, None, 0, 4)
    return svg(240, 240, b, defs)


def badge(name, colours):
    fill, shade, light = colours
    # two ribbon tails, the medal, a ring, a star with the medical cross in its middle
    b = path("M62,120 L40,196 L70,184 L86,210 L104,132 Z", CORAL, INK, 7)
    b += path("M138,120 L160,196 L130,184 L114,210 L96,132 Z", CORAL_DARK, INK, 7)
    b += circle(100, 96, 78, shade, None) + circle(100, 90, 78, fill, INK, 9)
    b += circle(100, 90, 58, light, shade, 6)
    b += star(100, 92, 46, 20, fill, INK, 6)
    b += path("M52,60 Q64,36 92,28", "none", WHITE, 9)
    write(f"ui/{name}.svg", svg(200, 220, b))


def badge_frame():
    # a sunny wreath of rays that frames an earned badge
    b = ""
    for i in range(16):
        a = i * math.pi / 8
        x1, y1 = 120 + math.cos(a) * 86, 120 + math.sin(a) * 86
        x2, y2 = 120 + math.cos(a) * 114, 120 + math.sin(a) * 114
        b += (f'<line x1="{x1:.1f}" y1="{y1:.1f}" x2="{x2:.1f}" y2="{y2:.1f}" stroke="{YELLOW}" '
              f'stroke-width="16" stroke-linecap="round"/>')
    b += circle(120, 120, 92, "#fff6cc", YELLOW_DARK, 8)
    return svg(240, 240, b)


def badge_slot():
    # where a badge not earned yet will sit: a dotted dent in the band
    b = circle(100, 100, 80, "#7fcfb3", None)
    for i in range(14):
        a = i * math.pi / 7
        b += circle(round(100 + math.cos(a) * 72, 1), round(100 + math.sin(a) * 72, 1), 5, WHITE, None)
    b += star(100, 102, 38, 16, "#a6e6cf", None, 0)
    return svg(200, 200, b)


def shine():
    # soft yellow rays behind the character after a level-up
    b = ""
    for i in range(12):
        a0 = i * math.pi / 6
        a1 = a0 + math.pi / 14
        x0, y0 = 300 + math.cos(a0) * 290, 300 + math.sin(a0) * 290
        x1, y1 = 300 + math.cos(a1) * 290, 300 + math.sin(a1) * 290
        b += path(f"M300,300 L{x0:.1f},{y0:.1f} L{x1:.1f},{y1:.1f} Z", "#fff0a8", None, 0, 'opacity="0.85"')
    b += circle(300, 300, 130, "#fff6cc", None)
    return svg(600, 600, b)


def sparkle():
    b = path("M40,2 Q46,34 78,40 Q46,46 40,78 Q34,46 2,40 Q34,34 40,2 Z", "#fff6cc", YELLOW_DARK, 4)
    b += circle(40, 40, 7, WHITE, None)
    return svg(80, 80, b)


def arrow(right):
    d = "M64,46 L100,78 L64,110" if right else "M96,46 L60,78 L96,110"
    return path(d, "none", WHITE, 16)


def collections_symbol():
    # a medal with its ribbon: what the child collects
    s = path("M60,34 L72,74 H88 L100,34 Z", CORAL, INK, 6)
    s += circle(80, 94, 34, YELLOW, INK, 7) + star(80, 96, 21, 9, WHITE, INK, 5)
    return s


def main():
    write("ui/collections_panel.svg", panel())
    write("ui/collection_cell.svg", cell())
    write("ui/collection_cell_lit.svg", cell_lit())
    badge("badge_bronze", BRONZE)
    badge("badge_silver", SILVER)
    badge("badge_gold", GOLD)
    write("ui/badge_frame.svg", badge_frame())
    write("ui/badge_slot.svg", badge_slot())
    write("ui/collection_shine.svg", shine())
    write("ui/collection_sparkle.svg", sparkle())
    round_button("button_arrow_left", arrow(False), YELLOW, YELLOW_DARK)
    round_button("button_arrow_right", arrow(True), YELLOW, YELLOW_DARK)
    round_button("button_collections", collections_symbol(), MINT, MINT_DARK)


if __name__ == "__main__":
    main()
