#!/usr/bin/env python3
"""Writes the pictures of two mini-games as SVG: the pharmacy's sorting game
(data/art/minigames/sorting/) and the lab's match-three (data/art/minigames/match3/), with their
entrances in the house (data/art/minigames/entrances/pill_tray, petri_dish). The house's
flat shapes, thick soft outlines and palette (taken from make_front_art.py); every thing to sort
also gets a grey copy for when it has been sorted.

Usage: tools/art/make_pharmacy_lab_art.py"""

import math
import os
import re
import sys

sys.path.insert(0, os.path.dirname(__file__))
from make_front_art import (CORAL, CORAL_DARK, CREAM, INK, MINT, MINT_DARK, SKY, SKY_LIGHT, WHITE,  # noqa: E402
                            YELLOW, YELLOW_DARK, circle, cross, path, rrect, svg, write)

WOOD = "#e8b98a"
WOOD_DARK = "#c98f5e"
WOOD_LIGHT = "#f6deb0"
SKY_DARK = "#4f9fd6"
GREEN = "#7fd47a"
GREEN_DARK = "#4fae56"
LAVENDER = "#c9b8f0"


def ellipse(cx, cy, rx, ry, fill, stroke=INK, sw=8, extra=""):
    s = f'stroke="{stroke}" stroke-width="{sw}"' if stroke else ""
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{fill}" {s} {extra}/>'


def grey(text):
    """The same picture in greys of the same lightness (the look of a sorted thing)."""
    def to_grey(m):
        h = m.group(1)
        r, g, b = int(h[0:2], 16), int(h[2:4], 16), int(h[4:6], 16)
        y = round(0.299 * r + 0.587 * g + 0.114 * b)
        y = min(235, round(y * 0.85 + 30))
        return "#%02x%02x%02x" % (y, y, y)
    return re.sub(r"#([0-9a-fA-F]{6})\b", to_grey, text)


# --- sorting: the things (120 x 120, drawn 1.2 units wide)

def shine(cx, cy, rx, ry, angle=-30):
    return ellipse(cx, cy, rx, ry, "#ffffff", "none", 0, f'opacity="0.7" transform="rotate({angle} {cx} {cy})"')


def pill_red():
    b = circle(60, 64, 46, "#c94a3f", "none", 0)
    b += circle(60, 58, 46, CORAL, INK, 7)
    b += path("M28,58 H92", "none", CORAL_DARK, 6)
    b += shine(44, 40, 12, 6)
    return svg(120, 120, b)


def capsule_yellow():
    b = rrect(14, 38, 92, 50, 25, "#d9a23a", "none", 0)
    b += path("M60,32 H39 A25,25 0 0 0 39,82 H60 Z", YELLOW, INK, 7)
    b += path("M60,32 H81 A25,25 0 0 1 81,82 H60 Z", WHITE, INK, 7)
    b += shine(38, 45, 12, 5, 0) + shine(80, 45, 10, 4, 0)
    return svg(120, 120, b)


def tablet_blue():
    b = ellipse(60, 64, 48, 34, SKY_DARK, "none", 0)
    b += ellipse(60, 58, 48, 34, SKY, INK, 7)
    b += ellipse(60, 58, 32, 20, "none", "#5aaee0", 5)
    b += path("M60,40 V76", "none", "#5aaee0", 5)
    b += shine(42, 44, 10, 5)
    return svg(120, 120, b)


def softgel_green():
    b = ellipse(60, 64, 30, 46, GREEN_DARK, "none", 0, 'transform="rotate(35 60 64)"')
    b += ellipse(60, 58, 30, 46, GREEN, INK, 7, 'transform="rotate(35 60 58)"')
    b += ellipse(60, 58, 16, 30, "#b5ecb0", "none", 0, 'opacity="0.6" transform="rotate(35 60 58)"')
    b += shine(46, 42, 9, 5, 35)
    return svg(120, 120, b)


