#!/usr/bin/env python3
"""Draws the house's people and builds their rigs: the SVG parts under data/art/characters/ and one
rig per body type under data/rigs/ (character_male, character_female, character_big,
character_tallmale, character_tallfemale, character_boss), built by tools/rigbuild.py.

Every rig has the same bones and slots (a cut-out puppet facing left): legs, body, head with its
face parts, both arms with their hands and a held tool. Its default skin is a plain visitor in a
yellow shirt. Skins lay a person over it:
  char{NAME}{type}   the person: face, skin tone, hair, beard, glasses (drivers: their uniform)
  job{JOB}{type}     the work clothes: DOCTOR (white coat, stethoscope), NURSE (mint tunic and
                     cap), SURGEON (teal scrubs and cap); DEFAULT leaves the person's clothes
with type "y" (Male, TallMale), "x" (Female, TallFemale) or nothing (Big).
Every rig plays the staff animations (blink, idle, walk, run, jump-on, slide, wave, ask, panic,
tickle, stand-mask, run-mask, mask-off, stand-mask-off, mask-throw, climb, shoot, lure-level,
lure-up, cheer, shock, stand, resolved: a paramedic waiting by a patient, a patient waving thanks
after the rescue); the Male rig adds the drivers' idle-nosepick, idle-scratch and
stand-blink, the Boss rig the desk and boat animations sit-idle, sit-tickle and paddle-fast.

Usage: tools/rigs/make_characters.py"""

import json
import math
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
ROOT = HERE.parent.parent
sys.path.insert(0, str(HERE.parent))
import rigbuild  # noqa: E402

ART = ROOT / "data" / "art" / "characters"
OUT = "#4a2f35"   # the soft outline
SW = 6            # its width in sheet pixels
CHEEK = "#f58f7c"
MOUTH = "#7a2430"
TONGUE = "#f0707a"

TONES = {"fair": "#fcdcc4", "light": "#f3c6a0", "olive": "#e0b088", "tan": "#c98e5e", "brown": "#a06a42", "deep": "#74482e"}
HAIR = {"black": "#2e2430", "brown": "#7a4a2a", "blond": "#f2c84b", "ginger": "#e0703a", "grey": "#b9b4b8",
        "white": "#ecebef", "red": "#c8442e", "dark": "#4a2e22"}


def darker(hex_colour, k=0.8):
    r, g, b = (int(hex_colour[i:i + 2], 16) for i in (1, 3, 5))
    return "#%02x%02x%02x" % (int(r * k), int(g * k), int(b * k))


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            + "".join(body) + "</svg>\n")


def stroke(width=SW, colour=OUT):
    return f'stroke="{colour}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"'


WRITTEN = {}


def write(rel, text):
    """Writes data/art/characters/REL once; answers REL for the rig description."""
    if rel in WRITTEN:
        assert WRITTEN[rel] == text, rel
        return rel
    path = ART / rel
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text)
    WRITTEN[rel] = text
    return rel


# --- the head and its parts: one 180 x 180 canvas, the face's centre at (88, 98)

HC = 180
FX, FY = 88, 98
EYES_AT = (FX - 12, FY - 4)   # the eyes' centre (the face is turned a little to the left)
MOUTH_AT = (FX - 10, FY + 30)
BROWS_AT = (FX - 12, FY - 27)
HEAD_SHAPES = {"round": (60, 58), "long": (56, 62), "wide": (64, 56)}


def head_svg(tone, shape):
    rx, ry = HEAD_SHAPES[shape]
    skin = TONES[tone]
    ear_x = FX + rx - 6
    return svg(HC, HC, [
        f'<ellipse cx="{ear_x}" cy="{FY + 4}" rx="12" ry="15" fill="{skin}" {stroke(5)}/>',
        f'<ellipse cx="{FX}" cy="{FY}" rx="{rx}" ry="{ry}" fill="{skin}" {stroke()}/>',
        f'<path d="M {ear_x + 2} {FY - 2} q 5 6 0 12" fill="none" {stroke(3, darker(skin, 0.7))}/>',
        f'<ellipse cx="{FX - 26}" cy="{FY + 22}" rx="11" ry="7" fill="{CHEEK}" opacity="0.55"/>',
        f'<ellipse cx="{FX + 22}" cy="{FY + 22}" rx="10" ry="6" fill="{CHEEK}" opacity="0.5"/>',
        f'<path d="M {FX - 18} {FY + 4} q -11 9 1 14" fill="{darker(skin, 0.92)}" {stroke(4)}/>',
    ])


def eyes_svg(kind, lashes):
    w, h = 76, 40
    out = []
    for cx in (19, 57):
        cy = 21
        if kind == "open":
            out.append(f'<ellipse cx="{cx}" cy="{cy}" rx="7.5" ry="9.5" fill="#2b1d1a"/>')
            out.append(f'<circle cx="{cx - 2.5}" cy="{cy - 3.5}" r="2.8" fill="#ffffff"/>')
        elif kind == "closed":
            out.append(f'<path d="M {cx - 9} {cy + 3} Q {cx} {cy - 8} {cx + 9} {cy + 3}" fill="none" {stroke(4.5)}/>')
        else:  # wide open: white eyes, small pupils
            out.append(f'<ellipse cx="{cx}" cy="{cy}" rx="11" ry="13" fill="#ffffff" {stroke(3.5)}/>')
            out.append(f'<circle cx="{cx - 1}" cy="{cy + 1}" r="4.5" fill="#2b1d1a"/>')
        if lashes and kind != "closed":
            top = cy - (10 if kind == "open" else 13)
            out.append(f'<path d="M {cx + 5} {top + 2} l 6 -5 M {cx - 1} {top} l 2 -6" fill="none" {stroke(3)}/>')
    return svg(w, h, out)


def mouth_svg(kind):
    w, h = 52, 36
    if kind == "smile":
        body = [f'<path d="M 10 12 Q 26 30 42 12" fill="none" {stroke(5)}/>']
    elif kind == "open":
        body = [f'<path d="M 7 8 Q 26 40 45 8 Z" fill="{MOUTH}" {stroke(4.5)}/>',
                f'<ellipse cx="27" cy="22" rx="9" ry="5" fill="{TONGUE}"/>']
    else:  # a round "o"
        body = [f'<ellipse cx="26" cy="18" rx="8" ry="10" fill="{MOUTH}" {stroke(4.5)}/>']
    return svg(w, h, body)


def brows_svg(colour, raised):
    w, h = 84, 24
    if raised:
        d = "M 8 16 Q 18 4 30 8 M 54 8 Q 66 4 76 16"
    else:
        d = "M 8 15 Q 19 8 30 13 M 54 13 Q 65 8 76 15"
    return svg(w, h, [f'<path d="{d}" fill="none" {stroke(6, colour)}/>'])


def circles(points, r, fill):
    return "".join(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r}" fill="{fill}" {stroke(5)}/>' for x, y in points)


def arc_points(cx, cy, rx, ry, a0, a1, n):
    return [(cx + rx * math.cos(math.radians(a)), cy - ry * math.sin(math.radians(a)))
            for a in (a0 + (a1 - a0) * i / (n - 1) for i in range(n))]


def cap_path(top=34, edge=68, left=27, right=148, dip=0):
    """A hair cap over the top of the head down to the hairline `edge`."""
    return (f"M {left} {edge + 18} C {left - 4} {top + 10} {FX - 40} {top - 6} {FX} {top - 4} "
            f"C {FX + 44} {top - 4} {right + 4} {top + 14} {right} {edge + 20} "
            f"C {right - 10} {edge + 2} {FX + 30} {edge - 8 + dip} {FX + 4} {edge - 6 + dip} "
            f"C {FX - 24} {edge - 2} {left + 14} {edge} {left} {edge + 18} Z")


