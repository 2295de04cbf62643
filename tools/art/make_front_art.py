#!/usr/bin/env python3
"""Writes the front-end pictures (home background layers, buttons, panels, the curtain badge)
as SVG into data/art/home and data/art/ui. Flat shapes, thick soft outlines, the game's warm
palette; only what SDL2_image's SVG loader draws well (hex colours, no <use>, no clipPath).

Usage: tools/art/make_front_art.py"""

import math
import os

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))

INK = "#3b3350"        # outline
WHITE = "#ffffff"
CREAM = "#fff8ec"
MINT = "#8fe0c4"
MINT_DARK = "#55c2a0"
CORAL = "#ff6f61"
CORAL_DARK = "#e0483d"
YELLOW = "#ffd166"
YELLOW_DARK = "#f4b63f"
SKY = "#7ec8f5"
SKY_LIGHT = "#cfeeff"
GRASS = "#8ad46a"
GRASS_DARK = "#5fb24a"
GLASS = "#b9e3ff"
ROOF = "#ff8a70"


def svg(w, h, body, defs=""):
    d = f"<defs>{defs}</defs>" if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            f"{d}{body}</svg>\n")


def write(rel, text):
    path = os.path.join(ROOT, "data", "art", rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def rrect(x, y, w, h, r, fill, stroke=INK, sw=8, extra=""):
    return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" ry="{r}" fill="{fill}" '
            f'stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round" {extra}/>')


def circle(cx, cy, r, fill, stroke=INK, sw=8):
    s = f'stroke="{stroke}" stroke-width="{sw}"' if stroke else ""
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}" {s}/>'


def path(d, fill, stroke=INK, sw=8, extra=""):
    s = f'stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round" stroke-linecap="round"' if stroke else ""
    return f'<path d="{d}" fill="{fill}" {s} {extra}/>'


def cloud(cx, cy, s, fill=WHITE, sw=7):
    # three bumps over a flat rounded base
    d = (f"M{cx - 120 * s},{cy + 40 * s} "
         f"C{cx - 170 * s},{cy + 40 * s} {cx - 170 * s},{cy - 30 * s} {cx - 110 * s},{cy - 25 * s} "
         f"C{cx - 100 * s},{cy - 80 * s} {cx - 20 * s},{cy - 95 * s} {cx + 5 * s},{cy - 50 * s} "
         f"C{cx + 30 * s},{cy - 100 * s} {cx + 120 * s},{cy - 90 * s} {cx + 115 * s},{cy - 20 * s} "
         f"C{cx + 175 * s},{cy - 25 * s} {cx + 175 * s},{cy + 40 * s} {cx + 120 * s},{cy + 40 * s} Z")
    return path(d, fill, INK, sw)


def cross(cx, cy, size, fill=WHITE, stroke=INK, sw=8):
    # medical crosses are white, on coral or green
    a = size / 2
    b = size / 6
    d = (f"M{cx - b},{cy - a} H{cx + b} V{cy - b} H{cx + a} V{cy + b} H{cx + b} V{cy + a} "
         f"H{cx - b} V{cy + b} H{cx - a} V{cy - b} H{cx - b} Z")
    return path(d, fill, stroke, sw)


def heart(cx, cy, s, fill=CORAL, stroke=INK, sw=10):
    d = (f"M{cx},{cy + 90 * s} "
         f"C{cx - 40 * s},{cy + 55 * s} {cx - 110 * s},{cy + 10 * s} {cx - 110 * s},{cy - 35 * s} "
         f"C{cx - 110 * s},{cy - 85 * s} {cx - 50 * s},{cy - 105 * s} {cx},{cy - 55 * s} "
         f"C{cx + 50 * s},{cy - 105 * s} {cx + 110 * s},{cy - 85 * s} {cx + 110 * s},{cy - 35 * s} "
         f"C{cx + 110 * s},{cy + 10 * s} {cx + 40 * s},{cy + 55 * s} {cx},{cy + 90 * s} Z")
    return path(d, fill, stroke, sw)


# --- home background layers (1920 wide; the planes scroll vertically)