THINGS = [("pill_red", pill_red, CORAL), ("capsule_yellow", capsule_yellow, YELLOW),
          ("tablet_blue", tablet_blue, SKY), ("softgel_green", softgel_green, GREEN)]


def inner(text):
    """The shapes of a picture without its svg wrapper, to draw it inside another."""
    return re.sub(r"^<svg[^>]*>|</svg>\s*$", "", text)


def thing_inner(name):
    """A thing's picture for the jar labels."""
    return inner(dict((n, f) for n, f, _ in THINGS)[name]())


# --- sorting: the jars and boxes (300 x 300, drawn 3 units wide)

def jar(name, colour, dark, thing):
    b = ellipse(150, 282, 118, 14, "#000000", "none", 0, 'opacity="0.12"')
    # the glass body with a label
    b += rrect(42, 92, 216, 190, 44, "#e9f7ff", INK, 9)
    b += rrect(60, 110, 34, 140, 17, "#ffffff", "none", 0, 'opacity="0.8"')
    b += rrect(72, 150, 156, 112, 24, WHITE, INK, 7)
    b += rrect(72, 150, 156, 30, 14, colour, INK, 7)
    b += f'<g transform="translate(110 178) scale(0.68)">{thing_inner(thing)}</g>'
    # the open lid leaning on the rim
    b += rrect(34, 62, 232, 42, 18, colour, INK, 9)
    b += rrect(50, 70, 200, 10, 5, "#ffffff", "none", 0, 'opacity="0.5"')
    b += path("M34,104 H266", "none", dark, 6)
    return svg(300, 300, b)


def box(name, colour, dark, thing):
    b = ellipse(150, 282, 124, 14, "#000000", "none", 0, 'opacity="0.12"')
    # open flaps behind, the box in front
    b += path("M40,110 L14,60 L120,74 L150,110 Z", colour, INK, 8)
    b += path("M260,110 L286,60 L180,74 L150,110 Z", colour, INK, 8)
    b += rrect(36, 104, 228, 176, 18, WOOD_LIGHT, INK, 9)
    b += rrect(36, 104, 228, 40, 14, colour, INK, 9)
    b += rrect(82, 162, 136, 100, 22, WHITE, INK, 7)
    b += f'<g transform="translate(108 170) scale(0.7)">{thing_inner(thing)}</g>'
    b += path("M52,124 H248", "none", dark, 5)
    return svg(300, 300, b)


CONTAINERS = [("jar_red", jar, CORAL, CORAL_DARK, "pill_red"), ("box_yellow", box, YELLOW, YELLOW_DARK, "capsule_yellow"),
              ("jar_blue", jar, SKY, "#5aaee0", "tablet_blue"), ("box_green", box, GREEN, GREEN_DARK, "softgel_green")]


def sorting_background():
    # the pharmacy's counter seen from above: wood planks, a mint mat for the heap, a row of
    # shelves' edges at the top (the score and the clock lie on a clipboard of the interface)
    b = rrect(0, 0, 1920, 1080, 0, WOOD, "none", 0)
    for k in range(9):
        y = k * 124
        b += rrect(-20, y, 1960, 124, 0, WOOD if k % 2 else "#edc398", "none", 0)
        b += path(f"M0,{y} H1920", "none", WOOD_DARK, 4)
        for j in range(4):
            x = (j * 530 + k * 211) % 1920
            b += path(f"M{x},{y + 4} V{y + 120}", "none", WOOD_DARK, 3)
    # the back of the counter: a lavender wall strip with little jars on a shelf
    b += rrect(0, 0, 1920, 70, 0, "#e6dcf7", "none", 0) + path("M0,70 H1920", "none", INK, 8)
    for k in range(16):
        x = 40 + k * 120
        c = [CORAL, YELLOW, SKY, MINT_DARK, LAVENDER][k % 5]
        b += rrect(x, 10, 54, 56, 12, "#f5fbff", INK, 5) + rrect(x - 4, 4, 62, 16, 8, c, INK, 5)
    # the mat where the heap lies (x -5.4 .. 9 units, y -2.7 .. 4.2)
    b += rrect(412, 92, 1488, 730, 70, "#bfe9da", "none", 0)
    b += rrect(404, 84, 1488, 730, 70, "#d6f3e9", INK, 9)
    b += rrect(432, 112, 1432, 674, 52, "none", "#8fe0c4", 6, 'stroke-dasharray="26 20"')
    for x, y in ((560, 200), (1780, 240), (600, 700), (1760, 720), (1160, 150)):
        b += cross(x, y, 40, "#bfe9da", "none", 0)
    # the shelf board under the jars
    b += rrect(0, 880, 1920, 200, 0, "#c98f5e", "none", 0) + path("M0,880 H1920", "none", INK, 8)
    b += rrect(0, 892, 1920, 18, 0, "#b47c4f", "none", 0)
    return svg(1920, 1080, b)


