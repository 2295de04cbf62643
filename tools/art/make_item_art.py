#!/usr/bin/env python3
"""Writes the pictures of the hidden objects as SVG into data/art/items/<id>.svg, one for every
item of data/config/items.json (and no other). Each is one object a small child knows, drawn
flat with thick soft outlines in the game's warm palette on a transparent 256 x 256 canvas.
Only what SDL2_image's SVG loader draws well: hex colours, no <use>, no clipPath. Medical
crosses are white on green, never red on white.

Usage: tools/art/make_item_art.py [--sheet SVGPREVIEW]
  --sheet: also draws the contact sheet docs/items.png with the svgpreview program given (one
  row per room, in the order of items.json)."""

import json
import math
import os
import subprocess
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
SIZE = 256
SW = 7  # outline width

# The game's palette, shared with the front-end pictures; the objects add their own materials.
from make_front_art import (CORAL, CORAL_DARK, CREAM, GLASS, GRASS, GRASS_DARK, INK, MINT, MINT_DARK, SKY,  # noqa: E402
                            SKY_LIGHT, WHITE, YELLOW, YELLOW_DARK)

CORAL_LIGHT = "#ffb3aa"
SKY_DARK = "#4fa6dc"
METAL = "#d5dde8"
METAL_DARK = "#9fadc0"
WOOD = "#d69a62"
WOOD_DARK = "#a86d3f"
ORANGE = "#ff9f43"
ORANGE_DARK = "#e97f22"
PINK = "#ff9fb8"
PINK_LIGHT = "#ffd3de"
PURPLE = "#b48cf0"
BROWN = "#b97a4c"
BROWN_LIGHT = "#e2b48a"
TYRE = "#4d4960"
NAVY = "#34507f"
BEIGE = "#f5cf9f"


# --- primitives (all outlined in ink unless told otherwise)

def _stroke(stroke, sw):
    if not stroke:
        return ""
    return f' stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round" stroke-linecap="round"'


def rect(x, y, w, h, r, fill, stroke=INK, sw=SW, extra=""):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" ry="{r}" fill="{fill}"{_stroke(stroke, sw)}{extra}/>'


def circle(cx, cy, r, fill, stroke=INK, sw=SW):
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}"{_stroke(stroke, sw)}/>'


def ellipse(cx, cy, rx, ry, fill, stroke=INK, sw=SW, extra=""):
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{fill}"{_stroke(stroke, sw)}{extra}/>'


def path(d, fill, stroke=INK, sw=SW, extra=""):
    return f'<path d="{d}" fill="{fill}"{_stroke(stroke, sw)}{extra}/>'


def line(x1, y1, x2, y2, stroke=INK, sw=SW):
    return path(f"M{x1},{y1} L{x2},{y2}", "none", stroke, sw)


def poly(points, fill, stroke=INK, sw=SW):
    d = "M" + " L".join(f"{x},{y}" for x, y in points) + " Z"
    return path(d, fill, stroke, sw)


def group(body, transform):
    return f'<g transform="{transform}">{body}</g>'


def shine(d, sw=6):
    """A short white gloss stroke."""
    return path(d, "none", WHITE, sw)


def cross(cx, cy, size, fill=WHITE, stroke=INK, sw=5):
    a, b = size / 2, size / 6
    d = (f"M{cx - b},{cy - a} H{cx + b} V{cy - b} H{cx + a} V{cy + b} H{cx + b} V{cy + a} "
         f"H{cx - b} V{cy + b} H{cx - a} V{cy - b} H{cx - b} Z")
    return path(d, fill, stroke, sw)


def heart(cx, cy, s, fill=CORAL, stroke=INK, sw=SW):
    d = (f"M{cx},{cy + 40 * s} C{cx - 18 * s},{cy + 25 * s} {cx - 50 * s},{cy + 5 * s} {cx - 50 * s},{cy - 16 * s} "
         f"C{cx - 50 * s},{cy - 38 * s} {cx - 22 * s},{cy - 48 * s} {cx},{cy - 25 * s} "
         f"C{cx + 22 * s},{cy - 48 * s} {cx + 50 * s},{cy - 38 * s} {cx + 50 * s},{cy - 16 * s} "
         f"C{cx + 50 * s},{cy + 5 * s} {cx + 18 * s},{cy + 25 * s} {cx},{cy + 40 * s} Z")
    return path(d, fill, stroke, sw)


def flower(cx, cy, r, petal, centre=YELLOW_DARK, sw=4):
    b = ""
    for k in range(5):
        a = k * 2 * math.pi / 5 - math.pi / 2
        b += circle(f"{cx + math.cos(a) * r:.1f}", f"{cy + math.sin(a) * r:.1f}", r * 0.8, petal, INK, sw)
    return b + circle(cx, cy, r * 0.7, centre, INK, sw)


def face(cx, cy, s=1.0, eye=INK):
    """Two dot eyes and a smile."""
    return (circle(cx - 14 * s, cy, 5 * s, eye, None) + circle(cx + 14 * s, cy, 5 * s, eye, None)
            + path(f"M{cx - 10 * s},{cy + 12 * s} Q{cx},{cy + 22 * s} {cx + 10 * s},{cy + 12 * s}", "none", INK, 5 * s))


def wheel(cx, cy, r, tyre=TYRE, hub=METAL):
    return circle(cx, cy, r, tyre) + circle(cx, cy, r * 0.45, hub, INK, 5)


# --- garage

def wrench():
    # open jaw at the top, a ring at the bottom
    jaw = "M-14,-113 V-84 A14,14 0 0 0 14,-84 V-113 A38,38 0 1 1 -14,-113 Z"
    b = rect(-15, -60, 30, 150, 15, METAL)
    b += path(jaw, METAL)
    b += circle(0, 100, 28, METAL) + circle(0, 100, 12, WHITE)
    b += shine("M-5,-44 V64")
    return group(b, "translate(128 132) rotate(40) scale(0.9)")


def car_key():
    b = rect(-14, -6, 130, 28, 8, METAL, extra=' transform="translate(0 -8)"')
    b += path("M60,14 V34 H74 V24 H86 V38 H100 V14", METAL)
    b += circle(-40, 0, 52, CORAL)
    b += circle(-56, -6, 14, WHITE)
    b += rect(-44, 10, 30, 18, 6, CORAL_DARK, INK, 5)
    b += shine("M-70,-30 Q-60,-42 -44,-44")
    return group(b, "translate(120 128) rotate(-20)")


def first_aid_kit():
    b = path("M96,64 V48 Q96,36 108,36 H148 Q160,36 160,48 V64", "none", INK, 12)
    b += rect(30, 60, 196, 150, 26, GRASS_DARK)
    b += rect(30, 60, 196, 40, 20, GRASS, None) + path("M34,100 H222", "none", INK, 5)
    b += rect(30, 60, 196, 150, 26, "none")
    b += cross(128, 150, 76, WHITE, INK, 5)
    b += shine("M46,80 Q48,70 60,70")
    return b


def traffic_cone():
    b = ellipse(128, 214, 96, 18, ORANGE_DARK)
    b += rect(34, 196, 188, 22, 10, ORANGE_DARK)
    b += path("M106,30 Q128,18 150,30 L196,202 H60 Z", ORANGE)
    b += path("M92,88 H164 L176,130 H80 Z", WHITE, None)
    b += path("M74,154 H182 L190,184 H66 Z", WHITE, None)
    b += path("M106,30 Q128,18 150,30 L196,202 H60 Z", "none")
    b += shine("M112,48 L96,110")
    return b