def sky():
    defs = (f'<linearGradient id="sky" x1="0" y1="0" x2="0" y2="2160" gradientUnits="userSpaceOnUse">'
            f'<stop offset="0" stop-color="#4fb3ef"/><stop offset="0.55" stop-color="{SKY}"/>'
            f'<stop offset="1" stop-color="{SKY_LIGHT}"/></linearGradient>')
    body = '<rect x="0" y="0" width="1920" height="2160" fill="url(#sky)"/>'
    # the sun, high up so that it shows as the view scrolls down
    body += circle(1580, 260, 150, "#fff3b0", None) + circle(1580, 260, 110, YELLOW, INK, 8)
    for i in range(12):
        a = i * math.pi / 6
        x1, y1 = 1580 + math.cos(a) * 135, 260 + math.sin(a) * 135
        x2, y2 = 1580 + math.cos(a) * 185, 260 + math.sin(a) * 185
        body += f'<line x1="{x1:.1f}" y1="{y1:.1f}" x2="{x2:.1f}" y2="{y2:.1f}" stroke="{YELLOW_DARK}" stroke-width="14" stroke-linecap="round"/>'
    body += circle(1545, 240, 12, INK, None) + circle(1615, 240, 12, INK, None)
    body += path("M1540,290 Q1580,325 1620,290", "none", INK, 9)
    return svg(1920, 2160, body, defs)


def clouds():
    body = cloud(300, 300, 1.2) + cloud(900, 180, 0.8) + cloud(1250, 520, 1.0) + cloud(420, 900, 0.9) + cloud(1700, 1000, 1.1)
    body += cloud(1000, 1250, 0.7)
    return svg(1920, 1440, body)


def hills_far():
    body = path("M0,560 C240,380 520,400 760,520 C1000,640 1180,420 1460,440 C1680,455 1820,540 1920,520 V1080 H0 Z", "#b6e59a", INK, 7)
    body += path("M0,720 C300,600 600,640 900,720 C1200,800 1500,620 1920,680 V1080 H0 Z", "#9cdb7e", INK, 7)
    # little trees on the far hills
    for x, y, s in [(220, 520, 1), (330, 500, 0.8), (1300, 470, 0.9), (1400, 455, 1.1), (1750, 560, 0.9)]:
        body += rrect(x - 6 * s, y, 12 * s, 40 * s, 4, "#a0785a", INK, 5)
        body += circle(x, y - 10 * s, 34 * s, GRASS_DARK, INK, 6)
    return svg(1920, 1080, body)


def window(x, y, w=70, h=80):
    s = rrect(x, y, w, h, 14, GLASS, INK, 6)
    s += f'<line x1="{x + w / 2}" y1="{y + 6}" x2="{x + w / 2}" y2="{y + h - 6}" stroke="{INK}" stroke-width="5"/>'
    s += path(f"M{x + 10},{y + 22} L{x + 24},{y + 10}", "none", WHITE, 6)
    return s


