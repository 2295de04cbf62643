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

def main():
    write("missions/effects/flame_outer.svg", flame_layer("outer"))
    write("missions/effects/flame_middle.svg", flame_layer("middle"))
    write("missions/effects/flame_core.svg", flame_layer("core"))
    write("missions/effects/fire_glow.svg", fire_glow())
    write("missions/effects/smoke_puff.svg", smoke_puff())
    write("missions/effects/ember.svg", ember())
    write("missions/effects/water_drop.svg", water_drop())
    write("missions/effects/splash_drop.svg", splash_drop())


if __name__ == "__main__":
    main()