def hair_front(style, colour):
    c = HAIR[colour]
    shine = f'<path d="M {FX - 30} {48} Q {FX - 10} {38} {FX + 12} {42}" fill="none" {stroke(4, "#ffffff")} opacity="0.45"/>'
    if style == "short":
        body = [f'<path d="{cap_path()}" fill="{c}" {stroke()}/>', shine]
    elif style == "quiff":
        body = [f'<path d="{cap_path()}" fill="{c}" {stroke()}/>',
                f'<path d="M {FX - 46} 56 C {FX - 60} 26 {FX - 10} 12 {FX + 14} 30 C {FX - 8} 30 {FX - 26} 40 {FX - 30} 60 Z" fill="{c}" {stroke()}/>',
                shine]
    elif style == "curly":
        pts = arc_points(FX, FY - 6, 58, 56, 170, 10, 11)
        body = [f'<path d="{cap_path(edge=62)}" fill="{c}" {stroke()}/>', circles(pts, 13, c)]
    elif style == "spiky":
        spikes = "M 28 86 L 24 56 L 40 60 L 40 30 L 60 44 L 70 16 L 86 38 L 104 14 L 112 40 L 134 26 L 132 52 L 152 52 L 146 86 " \
                 "C 136 68 114 60 92 62 C 70 66 48 66 28 86 Z"
        body = [f'<path d="{spikes}" fill="{c}" {stroke()}/>']
    elif style == "wavy":
        wave = cap_path(edge=64)
        body = [f'<path d="{wave}" fill="{c}" {stroke()}/>',
                f'<path d="M {FX - 44} 62 q 10 -14 22 -4 q 10 -14 22 -4 q 10 -14 22 -2" fill="none" {stroke(4, darker(c, 1.6))} opacity="0.6"/>']
    elif style == "bald":
        body = [f'<path d="M 26 76 C 22 92 26 104 32 112 C 40 98 40 84 36 72 Z" fill="{c}" {stroke(5)}/>',
                f'<path d="M 150 74 C 156 90 152 102 146 110 C 138 96 138 84 142 72 Z" fill="{c}" {stroke(5)}/>',
                f'<ellipse cx="{FX - 14}" cy="52" rx="18" ry="8" fill="#ffffff" opacity="0.4" transform="rotate(-18 {FX - 14} 52)"/>']
    elif style == "bun":
        body = [f'<path d="{cap_path(edge=66, dip=6)}" fill="{c}" {stroke()}/>',
                f'<path d="M {FX - 30} 50 Q {FX} 36 {FX + 30} 48" fill="none" {stroke(3.5, darker(c, 0.75))}/>']
    elif style == "hairline":
        body = [f'<path d="{cap_path(top=36, edge=58)}" fill="{c}" {stroke()}/>']
    elif style == "fringe":
        body = [f'<path d="M 26 96 C 20 40 60 24 {FX} 28 C 120 26 158 44 150 96 L 146 70 L 30 70 Z" fill="{c}" {stroke()}/>',
                f'<path d="M 44 70 L 48 58 M 66 70 L 68 56 M 88 70 L 88 56 M 110 70 L 108 56 M 130 70 L 126 58" fill="none" {stroke(3, darker(c, 0.7))}/>']
    elif style == "braids":
        body = [f'<path d="M 28 90 C 22 44 58 26 {FX} 28 C 124 28 156 48 148 90 C 132 60 110 58 {FX} 70 C 70 58 44 62 28 90 Z" fill="{c}" {stroke()}/>',
                shine]
    elif style == "slick":
        body = [f'<path d="{cap_path(edge=62)}" fill="{c}" {stroke()}/>',
                f'<path d="M {FX - 34} 52 Q {FX + 6} 34 {FX + 46} 52 M {FX - 26} 60 Q {FX + 8} 44 {FX + 40} 60" fill="none" {stroke(3.5, "#ffffff")} opacity="0.45"/>']
    elif style == "curls":
        pts = arc_points(FX, FY - 4, 60, 58, 175, 5, 12)
        body = [f'<path d="{cap_path(edge=60)}" fill="{c}" {stroke()}/>', circles(pts, 14, c)]
    elif style == "swept":
        body = [f'<path d="M 26 100 C 18 44 58 24 {FX + 4} 28 C 128 30 156 52 150 96 C 140 70 120 60 96 58 C 70 60 40 74 26 100 Z" fill="{c}" {stroke()}/>',
                shine]
    else:
        raise ValueError(style)
    return svg(HC, HC, body)


def hair_back(style, colour):
    c = HAIR[colour]
    if style == "bun":
        body = [f'<circle cx="{FX + 34}" cy="30" r="24" fill="{c}" {stroke()}/>',
                f'<path d="M {FX + 18} 26 Q {FX + 34} 14 {FX + 50} 28" fill="none" {stroke(3.5, darker(c, 0.75))}/>']
    elif style == "puffs":
        body = [circles(arc_points(34, 44, 22, 22, 0, 359, 9), 12, c), f'<circle cx="34" cy="44" r="24" fill="{c}"/>',
                circles(arc_points(142, 44, 22, 22, 0, 359, 9), 12, c), f'<circle cx="142" cy="44" r="24" fill="{c}"/>']
    elif style == "bob":
        body = [f'<path d="M 20 100 C 10 40 50 24 {FX} 26 C 126 24 166 40 156 100 L 160 146 Q 146 156 130 148 L 46 148 Q 30 156 16 146 Z" fill="{c}" {stroke()}/>']
    elif style == "braids":
        out = []
        for x, lean in ((24, -6), (152, 6)):
            for i in range(4):
                y = 100 + i * 18
                out.append(f'<ellipse cx="{x + lean * i / 3:.1f}" cy="{y}" rx="11" ry="12" fill="{c}" {stroke(5)}/>')
            out.append(f'<circle cx="{x + lean:.1f}" cy="170" r="6" fill="#ef6f5e" {stroke(3.5)}/>')
        body = out
    elif style == "curls":
        pts = arc_points(FX, FY + 6, 70, 66, 200, -20, 12)
        body = [circles(pts, 17, c)]
    elif style == "ponytail":
        body = [f'<path d="M 140 56 C 176 56 178 100 170 150 C 166 166 152 170 150 158 C 160 120 156 90 136 78 Z" fill="{c}" {stroke()}/>',
                f'<circle cx="142" cy="64" r="8" fill="#6cc3e8" {stroke(4)}/>']
    else:
        raise ValueError(style)
    return svg(HC, HC, body)


def beard_svg(style, colour):
    c = HAIR[colour]
    if style == "full":
        d = f"M 32 106 C 32 152 60 168 {FX} 168 C 116 168 144 152 144 106 C 136 122 126 128 112 128 C 104 146 72 146 64 128 C 50 128 40 122 32 106 Z"
    elif style == "short":
        d = f"M 32 100 C 36 140 60 158 {FX} 158 C 116 158 142 140 144 100 C 136 126 120 136 112 136 C 104 146 72 146 64 136 C 54 136 40 126 32 100 Z"
    else:
        raise ValueError(style)
    return svg(HC, HC, [f'<path d="{d}" fill="{c}" {stroke(5)}/>'])


