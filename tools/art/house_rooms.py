"""The twelve room interiors of the house, 1920 x 1080 each (y down), and their hiding spots.
Every room function returns (svg text, spots) with spots as (x, y, size) in picture pixels: the
middle of the free surface an object can stand on. The floor line is FLOOR."""

import math

from make_front_art import (CORAL, CORAL_DARK, GRASS_DARK, INK, MINT, MINT_DARK, SKY, WHITE, YELLOW,
                            YELLOW_DARK, svg)
from house_shapes import (Defs, circ, cross_badge, curtains, door, ell, frame_picture, lamp, ln, mix, n,
                          plant, poly, pth, rect, shadow, shelf, shine, wall_clock, window)

FLOOR = 850
DOCK_WATER = 880  # the dock's water line; the river outside continues at the same height
GLASS = "#b9e3ff"
WOOD = "#e8b98a"
WOOD_DARK = "#c98f5e"
STEEL = "#c9d3df"
LAVENDER = "#c9b8f0"
SMALL, MEDIUM, LARGE = "Small", "Medium", "Large"


def base(d, wall, low, floor, floor_kind="planks", pattern=None, rail=WHITE):
    """Back wall with a pattern and a lower panel, floor, skirting and a ceiling trim."""
    # each layer costs raster time over its whole area, so the layers barely overlap
    # (and overlap a little where they meet, so no seam shows at any raster size)
    top = 620 if low else FLOOR
    b = rect(-10, 24, 1940, top - 16, d.lin(0, 0, 0, FLOOR, [(0, mix(wall, WHITE, 0.35)), (1, wall)]), stroke=None)
    pat = mix(wall, INK, 0.07)
    if pattern == "dots":
        for row, y in enumerate(range(90, 600, 90)):
            for x in range(40 + (45 if row % 2 else 0), 1920, 90):
                b += circ(x, y, 8, pat, stroke=None)
    elif pattern == "stripes":
        for x in range(0, 1920, 96):
            b += rect(x + 30, 34, 36, 580 if low else FLOOR - 56, pat, stroke=None)
    elif pattern == "tiles":
        for y in range(110, 620, 80):
            b += ln(0, y, 1920, y, pat, 4)
        for x in range(80, 1920, 80):
            b += ln(x, 34, x, 612, pat, 4)
    elif pattern == "bricks":
        for row, y in enumerate(range(70, 600, 64)):
            for x in range(-60 + (70 if row % 2 else 0), 1920, 140):
                b += rect(x, y, 130, 54, pat, r=8, stroke=None)
    elif pattern == "stars":
        for row, y in enumerate(range(100, 600, 110)):
            for x in range(60 + (80 if row % 2 else 0), 1920, 160):
                b += star(x, y, 16, pat, None)
    if low:
        b += rect(-10, 620, 1940, FLOOR - 612, low, stroke=None)
        for x in range(40, 1920, 240):
            b += rect(x, 650, 200, 170, "none", r=12, sw=4, stroke=mix(low, INK, 0.12))
        b += rect(-10, 606, 1940, 22, rail, r=8, sw=5)
    b += rect(-10, -10, 1940, 44, mix(wall, INK, 0.12), sw=5)
    # floor
    fl = d.lin(0, FLOOR, 0, 1080, [(0, mix(floor, WHITE, 0.15)), (1, mix(floor, INK, 0.08))])
    b += rect(-10, FLOOR - 8, 1940, 248, fl, stroke=None)
    line = mix(floor, INK, 0.2)
    if floor_kind == "planks":
        for k, y in enumerate((900, 960, 1025)):
            b += ln(0, y, 1920, y, line, 4)
            for x in range(80 + k * 130, 1920, 400):
                b += ln(x, y - (50 if k == 0 else 60 if k == 1 else 65), x, y, line, 4)
    elif floor_kind == "tiles":
        ys = [FLOOR, 910, 985, 1080]
        for r in range(3):
            for c in range(-1, 13):
                x0 = c * 160 + (r * 40)
                if (r + c) % 2:
                    b += rect(x0, ys[r], 160, ys[r + 1] - ys[r], mix(floor, INK, 0.1), stroke=None)
        for y in ys[1:3]:
            b += ln(0, y, 1920, y, line, 3)
    elif floor_kind == "concrete":
        for x, y in [(300, 940), (820, 1010), (1500, 960), (1100, 900), (1800, 1040)]:
            b += ell(x, y, 40, 8, line, stroke=None, op=0.5)
    b += ln(-10, FLOOR + 30, 1930, FLOOR + 30, mix(floor, INK, 0.12), 10, 0.35)
    b += rect(-10, FLOOR - 22, 1940, 26, WHITE if rail == WHITE else mix(rail, WHITE, 0.3), sw=5)
    return b


def edges(d):
    """Soft shade at the room's sides and a line under the ceiling, drawn over everything."""
    b = rect(0, 0, 70, 1080, d.lin(0, 0, 70, 0, [(0, INK, 0.14), (1, INK, 0)]), stroke=None)
    b += rect(1850, 0, 70, 1080, d.lin(1850, 0, 1920, 0, [(0, INK, 0), (1, INK, 0.14)]), stroke=None)
    b += rect(0, 34, 1920, 40, d.lin(0, 34, 0, 74, [(0, INK, 0.12), (1, INK, 0)]), stroke=None)
    return b


def star(x, y, r, fill, stroke=INK, sw=4):
    pts = []
    for k in range(10):
        a = -math.pi / 2 + k * math.pi / 5
        rr = r if k % 2 == 0 else r * 0.48
        pts.append((x + math.cos(a) * rr, y + math.sin(a) * rr))
    return poly(pts, fill, sw, stroke)


def room(body, d):
    return svg(1920, 1080, body + edges(d), d.text())


def cabinet(x, y, w, h, colour, doors=2, knob=YELLOW, top=WHITE):
    """A floor cabinet whose top surface is at y (a counter)."""
    b = shadow(x + w / 2, FLOOR + 6, w / 2 + 10, 12)
    b += rect(x, y + 14, w, FLOOR - y - 14, colour, r=10)
    step = w / doors
    for k in range(doors):
        b += rect(x + k * step + 12, y + 34, step - 24, FLOOR - y - 58, mix(colour, WHITE, 0.18), r=8, sw=4)
        b += circ(x + k * step + (step - 30 if k % 2 == 0 else 30), y + 34 + (FLOOR - y - 58) / 2, 8, knob, 4)
    b += rect(x - 14, y, w + 28, 24, top, r=8)
    return b


def jar(x, y, w, h, colour, lid=WHITE):
    """A pill jar standing on y."""
    b = rect(x - w / 2, y - h, w, h, mix(colour, WHITE, 0.55), r=w * 0.2, sw=5)
    b += rect(x - w / 2 + 6, y - h * 0.7, w - 12, h * 0.55, colour, r=6, sw=0, stroke=None)
    for k in range(3):
        b += circ(x - w * 0.22 + k * w * 0.22, y - h * 0.42 - (k % 2) * 10, 5, WHITE, 2, mix(colour, INK, 0.3))
    b += rect(x - w / 2 - 4, y - h - 18, w + 8, 22, lid, r=7, sw=5)
    b += shine(x - w / 2 + 10, y - h + 16, x - w / 2 + 10, y - h + 40, 5, 0.8)
    return b


def flask(x, y, s, liquid, kind="round"):
    """Lab glass standing on y: round-bottomed, conical or a tall tube."""
    if kind == "round":
        b = circ(x, y - 40 * s, 40 * s, "#e8f6ff", 5)
        b += pth(f"M{n(x - 37 * s)},{n(y - 46 * s)} A{n(40 * s)},{n(40 * s)} 0 0 0 {n(x + 37 * s)},{n(y - 46 * s)} Z", liquid, 0)
        b += circ(x, y - 40 * s, 40 * s, "none", 5)
        b += rect(x - 11 * s, y - 112 * s, 22 * s, 38 * s, "#e8f6ff", r=4, sw=5)
    elif kind == "cone":
        b = poly([(x - 14 * s, y - 110 * s), (x + 14 * s, y - 110 * s), (x + 14 * s, y - 74 * s), (x + 46 * s, y - 4),
                  (x - 46 * s, y - 4), (x - 14 * s, y - 74 * s)], "#e8f6ff", 5)
        b += poly([(x - 30 * s, y - 40 * s), (x + 30 * s, y - 40 * s), (x + 44 * s, y - 8), (x - 44 * s, y - 8)], liquid, 0)
        b += poly([(x - 14 * s, y - 110 * s), (x + 14 * s, y - 110 * s), (x + 14 * s, y - 74 * s), (x + 46 * s, y - 4),
                   (x - 46 * s, y - 4), (x - 14 * s, y - 74 * s)], "none", 5)
    else:
        b = rect(x - 14 * s, y - 110 * s, 28 * s, 110 * s, "#e8f6ff", r=14 * s, sw=5)
        b += rect(x - 10 * s, y - 56 * s, 20 * s, 52 * s, liquid, r=10 * s, sw=0, stroke=None)
        b += rect(x - 14 * s, y - 110 * s, 28 * s, 110 * s, "none", r=14 * s, sw=5)
    b += shine(x - 20 * s, y - 60 * s, x - 14 * s, y - 76 * s, 5, 0.8)
    return b