def stretcher():
    b = line(40, 200, 216, 200, INK, 8)
    b += line(70, 150, 70, 200) + line(186, 150, 186, 200)
    b += wheel(70, 212, 16) + wheel(186, 212, 16)
    b += line(10, 126, 246, 126, METAL_DARK, 18) + line(10, 126, 246, 126, METAL, 10)
    b += path("M10,126 H246", "none", INK, 3)
    b += rect(28, 96, 200, 46, 18, MINT)
    b += rect(40, 80, 60, 36, 16, WHITE)
    b += line(12, 114, 12, 138, INK, 10) + line(244, 114, 244, 138, INK, 10)
    b += path("M120,104 H210", "none", MINT_DARK, 6)
    return b


def spare_tire():
    b = circle(128, 128, 104, TYRE)
    for k in range(16):
        a = k * 2 * math.pi / 16
        x1, y1 = 128 + math.cos(a) * 86, 128 + math.sin(a) * 86
        x2, y2 = 128 + math.cos(a) * 101, 128 + math.sin(a) * 101
        b += line(f"{x1:.1f}", f"{y1:.1f}", f"{x2:.1f}", f"{y2:.1f}", "#6f6a85", 8)
    b += circle(128, 128, 62, METAL)
    b += circle(128, 128, 20, METAL_DARK, INK, 5)
    for k in range(5):
        a = k * 2 * math.pi / 5 - math.pi / 2
        b += circle(f"{128 + math.cos(a) * 40:.1f}", f"{128 + math.sin(a) * 40:.1f}", 7, TYRE, None)
    b += shine("M72,88 Q84,70 104,62", 7)
    return b


# --- xray

def bone_shape(x, y, length, r, fill=CREAM, sw=SW):
    h = length / 2
    d = (f"M{x - h},{y - r * 0.45} H{x + h} "
         f"A{r * 0.6},{r * 0.6} 0 1 1 {x + h + r * 0.5},{y} A{r * 0.6},{r * 0.6} 0 1 1 {x + h},{y + r * 0.45} "
         f"H{x - h} A{r * 0.6},{r * 0.6} 0 1 1 {x - h - r * 0.5},{y} A{r * 0.6},{r * 0.6} 0 1 1 {x - h},{y - r * 0.45} Z")
    return path(d, fill, INK, sw)


def bone():
    b = bone_shape(0, 0, 96, 58)
    b += shine("M-40,-16 H24")
    return group(b, "translate(128 128) rotate(-30)")


def torch():
    b = path("M70,-44 L124,-70 V70 L70,44 Z", "#fff3b0", None, extra=' fill-opacity="0.8"')
    b += rect(-110, -26, 120, 52, 14, CORAL)
    b += path("M6,-34 L60,-48 V48 L6,34 Z", CORAL_DARK)
    b += ellipse(62, 0, 12, 48, YELLOW)
    b += rect(-60, -36, 26, 16, 6, YELLOW, INK, 5)
    b += shine("M-96,-12 H-20")
    return group(b, "translate(112 134) rotate(-30) scale(0.92)")


def magnifier():
    b = rect(-13, 40, 26, 100, 13, WOOD)
    b += rect(-18, 36, 36, 22, 8, METAL_DARK, INK, 5)
    b += circle(0, -30, 70, METAL)
    b += circle(0, -30, 54, GLASS)
    b += shine("M-34,-48 Q-28,-70 -6,-74", 8)
    return group(b, "translate(128 120) rotate(-35)")


def xray_picture():
    b = rect(28, 20, 200, 216, 18, "#2e3d66")
    b += rect(44, 36, 168, 184, 10, "#3f5a8f", None)
    b += rect(112, 18, 32, 20, 6, METAL_DARK, INK, 5)
    # a ribcage: spine and ribs
    bone_col = "#eaf4ff"
    b += path("M128,60 V206", "none", bone_col, 12)
    for i, y in enumerate([78, 104, 130, 156]):
        w = 58 - i * 2
        b += path(f"M122,{y} Q{128 - w},{y - 4} {128 - w - 6},{y + 22}", "none", bone_col, 9)
        b += path(f"M134,{y} Q{128 + w},{y - 4} {128 + w + 6},{y + 22}", "none", bone_col, 9)
    b += path("M96,196 Q128,180 160,196", "none", bone_col, 10)
    b += circle(128, 54, 12, bone_col, None)
    return b


def lead_apron():
    d = ("M78,30 Q92,24 100,34 Q128,58 156,34 Q164,24 178,30 L190,70 Q212,88 212,120 L206,214 "
         "Q128,236 50,214 L44,120 Q44,88 66,70 Z")
    b = path(d, SKY_DARK)
    b += path("M100,34 Q128,70 156,34", "none", INK, 5)
    b += path("M62,120 Q128,136 194,120", "none", INK, 5)
    b += rect(92, 150, 72, 40, 12, SKY, INK, 5)
    b += circle(80, 104, 6, YELLOW, INK, 3) + circle(176, 104, 6, YELLOW, INK, 3)
    b += shine("M62,84 Q58,100 58,120")
    return b


def skeleton_toy():
    b = ""
    bc = "#f7f4ee"
    # legs and arms first, behind the body
    b += path("M112,168 L100,226 M144,168 L156,226", "none", INK, 18) + path("M112,168 L100,226 M144,168 L156,226", "none", bc, 8)
    b += ellipse(96, 230, 16, 9, bc) + ellipse(160, 230, 16, 9, bc)
    b += path("M100,104 L62,150 M156,104 L194,150", "none", INK, 18) + path("M100,104 L62,150 M156,104 L194,150", "none", bc, 8)
    b += circle(60, 154, 11, bc) + circle(196, 154, 11, bc)
    # ribcage and pelvis
    b += rect(124, 94, 8, 80, 4, bc, INK, 4)
    b += path("M96,104 Q128,92 160,104 Q164,132 150,146 Q128,154 106,146 Q92,132 96,104 Z", bc)
    b += path("M104,118 Q128,110 152,118 M106,132 Q128,126 150,132", "none", INK, 4)
    b += path("M104,162 Q128,152 152,162 Q150,180 128,182 Q106,180 104,162 Z", bc)
    # skull
    b += path("M80,52 Q80,10 128,10 Q176,10 176,52 Q176,76 158,84 V96 H98 V84 Q80,76 80,52 Z", bc)
    b += ellipse(108, 52, 12, 14, INK, None) + ellipse(148, 52, 12, 14, INK, None)
    b += circle(112, 48, 4, WHITE, None) + circle(152, 48, 4, WHITE, None)
    b += path("M124,70 L128,64 L132,70 Z", INK, INK, 3)
    b += path("M108,84 V94 M118,86 V96 M128,86 V96 M138,86 V96 M148,84 V94", "none", INK, 3)
    return b


# --- lab

def test_tube():
    b = path("M-22,-96 V70 A22,22 0 0 0 22,70 V-96", WHITE)
    b += path("M-22,0 V70 A22,22 0 0 0 22,70 V0 Q0,8 -22,0 Z", PURPLE, None)
    b += path("M-22,-96 V70 A22,22 0 0 0 22,70 V-96", "none")
    b += rect(-32, -108, 64, 18, 9, METAL)
    b += circle(-6, 40, 6, WHITE, None) + circle(8, 20, 4, WHITE, None) + circle(-4, -20, 5, PURPLE, INK, 3)
    b += circle(10, -44, 4, PURPLE, INK, 3)
    b += shine("M-10,-80 V-30", 5)
    return group(b, "translate(128 136) rotate(25)")


def petri_dish():
    b = ellipse(128, 150, 108, 50, SKY_LIGHT)
    b += ellipse(128, 140, 108, 50, "#fff6d6")
    b += ellipse(128, 140, 86, 36, "#fde6a8", None)
    for x, y, r, c in [(96, 130, 12, PINK), (140, 124, 9, GRASS), (164, 146, 13, PURPLE), (112, 156, 8, CORAL),
                       (150, 164, 7, SKY_DARK), (80, 148, 6, GRASS_DARK), (128, 142, 6, ORANGE)]:
        b += circle(x, y, r, c, INK, 4)
    b += ellipse(128, 140, 108, 50, "none")
    b += shine("M56,118 Q70,102 100,96")
    return b