def clipboard():
    # the board of the score and the clock, top left on the counter
    b = rrect(18, 40, 300, 512, 34, "#b98057", "none", 0)
    b += rrect(10, 28, 300, 512, 34, "#d49a6a", INK, 9)
    b += rrect(38, 78, 244, 440, 18, WHITE, INK, 6)
    b += rrect(100, 8, 120, 48, 16, "#a0a7b8", INK, 7)
    for k in range(3):
        b += path(f"M64,{196 + k * 40} H256", "none", "#cfe3f0", 4)
    return svg(320, 560, b)


def timer_frame():
    # a medicine bottle: the clock fills it from the bottom as the time runs
    b = rrect(70, 6, 60, 40, 12, "#a0a7b8", INK, 7)
    b += rrect(20, 40, 160, 420, 40, "#f5fbff", INK, 9)
    b += rrect(36, 60, 20, 380, 10, "#ffffff", "none", 0, 'opacity="0.9"')
    return svg(200, 470, b)


def timer_fill():
    b = rrect(30, 50, 140, 400, 32, CORAL, "none", 0)
    b += rrect(30, 50, 36, 400, 18, "#ff9b8f", "none", 0)
    return svg(200, 470, b)


def score_star():
    b = path(star_path(80, 84, 64, 30), YELLOW, INK, 8) + path(star_path(74, 74, 22, 10), "#fff1c2", "none", 0)
    return svg(160, 160, b)


def star_path(cx, cy, r_out, r_in, points=5):
    pts = []
    for k in range(points * 2):
        r = r_out if k % 2 == 0 else r_in
        a = -math.pi / 2 + k * math.pi / points
        pts.append(f"{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}")
    return "M" + " L".join(pts) + " Z"


def end_panel():
    b = rrect(24, 40, 1000, 700, 70, "#d9cdb8", "none", 0)
    b += rrect(16, 24, 1000, 700, 70, CREAM, INK, 12)
    b += rrect(16, 24, 1000, 150, 70, MINT, INK, 12) + rrect(22, 120, 988, 52, 0, MINT, "none", 0)
    b += path("M16,172 H1016", "none", INK, 10)
    for x, s in ((330, 0.75), (516, 1.0), (702, 0.75)):
        b += path(star_path(x, 100, 80 * s, 36 * s), YELLOW, INK, 9)
    # the score sits in a white pill between two jars
    b += rrect(286, 300, 460, 200, 100, WHITE, INK, 9)
    b += f'<g transform="translate(96 330) scale(0.55)">{inner(jar("", CORAL, CORAL_DARK, "pill_red"))}</g>'
    b += f'<g transform="translate(770 330) scale(0.55)">{inner(box("", GREEN, GREEN_DARK, "softgel_green"))}</g>'
    return svg(1040, 760, b)