def stool(x, colour=CORAL, h=150):
    y = FLOOR - h
    b = shadow(x, FLOOR + 4, 50, 10)
    b += ln(x - 30, y + 10, x - 44, FLOOR, INK, 9) + ln(x + 30, y + 10, x + 44, FLOOR, INK, 9)
    b += ln(x - 38, y + 90, x + 38, y + 90, INK, 7)
    b += rect(x - 56, y - 6, 112, 26, colour, r=13)
    return b, (x, y - 6)


def chair(x, colour, facing=1, seat=720):
    """A chair seen from the side, seat top at `seat`; its back stands on the side away from `facing`."""
    b = shadow(x, FLOOR + 4, 80, 10)
    bx = x - facing * 58
    dark = mix(colour, INK, 0.15)
    b += ln(x - 50, seat + 30, x - 56, FLOOR, INK, 10) + ln(x + 50, seat + 30, x + 56, FLOOR, INK, 10)
    b += rect(bx - 24, seat - 160, 48, 184, colour, r=22, sw=6)
    b += rect(bx - 12, seat - 140, 24, 110, mix(colour, WHITE, 0.3), r=12, sw=0, stroke=None)
    b += ln(bx - 24, seat + 4, bx + 24, seat + 4, dark, 5)
    b += rect(x - 72, seat, 144, 36, colour, r=16)
    b += shine(x - 50, seat + 10, x + 10, seat + 10, 6, 0.5)
    return b


def table(x0, x1, top, colour=WOOD, cloth=None):
    b = shadow((x0 + x1) / 2, FLOOR + 4, (x1 - x0) / 2, 12)
    b += rect(x0 + 30, top + 20, 28, FLOOR - top - 20, mix(colour, INK, 0.15), r=8)
    b += rect(x1 - 58, top + 20, 28, FLOOR - top - 20, mix(colour, INK, 0.15), r=8)
    b += rect(x0, top, x1 - x0, 30, colour, r=10)
    if cloth:
        b += pth(f"M{x0 - 10},{top - 2} H{x1 + 10} V{top + 60} " +
                 " ".join(f"Q{x + 25},{top + 80} {x},{top + 60}" for x in range(int(x1 + 10) - 50, int(x0 - 10) - 1, -50)) +
                 f" L{x0 - 10},{top + 60} Z", cloth, 5)
        for x in range(int(x0) + 20, int(x1), 60):
            b += rect(x, top + 6, 24, 24, WHITE, stroke=None, op=0.55)
    return b


def notes_board(x, y, w, h):
    b = rect(x, y, w, h, "#e0b877", r=12) + rect(x + 14, y + 14, w - 28, h - 28, "#f6deb0", r=6, sw=4)
    colours = [YELLOW, "#ffb3aa", MINT, SKY, WHITE]
    k = 0
    for row in range(2):
        for col in range(3):
            px, py = x + 36 + col * (w - 72) / 3, y + 34 + row * (h - 60) / 2
            pw, ph = (w - 72) / 3 - 20, (h - 60) / 2 - 18
            b += rect(px, py, pw, ph, colours[k % 5], r=4, sw=4)
            b += ln(px + 12, py + ph * 0.45, px + pw - 14, py + ph * 0.45, mix(colours[k % 5], INK, 0.3), 4)
            b += ln(px + 12, py + ph * 0.7, px + pw * 0.6, py + ph * 0.7, mix(colours[k % 5], INK, 0.3), 4)
            b += circ(px + pw / 2, py + 4, 7, CORAL, 3)
            k += 1
    return b


def screen(x, y, w, h, kind="heart", frame="#6a6478"):
    """A monitor: heart-beat line, bars, or a bone picture."""
    b = rect(x, y, w, h, frame, r=14)
    b += rect(x + 14, y + 14, w - 28, h - 28, "#2f4858", r=8, sw=4)
    ix, iy, iw, ih = x + 14, y + 14, w - 28, h - 28
    if kind == "heart":
        pts = [(ix + 10, iy + ih * 0.55), (ix + iw * 0.3, iy + ih * 0.55), (ix + iw * 0.38, iy + ih * 0.2),
               (ix + iw * 0.46, iy + ih * 0.85), (ix + iw * 0.54, iy + ih * 0.55), (ix + iw - 10, iy + ih * 0.55)]
        b += poly(pts, "none", 6, "#7df0b4", closed=False)
    elif kind == "bars":
        for k, (hh, c) in enumerate([(0.5, "#7df0b4"), (0.8, YELLOW), (0.35, "#ff9a8f"), (0.65, SKY)]):
            bw = iw / 5
            b += rect(ix + bw * 0.5 + k * bw * 1.1, iy + ih * (1 - hh) - 6, bw * 0.8, ih * hh, c, r=4, stroke=None)
    elif kind == "bone":
        cx, cy = ix + iw / 2, iy + ih / 2
        b += pth(f"M{n(cx - iw * 0.28)},{n(cy)} H{n(cx + iw * 0.28)}", "none", 14, "#e8f6ff")
        for sx in (-1, 1):
            for sy in (-1, 1):
                b += circ(cx + sx * iw * 0.3, cy + sy * 9, 10, "#e8f6ff", stroke=None)
    b += shine(ix + 14, iy + 26, ix + 30, iy + 12, 5, 0.35)
    return b


def lights_panel(x, y, w, h, colour="#8f93a6"):
    b = rect(x, y, w, h, colour, r=12)
    cols = [CORAL, YELLOW, "#7df0b4", SKY]
    for r in range(2):
        for c in range(4):
            b += circ(x + 30 + c * (w - 60) / 3, y + 34 + r * (h - 68), 12, cols[(r + c) % 4], 4)
    return b


def rug(cx, w, colour, stripe):
    y = FLOOR + 70
    b = ell(cx, y, w / 2, 46, colour, 6)
    b += ell(cx, y, w / 2 - 34, 28, "none", 6, stripe)
    return b


def mouse_hole(x):
    """An arched hole in the skirting, 100 wide and 84 high, its middle at x."""
    return pth(f"M{x - 50},{FLOOR + 3} V{FLOOR - 40} Q{x - 50},{FLOOR - 84} {x},{FLOOR - 84} "
               f"Q{x + 50},{FLOOR - 84} {x + 50},{FLOOR - 40} V{FLOOR + 3} Z", "#3b3350", 6)


# --- the rooms