def flask():
    b = path("M104,28 V96 L44,200 Q38,218 58,220 H198 Q218,218 212,200 L152,96 V28 Z", WHITE)
    b += path("M70,154 L44,200 Q38,218 58,220 H198 Q218,218 212,200 L186,154 Q128,168 70,154 Z", PINK, None)
    b += path("M104,28 V96 L44,200 Q38,218 58,220 H198 Q218,218 212,200 L152,96 V28 Z", "none")
    b += rect(92, 18, 72, 20, 10, METAL)
    b += circle(110, 190, 8, WHITE, None) + circle(150, 200, 5, WHITE, None) + circle(136, 130, 7, PINK, INK, 3)
    b += circle(120, 104, 5, PINK, INK, 3)
    b += path("M114,50 V90", "none", WHITE, 6)
    b += path("M152,96 L168,124 M159,108 H176", "none", INK, 4)
    return b


def goggles():
    b = path("M14,118 Q0,128 14,140 M242,118 Q256,128 242,140", "none", INK, 10)
    b += path("M20,100 H236 V158 H20 Z", "none")
    b += path("M24,92 Q128,76 232,92 Q244,130 226,166 Q180,178 148,160 Q128,146 108,160 Q76,178 30,166 Q12,130 24,92 Z", MINT)
    b += path("M40,102 Q80,96 112,104 Q116,132 104,148 Q74,160 46,152 Q34,128 40,102 Z", GLASS, INK, 5)
    b += path("M144,104 Q176,96 216,102 Q222,128 210,152 Q182,160 152,148 Q140,132 144,104 Z", GLASS, INK, 5)
    b += shine("M54,114 Q64,106 80,106") + shine("M158,114 Q168,106 184,106")
    return b


def microscope():
    arm = "M170,210 V150 Q170,92 124,74"
    b = rect(44, 208, 168, 28, 14, SKY_DARK)
    b += path(arm, "none", INK, 32) + path(arm, "none", SKY, 18)
    b += rect(62, 158, 124, 18, 8, METAL)
    b += circle(122, 192, 9, YELLOW, INK, 4)
    b += group(rect(-20, -50, 40, 96, 14, WHITE) + rect(-14, -76, 28, 30, 8, METAL_DARK)
               + rect(-10, 42, 20, 22, 6, METAL_DARK), "translate(112 98) rotate(-20)")
    b += circle(172, 128, 15, YELLOW, INK, 5)
    b += shine("M58,218 H110") + shine("M102,66 L112,96", 5)
    return b


def lab_coat():
    d = ("M92,24 Q128,40 164,24 L206,46 Q224,56 228,84 L244,184 Q246,196 232,198 L210,200 L204,122 "
         "L196,232 Q128,242 60,232 L52,122 L46,200 L24,198 Q10,196 12,184 L28,84 Q32,56 50,46 Z")
    b = path(d, WHITE)
    b += path("M92,24 L128,110 L164,24", "none")
    b += path("M92,24 L108,78 L92,90 L128,110 M164,24 L148,78 L164,90 L128,110", "none", INK, 5)
    b += path("M128,110 V234", "none", INK, 5)
    b += circle(140, 140, 5, SKY_DARK, None) + circle(140, 172, 5, SKY_DARK, None) + circle(140, 204, 5, SKY_DARK, None)
    b += rect(70, 150, 40, 34, 6, WHITE, INK, 5) + line(80, 144, 80, 160, SKY_DARK, 6) + line(90, 146, 90, 160, CORAL, 6)
    return b


# --- nursery

def pacifier():
    b = circle(128, 190, 36, "none", SKY_DARK, 22) + circle(128, 190, 36, "none", INK, 3)
    b += circle(128, 190, 47, "none", INK, 4) + circle(128, 190, 25, "none", INK, 4)
    b += path("M108,52 Q108,22 128,22 Q148,22 148,52 V104 H108 Z", "#ffe9a8")
    b += path("M40,122 Q40,92 80,96 Q128,104 176,96 Q216,92 216,122 Q216,150 176,146 Q128,140 80,146 Q40,150 40,122 Z", SKY)
    b += rect(106, 112, 44, 40, 14, SKY_DARK)
    b += circle(70, 122, 8, WHITE, None) + circle(186, 122, 8, WHITE, None)
    b += shine("M118,36 Q120,28 128,28", 5)
    return b


def rattle():
    b = rect(-13, 10, 26, 110, 13, YELLOW)
    b += circle(0, 128, 20, YELLOW)
    b += rect(-22, 4, 44, 20, 10, CORAL)
    b += circle(0, -50, 60, PINK)
    for x, y, c in [(-24, -66, WHITE), (22, -72, YELLOW), (-2, -36, WHITE), (30, -34, SKY), (-34, -28, MINT)]:
        b += circle(x, y, 9, c, INK, 4)
    b += shine("M-40,-80 Q-30,-100 -10,-104")
    return group(b, "translate(140 116) rotate(28)")


def baby_bottle():
    b = path("M100,60 Q100,26 128,18 Q156,26 156,60 Z", "#ffd9a3")
    b += rect(88, 54, 80, 28, 12, PINK)
    b += rect(80, 78, 96, 156, 30, WHITE)
    b += path("M82,130 H174 V204 Q174,232 146,232 H110 Q82,232 82,204 Z", "#fff7e0", None)
    b += rect(80, 78, 96, 156, 30, "none")
    for y in (110, 140, 170, 200):
        b += line(148, y, 166, y, SKY_DARK, 5)
    b += shine("M98,100 V170", 7)
    return b


def teddy_bear():
    b = ""
    b += circle(78, 160, 30, BROWN) + circle(178, 160, 30, BROWN)   # arms
    b += circle(92, 216, 30, BROWN) + circle(164, 216, 30, BROWN)   # feet
    b += circle(92, 220, 14, BROWN_LIGHT, None) + circle(164, 220, 14, BROWN_LIGHT, None)
    b += ellipse(128, 174, 56, 58, BROWN)
    b += ellipse(128, 184, 32, 34, BROWN_LIGHT, None)
    b += circle(76, 44, 26, BROWN) + circle(180, 44, 26, BROWN)
    b += circle(76, 44, 12, BROWN_LIGHT, None) + circle(180, 44, 12, BROWN_LIGHT, None)
    b += circle(128, 84, 58, BROWN)
    b += ellipse(128, 104, 26, 20, BROWN_LIGHT, INK, 5)
    b += ellipse(128, 96, 9, 7, INK, None)
    b += path("M118,112 Q128,120 138,112", "none", INK, 4)
    b += circle(106, 76, 7, INK, None) + circle(150, 76, 7, INK, None)
    b += circle(108, 74, 2.5, WHITE, None) + circle(152, 74, 2.5, WHITE, None)
    b += path("M100,134 L128,146 L156,134 L150,156 L128,146 L106,156 Z", CORAL, INK, 5)
    return b


def stroller():
    b = path("M184,132 L214,40 H236", "none", INK, 10) + path("M184,132 L214,40 H236", "none", METAL, 4)
    b += path("M88,196 L70,220 M168,196 L186,220", "none", INK, 8)
    b += path("M34,120 H206 Q206,198 120,198 Q34,198 34,120 Z", PINK)
    b += path("M34,120 Q34,40 120,36 V120 Z", CORAL)
    b += path("M62,120 Q62,70 120,64 M90,120 Q92,84 120,82", "none", INK, 5)
    b += path("M40,132 H200", "none", WHITE, 7)
    b += wheel(70, 222, 20) + wheel(186, 222, 20)
    return b