def tache_svg(style, colour):
    c = HAIR[colour]
    if style == "big":
        d = f"M {FX - 10} 114 C {FX - 26} 108 {FX - 44} 112 {FX - 50} 126 C {FX - 36} 122 {FX - 24} 126 {FX - 10} 122 C {FX + 4} 126 {FX + 16} 122 {FX + 30} 126 C {FX + 24} 112 {FX + 6} 108 {FX - 10} 114 Z"
    else:
        d = f"M {FX - 10} 115 C {FX - 22} 110 {FX - 34} 114 {FX - 36} 122 C {FX - 26} 120 {FX - 18} 122 {FX - 10} 120 C {FX} 122 {FX + 8} 120 {FX + 16} 122 C {FX + 12} 112 {FX + 2} 110 {FX - 10} 115 Z"
    return svg(HC, HC, [f'<path d="{d}" fill="{c}" {stroke(4.5)}/>'])


def glasses_svg(colour="#3b3a5c"):
    ex, ey = EYES_AT
    return svg(HC, HC, [
        f'<circle cx="{ex - 19}" cy="{ey}" r="16" fill="#ffffff" fill-opacity="0.25" {stroke(4.5, colour)}/>',
        f'<circle cx="{ex + 19}" cy="{ey}" r="16" fill="#ffffff" fill-opacity="0.25" {stroke(4.5, colour)}/>',
        f'<path d="M {ex - 3} {ey - 2} Q {ex} {ey - 6} {ex + 3} {ey - 2} M {ex + 35} {ey - 3} L {FX + 52} {ey - 6}" fill="none" {stroke(4.5, colour)}/>',
    ])


def nurse_cap_svg():
    return svg(HC, HC, [
        f'<path d="M {FX - 40} 52 L {FX - 30} 16 Q {FX} 8 {FX + 30} 16 L {FX + 40} 52 Q {FX} 42 {FX - 40} 52 Z" fill="#ffffff" {stroke()}/>',
        f'<path d="M {FX - 36} 40 Q {FX} 30 {FX + 36} 40" fill="none" {stroke(4, "#7fd6b9")}/>',
        f'<circle cx="{FX}" cy="27" r="10" fill="#3fb68b" {stroke(3.5)}/>',
        f'<path d="M {FX} 21 L {FX} 33 M {FX - 6} 27 L {FX + 6} 27" fill="none" {stroke(4, "#ffffff")}/>',
    ])


def surgeon_cap_svg():
    c = "#3aa6a0"
    return svg(HC, HC, [
        f'<path d="M 24 84 C 18 30 58 18 {FX} 20 C 124 18 160 34 152 84 C 130 68 110 64 {FX} 64 C 66 64 44 68 24 84 Z" fill="{c}" {stroke()}/>',
        f'<path d="M 150 70 q 18 4 20 18 q -14 0 -20 -8" fill="{c}" {stroke(4)}/>',
        "".join(f'<circle cx="{x}" cy="{y}" r="3.5" fill="#bfeee6"/>' for x, y in ((50, 44), (76, 34), (104, 36), (128, 48), (64, 56), (92, 52), (118, 60))),
    ])


def mask_svg():
    return svg(HC, HC, [
        f'<path d="M {FX - 38} 104 L {FX + 30} 100 Q {FX + 36} 126 {FX + 22} 146 Q {FX - 10} 156 {FX - 36} 144 Q {FX - 48} 124 {FX - 38} 104 Z" fill="#bfe6f7" {stroke(5)}/>',
        f'<path d="M {FX - 36} 118 L {FX + 30} 114 M {FX - 34} 130 L {FX + 28} 128" fill="none" {stroke(3, "#7fb8d0")}/>',
        f'<path d="M {FX + 30} 104 L {FX + 58} 96 M {FX + 26} 142 L {FX + 58} 112" fill="none" {stroke(3.5)}/>',
    ])


# --- held tools: one 200 x 200 canvas, gripped at its centre

TC = 200


def tool_svg(kind):
    g = TC // 2
    if kind == "hose":
        body = [f'<path d="M {g + 10} {g + 6} C {g + 60} {g + 30} {g + 60} {g + 90} {g + 96} {g + 96}" fill="none" {stroke(16, OUT)}/>',
                f'<path d="M {g + 10} {g + 6} C {g + 60} {g + 30} {g + 60} {g + 90} {g + 96} {g + 96}" fill="none" {stroke(9, "#ef6f5e")}/>',
                f'<path d="M {g - 56} {g - 10} L {g + 14} {g - 14} L {g + 14} {g + 14} L {g - 56} {g + 10} Z" fill="#f6c945" {stroke(5)}/>',
                f'<rect x="{g - 70}" y="{g - 14}" width="18" height="28" rx="5" fill="#d9d4cc" {stroke(5)}/>']
    elif kind == "treat":
        body = [f'<path d="M {g - 70} {g - 2} C {g - 56} {g - 30} {g - 20} {g - 30} {g - 6} {g - 4} L {g + 8} {g - 20} L {g + 8} {g + 16} L {g - 6} {g + 2} C {g - 20} {g + 24} {g - 56} {g + 24} {g - 70} {g - 2} Z" fill="#f59a3c" {stroke(5)}/>',
                f'<circle cx="{g - 52}" cy="{g - 6}" r="4" fill="{OUT}"/>',
                f'<path d="M {g - 36} {g - 14} q 6 10 0 20 M {g - 24} {g - 14} q 6 10 0 20" fill="none" {stroke(3, "#c86a1e")}/>']
    elif kind == "paddle":
        body = [f'<rect x="{g - 6}" y="{g - 92}" width="12" height="150" rx="6" fill="#c98e5e" {stroke(5)}/>',
                f'<path d="M {g - 20} {g + 50} L {g + 20} {g + 50} L {g + 16} {g + 94} Q {g} {g + 102} {g - 16} {g + 94} Z" fill="#ef6f5e" {stroke(5)}/>']
    elif kind == "mask":
        body = [f'<path d="M {g - 56} {g - 20} L {g - 4} {g - 24} Q {g} {g - 4} {g - 10} {g + 12} Q {g - 34} {g + 20} {g - 54} {g + 10} Q {g - 64} {g - 6} {g - 56} {g - 20} Z" fill="#bfe6f7" {stroke(5)}/>',
                f'<path d="M {g - 54} {g - 8} L {g - 4} {g - 11} M {g - 52} {g + 2} L {g - 6} {g}" fill="none" {stroke(3, "#7fb8d0")}/>',
                f'<path d="M {g - 4} {g - 22} Q {g + 10} {g - 20} {g + 8} {g - 6}" fill="none" {stroke(3.5)}/>']
    else:
        raise ValueError(kind)
    if kind in ("hose", "treat"):
        # Drawn pointing left, held along the arm: the arm hangs down in the set-up pose.
        body = [f'<g transform="rotate(-90 {g} {g})">'] + body + ["</g>"]
    return svg(TC, TC, body)


# --- bodies per type

TYPES = {
    # legs: length; torso: width, height; arm: sleeve length; flare: the tunic's widening at the hem
    "male": dict(rig="Male", legs=52, torso=(96, 84), arm=68, flare=0, tone="light", lashes=False),
    "female": dict(rig="Female", legs=50, torso=(88, 82), arm=64, flare=10, tone="light", lashes=True),
    "big": dict(rig="Big", legs=42, torso=(136, 94), arm=70, flare=4, tone="light", lashes=False),
    "tallmale": dict(rig="TallMale", legs=86, torso=(96, 108), arm=84, flare=0, tone="light", lashes=False),
    "tallfemale": dict(rig="TallFemale", legs=84, torso=(86, 106), arm=82, flare=10, tone="light", lashes=True),
    "boss": dict(rig="Boss", legs=44, torso=(140, 98), arm=72, flare=0, tone="light", lashes=False),
}