def hospital():
    b = ""
    # the hill it stands on
    b += path("M-20,1080 V760 C300,660 700,640 960,650 C1240,660 1620,670 1940,760 V1080 Z", GRASS, INK, 8)
    # three columns of the house: garage (left), reception (middle, tallest, with the roof pad), dock (right)
    left, mid, right = (360, 430, 400), (780, 300, 360), (1140, 470, 400)
    b += rrect(left[0], left[1], left[2], 690 - left[1], 26, CREAM)
    b += rrect(right[0], right[1], right[2], 690 - right[1], 26, CREAM)
    b += rrect(mid[0], mid[1], mid[2], 690 - mid[1], 26, WHITE)
    # mint bands
    for x, y, w in (left, right):
        b += rrect(x, y, w, 46, 22, MINT, INK, 7)
    b += rrect(mid[0], mid[1], mid[2], 52, 24, MINT, INK, 7)
    # the roof helipad with its H and a little helicopter
    b += f'<ellipse cx="960" cy="292" rx="150" ry="22" fill="{MINT_DARK}" stroke="{INK}" stroke-width="7"/>'
    b += path("M935,278 V302 M985,278 V302 M935,290 H985", "none", WHITE, 7)
    b += rrect(1030, 196, 120, 70, 34, CORAL, INK, 7)
    b += rrect(1060, 208, 46, 34, 12, GLASS, INK, 5)
    b += path("M1150,228 L1215,214 L1220,240 L1150,246 Z", CORAL, INK, 6)
    b += path("M1010,182 H1170", "none", INK, 8) + rrect(1084, 182, 12, 18, 3, INK, INK, 3)
    b += path("M1050,266 L1040,284 M1130,266 L1140,284 M1025,286 H1160", "none", INK, 7)
    # the hospital sign on the middle column: a white cross on a coral disc
    b += circle(960, 420, 62, CORAL, INK, 8) + cross(960, 420, 76, WHITE, INK, 7)
    # windows
    for col, (x, y, w) in enumerate([left, mid, right]):
        rows = {0: [y + 70], 1: [y + 190, y + 290], 2: [y + 62]}[col]
        for ry in rows:
            for i in range(3 if w > 380 else 3):
                wx = x + 40 + i * (w - 80 - 70) / 2
                b += window(wx, ry)
    # garage door (left), reception door (middle), boat gate with water (right)
    b += rrect(400, 560, 200, 130, 18, "#ffe3a3", INK, 7)
    for k in range(4):
        b += f'<line x1="408" y1="{585 + k * 26}" x2="592" y2="{585 + k * 26}" stroke="{YELLOW_DARK}" stroke-width="6"/>'
    b += rrect(620, 575, 110, 115, 18, CORAL, INK, 7) + circle(645, 600, 0, INK, None)
    b += rrect(900, 560, 120, 130, 55, SKY, INK, 7)
    b += path("M960,566 V686", "none", INK, 6)
    b += rrect(1220, 560, 240, 130, 20, "#5db7e8", INK, 7)
    b += path("M1232,640 Q1262,625 1292,640 T1352,640 T1412,640 T1450,640", "none", WHITE, 6)
    # path down the hill and an ambulance in front of the garage
    b += path("M560,690 C520,820 380,900 240,1080 H520 C600,900 660,800 640,690 Z", "#f3d9a6", INK, 7)
    b += rrect(180, 610, 170, 90, 18, WHITE, INK, 7)
    b += rrect(300, 630, 70, 70, 16, WHITE, INK, 7)
    b += rrect(318, 642, 38, 28, 8, GLASS, INK, 5)
    b += circle(240, 652, 25, CORAL, INK, 5) + cross(240, 652, 32, WHITE, INK, 4)
    b += rrect(220, 596, 40, 18, 8, CORAL, INK, 5)
    b += circle(225, 705, 22, "#4b4b5c", INK, 6) + circle(330, 705, 22, "#4b4b5c", INK, 6)
    b += circle(225, 705, 8, "#d8d8e0", None) + circle(330, 705, 8, "#d8d8e0", None)
    # flowers on the hill
    for x, y, c in [(760, 820, YELLOW), (820, 860, CORAL), (1320, 800, YELLOW), (1400, 850, WHITE), (1600, 780, CORAL)]:
        for k in range(5):
            a = k * 2 * math.pi / 5
            b += circle(x + math.cos(a) * 12, y + math.sin(a) * 12, 10, c, INK, 3)
        b += circle(x, y, 7, YELLOW_DARK, INK, 3)
    return svg(1920, 1080, b)


def foreground():
    b = ""
    for x, y, s in [(-40, 1030, 1.4), (180, 1060, 1.0), (1560, 1040, 1.3), (1800, 1010, 1.5)]:
        b += path(f"M{x - 120 * s},{y + 60} C{x - 130 * s},{y - 40 * s} {x - 40 * s},{y - 90 * s} {x},{y - 50 * s} "
                  f"C{x + 40 * s},{y - 110 * s} {x + 140 * s},{y - 60 * s} {x + 120 * s},{y + 60} Z", GRASS_DARK, INK, 8)
        b += circle(x - 30 * s, y - 20 * s, 9, CORAL, INK, 3) + circle(x + 40 * s, y - 35 * s, 9, YELLOW, INK, 3)
    return svg(1920, 1080, b)