def rocking_horse():
    b = path("M26,196 Q128,246 230,196", "none", INK, 22) + path("M26,196 Q128,246 230,196", "none", WOOD_DARK, 12)
    b += path("M84,150 L70,214 M108,154 L104,220 M160,154 L164,220 M182,148 L196,212", "none", INK, 18)
    b += path("M84,150 L70,214 M108,154 L104,220 M160,154 L164,220 M182,148 L196,212", "none", WOOD, 8)
    b += path("M196,104 Q226,118 224,160 Q210,150 204,130 Z", YELLOW_DARK)     # tail
    b += ellipse(136, 130, 66, 34, WOOD)
    b += path("M70,122 Q56,84 64,58 L52,40 L74,46 L80,32 L90,50 Q112,64 104,108 Z", WOOD)  # neck and head
    b += path("M64,58 Q40,62 30,80 Q26,96 44,98 Q62,96 78,84", WOOD)
    b += path("M80,48 Q96,50 100,72 Q104,92 96,112", "none", CORAL, 10)     # mane
    b += circle(64, 68, 5, INK, None) + circle(38, 88, 3, INK, None)
    b += rect(116, 96, 46, 22, 8, CORAL, INK, 5)                              # saddle
    return b


# --- reception

def pen():
    b = rect(-20, -96, 40, 150, 14, SKY_DARK)
    b += path("M-20,50 L-12,88 L0,108 L12,88 L20,50 Z", METAL)
    b += path("M-5,98 L0,110 L5,98 Z", INK, INK, 3)
    b += rect(-6, -112, 12, 80, 6, METAL, INK, 5)
    b += rect(-24, 30, 48, 20, 8, SKY, INK, 5)
    b += shine("M-8,-80 V10", 5)
    return group(b, "translate(128 128) rotate(40) scale(1.12)")


def name_badge():
    b = rect(110, 14, 36, 40, 8, METAL)
    b += rect(36, 46, 184, 176, 22, WHITE)
    b += rect(36, 46, 184, 44, 20, MINT, None) + path("M40,90 H216", "none", INK, 5)
    b += rect(36, 46, 184, 176, 22, "none")
    b += rect(104, 40, 48, 18, 8, METAL_DARK, INK, 5)
    b += circle(88, 146, 30, SKY_LIGHT, INK, 5)
    b += circle(88, 140, 12, YELLOW, INK, 4) + path("M68,170 Q88,148 108,170", YELLOW, INK, 4)
    b += rect(132, 126, 70, 10, 5, METAL_DARK, None) + rect(132, 146, 56, 10, 5, METAL_DARK, None) + rect(132, 166, 64, 10, 5, METAL_DARK, None)
    b += cross(194, 68, 22, WHITE, INK, 3)
    return b


def bell():
    b = rect(34, 190, 188, 30, 12, WOOD)
    b += ellipse(128, 188, 92, 16, YELLOW_DARK)
    b += path("M44,186 Q44,90 128,90 Q212,90 212,186 Z", YELLOW)
    b += rect(118, 62, 20, 30, 6, METAL_DARK)
    b += ellipse(128, 58, 24, 10, METAL)
    b += shine("M72,162 Q74,120 106,106", 8)
    return b


def clipboard():
    b = rect(40, 30, 176, 212, 20, WOOD)
    b += rect(58, 58, 140, 166, 8, WHITE, INK, 5)
    b += rect(88, 18, 80, 40, 12, METAL)
    b += circle(128, 30, 7, WOOD_DARK, INK, 4)
    for i, y in enumerate((90, 118, 146, 174)):
        b += circle(80, y, 7, MINT if i < 3 else WHITE, INK, 4)
        b += rect(96, y - 5, 80 - (i % 2) * 20, 10, 5, METAL_DARK, None)
    b += path("M74,90 L79,95 L88,84 M74,118 L79,123 L88,112 M74,146 L79,151 L88,140", "none", INK, 3)
    return b


def telephone():
    b = path("M40,200 Q40,120 84,112 H172 Q216,120 216,200 Q216,226 190,226 H66 Q40,226 40,200 Z", CORAL)
    b += circle(128, 170, 34, WHITE, INK, 5)
    for k in range(8):
        a = k * 2 * math.pi / 8
        b += circle(f"{128 + math.cos(a) * 22:.1f}", f"{170 + math.sin(a) * 22:.1f}", 5, CORAL_LIGHT, INK, 2.5)
    b += circle(128, 170, 8, CORAL_DARK, INK, 3)
    # the handset on top
    b += path("M30,94 Q22,56 56,48 Q128,30 200,48 Q234,56 226,94 L188,100 L180,74 Q128,64 76,74 L68,100 Z", CORAL)
    b += shine("M56,62 Q90,50 120,48")
    b += path("M110,224 Q100,244 122,246 Q146,248 150,236", "none", INK, 5)
    return b


def plant():
    b = ""
    for d in ["M128,150 Q70,140 48,80 Q98,84 128,150", "M128,150 Q190,136 210,76 Q158,80 128,150",
              "M128,150 Q100,80 124,20 Q160,70 128,150", "M128,150 Q80,120 70,150 Q100,170 128,150",
              "M128,150 Q180,118 190,148 Q160,170 128,150"]:
        b += path(d, GRASS)
    b += path("M128,148 Q84,110 64,88 M128,148 Q170,110 196,86 M128,148 V40", "none", GRASS_DARK, 5)
    b += path("M64,150 H192 L176,234 Q174,240 166,240 H90 Q82,240 80,234 Z", CORAL)
    b += rect(56, 140, 144, 26, 10, CORAL_DARK)
    b += shine("M86,178 L94,222")
    return b


# --- op

def scissors():
    # one half: a blade up from the pivot and a ring below, bent outwards; the other mirrors it
    half = path("M-9,6 Q-13,-60 2,-116 Q13,-60 11,6 Z", METAL)
    half += path("M0,6 L-14,62", "none", INK, 18) + path("M0,6 L-14,62", "none", CORAL, 8)
    half += circle(-16, 80, 24, "none", INK, 22) + circle(-16, 80, 24, "none", CORAL, 12)
    b = group(half, "rotate(20)") + group(half, "scale(-1 1) rotate(20)")
    b += circle(0, 0, 8, METAL_DARK, INK, 4)
    b += shine("M-8,-30 L-20,-80", 4)
    return group(b, "translate(128 120) rotate(-15)")


def mask():
    b = path("M44,96 Q8,80 12,128 Q16,172 48,160", "none", INK, 6)
    b += path("M212,96 Q248,80 244,128 Q240,172 208,160", "none", INK, 6)
    b += path("M40,84 Q128,60 216,84 V168 Q128,210 40,168 Z", MINT)
    b += path("M48,110 Q128,92 208,110 M48,136 Q128,122 208,136 M50,160 Q128,152 206,160", "none", MINT_DARK, 6)
    b += path("M96,72 Q128,64 160,72", "none", INK, 5)
    return b


def glove(body_fill):
    fingers = [(-46, -40, -20), (-18, -70, -6), (10, -76, 4), (36, -62, 14)]
    b = ""
    for x, top, tilt in fingers:
        b += group(rect(-12, top, 24, 80, 12, body_fill), f"translate({x + 12} 0) rotate({tilt} 0 20)")
    b += group(rect(-12, -40, 24, 66, 12, body_fill), "translate(-42 36) rotate(-30 0 20)")
    b += path("M-50,-10 Q-52,60 -30,90 H40 Q56,50 50,-10 Z", body_fill)
    b += rect(-36, 84, 80, 40, 10, body_fill)
    b += path("M-36,104 H44", "none", INK, 4)
    return b


def gloves():
    b = group(glove("#a7d8ff"), "translate(84 124) rotate(-12) scale(0.8)")
    b += group(glove(SKY), "translate(172 132) rotate(12) scale(-0.8 0.8)")
    return b