def garage():
    d, s = Defs(), []
    b = base(d, "#dfe6ef", None, "#c3cbd6", "concrete", "bricks", "#ffe3a3")
    # the roll-up door at the left, half up, the road showing outside
    b += rect(40, 170, 520, 680, d.lin(0, 170, 0, 850, [(0, "#86cff8"), (1, "#e2f5ff")]), stroke=None)
    b += pth("M40,720 C200,690 360,700 560,680 V850 H40 Z", "#9cdb7e", 5)
    b += rect(40, 780, 520, 70, "#8f93a6", sw=5) + rect(100, 808, 80, 10, WHITE, r=5, stroke=None) + rect(300, 808, 80, 10, WHITE, r=5, stroke=None)
    b += rect(440, 570, 16, 150, "#a0785a", sw=4) + circ(448, 560, 56, GRASS_DARK, 6)
    b += circ(150, 290, 40, WHITE, stroke=None, op=0.9) + circ(196, 280, 52, WHITE, stroke=None, op=0.9)
    for k in range(8):
        y = 210 + k * 34
        b += rect(50, y, 500, 34, "#ffe3a3" if k % 2 else "#ffd98a", sw=4)
    b += rect(46, 480, 508, 22, "#f4b63f", r=6, sw=5) + rect(260, 488, 80, 26, "#8f93a6", r=8, sw=4)
    b += rect(10, 140, 580, 70, "#8f93a6", r=14, sw=6) + ln(40, 176, 560, 176, "#6a6478", 5)
    for x in (10, 550):
        b += rect(x, 200, 40, 650, "#d8d8e0", sw=6)
        for k in range(6):
            b += pth(f"M{x + 4},{700 + k * 26} L{x + 36},{676 + k * 26}", "none", 9, YELLOW if k % 2 else INK)
    # ceiling lamps
    b += lamp(900, MINT, glow=d) + lamp(1560, MINT, glow=d)
    # tools wall over the parking bay
    b += rect(680, 180, 500, 280, "#f3d9a6", r=14, sw=7)
    for r in range(5):
        for c in range(11):
            b += circ(712 + c * 44, 210 + r * 52, 4, "#d7b683", stroke=None)
    b += pth("M730,210 L730,380", "none", 16, "#8f93a6") + circ(730, 206, 22, "#8f93a6", 6) + circ(730, 206, 9, "#f3d9a6", 4)
    b += ln(730, 232, 730, 384, INK, 4) + circ(730, 396, 18, "#8f93a6", 6)
    b += rect(800, 260, 24, 140, "#a0785a", r=8, sw=5) + rect(770, 228, 84, 40, "#8f93a6", r=8, sw=6)
    b += rect(900, 220, 22, 120, "#d8d8e0", r=4, sw=5) + rect(890, 330, 42, 80, CORAL, r=14, sw=6)
    b += pth("M980,220 Q1000,300 990,400 M1030,220 Q1010,300 1020,400", "none", 12, "#8f93a6")
    b += pth("M980,220 Q1000,300 990,400 M1030,220 Q1010,300 1020,400", "none", 4, INK)
    b += rect(985, 330, 40, 70, YELLOW, r=14, sw=6)
    b += poly([(1070, 220), (1150, 220), (1150, 350), (1070, 400)], "#d8d8e0", 6) + rect(1060, 200, 100, 30, CORAL, r=10, sw=6)
    b += rect(700, 432, 460, 18, WOOD, r=6)
    s.append((1070, 432, SMALL))
    # parking marks in the bay
    b += poly([(660, 872), (700, 872), (660, 1070), (620, 1070)], YELLOW, 4)
    b += poly([(1250, 872), (1290, 872), (1330, 1070), (1290, 1070)], YELLOW, 4)
    b += rect(700, 1000, 560, 18, YELLOW, r=8, sw=4)
    # tool chest
    b += shadow(1300, FLOOR + 6, 80, 12)
    b += rect(1230, 610, 150, 240, CORAL, r=12)
    for k in range(4):
        b += rect(1244, 626 + k * 54, 122, 44, mix(CORAL, WHITE, 0.2), r=6, sw=4) + rect(1280, 644 + k * 54, 50, 8, INK, r=4, stroke=None)
    b += rect(1222, 600, 166, 20, "#8f93a6", r=6, sw=5)
    s.append((1305, 600, MEDIUM))
    b += shelf(1220, 420, 180, WOOD)
    for k, (c, h) in enumerate([(SKY, 70), (YELLOW, 56)]):
        x = 1250 + k * 52
        b += rect(x, 420 - h, 44, h, c, r=6, sw=5) + ell(x + 22, 420 - h, 22, 7, mix(c, WHITE, 0.3), 4)
    s.append((1360, 420, SMALL))
    # lifting ramp
    for x in (1430, 1830):
        b += rect(x - 30, 260, 60, 590, MINT, r=10, sw=7) + rect(x - 40, 240, 80, 30, MINT_DARK, r=8, sw=6)
        b += rect(x - 44, FLOOR - 22, 88, 26, "#8f93a6", r=6, sw=5)
    b += rect(1380, 500, 36, 60, "#fff3e0", r=8, sw=5) + circ(1398, 518, 8, "#7df0b4", 3) + circ(1398, 542, 8, CORAL, 3)
    # (the platform that moves between the posts is a decoration of its own: decor/ramp_platform.svg)
    b += rect(1600, 820, 60, 30, "#8f93a6", r=6, sw=5)
    s.append((1630, 690, LARGE))
    # a traffic cone
    b += shadow(640, FLOOR + 4, 50, 8) + poly([(610, FLOOR - 4), (640, 740), (670, FLOOR - 4)], CORAL, 6)
    b += rect(596, FLOOR - 12, 88, 16, CORAL_DARK, r=6, sw=5) + ln(624, 800, 656, 800, WHITE, 8)
    s.append((1630, 930, LARGE))
    s.append((480, 930, MEDIUM))
    return room(b, d), s


def xray():
    d, s = Defs(), []
    b = base(d, "#e9e2fb", "#d5c9f5", "#bfb0e4", "tiles", "stripes")
    b += window(d, 1540, 150, 280, 260, "sky")
    s.append((1730, 418, SMALL))
    b += lamp(1000, LAVENDER, glow=d) + lamp(1400, LAVENDER, glow=d)
    # the light box with pictures of a hand and a chest
    b += rect(90, 150, 520, 320, "#6a6478", r=18, sw=7)
    b += rect(110, 170, 480, 280, d.rad(350, 310, 300, [(0, "#f4fbff"), (1, "#cfe8fb")]), r=8, sw=5)
    b += rect(130, 190, 200, 240, "#2f4858", r=6, sw=4) + rect(370, 190, 200, 240, "#2f4858", r=6, sw=4)
    # a hand
    hx, hy = 230, 330
    b += ell(hx, hy + 30, 46, 50, "none", 6, "#e8f6ff")
    for k, (dx, len_, rot) in enumerate([(-40, 70, -20), (-16, 90, -6), (8, 94, 4), (30, 84, 14)]):
        b += ln(hx + dx * 0.8, hy - 10, hx + dx * 1.3, hy - 10 - len_, "#e8f6ff", 12)
    b += ln(hx + 40, hy + 24, hx + 82, hy - 22, "#e8f6ff", 12)
    b += ln(hx, hy + 80, hx, hy + 110, "#e8f6ff", 16)
    # a chest: spine and ribs
    cx, cy = 470, 310
    b += ln(cx, cy - 100, cx, cy + 100, "#e8f6ff", 12)
    for k in range(5):
        y = cy - 70 + k * 34
        b += pth(f"M{cx},{y} Q{cx - 70},{y - 6} {cx - 74},{y + 24}", "none", 8, "#e8f6ff")
        b += pth(f"M{cx},{y} Q{cx + 70},{y - 6} {cx + 74},{y + 24}", "none", 8, "#e8f6ff")
    b += ell(cx, cy - 110, 20, 16, "none", 6, "#e8f6ff")
    # the x-ray machine: a column with an arm and a head over the table
    b += shadow(1000, FLOOR + 6, 330, 14)
    b += rect(680, 180, 90, 670, "#e8f6ff", r=16, sw=7)
    b += rect(700, 420, 50, 60, "#6a6478", r=8, sw=5) + circ(714, 438, 6, "#7df0b4", stroke=None) + circ(736, 438, 6, YELLOW, stroke=None)
    b += rect(760, 250, 380, 56, "#e8f6ff", r=14, sw=7)
    b += pth("M1020,300 H1180 L1160,420 H1040 Z", LAVENDER, 7)
    b += rect(1040, 420, 120, 30, "#6a6478", r=8, sw=6)
    b += ell(1100, 470, 100, 20, YELLOW, stroke=None, op=0.35)
    b += shine(1050, 330, 1070, 312, 6, 0.7)
    # the table
    b += rect(860, 640, 500, 50, WHITE, r=18, sw=7)
    b += rect(880, 608, 140, 40, "#ffd6e0", r=20, sw=6)
    b += rect(1060, 690, 90, 160, "#d5c9f5", r=8)
    b += rect(1020, FLOOR - 24, 170, 28, "#8f93a6", r=8, sw=6)
    s.append((1230, 640, LARGE))
    # a screen on a desk, the lead apron on its hook, a cabinet
    b += cabinet(1440, 640, 360, 210, WHITE, 2, LAVENDER, LAVENDER)
    b += screen(1480, 470, 200, 150, "bone")
    b += rect(1560, 620, 40, 24, "#6a6478", sw=5)
    s.append((1740, 640, MEDIUM))
    b += circ(120, 560, 12, "#8f93a6", 5)
    b += pth("M80,570 H160 L176,820 Q120,840 64,820 Z", "#7ec8f5", 7) + ln(80, 600, 160, 600, INK, 4)
    b += pth("M96,570 Q120,620 144,570", "none", 6, INK)
    b += shelf(220, 530, 300, WOOD)
    for k, c in enumerate([CORAL, YELLOW]):
        b += rect(240 + k * 60, 446, 46, 84, c, r=6, sw=5)
    s.append((440, 530, SMALL))
    s.append((380, 930, LARGE))
    b, chair_spot = b + stool(560, LAVENDER)[0], stool(560, LAVENDER)[1]
    s.append((chair_spot[0], chair_spot[1], MEDIUM))
    # a warning lamp over the machine
    b += rect(690, 110, 70, 50, "#6a6478", r=10, sw=6) + circ(725, 135, 16, YELLOW, 4)
    return room(b, d), s