OUTFITS = {
    # shirt colour, sleeve colour, trousers, shoes, details
    "casual": dict(cloth="#f6c945", sleeve="#f6c945", legs="#5b7fc4", shoes="#7a4a2a", kind="tee"),
    "doctor": dict(cloth="#fbfbf7", sleeve="#fbfbf7", legs="#5a6d8c", shoes="#7a4a2a", kind="coat"),
    "nurse": dict(cloth="#7fd6b9", sleeve="#7fd6b9", legs="#7fd6b9", shoes="#ffffff", kind="tunic"),
    "surgeon": dict(cloth="#3aa6a0", sleeve="#3aa6a0", legs="#3aa6a0", shoes="#ffffff", kind="scrubs"),
    "pilot": dict(cloth="#7c8a4a", sleeve="#7c8a4a", legs="#4f5a3a", shoes="#3a2a22", kind="pilot"),
    "driver": dict(cloth="#ef6f5e", sleeve="#ef6f5e", legs="#3f4a66", shoes="#3a2a22", kind="driver"),
    "suit": dict(cloth="#34508a", sleeve="#34508a", legs="#2c3f6a", shoes="#3a2a22", kind="suit"),
}


def torso_svg(t, outfit):
    bw, bh = TYPES[t]["torso"]
    fl = TYPES[t]["flare"]
    o = OUTFITS[outfit]
    pad = 6
    w, h = bw + 2 * pad + 2 * fl, bh + 24
    top, bot = pad, h - pad
    sl, sr = pad + fl + 8, w - pad - fl - 8          # shoulders
    hl, hr = pad, w - pad                             # hem
    r = 16
    shape = (f"M {sl} {top + r} Q {sl} {top} {sl + r} {top} L {sr - r} {top} Q {sr} {top} {sr} {top + r} "
             f"L {hr} {bot - 10} Q {hr} {bot} {hr - 12} {bot} L {hl + 12} {bot} Q {hl} {bot} {hl} {bot - 10} Z")
    cx = w / 2
    body = [f'<path d="{shape}" fill="{o["cloth"]}" {stroke()}/>']
    neck = f'<path d="M {cx - 20} {top} Q {cx} {top + 22} {cx + 20} {top}" fill="{darker(o["cloth"], 0.85)}" {stroke(4)}/>'
    if o["kind"] == "tee":
        body += [neck, f'<path d="M {hl + 4} {top + bh * 0.62} L {hr - 4} {top + bh * 0.62}" fill="none" {stroke(8, "#ffffff")} opacity="0.7"/>']
    elif o["kind"] == "coat":
        body += [f'<path d="M {cx - 18} {top} L {cx} {top + 34} L {cx + 18} {top} Z" fill="#8fc3ee" {stroke(4)}/>',
                 f'<path d="M {cx - 18} {top} L {cx - 2} {top + 40} L {cx - 2} {bot} M {cx + 18} {top} L {cx + 2} {top + 40} L {cx + 2} {bot}" fill="none" {stroke(4)}/>',
                 f'<rect x="{cx + 12}" y="{top + bh * 0.5}" width="22" height="16" rx="3" fill="#ffffff" {stroke(3.5)}/>',
                 f'<path d="M {cx + 18} {top + bh * 0.5 + 2} l 0 -12" fill="none" {stroke(4, "#ef6f5e")}/>',
                 # the stethoscope round the neck
                 f'<path d="M {cx - 26} {top + 2} Q {cx - 30} {top + 40} {cx - 12} {top + 46}" fill="none" {stroke(5, "#5a6470")}/>',
                 f'<circle cx="{cx - 10}" cy="{top + 50}" r="7" fill="#d9dee6" {stroke(4)}/>']
    elif o["kind"] in ("tunic", "scrubs"):
        body += [f'<path d="M {cx - 20} {top} L {cx} {top + 26} L {cx + 20} {top}" fill="{darker(o["cloth"], 0.8)}" {stroke(4)}/>',
                 f'<rect x="{cx + 8}" y="{top + bh * 0.56}" width="22" height="18" rx="4" fill="{darker(o["cloth"], 0.9)}" {stroke(3.5)}/>']
        if o["kind"] == "tunic":
            bx, by = cx + 22, top + bh * 0.3
            body += [f'<circle cx="{bx}" cy="{by}" r="10" fill="#3fb68b" {stroke(3.5)}/>',
                     f'<path d="M {bx} {by - 6} L {bx} {by + 6} M {bx - 6} {by} L {bx + 6} {by}" fill="none" {stroke(4, "#ffffff")}/>']
    elif o["kind"] == "pilot":
        body += [neck, f'<path d="M {cx} {top + 10} L {cx} {bot}" fill="none" {stroke(4)}/>',
                 f'<rect x="{cx - 34}" y="{top + bh * 0.3}" width="22" height="16" rx="3" fill="{darker(o["cloth"], 0.85)}" {stroke(3.5)}/>',
                 f'<rect x="{cx + 12}" y="{top + bh * 0.3}" width="22" height="16" rx="3" fill="{darker(o["cloth"], 0.85)}" {stroke(3.5)}/>',
                 f'<path d="M {cx - 30} {top} Q {cx} {top + 16} {cx + 30} {top}" fill="none" {stroke(9, "#e8d9b8")}/>']
    elif o["kind"] == "driver":
        y = top + bh * 0.66
        body += [neck, f'<path d="M {hl + 3} {y} L {hr - 3} {y}" fill="none" {stroke(12, "#f6d34a")}/>',
                 f'<path d="M {hl + 3} {y} L {hr - 3} {y}" fill="none" {stroke(3, "#ffffff")}/>',
                 f'<path d="M {cx - 24} {top + 20} L {cx - 24} {top + 40} M {cx - 34} {top + 30} L {cx - 14} {top + 30}" fill="none" {stroke(7, "#ffffff")}/>']
    elif o["kind"] == "suit":
        body += [f'<path d="M {cx - 22} {top} L {cx} {top + 44} L {cx + 22} {top} Z" fill="#ffffff" {stroke(4)}/>',
                 f'<path d="M {cx} {top + 6} L {cx - 7} {top + 14} L {cx} {top + 46} L {cx + 7} {top + 14} Z" fill="#ef6f5e" {stroke(3.5)}/>',
                 f'<path d="M {cx - 22} {top} L {cx - 6} {top + 52} M {cx + 22} {top} L {cx + 6} {top + 52}" fill="none" {stroke(4)}/>',
                 "".join(f'<circle cx="{cx}" cy="{top + bh * k:.0f}" r="3.5" fill="{OUT}"/>' for k in (0.68, 0.82))]
    return svg(int(w), int(h), body)


def arm_svg(t, colour):
    length = TYPES[t]["arm"]
    w = 34
    return svg(w, length, [f'<rect x="4" y="4" width="{w - 8}" height="{length - 8}" rx="13" fill="{colour}" {stroke()}/>',
                           f'<path d="M 6 {length - 18} L {w - 6} {length - 18}" fill="none" {stroke(4, darker(colour, 0.8))}/>'])


def hand_svg(tone):
    skin = TONES[tone]
    return svg(40, 40, [f'<ellipse cx="11" cy="18" rx="7" ry="6" fill="{skin}" {stroke(4.5)}/>',
                        f'<circle cx="21" cy="21" r="13" fill="{skin}" {stroke(5)}/>'])