def stethoscope():
    b = path("M78,30 Q60,90 100,130 Q128,150 156,130 Q196,90 178,30", "none", INK, 16)
    b += path("M78,30 Q60,90 100,130 Q128,150 156,130 Q196,90 178,30", "none", METAL, 7)
    b += path("M128,140 V170 Q128,226 180,214 Q214,204 204,166", "none", INK, 16)
    b += path("M128,140 V170 Q128,226 180,214 Q214,204 204,166", "none", CORAL, 8)
    b += circle(78, 26, 11, INK, None) + circle(178, 26, 11, INK, None)
    b += circle(204, 150, 30, METAL) + circle(204, 150, 18, METAL_DARK, INK, 5)
    b += shine("M190,134 Q196,128 204,128", 5)
    return b


def lamp():
    b = path("M128,6 V60", "none", INK, 10) + path("M128,6 V60", "none", METAL, 4)
    b += path("M74,200 L40,250 H216 L182,200 Z", "#fff3b0", None, extra=' fill-opacity="0.7"')
    b += ellipse(128, 150, 104, 56, "#fff3b0", None, extra=' fill-opacity="0.55"')
    b += path("M32,158 Q32,64 128,60 Q224,64 224,158 Z", MINT)
    b += rect(112, 48, 32, 20, 8, METAL_DARK)
    b += ellipse(128, 158, 96, 22, WHITE)
    for x in (82, 128, 174):
        b += circle(x, 160, 14, YELLOW, INK, 4)
    b += shine("M62,120 Q70,90 98,80", 7)
    return b


def heart_monitor():
    b = rect(112, 190, 32, 30, 6, METAL_DARK) + rect(70, 212, 116, 22, 11, METAL)
    b += rect(22, 36, 212, 160, 22, METAL)
    b += rect(40, 54, 150, 124, 12, "#2e3d66", INK, 5)
    b += path("M46,122 H80 L92,96 L106,150 L120,80 L132,122 H184", "none", "#7dffb2", 6)
    b += heart(164, 74, 0.26, CORAL, INK, 3)
    b += circle(212, 84, 9, GRASS, INK, 4) + circle(212, 116, 9, YELLOW, INK, 4) + circle(212, 148, 9, CORAL, INK, 4)
    return b


# --- ward

def thermometer():
    b = rect(-18, -110, 36, 176, 18, WHITE)
    b += rect(-6, -40, 12, 110, 6, CORAL, None)
    b += circle(0, 78, 28, CORAL)
    for y in (-90, -72, -54, -36, -18, 0, 18):
        b += line(6, y, 14, y, INK, 3)
    b += shine("M-8,-96 V-50", 5)
    b += circle(-8, 70, 6, CORAL_LIGHT, None)
    return group(b, "translate(128 124) rotate(35)")


def get_well_card():
    b = path("M128,52 L40,36 Q28,34 28,48 V206 Q28,218 40,220 L128,236 Z", YELLOW)
    b += path("M128,52 L216,36 Q228,34 228,48 V206 Q228,218 216,220 L128,236 Z", WHITE)
    b += heart(176, 108, 0.7, CORAL, INK, 5)
    b += path("M176,150 V206", "none", GRASS_DARK, 6) + flower(176, 196, 10, PINK, YELLOW_DARK, 3)
    b += flower(78, 100, 14, WHITE, YELLOW_DARK, 4) + flower(76, 176, 12, SKY, YELLOW_DARK, 4)
    b += circle(104, 140, 5, CORAL, None) + circle(56, 140, 5, MINT_DARK, None)
    return b


def pillow():
    d = ("M30,64 Q128,34 226,64 Q246,66 240,90 Q226,128 240,170 Q246,194 226,196 Q128,224 30,196 "
         "Q10,194 16,170 Q30,128 16,90 Q10,66 30,64 Z")
    b = path(d, SKY_LIGHT)
    b += path("M40,80 Q48,128 40,180 M216,80 Q208,128 216,180", "none", SKY, 5)
    b += path("M30,64 L20,46 M226,64 L236,46 M30,196 L20,214 M226,196 L236,214", "none", INK, 6)
    b += circle(128, 130, 10, SKY, INK, 4)
    b += shine("M64,78 Q96,66 130,64", 7)
    return b


def flower_vase():
    b = path("M128,130 Q110,80 80,54 M128,130 Q130,70 132,34 M128,130 Q150,80 180,58", "none", GRASS_DARK, 7)
    b += path("M100,92 Q78,86 74,106 Q94,110 100,92 Z M156,96 Q176,86 184,104 Q164,112 156,96 Z", GRASS, INK, 4)
    b += flower(80, 52, 15, CORAL) + flower(132, 32, 15, YELLOW, CORAL_DARK) + flower(182, 58, 15, PINK)
    b += path("M94,124 H162 Q170,150 186,176 Q202,232 150,236 H106 Q54,232 70,176 Q86,150 94,124 Z", SKY)
    b += rect(86, 116, 84, 18, 8, SKY_DARK)
    b += path("M82,184 Q128,198 174,184", "none", WHITE, 6)
    b += shine("M90,168 Q84,190 90,214")
    return b


def wheelchair():
    b = wheel(104, 168, 64, TYRE, METAL)
    b += circle(104, 168, 50, "none", METAL_DARK, 4)
    b += path("M60,40 L84,130 H186", "none", INK, 12) + path("M60,40 L84,130 H186", "none", METAL, 5)
    b += path("M44,40 H66", "none", INK, 12)
    b += rect(78, 114, 110, 24, 10, CORAL)
    b += path("M72,52 L88,112", "none", CORAL, 16) + path("M64,46 L82,116", "none", INK, 3)
    b += path("M178,138 L200,206", "none", INK, 10) + path("M178,138 L200,206", "none", METAL, 4)
    b += path("M196,206 H226", "none", INK, 10)
    b += circle(206, 222, 14, TYRE) + circle(206, 222, 5, METAL, None)
    b += circle(104, 168, 10, METAL_DARK, INK, 4)
    return b


def crutch(x):
    b = rect(x - 30, 20, 60, 22, 11, SKY_LIGHT)
    b += path(f"M{x - 22},40 L{x - 6},170 M{x + 22},40 L{x + 6},170", "none", INK, 14)
    b += path(f"M{x - 22},40 L{x - 6},170 M{x + 22},40 L{x + 6},170", "none", METAL, 6)
    b += rect(x - 26, 104, 52, 16, 8, SKY_DARK)
    b += rect(x - 9, 166, 18, 64, 8, METAL)
    b += rect(x - 13, 226, 26, 16, 7, TYRE)
    return b


def crutches():
    return group(crutch(0), "translate(86 0) rotate(-8 0 128)") + group(crutch(0), "translate(170 0) rotate(8 0 128)")


# --- helipad

def walkie_talkie():
    b = rect(150, 12, 18, 70, 9, TYRE)
    b += rect(64, 66, 128, 176, 26, GRASS_DARK)
    b += rect(84, 90, 88, 46, 10, "#d7f7c9", INK, 5)
    b += path("M94,114 H110 L116,102 L124,126 L130,114 H162", "none", GRASS_DARK, 4)
    for y in (160, 180, 200):
        b += rect(90, y, 76, 8, 4, INK, None)
    b += rect(50, 110, 16, 50, 6, YELLOW)
    b += circle(92, 226, 7, CORAL, INK, 3)
    b += shine("M78,90 V140")
    return b


def sunglasses():
    b = path("M20,100 L8,84 M236,100 L248,84", "none", INK, 10)
    b += path("M116,104 Q128,94 140,104", "none", INK, 10)
    b += path("M20,96 H116 Q118,150 94,166 Q62,180 36,160 Q18,140 20,96 Z", NAVY)
    b += path("M140,96 H236 Q238,140 220,160 Q194,180 162,166 Q138,150 140,96 Z", NAVY)
    b += path("M18,92 H238", "none", INK, 12) + path("M18,92 H238", "none", CORAL, 5)
    b += shine("M40,112 L62,140") + shine("M160,112 L182,140")
    return b