def lab():
    d, s = Defs(), []
    b = base(d, "#def5ec", "#bfe9d9", "#e9f1f5", "tiles", "tiles")
    b += window(d, 820, 140, 280, 250, "sky")
    s.append((890, 398, SMALL))
    b += lamp(420, MINT, glow=d) + lamp(1500, MINT, glow=d)
    # molecule poster
    b += rect(150, 120, 240, 300, WHITE, r=12, sw=7)
    atoms = [(270, 200, CORAL), (210, 300, SKY), (330, 310, YELLOW), (270, 370, MINT_DARK)]
    for x, y, c in atoms:
        b += ln(270, 280, x, y, INK, 8)
    b += circ(270, 280, 30, "#c9b8f0", 6)
    for x, y, c in atoms:
        b += circ(x, y, 22, c, 6)
    # wall shelf with bottles
    b += shelf(1260, 330, 420, WOOD)
    for k, (c, kind) in enumerate([(CORAL, "tube"), (SKY, "round"), (YELLOW, "cone")]):
        b += flask(1300 + k * 90, 330, 0.8, c, kind)
    s.append((1600, 330, SMALL))
    # blinking machine with the cell game on its screen
    b += shadow(1780, FLOOR + 6, 120, 12)
    b += rect(1680, 420, 210, 430, "#8f93a6", r=16, sw=7)
    b += rect(1700, 440, 170, 170, "#2f4858", r=10, sw=5)
    cols = [CORAL, YELLOW, SKY, MINT, "#c9b8f0"]
    for r in range(3):
        for c in range(3):
            b += rect(1712 + c * 54, 452 + r * 54, 46, 46, cols[(r * 2 + c) % 5], r=10, sw=4)
    b += lights_panel(1700, 640, 170, 110, "#6a6478")
    b += rect(1720, 770, 130, 60, "#6a6478", r=8, sw=5)
    # two lab benches with glass, a microscope and a rack of tubes
    for x0, x1 in [(120, 760), (960, 1600)]:
        b += cabinet(x0, 620, x1 - x0, 230, MINT, 3, WHITE, WHITE)
    b += flask(200, 620, 1.0, CORAL, "round") + flask(300, 620, 1.1, "#7df0b4", "cone")
    # bubbles over the round flask
    for dx, dy, r in [(0, -128, 10), (14, -152, 7), (2, -172, 5)]:
        b += circ(200 + dx, 620 + dy, r, "#ffd6e0", 3)
    # microscope
    mx = 540
    b += rect(mx - 60, 600, 120, 22, "#6a6478", r=8, sw=5)
    b += pth(f"M{mx + 20},600 V520 Q{mx + 20},470 {mx - 20},460", "none", 22, "#6a6478")
    b += pth(f"M{mx + 20},600 V520 Q{mx + 20},470 {mx - 20},460", "none", 4, INK)
    b += rect(mx - 60, 540, 80, 14, "#d8d8e0", r=4, sw=4)
    b += poly([(mx - 50, 400), (mx - 20, 392), (mx, 500), (mx - 30, 510)], WHITE, 6)
    b += rect(mx - 62, 380, 40, 24, "#6a6478", r=6, sw=5, ) + circ(mx + 22, 560, 12, YELLOW, 4)
    s.append((410, 620, MEDIUM))
    s.append((680, 620, SMALL))
    # tube rack on the right bench
    b += rect(1020, 570, 200, 50, WOOD, r=8)
    for k, c in enumerate([CORAL, YELLOW, SKY, MINT_DARK]):
        b += flask(1050 + k * 46, 590, 0.7, c, "tube")
    b += rect(1020, 580, 200, 40, WOOD, r=8)
    b += flask(1300, 620, 1.2, "#c9b8f0", "cone")
    s.append((1470, 620, MEDIUM))
    st, st_spot = stool(860, CORAL)
    b += st + wall_clock(1190, 180, 46, MINT_DARK)
    s.append((st_spot[0], st_spot[1], MEDIUM))
    s.append((700, 930, LARGE))
    s.append((1560, 930, LARGE))
    return room(b, d), s


def nursery():
    d, s = Defs(), []
    b = base(d, "#fff1c9", "#ffd9d1", "#ffc9c0", "planks", "stars", "#ffe3a3")
    b += window(d, 830, 150, 260, 240, "sky", "#8fd9c4")
    s.append((1010, 398, SMALL))
    b += lamp(560, "#ffb3aa", glow=d) + lamp(1640, "#ffb3aa", glow=d)
    # mobile
    b += ln(1390, 34, 1390, 120, INK, 4) + ln(1300, 120, 1480, 120, INK, 5)
    for x, shape in [(1300, "star"), (1390, "moon"), (1480, "star")]:
        b += ln(x, 120, x, 170, INK, 3)
        b += star(x, 190, 24, YELLOW) if shape == "star" else circ(x, 190, 22, "#c9b8f0", 4)
    # two cots
    for cx, col in [(420, "#8fd9c4"), (1380, "#ffb3aa")]:
        b += shadow(cx, FLOOR + 6, 220, 12)
        b += rect(cx - 210, 540, 30, 310, WHITE, r=12, sw=6) + rect(cx + 180, 540, 30, 310, WHITE, r=12, sw=6)
        b += rect(cx - 190, 700, 380, 40, col, r=18, sw=6)
        b += rect(cx - 180, 664, 120, 50, WHITE, r=22, sw=6)
        b += rect(cx - 190, 738, 380, 24, WHITE, r=8, sw=5)
        b += rect(cx - 210, 590, 420, 18, WHITE, r=9, sw=5)
        for x in range(int(cx - 160), int(cx + 180), 48):
            b += ln(x, 608, x, 736, INK, 6)
            b += ln(x, 608, x, 736, WHITE, 2)
        b += circ(cx + 60, 700, 16, YELLOW, 4) + circ(cx + 60, 700, 6, CORAL, stroke=None)
    s.append((470, 700, MEDIUM))
    s.append((1450, 700, MEDIUM))
    # the drawing board's shadow; the easel itself is the drawing board's entrance, a picture of
    # its own (easel) standing on the shadow
    b += shadow(900, FLOOR + 6, 150, 12)
    # toy box with a ball and blocks
    b += shadow(1740, FLOOR + 6, 130, 12)
    b += rect(1620, 680, 240, 170, "#7ec8f5", r=14)
    b += star(1740, 765, 36, YELLOW)
    b += rect(1610, 664, 260, 26, "#5aaee0", r=10)
    s.append((1680, 664, MEDIUM))
    b += circ(1180, FLOOR - 46, 46, CORAL, 6) + pth(f"M1140,{FLOOR - 60} Q1180,{FLOOR - 20} 1222,{FLOOR - 58}", "none", 6, WHITE)
    for k, (x, c) in enumerate([(700, YELLOW), (760, MINT), (730, SKY)]):
        y = FLOOR - 50 - (60 if k == 2 else 0)
        b += rect(x - 30, y - 4, 60, 60, c, r=8, sw=6) + circ(x, y + 26, 10, WHITE, 3)
    b += rug(1180, 600, "#c9b8f0", "#fff1c9")
    s.append((1330, 920, LARGE))
    s.append((180, 930, LARGE))
    # a shelf with a duck
    b += shelf(140, 330, 260, WOOD)
    b += ell(210, 300, 36, 28, YELLOW, 5) + circ(236, 270, 20, YELLOW, 5) + poly([(254, 266), (274, 272), (254, 278)], "#ff9a3c", 3)
    b += circ(240, 264, 4, INK, stroke=None)
    s.append((330, 330, SMALL))
    return room(b, d), s


def reception():
    d, s = Defs(), []
    b = base(d, "#fff3e0", "#ffd6cc", WOOD, "planks", "dots")
    b += lamp(500, YELLOW, glow=d) + lamp(1420, YELLOW, glow=d)
    # the entrance: a glass double door with a sign above
    b += rect(820, 260, 280, 590, WHITE, r=16, sw=7)
    for x in (840, 964):
        b += rect(x, 280, 116, 570, d.lin(0, 280, 0, 850, [(0, "#a9dcfb"), (1, "#e2f5ff")]), r=8, sw=6)
        b += ln(x + 30, 420, x + 60, 390, WHITE, 8, 0.8)
        b += rect(x + (94 if x == 840 else 8), 540, 14, 80, "#8f93a6", r=6, sw=4)
    b += cross_badge(960, 200, 46, CORAL, 7)
    # notice board and clock
    b += notes_board(180, 150, 420, 300)
    b += wall_clock(1230, 170)
    b += frame_picture(1560, 150, 240, 180, "heart", MINT)
    # waiting chairs and a plant on the left
    for x, c in [(200, MINT), (360, CORAL), (520, YELLOW)]:
        b += chair(x, c, -1)
    s.append((200, 720, MEDIUM))
    s.append((520, 720, MEDIUM))
    b += plant(700, FLOOR, 1.2)
    b += rug(380, 560, "#ffb3aa", "#fff3e0")
    s.append((420, 930, LARGE))
    # the boss's desk with its computer (also drawn alone in front of the boss)
    b += reception_desk()
    s.append((1220, 640, SMALL))
    # a sideboard, the radio's shelf (it stands in the middle) and a water cooler
    b += cabinet(1720, 660, 170, 190, MINT, 1, YELLOW)
    s.append((1805, 660, MEDIUM))
    b += shelf(1700, 440, 200, WOOD)
    b += shadow(1080, FLOOR + 6, 50, 10)
    b += rect(1040, 690, 80, 160, "#e8f6ff", r=10) + rect(1050, 590, 60, 100, "#a9dcfb", r=18, sw=6)
    b += rect(1060, 720, 18, 14, SKY, r=4, sw=3)
    s.append((1030, 930, LARGE))
    return room(b, d), s