# --- interface

def play_button():
    b = circle(160, 160, 140, CORAL_DARK, None) + circle(160, 150, 140, CORAL, INK, 12)
    b += path("M125,85 L225,150 L125,215 Z", WHITE, INK, 10)
    b += path("M70,110 Q85,70 125,55", "none", "#ffb3aa", 14)
    return svg(320, 320, b)


def round_button(name, symbol, fill=SKY, shade="#5aaee0", folder="ui"):
    b = circle(80, 84, 68, shade, None) + circle(80, 78, 68, fill, INK, 9) + symbol
    write(f"{folder}/{name}.svg", svg(160, 160, b))


def gear():
    # eight square teeth around a wheel with a hole
    teeth = ""
    for i in range(8):
        teeth += (f'<rect x="68" y="28" width="24" height="30" rx="6" ry="6" fill="{WHITE}" stroke="{INK}" '
                  f'stroke-width="6" stroke-linejoin="round" transform="rotate({i * 45} 80 78)"/>')
    return teeth + circle(80, 78, 32, WHITE, INK, 7) + circle(80, 78, 30, WHITE, None) + circle(80, 78, 12, SKY, INK, 6)


def speaker(on):
    s = path("M50,62 H66 L88,44 V112 L66,94 H50 Z", WHITE, INK, 7)
    if on:
        s += path("M100,60 Q112,78 100,96", "none", WHITE, 8) + path("M112,50 Q130,78 112,106", "none", WHITE, 8)
    else:
        s += path("M100,62 L124,94 M124,62 L100,94", "none", WHITE, 9)
    return s


def panel():
    b = rrect(16, 24, 1168, 728, 60, "#d9cdb8", "none", 0) + rrect(16, 12, 1168, 728, 60, CREAM, INK, 12)
    b += rrect(16, 12, 1168, 120, 60, MINT, INK, 12)
    b += rrect(22, 90, 1156, 40, 0, MINT, "none", 0)
    return svg(1200, 760, b)


def promo_frame():
    # The promotion page's frame, in pieces so that drawing it stays cheap: a corner of the thick
    # rounded outline laid over the page's edge (10 units out, 4 in, so the page's square corners
    # stay under it; the straight sides are plain bars), and the soft shadow it drops below the
    # frame, only where it shows.
    corners = {}
    for name, (cx, cy) in {"tl": (30, 30), "tr": (0, 30), "br": (0, 0), "bl": (30, 0)}.items():
        sx = 1 if cx == 30 else -1
        sy = 1 if cy == 30 else -1
        # A quarter ring about (cx, cy): radius 30 outside, 16 inside.
        d = (f"M{cx - 30 * sx},{cy} A30,30 0 0,{1 if sx == sy else 0} {cx},{cy - 30 * sy} L{cx},{cy - 16 * sy} "
             f"A16,16 0 0,{0 if sx == sy else 1} {cx - 16 * sx},{cy} Z")
        corners[name] = svg(30, 30, path(d, INK, None))
    w, h, r, drop = 1316, 992, 30, 14
    d = (f"M0,{h - r} L0,{h - r + drop} A{r},{r} 0 0,0 {r},{h + drop} L{w - r},{h + drop} A{r},{r} 0 0,0 {w},{h - r + drop} "
         f"L{w},{h - r} A{r},{r} 0 0,1 {w - r},{h} L{r},{h} A{r},{r} 0 0,1 0,{h - r} Z")
    shadow = svg(w, h + drop, path(d, "#1e1a2b", None, extra='fill-opacity="0.35"'))
    return corners, shadow


def key_button():
    b = rrect(8, 16, 144, 136, 36, "#d9cdb8", "none", 0) + rrect(8, 8, 144, 136, 36, WHITE, INK, 8)
    return svg(160, 160, b)


def wide_button(name, fill, shade):
    b = rrect(8, 20, 504, 116, 56, shade, "none", 0) + rrect(8, 8, 504, 116, 56, fill, INK, 9)
    write(f"ui/{name}.svg", svg(520, 144, b))