def headset():
    b = path("M48,150 Q40,30 128,28 Q216,30 208,150", "none", INK, 26)
    b += path("M48,150 Q40,30 128,28 Q216,30 208,150", "none", TYRE, 14)
    b += rect(100, 18, 56, 24, 12, YELLOW)
    b += path("M54,196 Q70,232 130,226", "none", INK, 12) + path("M54,196 Q70,232 130,226", "none", METAL, 5)
    b += ellipse(140, 226, 18, 14, TYRE)
    b += rect(22, 120, 56, 90, 24, CORAL) + rect(178, 120, 56, 90, 24, CORAL)
    b += rect(38, 136, 24, 58, 12, CORAL_DARK, INK, 4) + rect(194, 136, 24, 58, 12, CORAL_DARK, INK, 4)
    b += shine("M30,136 V166") + shine("M186,136 V166")
    return b


def binoculars():
    b = ""
    for x in (72, 184):
        b += rect(x - 40, 100, 80, 120, 28, TYRE)
        b += rect(x - 30, 54, 60, 60, 16, SKY_DARK)
        b += circle(x, 188, 28, GLASS, INK, 6)
        b += shine(f"M{x - 14},{178} Q{x - 8},{168} {x + 2},{166}", 5)
    b += rect(104, 104, 48, 34, 10, SKY_DARK)
    b += rect(118, 68, 20, 44, 8, METAL)
    return b


def windsock():
    b = path("M50,20 V244", "none", INK, 16) + path("M50,20 V244", "none", METAL, 8)
    b += ellipse(50, 244, 34, 8, METAL_DARK, INK, 5)
    d = "M58,44 L232,72 Q236,96 232,118 L58,148 Z"
    b += path(d, WHITE)
    b += path("M58,44 L102,51 V141 L58,148 Z", ORANGE, None)
    b += path("M146,58 L190,65 V125 L146,132 Z", ORANGE, None)
    b += path(d, "none")
    b += path("M102,51 V141 M146,58 V132 M190,65 V125", "none", INK, 4)
    b += ellipse(58, 96, 12, 52, ORANGE_DARK)
    return b


def fuel_can():
    b = path("M52,50 H170 L212,92 V222 Q212,236 198,236 H58 Q44,236 44,222 V58 Q44,50 52,50 Z", CORAL)
    b += path("M74,66 H150 L192,106 V212 H74 Z", CORAL_DARK, INK, 5)
    b += path("M86,80 L180,196 M180,80 L86,196", "none", CORAL, 10)
    b += rect(60, 22, 70, 34, 14, CORAL) + rect(80, 30, 30, 18, 9, WHITE, INK, 5)
    b += path("M170,50 L196,20 L222,34 L204,70", METAL) + rect(190, 12, 36, 18, 6, YELLOW, INK, 5)
    b += shine("M58,80 V150", 7)
    return b


# --- dock

def whistle():
    b = path("M60,142 Q80,234 150,200", "none", INK, 12) + path("M60,142 Q80,234 150,200", "none", CORAL, 5)
    b += circle(66, 126, 20, "none", INK, 12) + circle(66, 126, 20, "none", METAL, 5)
    b += path("M82,96 H222 Q234,96 234,108 V132 H150 Q160,150 160,170 A54,54 0 1 1 86,120 Z", YELLOW)
    b += circle(106, 170, 22, YELLOW_DARK, INK, 5)
    b += rect(186, 100, 24, 14, 5, INK, None)
    b += shine("M112,108 H200", 6)
    return b


def compass():
    b = circle(128, 40, 18, "none", INK, 14) + circle(128, 40, 18, "none", YELLOW, 6)
    b += circle(128, 138, 102, YELLOW_DARK)
    b += circle(128, 138, 82, CREAM, INK, 5)
    for k in range(8):
        a = k * math.pi / 4
        r1 = 64 if k % 2 else 58
        b += line(f"{128 + math.cos(a) * r1:.1f}", f"{138 + math.sin(a) * r1:.1f}",
                  f"{128 + math.cos(a) * 76:.1f}", f"{138 + math.sin(a) * 76:.1f}", INK, 4)
    b += path("M128,74 L146,138 L128,138 Z", CORAL, INK, 4) + path("M128,74 L110,138 L128,138 Z", CORAL_DARK, INK, 4)
    b += path("M128,202 L146,138 L128,138 Z", WHITE, INK, 4) + path("M128,202 L110,138 L128,138 Z", METAL, INK, 4)
    b += circle(128, 138, 9, YELLOW, INK, 4)
    b += shine("M70,96 Q82,78 102,70", 7)
    return b


def rope():
    b = ""
    col, dark = "#f0c57a", "#c8923f"
    for r in (96, 72, 48, 24):
        b += ellipse(128, 138, r, r * 0.82, "none", INK, 18)
        b += ellipse(128, 138, r, r * 0.82, "none", col, 10)
        b += ellipse(128, 138, r, r * 0.82, "none", dark, 3, extra=' stroke-dasharray="8 10"')
    b += path("M214,160 Q236,210 200,236", "none", INK, 18) + path("M214,160 Q236,210 200,236", "none", col, 10)
    b += circle(198, 238, 11, dark, INK, 4)
    return b


def life_jacket():
    b = path("M70,30 Q92,26 100,40 L112,110 L100,232 Q70,236 44,226 Q34,170 40,110 Q44,60 70,30 Z", ORANGE)
    b += path("M186,30 Q164,26 156,40 L144,110 L156,232 Q186,236 212,226 Q222,170 216,110 Q212,60 186,30 Z", ORANGE)
    b += path("M100,40 Q128,70 156,40", "none")
    b += rect(40, 140, 176, 22, 6, YELLOW, INK, 5) + rect(40, 184, 176, 22, 6, YELLOW, INK, 5)
    b += rect(112, 136, 32, 30, 6, METAL_DARK, INK, 4) + rect(112, 180, 32, 30, 6, METAL_DARK, INK, 4)
    b += path("M56,64 L70,50", "none", WHITE, 6)
    b += rect(58, 90, 28, 10, 4, WHITE, None) + rect(170, 90, 28, 10, 4, WHITE, None)
    return b


def life_ring():
    b = circle(128, 128, 82, "none", INK, 60)
    b += circle(128, 128, 82, "none", WHITE, 46)
    for k in range(4):
        a0 = k * math.pi / 2 + math.pi / 4 - 0.35
        a1 = a0 + 0.7
        x0, y0 = 128 + math.cos(a0) * 82, 128 + math.sin(a0) * 82
        x1, y1 = 128 + math.cos(a1) * 82, 128 + math.sin(a1) * 82
        b += path(f"M{x0:.1f},{y0:.1f} A82,82 0 0 1 {x1:.1f},{y1:.1f}", "none", CORAL, 46)
    b += path("M128,24 Q210,30 232,112 M232,144 Q210,226 128,232 M128,232 Q46,226 24,144 M24,112 Q46,30 128,24",
              "none", YELLOW_DARK, 5)
    b += shine("M76,70 Q90,58 108,54", 7)
    return b


def paddle():
    b = rect(-8, -118, 16, 160, 8, WOOD)
    b += rect(-30, -126, 60, 20, 10, WOOD_DARK)
    b += path("M-8,28 C-36,40 -38,118 -30,130 Q0,142 30,130 C38,118 36,40 8,28 Z", CORAL)
    b += path("M0,44 V118", "none", CORAL_DARK, 5)
    b += shine("M-18,60 Q-20,48 -12,42", 5)
    return group(b, "translate(128 124) rotate(35)")