def leg_svg(t, trousers, shoes):
    length = TYPES[t]["legs"]
    w, h = 50, length + 20
    return svg(w, h, [f'<rect x="12" y="2" width="28" height="{length}" rx="10" fill="{trousers}" {stroke()}/>',
                      f'<path d="M 4 {h - 4} Q 2 {length - 4} 18 {length - 2} L 36 {length - 2} Q 44 {length} 44 {h - 10} L 44 {h - 4} Z" fill="{shoes}" {stroke(5)}/>'])


# --- the people

PEOPLE = {
    # name: type folder, skin tone, head shape, hair style and colour, back hair, beard, moustache,
    # glasses, own clothes (drivers)
    "ABDUL": dict(t="male", tone="deep", head="round", hair=("curly", "black"), tache=("small", "black"), outfit="pilot"),
    "ACHIM": dict(t="male", tone="fair", head="wide", hair=("short", "ginger"), beard=("full", "ginger"), outfit="driver"),
    "ALEX": dict(t="male", tone="light", head="long", hair=("spiky", "blond"), glasses=True),
    "AMIR": dict(t="male", tone="tan", head="round", hair=("wavy", "black"), beard=("short", "black")),
    "ANTON": dict(t="male", tone="fair", head="wide", hair=("bald", "brown"), tache=("small", "brown")),
    "BERTA": dict(t="female", tone="fair", head="round", hair=("bun", "grey"), back=("bun", "grey"), glasses=True),
    "BETTY": dict(t="female", tone="deep", head="round", hair=("hairline", "black"), back=("puffs", "black")),
    "BIBI": dict(t="female", tone="olive", head="long", hair=("fringe", "black"), back=("bob", "black")),
    "BRITTA": dict(t="female", tone="fair", head="round", hair=("braids", "blond"), back=("braids", "blond")),
    "CARLOy": dict(t="big", tone="olive", head="wide", hair=("slick", "black"), tache=("big", "black")),
    "CHRISTAx": dict(t="big", tone="fair", head="wide", hair=("curls", "red"), back=("curls", "red"), lashes=True),
    "DORIS": dict(t="tallfemale", tone="brown", head="long", hair=("swept", "dark"), back=("ponytail", "dark")),
    "DAVID": dict(t="tallmale", tone="light", head="long", hair=("quiff", "brown")),
    "DIETMAR": dict(t="tallmale", tone="fair", head="long", hair=("short", "white"), beard=("full", "white"), glasses=True),
}
TYPE_STRING = {"male": "y", "female": "x", "big": "", "tallmale": "y", "tallfemale": "x", "boss": ""}
BOSS = dict(tone="light", head="wide", hair=("bald", "grey"), tache=("big", "grey"), glasses=True)
VISITOR = dict(tone="light", head="round", hair=("short", "brown"))


def shared(name, text):
    return write("shared/" + name, text)


def face_pictures(lashes):
    """Attachment name -> picture for the eyes, brows and mouth slots."""
    suffix = "_lashes" if lashes else ""
    eyes = {k: shared(f"eyes_{k}{suffix}.svg", eyes_svg(k, lashes)) for k in ("open", "closed", "wide")}
    mouths = {k: shared(f"mouth_{k}.svg", mouth_svg(k)) for k in ("smile", "open", "o")}
    return eyes, mouths


def brows(colour):
    return (shared(f"brows_{colour}.svg", brows_svg(HAIR[colour], False)),
            shared(f"brows_{colour}_up.svg", brows_svg(HAIR[colour], True)))


# --- the sheet: every type is laid out on its own sheet, feet at GROUND, centred on CX

CX, GROUND = 220, 560


def layout(t):
    p = TYPES[t]
    bw, bh = p["torso"]
    fl = p["flare"]
    hip = GROUND - p["legs"] - 6
    torso_top = hip - bh
    neck = torso_top + 10
    head_at = [CX - FX - 4, neck + 14 - (FY + HEAD_SHAPES["round"][1])]
    head_pivot = [CX - 4, neck]
    shoulder_y = torso_top + 16
    sf, sb = CX - bw / 2 + 10, CX + bw / 2 - 10
    return dict(hip=hip, torso_top=torso_top, head_at=head_at, head_pivot=head_pivot, shoulder_y=shoulder_y,
                shoulder_f=sf, shoulder_b=sb, torso_at=[CX - (bw + 12 + 2 * fl) / 2, torso_top - 6],
                leg_f=CX - bw * 0.2, leg_b=CX + bw * 0.22)


def parts(t, eyes, mouths, brow):
    L = layout(t)
    arm = TYPES[t]["arm"]
    ha, hp = L["head_at"], L["head_pivot"]
    face = lambda centre, w, h: [ha[0] + centre[0] - w / 2, ha[1] + centre[1] - h / 2]  # noqa: E731
    out = [{"name": "all", "at": [CX, GROUND], "pivot": [CX, GROUND]}]
    for side in ("b", "f"):
        x = L["leg_" + side]
        out.append({"name": "leg_" + side, "attachment": "leg", "at": [x - 26, L["hip"] - 4], "pivot": [x, L["hip"] + 6], "parent": "all"})
    out.append({"name": "body", "attachment": "body", "at": L["torso_at"], "pivot": [CX, L["hip"]], "parent": "all"})
    out.append({"name": "head", "attachment": "head", "at": ha, "pivot": hp, "parent": "body"})
    for name in ("hair_back", "beard", "mask", "tache", "glasses", "hair", "hat"):
        part = {"name": name, "at": ha, "pivot": hp, "parent": "head"}
        if name == "mask":
            part["more"] = {"mask": shared("mask.svg", mask_svg())}  # shown by the mask animations only
        else:
            part["attachment"] = name  # pictures come from the skins
        out.append(part)
    out.append({"name": "eyes", "svg": eyes["open"], "attachment": "eyes_open", "at": face(EYES_AT, 76, 40), "pivot": hp,
                "parent": "head", "more": {"eyes_closed": eyes["closed"], "eyes_wide": eyes["wide"]}})
    out.append({"name": "brows", "svg": brow[0], "attachment": "brows", "at": face(BROWS_AT, 84, 24), "pivot": hp,
                "parent": "head", "more": {"brows_up": brow[1]}})
    out.append({"name": "mouth", "svg": mouths["smile"], "attachment": "mouth_smile", "at": face(MOUTH_AT, 52, 36), "pivot": hp,
                "parent": "head", "more": {"mouth_open": mouths["open"], "mouth_o": mouths["o"]}})
    for side in ("b", "f"):
        sx = L["shoulder_" + side]
        sy = L["shoulder_y"]
        out.append({"name": "arm_" + side, "attachment": "arm", "at": [sx - 17, sy - 12], "pivot": [sx, sy], "parent": "body"})
        wrist = [sx, sy + arm - 20]
        out.append({"name": "hand_" + side, "attachment": "hand", "at": [wrist[0] - 20, wrist[1] - 8], "pivot": wrist, "parent": "arm_" + side})
        if side == "f":
            grip = [wrist[0], wrist[1] + 12]
            out.append({"name": "tool", "at": [grip[0] - TC / 2, grip[1] - TC / 2], "pivot": grip, "parent": "hand_f",
                        "more": {k: shared(f"tool_{k}.svg", tool_svg(k)) for k in ("hose", "treat", "paddle", "mask")}})
    return out


DRAW_ORDER = ["all", "hair_back", "arm_b", "hand_b", "leg_b", "leg_f", "body", "head", "eyes", "brows", "beard", "mouth",
              "tache", "mask", "glasses", "hair", "hat", "arm_f", "tool", "hand_f"]