def reception_desk():
    b = shadow(1400, FLOOR + 6, 280, 14)
    b += rect(1150, 660, 500, 190, CORAL, r=18, sw=7)
    b += rect(1180, 690, 440, 120, mix(CORAL, WHITE, 0.2), r=12, sw=5)
    b += cross_badge(1400, 750, 38, MINT_DARK, 6)
    b += rect(1130, 640, 540, 30, WHITE, r=10, sw=7)
    b += rect(1450, 470, 190, 140, "#6a6478", r=14, sw=7) + rect(1466, 486, 158, 108, GLASS, r=6, sw=4)
    b += shine(1480, 530, 1504, 504, 6, 0.8)
    b += rect(1526, 610, 40, 30, "#6a6478", sw=5) + rect(1490, 632, 110, 12, "#6a6478", r=4, sw=4)
    b += rect(1310, 624, 120, 16, "#d8d8e0", r=4, sw=4)
    return b


def reception_front():
    """The desk alone, drawn over the boss who sits behind it."""
    return svg(1920, 1080, reception_desk())


def op():
    d, s = Defs(), []
    b = base(d, "#d6f3e8", "#b8e6d4", "#cfe6e0", "tiles", "tiles")
    # the big lamp on its arm
    b += rect(880, 34, 160, 24, "#8f93a6", r=6, sw=5)
    b += ln(960, 58, 960, 160, "#8f93a6", 22) + ln(960, 58, 960, 160, INK, 4)
    b += ell(960, 400, 320, 170, "#fff8d0", stroke=None, op=0.3)
    b += pth("M800,240 Q800,160 960,160 Q1120,160 1120,240 Z", "#e8f6ff", 7)
    for x in (860, 920, 1000, 1060):
        b += circ(x, 236, 20, "#fff3b0", 5)
    # operating table
    b += shadow(960, FLOOR + 6, 320, 14)
    b += rect(700, 600, 520, 48, "#e8f6ff", r=20, sw=7)
    b += rect(700, 560, 520, 46, "#8fd9c4", r=20, sw=6)
    b += rect(730, 530, 140, 40, WHITE, r=20, sw=6)
    b += rect(920, 648, 80, 170, "#8f93a6", r=8) + rect(860, FLOOR - 30, 200, 34, "#8f93a6", r=10, sw=6)
    s.append((1120, 560, LARGE))
    # monitors and the blinking panel on a cart
    b += shadow(1460, FLOOR + 6, 120, 12)
    b += rect(1380, 560, 160, 260, "#e8f6ff", r=14)
    b += lights_panel(1396, 640, 128, 120)
    b += screen(1360, 340, 200, 170, "heart")
    b += rect(1440, 510, 40, 50, "#6a6478", sw=5)
    b += circ(1400, FLOOR - 8, 14, INK, stroke=None) + circ(1520, FLOOR - 8, 14, INK, stroke=None)
    b += screen(1620, 150, 240, 170, "bars")
    # drip stand
    b += ln(560, 300, 560, 830, "#8f93a6", 10) + ln(500, 830, 620, 830, INK, 8)
    b += ln(520, 300, 600, 300, INK, 6)
    b += rect(510, 300, 56, 100, "#cfeeff", r=16, sw=6) + rect(518, 340, 40, 52, "#ffd6e0", r=12, stroke=None)
    b += pth("M538,400 Q540,520 700,560", "none", 5, "#8f93a6")
    # instrument trolley
    b += shadow(300, FLOOR + 6, 140, 12)
    b += rect(160, 600, 280, 22, "#d8d8e0", r=8, sw=6) + rect(160, 740, 280, 20, "#d8d8e0", r=8, sw=6)
    b += ln(180, 622, 180, 830, INK, 8) + ln(420, 622, 420, 830, INK, 8)
    b += circ(180, 834, 12, INK, stroke=None) + circ(420, 834, 12, INK, stroke=None)
    b += rect(190, 572, 120, 30, "#8fd9c4", r=10, sw=5)
    s.append((380, 600, SMALL))
    s.append((300, 740, MEDIUM))
    # glass cabinet with supplies
    b += rect(120, 160, 380, 300, WHITE, r=14, sw=7)
    b += rect(140, 180, 340, 260, GLASS, r=8, sw=5)
    b += ln(140, 310, 480, 310, WHITE, 10) + ln(140, 310, 480, 310, INK, 3)
    for k, c in enumerate([CORAL, YELLOW, MINT_DARK]):
        b += rect(160 + k * 60, 240, 46, 68, c, r=8, sw=5)
    b += ln(310, 180, 310, 440, INK, 5)
    s.append((420, 310, SMALL))
    s.append((1720, 930, LARGE))
    b += cabinet(1640, 640, 230, 210, "#8fd9c4", 2, WHITE)
    b += wall_clock(1270, 160, 50, MINT_DARK)
    b += pth("M1244,560 H1352 Q1348,616 1298,616 Q1248,616 1244,560 Z", WHITE, 6) + ln(1298, 616, 1298, 830, "#8f93a6", 14)
    b += pth("M1326,560 V500 Q1326,484 1310,484 H1290", "none", 12, "#8f93a6") + pth("M1326,560 V500 Q1326,484 1310,484 H1290", "none", 3, INK)
    s.append((1760, 640, MEDIUM))
    return room(b, d), s


def ward():
    d, s = Defs(), []
    b = base(d, "#e2f2ff", "#c6e4fb", WOOD, "planks", "dots")
    b += window(d, 760, 150, 300, 260, "sky", "#ffb3aa")
    s.append((1000, 418, SMALL))
    b += lamp(420, SKY, glow=d) + lamp(1440, SKY, glow=d)
    # the toilet door with its sign
    b += door(1680, 360, 190, 490, "#7ec8f5")
    b += circ(1775, 292, 44, WHITE, 6)
    b += rect(1752, 264, 18, 34, "#5aaee0", r=4, sw=4)
    b += pth("M1766,292 H1804 Q1804,318 1782,320 L1786,332 H1764 L1768,318 Q1766,308 1766,292 Z", "#5aaee0", 4)
    # two beds with a bedside table each
    for cx, blanket in [(420, "#ffb3aa"), (1260, "#8fd9c4")]:
        b += shadow(cx, FLOOR + 6, 260, 12)
        b += rect(cx - 250, 480, 36, 370, WHITE, r=14, sw=7)
        b += rect(cx + 214, 580, 36, 270, WHITE, r=14, sw=7)
        b += rect(cx - 230, 660, 470, 60, "#e8f6ff", r=18, sw=6)
        b += rect(cx - 210, 610, 150, 60, WHITE, r=26, sw=6)
        b += pth(f"M{cx - 60},{640} H{cx + 240} V{700} Q{cx + 240},{740} {cx + 200},{740} H{cx - 60} Z", blanket, 6)
        for k in range(3):
            b += ln(cx - 20 + k * 80, 652, cx - 20 + k * 80, 732, mix(blanket, WHITE, 0.4), 8)
        b += rect(cx - 230, 720, 470, 24, "#8f93a6", r=8, sw=5)
        b += circ(cx - 200, FLOOR - 12, 14, INK, stroke=None) + circ(cx + 220, FLOOR - 12, 14, INK, stroke=None)
    s.append((1400, 640, MEDIUM))
    b += cabinet(700, 660, 140, 190, WHITE, 1, SKY, SKY)
    b += rect(730, 600, 44, 60, "#ffd6e0", r=10, sw=5)
    for k, c in enumerate([CORAL, YELLOW, WHITE]):
        b += ln(752, 600, 730 + k * 22, 560, GRASS_DARK, 4) + circ(730 + k * 22, 556, 12, c, 4)
    s.append((805, 660, SMALL))
    b += cabinet(1540, 660, 120, 190, WHITE, 1, SKY, SKY)
    s.append((1600, 660, MEDIUM))
    # pictures and a curtain rail over the beds
    b += frame_picture(300, 200, 220, 170, "sun")
    b += frame_picture(1200, 210, 180, 150, "boat", CORAL)
    b += ln(120, 120, 620, 120, "#8f93a6", 8) + curtains_side(140, 124, "#c6e4fb")
    b += rug(1000, 380, "#ffd166", "#fff3e0")
    s.append((1000, 930, LARGE))
    s.append((180, 930, LARGE))
    return room(b, d), s