def toggle(on):
    b = rrect(8, 8, 224, 104, 52, MINT if on else "#d7d2dd", INK, 8)
    b += circle(180 if on else 60, 60, 40, WHITE, INK, 7)
    return svg(240, 120, b)


def badge_parts():
    # the curtain badge: a ring, a heart and a cross, drawn as separate parts for its rig
    write("ui/badge_ring.svg", svg(420, 420, circle(210, 210, 190, WHITE, INK, 14) + circle(210, 210, 160, MINT, None)))
    write("ui/badge_heart.svg", svg(300, 260, heart(150, 135, 1.2, CORAL, INK, 12)))
    write("ui/badge_cross.svg", svg(140, 140, cross(70, 70, 110, WHITE, INK, 9)))
    write("ui/badge_sparkle.svg", svg(80, 80, path("M40,4 Q46,34 76,40 Q46,46 40,76 Q34,46 4,40 Q34,34 40,4 Z", YELLOW, INK, 5)))


def curtain():
    defs = (f'<radialGradient id="glow" cx="960" cy="540" r="900" gradientUnits="userSpaceOnUse">'
            f'<stop offset="0" stop-color="#c9f5e4"/><stop offset="1" stop-color="{MINT}"/></radialGradient>')
    b = '<rect x="0" y="0" width="1920" height="1080" fill="url(#glow)"/>'
    for i in range(14):
        x, y = (i * 397) % 1920, (i * 233) % 1080
        b += cross(x, y, 60, "#b3ecd8", None, 0)
    return svg(1920, 1080, b, defs)


def skip_symbol():
    # two white arrowheads pointing on, like fast-forward
    return (path("M46,52 L80,78 L46,104 Z", WHITE, INK, 7) + path("M82,52 L116,78 L82,104 Z", WHITE, INK, 7))


def loading_sign():
    # a ring of dots, the leading one (at the top, turning clockwise) biggest, the trail shrinking
    cx = cy = 120
    b = f'<circle cx="{cx}" cy="{cy}" r="78" fill="none" stroke="{WHITE}" stroke-width="10" opacity="0.45"/>'
    colours = [CORAL, CORAL, YELLOW, YELLOW, SKY, SKY, MINT_DARK, MINT_DARK]
    for i in range(8):
        a = math.radians(-90 - i * 45)
        r = 24 - i * 2.2
        b += circle(round(cx + math.cos(a) * 78, 1), round(cy + math.sin(a) * 78, 1), round(r, 1), colours[i], INK, 6)
    return svg(240, 240, b)


def main():
    write("home/sky.svg", sky())
    write("home/clouds.svg", clouds())
    write("home/hills_far.svg", hills_far())
    write("home/hospital.svg", hospital())
    write("home/foreground.svg", foreground())
    write("ui/button_play.svg", play_button())
    round_button("button_settings", gear())
    round_button("button_close", path("M52,50 L108,106 M108,50 L52,106", "none", WHITE, 14), CORAL, CORAL_DARK)
    round_button("sound_on", speaker(True), MINT, MINT_DARK)
    round_button("sound_off", speaker(False), "#b8b2c4", "#918aa0")
    round_button("button_back", path("M98,46 L62,78 L98,110", "none", WHITE, 14), YELLOW, YELLOW_DARK)
    write("ui/panel.svg", panel())
    corners, shadow = promo_frame()
    for name, picture in corners.items():
        write(f"ui/promo_frame_{name}.svg", picture)
    write("ui/promo_frame_shadow.svg", shadow)
    write("ui/key_button.svg", key_button())
    wide_button("button_wide_coral", CORAL, CORAL_DARK)
    wide_button("button_wide_mint", MINT, MINT_DARK)
    write("ui/toggle_on.svg", toggle(True))
    write("ui/toggle_off.svg", toggle(False))
    write("ui/curtain.svg", curtain())
    badge_parts()
    round_button("button_skip", skip_symbol())
    write("ui/loading_sign.svg", loading_sign())


if __name__ == "__main__":
    main()