def person_skin(t, who, with_body):
    """The slot entries of a person: head, hands, hair, face extras (and clothes when given)."""
    s = {"head": write(f"shared/head_{who['head']}_{who['tone']}.svg", head_svg(who["tone"], who["head"])),
         "hand_f": shared(f"hand_{who['tone']}.svg", hand_svg(who["tone"])),
         "hand_b": shared(f"hand_{who['tone']}.svg", hand_svg(who["tone"]))}
    style, colour = who["hair"]
    s["hair"] = shared(f"hair_{style}_{colour}.svg", hair_front(style, colour))
    if "back" in who:
        bstyle, bcolour = who["back"]
        s["hair_back"] = shared(f"hairback_{bstyle}_{bcolour}.svg", hair_back(bstyle, bcolour))
    if "beard" in who:
        bstyle, bcolour = who["beard"]
        s["beard"] = shared(f"beard_{bstyle}_{bcolour}.svg", beard_svg(bstyle, bcolour))
    if "tache" in who:
        bstyle, bcolour = who["tache"]
        s["tache"] = shared(f"tache_{bstyle}_{bcolour}.svg", tache_svg(bstyle, bcolour))
    if who.get("glasses"):
        s["glasses"] = shared("glasses.svg", glasses_svg())
    b = brows("grey" if colour in ("white", "grey") else ("brown" if colour in ("blond", "ginger") else colour))
    s["brows"] = [{"svg": b[0], "attachment": "brows"}, {"svg": b[1], "attachment": "brows_up"}]
    if who.get("lashes") and not TYPES[t]["lashes"]:
        eyes, _ = face_pictures(True)
        s["eyes"] = [{"svg": eyes[k], "attachment": "eyes_" + k} for k in ("open", "closed", "wide")]
    entries = s
    if with_body:
        entries.update(outfit_entries(t, with_body))
    return entries


def outfit_entries(t, outfit):
    o = OUTFITS[outfit]
    folder = t + "/"
    arm = write(folder + f"arm_{o['sleeve'][1:]}.svg", arm_svg(t, o["sleeve"]))
    leg = write(folder + f"leg_{o['legs'][1:]}_{o['shoes'][1:]}.svg", leg_svg(t, o["legs"], o["shoes"]))
    return {"body": write(folder + f"body_{outfit}.svg", torso_svg(t, outfit)), "arm_f": arm, "arm_b": arm,
            "leg_f": leg, "leg_b": leg}


# --- animations (keys in sheet pixels, y down; rotations in degrees counter-clockwise)

class Anim:
    def __init__(self, duration):
        self.duration = duration
        self.keys = {}

    def rot(self, part, keys):
        self.keys.setdefault(part, {})["rotate"] = [list(x) for x in keys]
        return self

    def move(self, part, keys):
        self.keys.setdefault(part, {})["translate"] = [list(x) for x in keys]
        return self

    def scale(self, part, keys):
        self.keys.setdefault(part, {})["scale"] = [list(x) for x in keys]
        return self

    def show(self, part, keys):
        self.keys.setdefault(part, {})["attachment"] = [[t, n, "stepped"] for t, n in keys]
        return self

    def done(self):
        return {"duration": self.duration, "keys": self.keys}


def cycle(d, values):
    """Evenly spaced keys over d seconds ending where they start."""
    n = len(values)
    return [(round(d * i / n, 4), *v) if isinstance(v, tuple) else (round(d * i / n, 4), v) for i, v in enumerate(values)] + \
        [(d, *values[0]) if isinstance(values[0], tuple) else (d, values[0])]


def blinking(a, at):
    return a.show("eyes", [(0, "eyes_open"), (at, "eyes_closed"), (round(at + 0.12, 3), "eyes_open")])


def breathe(a, d, depth=0.02):
    a.scale("body", [(0, 1, 1), (d / 2, 1 + depth / 2, 1 + depth), (d, 1, 1)])
    a.move("head", [(0, 0, 0), (d / 2, 0, -2), (d, 0, 0)])
    return a


def legs_swing(a, d, amp, bob):
    a.rot("leg_f", cycle(d, [amp, 0, -amp, 0]))
    a.rot("leg_b", cycle(d, [-amp, 0, amp, 0]))
    a.move("all", cycle(d, [(0, 0), (0, -bob), (0, 0), (0, -bob)]))
    return a


def anim_blink():
    a = Anim(2.4)
    breathe(a, 2.4)
    blinking(a, 2.1)
    a.rot("arm_f", [(0, 0), (1.2, -3), (2.4, 0)]).rot("arm_b", [(0, 0), (1.2, 3), (2.4, 0)])
    return a.done()


def anim_idle():
    a = Anim(2.4)
    breathe(a, 2.4)
    a.rot("head", [(0, 0), (0.4, 9), (1.0, 9), (1.4, -7), (2.0, -7), (2.4, 0)])
    a.rot("body", [(0, 0), (0.6, 2), (1.6, -2), (2.4, 0)])
    a.rot("arm_b", [(0, 0), (0.5, 28), (1.9, 28), (2.4, 0)])
    a.show("eyes", [(0, "eyes_open"), (1.2, "eyes_closed"), (1.32, "eyes_open")])
    a.show("brows", [(0, "brows"), (0.4, "brows_up"), (1.0, "brows")])
    return a.done()


def anim_walk():
    a = Anim(0.8)
    legs_swing(a, 0.8, 22, 5)
    a.rot("arm_f", cycle(0.8, [-20, 0, 20, 0])).rot("arm_b", cycle(0.8, [20, 0, -20, 0]))
    a.rot("body", [(0, 3), (0.8, 3)]).rot("head", cycle(0.8, [0, -2, 0, -2]))
    return a.done()


def run_keys(a):
    d = 0.5
    legs_swing(a, d, 40, 10)
    a.rot("arm_f", cycle(d, [-50, 0, 40, 0])).rot("arm_b", cycle(d, [40, 0, -50, 0]))
    a.rot("hand_f", [(0, 0), (d, 0)])
    a.rot("body", [(0, 9), (d, 9)]).rot("head", cycle(d, [-3, -6, -3, -6]))
    return a


def anim_run():
    a = run_keys(Anim(0.5))
    a.show("mouth", [(0, "mouth_open")])
    return a.done()


def anim_jump_on():
    a = Anim(0.6)
    a.move("all", [(0, 0, 0), (0.12, 0, 10), (0.3, -10, -60), (0.48, -16, 0), (0.54, -16, 6), (0.6, -16, 0)])
    a.scale("body", [(0, 1, 1), (0.12, 1.08, 0.9), (0.24, 0.94, 1.1), (0.48, 1, 1), (0.54, 1.06, 0.94), (0.6, 1, 1)])
    a.rot("arm_f", [(0, 0), (0.12, 30), (0.3, -150), (0.5, -40), (0.6, 0)])
    a.rot("arm_b", [(0, 0), (0.12, -30), (0.3, 150), (0.5, 40), (0.6, 0)])
    a.rot("leg_f", [(0, 0), (0.3, 30), (0.48, 0)]).rot("leg_b", [(0, 0), (0.3, -20), (0.48, 0)])
    a.show("mouth", [(0, "mouth_smile"), (0.12, "mouth_open"), (0.5, "mouth_smile")])
    return a.done()