def button_replay():
    # a round mint button with a white arrow going round once: play again
    cx, cy, r = 130, 128, 56
    def at(deg):
        a = math.radians(deg)
        return cx + r * math.cos(a), cy - r * math.sin(a)
    (x0, y0), (x1, y1) = at(60), at(-10)
    arc = f"M{x0:.1f},{y0:.1f} A{r},{r} 0 1 0 {x1:.1f},{y1:.1f}"
    b = circle(130, 138, 116, MINT_DARK, "none", 0) + circle(130, 126, 116, MINT, INK, 10)
    b += path(arc, "none", INK, 34) + path(arc, "none", WHITE, 20)
    # the arrow head at the end of the arc, pointing on round the circle (counter-clockwise)
    t = math.radians(-10)
    ex, ey = at(-10)
    tangent = (-math.sin(t), -math.cos(t))  # screen space, y down
    radial = (math.cos(t), -math.sin(t))
    tip = (ex + 34 * tangent[0], ey + 34 * tangent[1])
    left = (ex + 28 * radial[0], ey + 28 * radial[1])
    right = (ex - 28 * radial[0], ey - 28 * radial[1])
    b += path(f"M{left[0]:.1f},{left[1]:.1f} L{tip[0]:.1f},{tip[1]:.1f} L{right[0]:.1f},{right[1]:.1f} Z", WHITE, INK, 7)
    return svg(260, 260, b)


# --- match-three: the lab with a petri dish, and its cells and drops (120 x 120)

def match3_background():
    b = rrect(0, 0, 1920, 1080, 0, "#e6f6f1", "none", 0)
    for x in range(0, 1921, 96):
        b += path(f"M{x},0 V820", "none", "#cfece3", 4)
    for y in range(0, 821, 96):
        b += path(f"M0,{y} H1920", "none", "#cfece3", 4)
    # the lab bench
    b += rrect(0, 820, 1920, 260, 0, MINT, "none", 0) + rrect(0, 800, 1920, 40, 0, WHITE, "none", 0)
    b += path("M0,800 H1920", "none", INK, 8) + path("M0,840 H1920", "none", INK, 6)
    for x in (120, 520, 1400, 1800):
        b += rrect(x - 100, 880, 200, 170, 16, "#a9ead5", INK, 6) + circle(x, 965, 10, YELLOW, INK, 5)
    # glassware on the bench: a round flask, a conical flask and a rack of tubes
    b += path("M170,560 V640 A90,90 0 1 0 250,640 V560 Z", "#fbe3ef", INK, 8)
    b += path("M150,720 A72,60 0 0 0 270,720 Z", "#ff8fb7", "none", 0)
    b += rrect(160, 540, 100, 28, 10, WHITE, INK, 7)
    b += path("M1720,520 V620 L1630,790 H1890 L1800,620 V520 Z", "#eafbf5", INK, 8)
    b += path("M1662,730 L1646,790 H1874 L1858,730 Z", "#8fe0c4", "none", 0)
    b += rrect(1706, 500, 108, 28, 10, WHITE, INK, 7)
    b += rrect(60, 330, 320, 24, 10, WOOD, INK, 6)
    for k, c in enumerate((CORAL, YELLOW, SKY, LAVENDER)):
        x = 96 + k * 74
        b += rrect(x, 220, 40, 118, 20, "#f5fbff", INK, 6) + rrect(x + 6, 280, 28, 50, 14, c, "none", 0)
    # a microscope on the right
    b += rrect(1560, 760, 220, 44, 18, "#8d96ad", INK, 7)
    b += path("M1730,760 V520 Q1730,470 1680,470 H1640", "none", INK, 30) + path("M1730,760 V520 Q1730,470 1680,470 H1640", "none", "#b7bfd2", 18)
    b += rrect(1600, 420, 56, 150, 20, WHITE, INK, 7, 'transform="rotate(-20 1628 495)"')
    b += rrect(1600, 640, 130, 22, 8, "#b7bfd2", INK, 6)
    # the petri dish in the middle, where the board lies: a glass rim, the agar, a soft ring
    b += circle(960, 556, 500, "#bfe9da", "none", 0)
    b += circle(960, 540, 500, "#dff4ff", INK, 12)
    b += circle(960, 540, 468, "#fff5d6", "#b9e3ff", 10)
    b += circle(960, 540, 434, "none", "#ffe9b0", 6)
    b += path("M640,250 A430,430 0 0 1 900,118", "none", "#ffffff", 20, 'opacity="0.8"')
    return svg(1920, 1080, b)