def curtains_side(x, y, colour):
    """A bunched hospital curtain hanging from a rail at y."""
    b = ""
    for k in range(4):
        b += circ(x + k * 22, y + 4, 7, "none", 4, "#8f93a6")
    b += pth(f"M{x},{y + 8} H{x + 80} Q{x + 96},{y + 300} {x + 70},{y + 440} H{x + 6} Q{x - 16},{y + 300} {x},{y + 8} Z", colour, 6)
    for k in range(1, 3):
        b += ln(x + k * 26, y + 20, x + k * 24, y + 430, mix(colour, INK, 0.15), 4)
    return b


def helipad():
    d, s = Defs(), []
    b = ""
    # floodlights behind the rail
    for x in (640, 1300):
        b += ln(x, 520, x, 780, "#8f93a6", 12) + ln(x, 520, x, 780, INK, 3)
        b += rect(x - 36, 486, 72, 42, "#6a6478", r=12, sw=6) + ell(x, 528, 28, 9, "#fff3b0", 5)
    # rail across the back of the roof
    b += rect(0, 690, 1920, 14, WHITE, r=7, sw=5)
    for x in range(30, 1920, 120):
        b += ln(x, 700, x, 760, INK, 6)
    b += rect(0, 730, 1920, 10, WHITE, r=5, sw=4)
    # windsock on a pole
    b += ln(260, 260, 260, 790, "#8f93a6", 12) + ln(260, 260, 260, 790, INK, 3) + circ(260, 256, 10, YELLOW, 4)
    for k in range(4):
        x0 = 266 + k * 52
        c = CORAL if k % 2 == 0 else WHITE
        b += poly([(x0, 272 + k * 6), (x0 + 52, 278 + k * 6), (x0 + 52, 334 - k * 6), (x0, 340 - k * 6)], c, 5)
    # the stair hut with its door and lamp
    b += rect(1560, 430, 300, 350, WHITE, r=14, sw=7)
    b += pth("M1540,440 L1710,360 L1880,440 Z", MINT, 7)
    b += door(1610, 520, 130, 260, "#8fd9c4")
    b += rect(1770, 500, 70, 70, GLASS, r=10, sw=5)
    b += circ(1800, 470, 0, INK, stroke=None)
    b += cross_badge(1710, 420, 28, CORAL, 5)
    # an aerial with a blinking light
    b += ln(1820, 360, 1820, 240, INK, 6) + circ(1820, 232, 12, CORAL, 4) + circ(1820, 232, 26, CORAL, stroke=None, op=0.25)
    # roof deck seen a little from above
    b += rect(-10, 780, 1940, 310, d.lin(0, 780, 0, 1080, [(0, "#d5dbe6"), (1, "#b4bccb")]), sw=7)
    b += rect(-10, 770, 1940, 24, WHITE, r=6, sw=6)
    # the pad: a mint ellipse with the H, lamps round it
    b += ell(960, 900, 560, 110, "#8f93a6", stroke=None, op=0.25)
    b += ell(960, 890, 540, 104, MINT_DARK, 8)
    b += ell(960, 890, 470, 84, MINT, 6)
    b += ell(960, 890, 470, 84, "none", 10, WHITE)
    b += pth("M900,842 V938 M1020,842 V938 M900,890 H1020", "none", 28, WHITE)
    for k in range(10):
        a = k * 2 * math.pi / 10
        x, y = 960 + math.cos(a) * 540, 890 + math.sin(a) * 104
        b += circ(x, y, 10, YELLOW, 4)
    # crates and a fire extinguisher box at the left
    b += shadow(180, 852, 90, 10)
    b += rect(100, 740, 160, 110, WOOD, r=8) + ln(100, 740, 260, 850, WOOD_DARK, 6) + ln(260, 740, 100, 850, WOOD_DARK, 6)
    s.append((180, 740, MEDIUM))
    b += rect(1410, 720, 90, 130, CORAL, r=12, sw=6) + rect(1430, 744, 50, 80, WHITE, r=8, sw=4)
    b += plant(1880, 850, 0.6, CORAL) + plant(1540, 850, 0.5, "#7ec8f5")
    # a bench by the rail and a flower box under the hut's window
    b += shadow(470, 852, 110, 10)
    b += rect(370, 730, 200, 26, WOOD, r=10) + rect(370, 680, 200, 22, WOOD, r=10)
    b += ln(390, 756, 384, 848, INK, 9) + ln(550, 756, 556, 848, INK, 9) + ln(470, 702, 470, 730, INK, 6)
    s.append((470, 730, MEDIUM))
    b += rect(1756, 574, 98, 26, CORAL, r=8, sw=5)
    for k, c in enumerate([YELLOW, WHITE, YELLOW]):
        b += circ(1776 + k * 28, 566, 10, c, 4)
    s.append((1805, 574, SMALL))
    s.append((1455, 720, SMALL))
    s.append((330, 900, LARGE))
    s.append((1640, 900, LARGE))
    return svg(1920, 1080, b, d.text()), s


def dock():
    d, s = Defs(), []
    b = base(d, "#d8f1f6", "#b5e2ec", "#b5e2ec", "planks", "tiles")
    # the water gate at the right, open to the river
    b += rect(1500, 180, 420, 680, d.lin(0, 180, 0, 850, [(0, "#86cff8"), (1, "#e2f5ff")]), stroke=None)
    b += pth("M1500,700 C1640,660 1780,690 1930,650 V860 H1500 Z", "#9cdb7e", 5)
    b += rect(1660, 600, 14, 110, "#a0785a", sw=4) + circ(1667, 590, 44, GRASS_DARK, 6)
    b += rect(1500, 800, 430, 70, "#6cc4f0", sw=5) + pth("M1560,820 q30,-12 60,0 M1740,836 q30,-12 60,0", "none", 5, WHITE)
    b += rect(1480, 160, 40, 700, "#8f93a6", sw=6) + rect(1480, 150, 460, 50, "#8f93a6", r=10, sw=6)
    for k in range(5):
        b += rect(1530, 200 + k * 30, 380, 30, "#d8d8e0", sw=4)
    b += lamp(500, SKY, glow=d) + lamp(1100, SKY, glow=d)
    # life ring and a rope on hooks
    b += circ(240, 300, 84, WHITE, 7) + circ(240, 300, 40, "#d8f1f6", 6)
    for k in range(4):
        a = k * math.pi / 2 + math.pi / 4
        b += ln(240 + math.cos(a) * 44, 300 + math.sin(a) * 44, 240 + math.cos(a) * 80, 300 + math.sin(a) * 80, CORAL, 22)
    b += circ(240, 300, 84, "none", 7) + circ(240, 300, 40, "none", 6)
    b += pth("M200,218 Q240,150 280,218", "none", 8, "#e0b877")
    b += circ(240, 190, 10, "#8f93a6", 4)
    b += frame_picture(460, 190, 220, 170, "boat", SKY)
    # oars and a locker
    for x0, x1, rot in [(740, 920, -26), (920, 740, 26)]:
        b += ln(x0, 170, x1, 470, INK, 18) + ln(x0, 170, x1, 470, WOOD, 9)
        b += ell(x1 + (x1 - x0) * 0.12, 506, 26, 58, WOOD, 6, rot=rot)
    b += circ(830, 320, 12, "#8f93a6", 5)
    b += cabinet(1000, 560, 220, 200, "#7ec8f5", 2, YELLOW)
    # the water in the berth, a little below the quay; its surface is at DOCK_WATER
    w = DOCK_WATER
    b += rect(-10, w, 1940, 1090 - w, d.lin(0, w, 0, 1080, [(0, "#6cc4f0"), (1, "#3d9fd8")]), sw=0, stroke=None)
    b += ln(-10, w, 1930, w, INK, 6)
    for x in range(-20, 1940, 160):
        b += pth(f"M{x},{w + 2} q40,-16 80,0 t80,0", "none", 7, WHITE)
    for x, y in [(860, 960), (1360, 920), (1700, 1010), (1100, 1040)]:
        b += pth(f"M{x},{y} q40,-16 80,0", "none", 6, "#cfeeff")
    fx, fy = 1620, 980
    b += ell(fx, fy, 40, 22, YELLOW, 5) + poly([(fx + 36, fy), (fx + 66, fy - 18), (fx + 66, fy + 18)], YELLOW, 5)
    b += circ(fx - 18, fy - 5, 5, INK, stroke=None)
    for k, (dx, dy, r) in enumerate([(-52, -30, 8), (-62, -58, 6), (-56, -82, 4)]):
        b += circ(fx + dx, fy + dy, r, "#cfeeff", 3)
    # the jetty on posts along the left, with fenders and a bollard with rope
    jy = w - 46
    for x in (40, 340, 640):
        b += rect(x, jy + 36, 40, 1100 - jy, WOOD_DARK, r=6, sw=6)
    b += rect(-10, jy, 740, 40, WOOD, r=8, sw=7)
    for x in range(60, 720, 90):
        b += ln(x, jy + 4, x, jy + 36, WOOD_DARK, 4)
    for x in (180, 480):
        b += rect(x, jy + 40, 36, 70, "#4b4b5c", r=16, sw=5)
    b += rect(620, jy - 50, 50, 50, "#4b4b5c", r=10, sw=5) + rect(610, jy - 60, 70, 18, "#6a6478", r=8, sw=5)
    b += pth(f"M670,{jy - 30} Q740,{jy} 770,{jy + 60} Q790,{jy + 110} 760,{jy + 160}", "none", 9, "#e0b877")
    b += ell(270, jy - 14, 80, 16, "#e0b877", 6) + ell(270, jy - 22, 54, 10, "none", 5, "#c8a064")
    s.append((100, jy, LARGE))
    s.append((420, jy, MEDIUM))
    s.append((1110, 560, MEDIUM))
    b += shelf(1000, 360, 260, WOOD)
    b += rect(1030, 290, 60, 70, YELLOW, r=10, sw=5) + rect(1044, 270, 32, 24, YELLOW, r=6, sw=5)
    s.append((1200, 360, SMALL))
    # a crate on the jetty; the boat's berth is right of it, x 780..1380
    b += rect(490, jy - 80, 100, 80, WOOD, r=8) + ln(490, jy - 80, 590, jy, WOOD_DARK, 6) + ln(590, jy - 80, 490, jy, WOOD_DARK, 6)
    s.append((540, jy - 80, SMALL))
    # a shelf with a lantern under the life ring
    b += shelf(100, 500, 260, WOOD)
    b += rect(140, 420, 56, 70, YELLOW, r=12, sw=5) + rect(150, 440, 36, 34, "#fff3b0", r=6, sw=4) + pth("M152,420 Q168,396 184,420", "none", 5)
    s.append((300, 500, SMALL))
    return room(b, d), s