def anim_slide():
    a = Anim(0.6)
    a.rot("arm_f", cycle(0.6, [-150, -144])).rot("arm_b", cycle(0.6, [150, 144]))
    a.rot("leg_f", [(0, -14), (0.6, -14)]).rot("leg_b", [(0, 8), (0.6, 8)])
    a.rot("body", cycle(0.6, [2, -2])).rot("head", cycle(0.6, [-4, 4]))
    a.show("eyes", [(0, "eyes_closed")]).show("mouth", [(0, "mouth_open")])
    return a.done()


def anim_wave():
    a = Anim(1.0)
    a.rot("arm_f", cycle(1.0, [-150, -118, -150, -118])).rot("hand_f", cycle(1.0, [10, -20, 10, -20]))
    a.rot("head", [(0, 6), (1.0, 6)]).rot("body", cycle(1.0, [2, -1]))
    a.show("mouth", [(0, "mouth_open"), (0.5, "mouth_smile")])
    blinking(a, 0.8)
    return a.done()


def anim_ask():
    a = Anim(1.2)
    a.rot("arm_f", cycle(1.2, [-52, -40])).rot("arm_b", cycle(1.2, [-40, -30])).rot("hand_f", [(0, -30), (1.2, -30)])
    a.rot("head", cycle(1.2, [7, 3])).rot("body", cycle(1.2, [3, 1]))
    a.show("mouth", [(0, "mouth_open"), (0.15, "mouth_smile"), (0.3, "mouth_open"), (0.5, "mouth_o"), (0.65, "mouth_smile"), (0.8, "mouth_open"), (1.0, "mouth_smile")])
    a.show("brows", [(0, "brows_up"), (0.6, "brows"), (0.9, "brows_up")])
    return a.done()


def anim_panic():
    d = 0.6
    a = Anim(d)
    legs_swing(a, d, 26, 8)
    a.rot("arm_f", cycle(d, [-170, -140, -170, -140])).rot("arm_b", cycle(d, [140, 170, 140, 170]))
    a.rot("body", cycle(d, [5, -5])).rot("head", cycle(d, [-6, 6, -6, 6]))
    a.show("eyes", [(0, "eyes_wide")]).show("brows", [(0, "brows_up")]).show("mouth", [(0, "mouth_open"), (0.3, "mouth_o")])
    return a.done()


def anim_tickle():
    d = 0.8
    a = Anim(d)
    a.scale("body", cycle(d, [(1, 1), (1.06, 0.94), (1, 1), (1.06, 0.94)]))
    a.rot("body", cycle(d, [-6, 6, -6, 6])).rot("head", cycle(d, [8, -8, 8, -8]))
    a.rot("arm_f", cycle(d, [40, 30])).rot("arm_b", cycle(d, [-40, -30]))
    a.move("all", cycle(d, [(0, 0), (0, -6), (0, 0), (0, -6)]))
    a.show("eyes", [(0, "eyes_closed")]).show("mouth", [(0, "mouth_open"), (0.2, "mouth_smile"), (0.4, "mouth_open"), (0.6, "mouth_smile")])
    return a.done()


def anim_stand_mask():
    a = Anim(1.6)
    breathe(a, 1.6, 0.04)
    a.show("mask", [(0, "mask")])
    blinking(a, 1.3)
    return a.done()


def anim_run_mask():
    a = run_keys(Anim(0.5))
    a.show("mask", [(0, "mask")])
    return a.done()


def anim_mask_off():
    a = Anim(0.6)
    a.rot("arm_f", [(0, 0), (0.25, 150), (0.35, 150), (0.6, -30)])
    a.show("mask", [(0, "mask"), (0.3, None)]).show("tool", [(0, None), (0.3, "mask")])
    a.show("mouth", [(0, "mouth_smile"), (0.3, "mouth_open"), (0.45, "mouth_smile")])
    return a.done()


def anim_stand_mask_off():
    a = Anim(1.6)
    breathe(a, 1.6, 0.03)
    a.rot("arm_f", cycle(1.6, [-30, -24])).show("tool", [(0, "mask")])
    blinking(a, 1.2)
    return a.done()


def anim_mask_throw():
    a = Anim(0.7)
    a.rot("arm_f", [(0, -30), (0.2, 50), (0.35, -140), (0.5, -120), (0.7, 0)])
    a.rot("body", [(0, 0), (0.2, -6), (0.35, 8), (0.7, 0)])
    a.show("tool", [(0, "mask"), (0.34, None)]).show("mouth", [(0, "mouth_smile"), (0.3, "mouth_open"), (0.6, "mouth_smile")])
    return a.done()


def anim_climb():
    d = 0.8
    a = Anim(d)
    a.rot("arm_f", cycle(d, [-160, -126])).rot("arm_b", cycle(d, [126, 160]))
    a.rot("leg_f", cycle(d, [-30, 0])).rot("leg_b", cycle(d, [0, -30]))
    a.move("body", cycle(d, [(0, 0), (0, -6)])).rot("head", [(0, -6), (d, -6)])
    return a.done()


def anim_shoot():
    d = 0.4
    a = Anim(d)
    a.rot("arm_f", cycle(d, [-84, -80])).rot("arm_b", cycle(d, [-72, -68])).show("tool", [(0, "hose")])
    a.rot("body", cycle(d, [-4, -6])).move("body", cycle(d, [(0, 0), (2, 0)]))
    a.rot("leg_f", [(0, 14), (d, 14)]).rot("leg_b", [(0, -10), (d, -10)])
    a.show("brows", [(0, "brows")]).show("mouth", [(0, "mouth_o")])
    return a.done()


def anim_lure_level():
    d = 1.2
    a = Anim(d)
    a.rot("arm_f", cycle(d, [-88, -80])).rot("hand_f", cycle(d, [-14, 14])).show("tool", [(0, "treat")])
    a.move("all", [(0, 0, 8), (d, 0, 8)]).rot("body", [(0, 10), (d, 10)]).rot("head", cycle(d, [-4, 0]))
    a.rot("arm_b", [(0, 20), (d, 20)])
    a.show("mouth", [(0, "mouth_smile"), (0.6, "mouth_open"), (0.8, "mouth_smile")])
    return a.done()


def anim_lure_up():
    d = 1.2
    a = Anim(d)
    a.rot("arm_f", cycle(d, [-162, -150])).rot("hand_f", cycle(d, [-18, 18])).show("tool", [(0, "treat")])
    a.move("all", cycle(d, [(0, -8), (0, -3)])).rot("head", [(0, -10), (d, -10)])
    a.show("brows", [(0, "brows_up")]).show("mouth", [(0, "mouth_open"), (0.6, "mouth_smile")])
    return a.done()


def anim_cheer():
    d = 0.8
    a = Anim(d)
    a.move("all", [(0, 0, 0), (0.2, 0, -30), (0.4, 0, 0), (0.6, 0, -30), (0.8, 0, 0)])
    a.scale("body", [(0, 1.06, 0.94), (0.2, 0.96, 1.06), (0.4, 1.06, 0.94), (0.6, 0.96, 1.06), (0.8, 1.06, 0.94)])
    a.rot("arm_f", cycle(d, [-150, -170])).rot("arm_b", cycle(d, [150, 170]))
    a.rot("leg_f", cycle(d, [0, 14])).rot("leg_b", cycle(d, [0, -14]))
    a.show("mouth", [(0, "mouth_open")]).show("eyes", [(0, "eyes_open"), (0.2, "eyes_closed"), (0.4, "eyes_open"), (0.6, "eyes_closed")])
    return a.done()