def cell_red():
    # a red blood cell: a disc with a soft dimple
    b = circle(60, 64, 46, "#c94a3f", "none", 0) + circle(60, 58, 46, CORAL, INK, 7)
    b += ellipse(60, 62, 26, 21, "#e0483d", "none", 0) + ellipse(60, 58, 20, 15, "#ff8a7e", "none", 0)
    b += shine(40, 38, 11, 6) + face(60, 60)
    return svg(120, 120, b)


def face(cx, cy, s=1.0):
    """Two dots and a small smile, as on the drops."""
    return (circle(cx - 8 * s, cy - 2 * s, 5 * s, INK, "none", 0) + circle(cx + 8 * s, cy - 2 * s, 5 * s, INK, "none", 0)
            + path(f"M{cx - 6 * s},{cy + 8 * s} Q{cx},{cy + 13 * s} {cx + 6 * s},{cy + 8 * s}", "none", INK, 4))


def drop_yellow():
    d = "M60,8 C72,32 100,52 100,76 A40,40 0 0 1 20,76 C20,52 48,32 60,8 Z"
    b = path(d, YELLOW_DARK, "none", 0, 'transform="translate(0 6)"') + path(d, YELLOW, INK, 7)
    b += ellipse(44, 76, 8, 14, "#fff1c2", "none", 0, 'transform="rotate(20 44 76)"')
    b += circle(66, 80, 5, INK, "none", 0) + circle(82, 80, 5, INK, "none", 0)
    b += path("M68,92 Q74,97 80,92", "none", INK, 4)
    return svg(120, 120, b)


def cell_white():
    # a white cell: a soft wobbly blob with a lavender nucleus
    pts = []
    for k in range(12):
        a = k * math.pi / 6
        r = 46 if k % 2 == 0 else 40
        pts.append((60 + r * math.cos(a), 58 + r * math.sin(a)))
    d = f"M{pts[0][0]:.1f},{pts[0][1]:.1f} " + " ".join(
        f"Q{60 + 52 * math.cos((k + 0.5) * math.pi / 6):.1f},{58 + 52 * math.sin((k + 0.5) * math.pi / 6):.1f} "
        f"{pts[(k + 1) % 12][0]:.1f},{pts[(k + 1) % 12][1]:.1f}" for k in range(12)) + " Z"
    b = path(d, "#d9d4e6", "none", 0, 'transform="translate(0 6)"') + path(d, WHITE, INK, 7)
    b += ellipse(72, 42, 14, 11, LAVENDER, INK, 5) + circle(68, 40, 4, "#e9e0ff", "none", 0) + face(54, 66)
    return svg(120, 120, b)


def drop_blue():
    # a blue germ: a round body with little bumps
    b = ""
    for k in range(8):
        a = k * math.pi / 4 + math.pi / 8
        x, y = 60 + 46 * math.cos(a), 58 + 46 * math.sin(a)
        b += circle(round(x, 1), round(y, 1), 9, SKY, INK, 5)
    b += circle(60, 64, 40, SKY_DARK, "none", 0) + circle(60, 58, 40, SKY, INK, 7)
    b += circle(48, 54, 6, INK, "none", 0) + circle(72, 54, 6, INK, "none", 0)
    b += path("M50,72 Q60,80 70,72", "none", INK, 4) + shine(42, 38, 9, 5)
    return svg(120, 120, b)