def spoon():
    b = rect(-12, -10, 24, 130, 12, METAL)
    b += ellipse(0, -60, 40, 56, METAL)
    b += ellipse(0, -56, 26, 38, WHITE, None)
    b += shine("M-14,-80 Q-10,-96 2,-100", 5)
    return group(b, "translate(128 128) rotate(-35)")


def apple():
    b = path("M128,78 Q130,48 144,26", "none", WOOD_DARK, 10)
    b += path("M138,52 Q170,20 200,36 Q178,70 138,52 Z", GRASS)
    b += path("M128,80 Q92,56 62,72 Q22,98 34,160 Q48,218 92,232 Q112,238 128,226 Q144,238 164,232 "
              "Q208,218 222,160 Q234,98 194,72 Q164,56 128,80 Z", CORAL)
    b += shine("M62,112 Q66,92 86,84", 9)
    b += circle(168, 104, 6, CORAL_LIGHT, None)
    return b


def teapot():
    b = path("M196,118 Q240,100 238,70 Q252,74 246,96 Q236,140 196,160", SKY)
    b += path("M60,120 Q20,118 22,160 Q26,196 66,190", "none", INK, 22) + path("M60,120 Q20,118 22,160 Q26,196 66,190", "none", SKY, 10)
    b += path("M46,150 Q46,96 128,94 Q210,96 210,150 Q210,222 128,224 Q46,222 46,150 Z", SKY)
    b += path("M72,100 Q128,64 184,100 Z", SKY_DARK)
    b += circle(128, 68, 14, YELLOW, INK, 5)
    b += path("M56,162 Q128,180 200,162", "none", WHITE, 8)
    b += flower(128, 138, 9, WHITE, YELLOW_DARK, 3)
    b += shine("M68,134 Q72,116 88,110", 7)
    return b


def soup_ladle():
    handle = "M128,146 Q122,76 150,30 Q162,12 182,20"
    b = path(handle, "none", INK, 24) + path(handle, "none", METAL, 12)
    b += circle(186, 22, 10, METAL, INK, 5)
    b += path("M44,140 H212 Q212,236 128,236 Q44,236 44,140 Z", METAL)
    b += path("M54,152 H202 Q194,222 128,226 Q62,222 54,152 Z", ORANGE, None)
    b += ellipse(128, 140, 84, 14, ORANGE)
    b += circle(100, 140, 6, GRASS, None) + circle(148, 142, 6, CORAL, None) + circle(124, 138, 5, YELLOW, None)
    b += shine("M62,170 Q70,200 92,214", 7)
    return b


def cooking_pot():
    b = path("M196,100 H236 M20,100 H60", "none", INK, 18) + path("M196,100 H234 M22,100 H60", "none", TYRE, 8)
    b += path("M46,98 H210 V196 Q210,230 176,230 H80 Q46,230 46,196 Z", CORAL)
    b += rect(36, 84, 184, 24, 12, CORAL_DARK)
    b += path("M72,80 Q128,40 184,80", CORAL, INK, SW)
    b += rect(112, 40, 32, 20, 10, TYRE)
    b += shine("M64,130 V190", 8)
    b += path("M100,32 Q92,18 104,6 M156,32 Q148,18 160,6", "none", METAL_DARK, 5)
    return b


def frying_pan():
    b = rect(150, 116, 104, 24, 12, TYRE, extra=' transform="rotate(-20 150 128)"')
    b += circle(100, 140, 92, TYRE)
    b += circle(100, 140, 74, "#6f6a85", None)
    b += path("M56,140 Q50,100 86,96 Q110,84 130,104 Q156,110 146,146 Q150,180 116,178 Q90,192 72,170 Q48,164 56,140 Z", WHITE, INK, 5)
    b += circle(102, 138, 22, YELLOW, INK, 5) + circle(96, 132, 6, WHITE, None)
    return b


# --- dentist

def dental_mirror():
    b = rect(-10, -40, 20, 160, 10, SKY)
    for y in (-10, 10, 30, 50, 70, 90):
        b += line(-10, y, 10, y, SKY_DARK, 4)
    b += path("M0,-40 L0,-72", "none", INK, 12) + path("M0,-40 L0,-72", "none", METAL, 5)
    b += circle(0, -94, 30, METAL)
    b += circle(0, -94, 20, GLASS, INK, 4)
    b += shine("M-10,-102 Q-6,-110 2,-110", 4)
    return group(b, "translate(128 138) rotate(30)")


def tooth():
    b = path("M128,54 Q96,26 70,40 Q38,58 46,110 Q54,150 70,172 Q82,230 98,226 Q112,222 116,186 Q120,168 128,168 "
             "Q136,168 140,186 Q144,222 158,226 Q174,230 186,172 Q202,150 210,110 Q218,58 186,40 Q160,26 128,54 Z", WHITE)
    b += face(128, 112, 1.2)
    b += circle(84, 124, 9, PINK_LIGHT, None) + circle(172, 124, 9, PINK_LIGHT, None)
    b += shine("M70,70 Q76,56 92,54", 7)
    b += path("M206,42 L214,28 L222,42 L214,56 Z", YELLOW, INK, 3)
    return b


def toothbrush():
    b = rect(-16, -40, 32, 160, 16, MINT)
    b += rect(-9, -70, 18, 40, 8, MINT)
    b += rect(-12, 40, 24, 60, 12, WHITE, None)
    b += rect(-16, -40, 32, 160, 16, "none")
    b += rect(-16, -124, 32, 56, 10, WHITE)
    for x in (-24, -12, 0, 12):
        b += rect(x - 8, -120, 10, 48, 4, SKY, INK, 3)
    b += rect(-28, -126, 16, 52, 4, SKY_LIGHT, INK, 3)
    return group(b, "translate(140 138) rotate(35)")


def toothpaste():
    b = path("M-40,-60 H40 L30,80 H-30 Z", WHITE)
    b += path("M-38,-34 H38 L36,-8 H-36 Z", SKY, None)
    b += path("M-34,20 H34 L32,44 H-32 Z", CORAL, None)
    b += path("M-40,-60 H40 L30,80 H-30 Z", "none")
    b += rect(-44, 74, 88, 20, 6, WHITE)
    b += rect(-18, -90, 36, 32, 8, SKY_DARK)
    b += path("M-6,-92 Q-10,-116 12,-118 Q36,-118 30,-136 Q54,-122 30,-104 Q8,-100 -6,-92 Z", WHITE, INK, 5)
    b += path("M4,-106 Q18,-110 28,-120", "none", SKY, 5)
    return group(b, "translate(128 146) rotate(-20)")


def tooth_model():
    b = path("M28,112 Q28,40 128,36 Q228,40 228,112 Q200,132 128,132 Q56,132 28,112 Z", PINK)
    b += path("M28,150 Q56,134 128,134 Q200,134 228,150 Q228,224 128,226 Q28,224 28,150 Z", PINK)
    for i in range(6):
        x = 52 + i * 26
        b += rect(x, 92, 24, 36, 9, WHITE, INK, 4)
        b += rect(x, 138, 24, 34, 9, WHITE, INK, 4)
    b += shine("M50,62 Q80,46 112,46", 7)
    return b


def hand_mirror():
    b = rect(-14, 40, 28, 110, 14, PINK)
    b += circle(0, 150, 18, PINK)
    b += ellipse(0, -40, 74, 90, PINK)
    b += ellipse(0, -40, 58, 74, GLASS, INK, 5)
    b += shine("M-30,-70 Q-24,-96 0,-104", 8) + shine("M-36,-40 V-30", 8)
    b += circle(0, 40, 10, YELLOW, INK, 4)
    return group(b, "translate(132 116) rotate(-25) scale(0.8)")


# --- pharmacy