def anim_shock():
    a = Anim(0.8)
    a.move("all", [(0, 0, 0), (0.1, 12, -16), (0.22, 16, 0), (0.8, 16, 0)])
    a.rot("body", [(0, 0), (0.1, -12), (0.3, -8), (0.8, -8)])
    a.rot("arm_f", [(0, 0), (0.12, -130), (0.3, -120), (0.8, -120)]).rot("arm_b", [(0, 0), (0.12, 130), (0.3, 120), (0.8, 120)])
    a.scale("head", [(0, 1, 1), (0.1, 1.08, 1.08), (0.25, 1, 1)])
    a.show("eyes", [(0, "eyes_wide")]).show("brows", [(0, "brows_up")]).show("mouth", [(0, "mouth_o")])
    return a.done()


def anim_nosepick():
    a = Anim(2.4)
    a.rot("arm_f", [(0, 0), (0.4, 148), (1.8, 148), (2.2, 0)]).rot("hand_f", [(0, 0), (0.4, -40), (0.8, -30), (1.2, -44), (1.8, -40), (2.2, 0)])
    a.rot("head", [(0, 0), (0.4, -6), (1.8, -6), (2.2, 0)])
    a.show("eyes", [(0, "eyes_open"), (0.5, "eyes_closed"), (1.7, "eyes_open")]).show("mouth", [(0, "mouth_smile"), (0.5, "mouth_o"), (1.7, "mouth_smile")])
    return a.done()


def anim_scratch():
    a = Anim(2.0)
    keys = [(0, 0), (0.35, 160)] + [(round(0.35 + 0.12 * i, 2), 160 + (8 if i % 2 else -6)) for i in range(1, 11)] + [(1.75, 160), (2.0, 0)]
    a.rot("arm_f", keys).rot("hand_f", [(0, 0), (0.35, 30), (1.75, 30), (2.0, 0)]).rot("head", [(0, 0), (0.35, -10), (1.75, -10), (2.0, 0)])
    a.show("brows", [(0, "brows"), (0.35, "brows_up"), (1.75, "brows")]).show("mouth", [(0, "mouth_smile"), (0.35, "mouth_o"), (1.75, "mouth_smile")])
    return a.done()


def sitting(a, d, legs):
    a.rot("leg_f", [(0, -84), (d, -84)]).rot("leg_b", [(0, -78), (d, -78)])
    a.move("all", [(0, 0, legs * 0.7), (d, 0, legs * 0.7)])
    return a


def anim_sit_idle(legs):
    a = sitting(Anim(2.4), 2.4, legs)
    a.scale("body", [(0, 1, 1), (1.2, 1.01, 1.02), (2.4, 1, 1)]).rot("arm_f", [(0, -40), (2.4, -40)]).rot("arm_b", [(0, -30), (2.4, -30)])
    blinking(a, 2.0)
    return a.done()


def anim_sit_tickle(legs):
    a = sitting(Anim(1.6), 1.6, legs)
    a.rot("body", cycle(1.6, [-5, 5, -5, 5, -5, 5, -5, 5])[:-1] + [(1.6, 0)])
    a.rot("head", cycle(1.6, [6, -6, 6, -6, 6, -6, 6, -6])[:-1] + [(1.6, 0)])
    a.rot("arm_f", [(0, -40), (0.2, 30), (1.4, 30), (1.6, -40)]).rot("arm_b", [(0, -30), (0.2, -40), (1.4, -40), (1.6, -30)])
    a.show("eyes", [(0, "eyes_closed"), (1.5, "eyes_open")]).show("mouth", [(0, "mouth_open"), (0.4, "mouth_smile"), (0.6, "mouth_open"), (1.5, "mouth_smile")])
    return a.done()


def anim_paddle(legs):
    d = 0.6
    a = sitting(Anim(d), d, legs)
    a.rot("arm_f", cycle(d, [-70, -20, 20, -20])).rot("arm_b", cycle(d, [-40, 10, 30, 10])).show("tool", [(0, "paddle")])
    a.rot("body", cycle(d, [8, 2])).show("mouth", [(0, "mouth_open")])
    return a.done()


STAFF_ANIMATIONS = {
    "blink": anim_blink, "idle": anim_idle, "walk": anim_walk, "run": anim_run, "jump-on": anim_jump_on,
    "slide": anim_slide, "wave": anim_wave, "ask": anim_ask, "panic": anim_panic, "tickle": anim_tickle,
    "stand-mask": anim_stand_mask, "run-mask": anim_run_mask, "mask-off": anim_mask_off,
    "stand-mask-off": anim_stand_mask_off, "mask-throw": anim_mask_throw, "climb": anim_climb, "shoot": anim_shoot,
    "lure-level": anim_lure_level, "lure-up": anim_lure_up, "cheer": anim_cheer, "shock": anim_shock,
    "stand": anim_blink, "resolved": anim_wave,
}


def animations(t):
    out = {name: make() for name, make in STAFF_ANIMATIONS.items()}
    if t == "male":
        out["idle-nosepick"] = anim_nosepick()
        out["idle-scratch"] = anim_scratch()
        out["stand-blink"] = anim_blink()
    if t == "boss":
        legs = TYPES[t]["legs"]
        out["sit-idle"] = anim_sit_idle(legs)
        out["sit-tickle"] = anim_sit_tickle(legs)
        out["paddle-fast"] = anim_paddle(legs)
    return out


def description(t):
    p = TYPES[t]
    eyes, mouths = face_pictures(p["lashes"])
    look = BOSS if t == "boss" else VISITOR
    brow = brows("grey" if t == "boss" else "brown")
    desc_parts = parts(t, eyes, mouths, brow)
    # The default skin: the rig's own look (the boss, or a visitor in a yellow shirt).
    default = person_skin(t, look, "suit" if t == "boss" else "casual")
    by_name = {part["name"]: part for part in desc_parts}
    for slot, entry in default.items():
        if slot != "brows":  # the brows part has its pictures already
            by_name[slot]["svg"] = entry
    skins = {}
    ts = TYPE_STRING[t]
    for name, who in PEOPLE.items():
        if who["t"] != t:
            continue
        skin_name = f"char{name}{ts}"
        skins[skin_name] = person_skin(t, who, who.get("outfit"))
    if t != "boss":
        for job, outfit in (("DOCTOR", "doctor"), ("NURSE", "nurse"), ("SURGEON", "surgeon")):
            entries = outfit_entries(t, outfit)
            if job == "NURSE":
                entries["hat"] = shared("hat_nurse.svg", nurse_cap_svg())
            if job == "SURGEON":
                entries["hat"] = shared("hat_surgeon.svg", surgeon_cap_svg())
            skins[f"job{job}{ts}"] = entries
        skins[f"jobDEFAULT{ts}"] = {}
    return {
        "name": "character_" + t,
        "pixelsPerUnit": 100,
        "origin": [CX, GROUND],
        "art": str(ART),
        "picturePrefix": "characters/",
        "parts": desc_parts,
        "drawOrder": DRAW_ORDER,
        "skins": skins,
        "animations": animations(t),
    }


def build(t):
    return rigbuild.build(description(t), ROOT)


def main():
    try:
        for t in TYPES:
            rig = build(t)
            out = ROOT / "data" / "rigs" / f"character_{t}.json"
            out.write_text(json.dumps(rig, separators=(",", ":")) + "\n")
            print(f"wrote {out.relative_to(ROOT)}  {out.stat().st_size // 1024} KB  "
                  f"{len(rig['skins'])} skins, {len(rig['animations'])} animations")
    except rigbuild.RigBuildError as e:
        print(f"make_characters: {e}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