# --- the entrances in the house: a tray of pills on the pharmacy's counter, a petri dish on the
# lab's bench (240 x 120 and 200 x 110, drawn at 100 pixels a unit, standing on their bottom middle)

def pill_tray():
    b = ellipse(120, 112, 112, 8, "#000000", "none", 0, 'opacity="0.15"')
    # a pill bottle behind the tray
    b += rrect(176, 2, 48, 16, 6, WHITE, INK, 5) + rrect(180, 14, 40, 30, 8, "#ffb3a8", INK, 5)
    b += rrect(8, 40, 224, 70, 18, "#d9d4e6", "none", 0)
    b += rrect(8, 34, 224, 70, 18, WHITE, INK, 7)
    for k, (fill, light) in enumerate(((CORAL, "#ffe0dc"), (YELLOW, "#fff1c9"), (SKY, "#dff2ff"), (GREEN, "#e0f6dd"))):
        x = 18 + k * 52
        b += rrect(x, 44, 46, 50, 10, light, INK, 4)
        if k == 1:
            b += rrect(x + 6, 56, 34, 16, 8, fill, INK, 3) + rrect(x + 8, 74, 30, 14, 7, fill, INK, 3)
        elif k == 2:
            b += ellipse(x + 23, 62, 15, 9, fill, INK, 3) + ellipse(x + 20, 80, 14, 8, fill, INK, 3)
        else:
            b += circle(x + 15, 62, 9, fill, INK, 3) + circle(x + 31, 66, 9, fill, INK, 3) + circle(x + 22, 82, 9, fill, INK, 3)
    return svg(240, 120, b)


def petri_dish():
    b = ellipse(100, 104, 92, 8, "#000000", "none", 0, 'opacity="0.15"')
    b += ellipse(100, 78, 90, 26, "#dff4ff", INK, 7)
    b += ellipse(100, 74, 78, 19, "#fff5d6", "#b9e3ff", 5)
    for x, y, c in ((64, 72, CORAL), (86, 82, SKY), (106, 68, YELLOW), (126, 80, WHITE), (142, 70, CORAL), (80, 62, WHITE)):
        b += circle(x, y, 8, c, INK, 3)
    # the lid leaning on the dish
    b += ellipse(128, 40, 60, 17, "#eefaff", INK, 6, 'opacity="0.9" transform="rotate(-14 128 40)"')
    b += path("M88,36 Q110,26 142,29", "none", WHITE, 5)
    return svg(200, 110, b)


GEMS = [("cell_red", cell_red), ("drop_yellow", drop_yellow), ("cell_white", cell_white), ("drop_blue", drop_blue)]


def main():
    for name, make, _ in THINGS:
        text = make()
        write(f"minigames/sorting/{name}.svg", text)
        write(f"minigames/sorting/{name}_grey.svg", grey(text))
    for name, make, colour, dark, thing in CONTAINERS:
        write(f"minigames/sorting/{name}.svg", make(name, colour, dark, thing))
    write("minigames/sorting/background.svg", sorting_background())
    write("minigames/sorting/clipboard.svg", clipboard())
    write("minigames/sorting/timer_frame.svg", timer_frame())
    write("minigames/sorting/timer_fill.svg", timer_fill())
    write("minigames/sorting/score_star.svg", score_star())
    write("minigames/sorting/end_panel.svg", end_panel())
    write("minigames/sorting/button_replay.svg", button_replay())
    write("minigames/match3/background.svg", match3_background())
    write("minigames/entrances/pill_tray.svg", pill_tray())
    write("minigames/entrances/petri_dish.svg", petri_dish())
    for name, make in GEMS:
        write(f"minigames/match3/{name}.svg", make())


if __name__ == "__main__":
    main()