def plaster():
    b = rect(-110, -34, 220, 68, 34, BEIGE)
    b += rect(-40, -30, 80, 60, 10, "#fbe6c9", INK, 5)
    for x in (-80, -62, 62, 80):
        for y in (-12, 12):
            b += circle(x, y, 4, "#d9a873", None)
    for x in (-24, 0, 24):
        for y in (-12, 12):
            b += circle(x, y, 3, "#e7c397", None)
    return group(b, "translate(128 128) rotate(-30)")


def pill_bottle():
    b = path("M52,228 Q40,228 40,216 Q40,200 54,198 Q70,200 70,214 Z", "none", None)
    b += rect(60, 70, 136, 162, 20, ORANGE)
    b += rect(76, 110, 104, 84, 10, WHITE, INK, 5)
    b += circle(128, 152, 26, GRASS_DARK, INK, 4) + cross(128, 152, 34, WHITE, INK, 3)
    b += rect(50, 28, 156, 50, 14, WHITE)
    for x in (76, 102, 128, 154, 180):
        b += line(x, 36, x, 70, METAL_DARK, 4)
    b += shine("M74,96 V200", 7)
    b += group(rect(-22, -11, 44, 22, 11, CORAL) + path("M0,-11 V11", "none", INK, 4), "translate(222 222) rotate(-30)")
    b += circle(30, 222, 14, YELLOW, INK, 5)
    return b


def cough_syrup():
    b = rect(92, 20, 72, 38, 10, WHITE)
    b += path("M100,56 H156 V76 Q200,90 200,128 V214 Q200,236 178,236 H78 Q56,236 56,214 V128 Q56,90 100,76 Z", "#c0622e")
    b += rect(72, 126, 112, 78, 12, CREAM, INK, 5)
    b += heart(128, 160, 0.42, CORAL, INK, 4)
    b += shine("M72,110 Q76,96 90,90", 7)
    b += path("M100,30 H156 M100,42 H156", "none", METAL_DARK, 4)
    return b


def ointment_tube():
    b = path("M-54,-50 H54 L44,90 H-44 Z", MINT)
    b += rect(-58, 84, 116, 22, 6, MINT_DARK)
    b += rect(-36, -20, 72, 70, 10, WHITE, INK, 5)
    b += circle(0, 15, 24, GRASS_DARK, INK, 4) + cross(0, 15, 32, WHITE, INK, 3)
    b += rect(-16, -78, 32, 30, 6, WHITE)
    b += rect(-8, -96, 16, 20, 4, METAL)
    b += path("M-54,-50 H54", "none")
    return group(b, "translate(128 128) rotate(28)")


def weighing_scale():
    b = rect(24, 50, 208, 178, 40, SKY)
    b += rect(40, 118, 176, 96, 30, SKY_LIGHT, INK, 5)
    b += path("M70,108 A58,58 0 0 1 186,108 Z", WHITE, INK, 5)
    for k in range(7):
        a = math.pi + k * math.pi / 6
        b += line(f"{128 + math.cos(a) * 40:.1f}", f"{108 + math.sin(a) * 40:.1f}",
                  f"{128 + math.cos(a) * 52:.1f}", f"{108 + math.sin(a) * 52:.1f}", INK, 3)
    b += path("M128,108 L150,70", "none", CORAL, 6) + circle(128, 108, 7, CORAL, INK, 3)
    b += ellipse(88, 168, 22, 32, WHITE, INK, 4) + ellipse(168, 168, 22, 32, WHITE, INK, 4)
    b += shine("M40,84 Q44,66 60,62", 7)
    return b


def hot_water_bottle():
    b = rect(104, 16, 48, 40, 10, WOOD)
    b += rect(96, 46, 64, 24, 8, CORAL_DARK)
    b += path("M100,66 H156 Q220,70 220,136 V196 Q220,236 180,236 H76 Q36,236 36,196 V136 Q36,70 100,66 Z", CORAL)
    for y in (110, 134, 158, 182, 206):
        b += path(f"M60,{y} Q128,{y + 10} 196,{y}", "none", CORAL_DARK, 5)
    b += heart(128, 150, 0.5, PINK_LIGHT, INK, 5)
    b += shine("M54,120 Q58,96 78,86", 8)
    return b


PICTURES = {
    "wrench": wrench, "car_key": car_key, "first_aid_kit": first_aid_kit, "traffic_cone": traffic_cone,
    "stretcher": stretcher, "spare_tire": spare_tire,
    "bone": bone, "torch": torch, "magnifier": magnifier, "xray_picture": xray_picture,
    "lead_apron": lead_apron, "skeleton_toy": skeleton_toy,
    "test_tube": test_tube, "petri_dish": petri_dish, "flask": flask, "goggles": goggles,
    "microscope": microscope, "lab_coat": lab_coat,
    "pacifier": pacifier, "rattle": rattle, "baby_bottle": baby_bottle, "teddy_bear": teddy_bear,
    "stroller": stroller, "rocking_horse": rocking_horse,
    "pen": pen, "name_badge": name_badge, "bell": bell, "clipboard": clipboard,
    "telephone": telephone, "plant": plant,
    "scissors": scissors, "mask": mask, "gloves": gloves, "stethoscope": stethoscope,
    "lamp": lamp, "heart_monitor": heart_monitor,
    "thermometer": thermometer, "get_well_card": get_well_card, "pillow": pillow,
    "flower_vase": flower_vase, "wheelchair": wheelchair, "crutches": crutches,
    "walkie_talkie": walkie_talkie, "sunglasses": sunglasses, "headset": headset,
    "binoculars": binoculars, "windsock": windsock, "fuel_can": fuel_can,
    "whistle": whistle, "compass": compass, "rope": rope, "life_jacket": life_jacket,
    "life_ring": life_ring, "paddle": paddle,
    "spoon": spoon, "apple": apple, "teapot": teapot, "soup_ladle": soup_ladle,
    "cooking_pot": cooking_pot, "frying_pan": frying_pan,
    "dental_mirror": dental_mirror, "tooth": tooth, "toothbrush": toothbrush,
    "toothpaste": toothpaste, "tooth_model": tooth_model, "hand_mirror": hand_mirror,
    "plaster": plaster, "pill_bottle": pill_bottle, "cough_syrup": cough_syrup,
    "ointment_tube": ointment_tube, "weighing_scale": weighing_scale, "hot_water_bottle": hot_water_bottle,
}


def main():
    with open(os.path.join(ROOT, "data", "config", "items.json")) as f:
        ids = [entry["id"] for entry in json.load(f)]
    missing = [i for i in ids if i not in PICTURES]
    extra = [i for i in PICTURES if i not in ids]
    if missing or extra:
        sys.exit(f"items.json and the pictures differ: missing {missing}, not configured {extra}")
    folder = os.path.join(ROOT, "data", "art", "items")
    os.makedirs(folder, exist_ok=True)
    for name in os.listdir(folder):  # only the configured items' pictures stay
        if name.endswith(".svg") and name[:-4] not in PICTURES:
            os.remove(os.path.join(folder, name))
    for item_id in ids:
        body = PICTURES[item_id]()
        text = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" '
                f'viewBox="0 0 {SIZE} {SIZE}">{body}</svg>\n')
        if len(text) > 8192:
            sys.exit(f"{item_id}.svg is {len(text)} bytes, more than 8 KB")
        with open(os.path.join(folder, f"{item_id}.svg"), "w") as f:
            f.write(text)
    print(f"wrote {len(ids)} pictures to data/art/items")
    if len(sys.argv) == 3 and sys.argv[1] == "--sheet":
        files = [os.path.join(folder, f"{item_id}.svg") for item_id in ids]
        subprocess.run([sys.argv[2], "--sheet", os.path.join(ROOT, "docs", "items.png"), "6", "160"] + files, check=True)
        print("drew docs/items.png")


if __name__ == "__main__":
    main()