def kitchen():
    d, s = Defs(), []
    b = base(d, "#fff0c4", None, "#ffd8cf", "tiles", "stripes")
    # tiles behind the stove and the sink
    for y in range(420, 640, 44):
        for x in range(880, 1900, 60):
            b += rect(x + (30 if (y // 44) % 2 else 0), y, 56, 40, "#e8f6ff", r=6, sw=3, stroke=mix("#e8f6ff", INK, 0.2))
    b += window(d, 200, 140, 280, 240, "hill", "#ff9a8f")
    s.append((260, 388, SMALL))
    b += lamp(700, CORAL, glow=d) + lamp(1500, CORAL, glow=d)
    # wall cupboards and a shelf of jars
    b += rect(1260, 120, 600, 190, "#8fd9c4", r=14, sw=7)
    for k in range(3):
        b += rect(1276 + k * 196, 136, 180, 158, mix("#8fd9c4", WHITE, 0.2), r=10, sw=4) + circ(1366 + k * 196, 280, 8, YELLOW, 4)
    b += shelf(900, 300, 300, WOOD)
    for k, c in enumerate([CORAL, YELLOW, "#7df0b4"]):
        b += jar(940 + k * 64, 300, 44, 60, c, WOOD)
    s.append((1140, 300, SMALL))
    # stove with a pot and an oven
    b += shadow(1070, FLOOR + 6, 150, 12)
    b += rect(960, 620, 220, 230, WHITE, r=12, sw=7)
    b += rect(984, 680, 172, 130, "#2f4858", r=10, sw=5) + rect(1000, 696, 140, 60, "#ffb86b", r=8, stroke=None, op=0.5)
    b += ln(990, 660, 1150, 660, INK, 6)
    for k in range(4):
        b += circ(990 + k * 53, 640, 8, CORAL, 3)
    b += rect(950, 600, 240, 26, "#6a6478", r=8, sw=6)
    b += rect(990, 520, 130, 84, CORAL, r=18, sw=6) + rect(980, 510, 150, 20, CORAL_DARK, r=8, sw=5)
    b += pth("M1040,500 Q1030,470 1050,450 M1080,500 Q1070,470 1090,450", "none", 6, WHITE, op=None)
    # the counter with the sink and the tap
    b += cabinet(1200, 620, 400, 230, "#8fd9c4", 2, YELLOW)
    b += rect(1300, 614, 180, 20, "#d8d8e0", r=8, sw=5)
    b += pth("M1420,614 V540 Q1420,520 1400,520 H1360", "none", 14, "#8f93a6") + pth("M1420,614 V540 Q1420,520 1400,520 H1360", "none", 4, INK)
    b += circ(1440, 596, 10, CORAL, 4) + circ(1470, 596, 10, SKY, 4)
    b += circ(1360, 546, 6, SKY, 3)
    s.append((1250, 620, SMALL))
    s.append((1550, 620, MEDIUM))
    # fridge with magnets
    b += shadow(1760, FLOOR + 6, 120, 12)
    b += rect(1650, 360, 230, 490, WHITE, r=24, sw=7)
    b += ln(1650, 520, 1880, 520, INK, 6)
    b += rect(1670, 400, 16, 90, "#d8d8e0", r=8, sw=4) + rect(1670, 560, 16, 120, "#d8d8e0", r=8, sw=4)
    b += star(1800, 420, 22, YELLOW) + circ(1740, 600, 16, CORAL, 4) + rect(1790, 620, 50, 36, SKY, r=6, sw=4)
    s.append((1765, 360, MEDIUM))
    # the table where the puzzle lies, with chairs
    b += chair(220, CORAL, 1, 730) + chair(780, YELLOW, -1, 730)
    b += table(300, 700, 680, WOOD, "#ffb3aa")
    b += rect(330, 652, 160, 30, WHITE, r=6, sw=5)
    for k, c in enumerate([SKY, YELLOW, MINT, CORAL]):
        b += rect(340 + k * 36, 658, 32, 18, c, r=4, sw=3)
    b += rect(520, 664, 40, 16, SKY, r=4, sw=3)
    s.append((630, 680, MEDIUM))
    # the mouse's hole
    b += mouse_hole(898)
    s.append((500, 930, LARGE))
    s.append((1400, 930, LARGE))
    return room(b, d), s


def dentist():
    d, s = Defs(), []
    b = base(d, "#e0f7f4", "#bfece4", "#cfe6f5", "tiles", "dots")
    b += window(d, 1480, 150, 300, 260, "sky")
    s.append((1570, 418, SMALL))
    b += lamp(360, MINT, glow=d)
    # the germ poster
    b += rect(120, 150, 300, 360, WHITE, r=14, sw=7)
    b += rect(140, 170, 260, 320, "#fff3e0", r=8, sw=4)
    for k in range(8):
        a = k * math.pi / 4
        b += ln(270 + math.cos(a) * 60, 300 + math.sin(a) * 60, 270 + math.cos(a) * 88, 300 + math.sin(a) * 88, "#7bc96f", 10)
        b += circ(270 + math.cos(a) * 90, 300 + math.sin(a) * 90, 9, "#7bc96f", 4)
    b += circ(270, 300, 64, "#9be07f", 6)
    b += circ(250, 290, 12, WHITE, 4) + circ(292, 290, 12, WHITE, 4) + circ(252, 292, 5, INK, stroke=None) + circ(294, 292, 5, INK, stroke=None)
    b += pth("M246,324 Q270,342 296,324", "none", 6, INK)
    b += pth("M180,440 L350,380", "none", 14, SKY) + rect(330, 360, 50, 30, WHITE, r=8, sw=5)
    b += tooth(200, 420, 0.5)
    # the chair's shadow and its lamp; the chair itself is the whack-a-mole entrance, a picture of
    # its own (dentist_chair) standing on the shadow
    cx = DENTIST_CHAIR_X
    b += shadow(cx, FLOOR + 6, 280, 14)
    b += ln(cx - 200, 100, cx - 200, 40, INK, 6) + ln(cx - 200, 100, cx + 60, 200, "#8f93a6", 14)
    b += ln(cx - 200, 100, cx + 60, 200, INK, 3)
    b += pth(f"M{cx + 20},{190} Q{cx + 60},{160} {cx + 110},{190} L{cx + 100},{250} Q{cx + 60},{270} {cx + 20},{246} Z", YELLOW, 6)
    b += ell(cx + 60, 250, 40, 12, "#fff3b0", 4)
    # tray and spit bowl
    b += ln(cx + 360, 520, cx + 360, 850, "#8f93a6", 12) + ln(cx + 360, 520, cx + 360, 850, INK, 3)
    b += rect(cx + 290, 500, 150, 22, "#d8d8e0", r=8, sw=6)
    for k in range(3):
        b += ln(cx + 310 + k * 30, 494, cx + 330 + k * 30, 470, "#8f93a6", 6)
    b += ell(cx - 330, 600, 50, 24, WHITE, 6) + ln(cx - 330, 624, cx - 330, 850, "#8f93a6", 12)
    # cabinet with a big tooth, a shelf with brushes
    b += cabinet(1560, 640, 320, 210, WHITE, 2, MINT, MINT)
    b += tooth(1650, 640, 0.8)
    s.append((1800, 640, MEDIUM))
    b += shelf(1180, 330, 220, WOOD)
    b += rect(1200, 290, 60, 40, WHITE, r=8, sw=5)
    for k, c in enumerate([CORAL, SKY, YELLOW]):
        b += rect(1206 + k * 18, 240, 12, 56, c, r=6, sw=4)
    s.append((1340, 330, SMALL))
    b, st = b + stool(1340, MINT)[0], stool(1340, MINT)[1]
    s.append((st[0], st[1], MEDIUM))
    s.append((340, 930, LARGE))
    s.append((1500, 930, LARGE))
    return room(b, d), s


DENTIST_CHAIR_X = 700  # the chair's column in the dentist's room



def easel(ex, floor):
    """The nursery's drawing board on its easel standing on `floor`, with a child's doodle and the pens."""
    def y(v):
        return v - FLOOR + floor
    b = ln(ex - 110, y(830), ex - 60, y(440), WOOD_DARK, 18) + ln(ex + 110, y(830), ex + 60, y(440), WOOD_DARK, 18)
    b += ln(ex, y(830), ex, y(470), WOOD_DARK, 14)
    b += rect(ex - 140, y(470), 280, 230, WHITE, r=10, sw=7)
    b += pth(f"M{ex - 100},{y(650)} Q{ex - 60},{y(560)} {ex - 10},{y(640)} T{ex + 90},{y(600)}", "none", 10, CORAL)
    b += circ(ex + 60, y(530), 30, YELLOW, 5) + pth(f"M{ex - 110},{y(540)} l30,-30 l30,30", "none", 8, SKY)
    b += rect(ex - 150, y(700), 300, 22, WOOD, r=6, sw=5)
    for k, c in enumerate([CORAL, YELLOW, SKY, MINT_DARK]):
        b += rect(ex - 120 + k * 40, y(688), 30, 12, c, r=4, sw=3)
    return b

def dentist_chair(cx, floor):
    """The dentist's chair standing on `floor`: foot, column, seat, back, headrest and arm rest."""
    def y(v):
        return v - FLOOR + floor
    b = rect(cx - 40, y(700), 80, 150, "#8f93a6", r=8) + rect(cx - 130, y(FLOOR - 30), 260, 34, "#8f93a6", r=12, sw=6)
    b += pth(f"M{cx - 250},{y(640)} Q{cx - 270},{y(600)} {cx - 230},{y(590)} H{cx + 120} Q{cx + 150},{y(590)} {cx + 160},{y(620)} "
             f"L{cx + 200},{y(700)} H{cx - 230} Q{cx - 250},{y(700)} {cx - 250},{y(640)} Z", MINT, 7)
    b += pth(f"M{cx + 120},{y(600)} L{cx + 220},{y(420)} Q{cx + 232},{y(396)} {cx + 250},{y(410)} L{cx + 270},{y(426)} "
             f"Q{cx + 280},{y(440)} {cx + 270},{y(456)} L{cx + 200},{y(640)} Z", MINT, 7)
    b += rect(cx + 220, y(360), 90, 50, WHITE, r=22, sw=6)
    b += rect(cx - 240, y(560), 120, 30, MINT_DARK, r=14, sw=5)
    # a soft shine on the seat and the back
    b += ln(cx - 200, y(612), cx + 90, y(612), WHITE, 8, 0.6) + ln(cx + 150, y(590), cx + 222, y(450), WHITE, 8, 0.6)
    return b


def tooth(x, y, s):
    """A happy tooth standing on y."""
    d = (f"M{n(x - 50 * s)},{n(y - 150 * s)} Q{n(x - 60 * s)},{n(y - 200 * s)} {n(x - 20 * s)},{n(y - 196 * s)} "
         f"Q{n(x)},{n(y - 190 * s)} {n(x + 20 * s)},{n(y - 196 * s)} Q{n(x + 60 * s)},{n(y - 200 * s)} {n(x + 50 * s)},{n(y - 150 * s)} "
         f"Q{n(x + 44 * s)},{n(y - 80 * s)} {n(x + 30 * s)},{n(y)} Q{n(x + 14 * s)},{n(y)} {n(x + 8 * s)},{n(y - 40 * s)} "
         f"Q{n(x)},{n(y - 60 * s)} {n(x - 8 * s)},{n(y - 40 * s)} Q{n(x - 14 * s)},{n(y)} {n(x - 30 * s)},{n(y)} "
         f"Q{n(x - 44 * s)},{n(y - 80 * s)} {n(x - 50 * s)},{n(y - 150 * s)} Z")
    b = pth(d, WHITE, 6)
    b += circ(x - 18 * s, y - 140 * s, 6 * s, INK, stroke=None) + circ(x + 18 * s, y - 140 * s, 6 * s, INK, stroke=None)
    b += pth(f"M{n(x - 16 * s)},{n(y - 116 * s)} Q{n(x)},{n(y - 102 * s)} {n(x + 16 * s)},{n(y - 116 * s)}", "none", 5, INK)
    return b


def pharmacy():
    d, s = Defs(), []
    b = base(d, "#ffe9dc", "#ffd2bf", "#d9c6f0", "planks", "dots")
    b += lamp(720, YELLOW, glow=d) + lamp(1200, YELLOW, glow=d)
    # the green sign
    b += rect(860, 90, 200, 200, WHITE, r=30, sw=7)
    b += cross_badge(960, 190, 76, "#5fb24a", 7)
    # tall shelves full of jars
    for x0 in (80, 1300):
        w = 540
        b += rect(x0, 140, w, 710, WOOD, r=16, sw=7)
        b += rect(x0 + 20, 160, w - 40, 670, "#f6deb0", r=8, sw=5)
        for row, y in enumerate((330, 520, 710)):
            b += rect(x0 + 10, y, w - 20, 22, WOOD_DARK, r=6, sw=5)
        cols = [CORAL, YELLOW, SKY, MINT_DARK, LAVENDER]
        for row, y in enumerate((330, 520, 710)):
            for k in range(5):
                if (row, k) in ((0, 3), (2, 1)):
                    continue
                c = cols[(row * 2 + k + (x0 // 100)) % 5]
                b += jar(x0 + 70 + k * 100, y, 60, 80 + (k % 2) * 20, c)
        b += rect(x0 + 10, 826, w - 20, 24, WOOD_DARK, r=6, sw=5)
    s.append((80 + 70 + 3 * 100, 330, SMALL))
    s.append((80 + 70 + 1 * 100, 710, MEDIUM))
    s.append((1300 + 70 + 3 * 100, 330, SMALL))
    s.append((1300 + 70 + 1 * 100, 710, MEDIUM))
    # the sorting counter with coloured trays
    b += cabinet(660, 600, 600, 250, MINT, 3, YELLOW)
    for k, c in enumerate([CORAL, YELLOW, SKY, MINT_DARK]):
        x = 690 + k * 110
        b += rect(x, 570, 90, 34, c, r=10, sw=5)
        for j in range(2):
            b += ell(x + 28 + j * 34, 570, 12, 8, c, 3)
    s.append((1180, 600, MEDIUM))
    # a plant and a mortar with its pestle on the shelves, a ladder
    b += plant(200, 140, 0.45, "#7ec8f5")
    b += ln(1560, 140 - 70, 1600, 140 - 118, WOOD_DARK, 14) + ln(1560, 140 - 70, 1600, 140 - 118, INK, 3)
    b += pth("M1500,92 H1620 Q1616,140 1560,140 Q1504,140 1500,92 Z", WHITE, 6) + rect(1494, 84, 132, 16, "#d8d8e0", r=8, sw=5)
    b += ln(1240, 300, 1190, 850, WOOD_DARK, 12) + ln(1300, 300, 1280, 850, WOOD_DARK, 12)
    for k in range(6):
        y = 360 + k * 84
        b += ln(1234 - k * 5, y, 1296 - k * 2, y, WOOD_DARK, 9)
    s.append((960, 930, LARGE))
    s.append((1640, 930, LARGE))
    return room(b, d), s


ROOMS = {
    "garage": garage, "xray": xray, "lab": lab, "nursery": nursery,
    "reception": reception, "op": op, "ward": ward, "helipad": helipad,
    "dock": dock, "kitchen": kitchen, "dentist": dentist, "pharmacy": pharmacy,
}
